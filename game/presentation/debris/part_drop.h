// A body part moved by 2D physics: pushed and spun when enabled, it falls to a ground line, bounces on it with a
// shrinking push, rests a while and fades. Advanced by the battle step through MainGamePlay::listPartDrop; no
// battle path enables one. Owned by the battle presentation; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/component.h"

namespace harrow {

class PartDrop : public Component {
public:
    FIELDS(yEnd, lucDay, speedRotation, maxJump, gravityStart, timeWait, timeFade)

    static constexpr int STATE_FALL = 0;
    static constexpr int STATE_BOUNCE = 1;
    static constexpr int STATE_REST = 2;
    static constexpr int STATE_FADE = 3;

    void SetInfo();
    void UpdateMe(float dt);
    void ActiveWaitFade();
    void UpdateWaitFade(float dt);
    void ActiveFadeOut();
    void Hide();

    bool isActiveFore = false;
    // The ground line.
    float yEnd = 0.0f;
    Ref<RigidBody> rigb;
    Vector2 lucDay;
    float speedRotation = 0.0f;
    int maxJump = 2;
    int countJump = 0;
    int state = STATE_FALL;
    float gravityStart = 2.0f;
    Ref<SpriteRenderer> img;
    // Seconds.
    float timeWait = 5.0f;
    float timeFade = 1.5f;
    float countTime = 0.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // The push and spin at a landing, shrinking with the landings made.
    void Push();
    bool Landed();
    bool listed = false;
};

}  // namespace harrow
