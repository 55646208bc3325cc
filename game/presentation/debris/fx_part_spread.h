// A skeletal gore piece: when enabled it plays its animation once at a random pace, slides sideways for a moment
// and puts itself away after its life. Advanced by the battle step through
// MainGamePlay::listFXPartSpread; no battle path spawns one. Owned by the battle presentation; main thread only.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace harrow {

class SkeletonAnimator;

class FXPartSpread : public Component {
public:
    FIELDS(timeDestroy, anim, timeMove)

    // The skin named by the decimal text of indexSkin, with the slots back in the setup pose.
    void SetInfo(int indexSkin);
    void ActiveMove();
    void StopMove();
    void UpdateMe(float dt);
    void Hide();

    // Seconds of life.
    float timeDestroy = 1.0f;
    std::string anim;
    float timeMove = 2.0f;
    Ref<SkeletonAnimator> skeletonAnimation;
    float timeMoveThuc = 0.0f;
    float speed = 0.0f;
    bool isMove = false;
    bool isRight = true;
    float countTimeMove = 0.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    int hideKey = 0;
    bool listed = false;
};

}  // namespace harrow
