// Sprite-animator effects of the battle: EffectAnimPlay (bullet hits, muzzle flashes, explosions, a boss's
// smash) and AnimPlay (blood splashes). Pooled by the battle pools; their clips end them by calling Hide,
// SetIndexLayerBloodEnd or DestroyAnim by name. Owned by the battle presentation; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace harrow {

class SpriteAnimator;

class EffectAnimPlay : public Component {
public:
    FIELDS(strNameOne, strNameLoop, isLoop)

    void Hide();

    std::string strNameOne = "effectOne";
    std::string strNameLoop = "effectLoop";
    bool isLoop = false;
    Ref<SpriteAnimator> animator;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

class AnimPlay : public Component {
public:
    FIELDS(timeDestroy, arrNameAnim, isPoolTransform)

    void PlayAnimation();
    void HideAnim();
    // Behind the units (depth y + 750), then hides.
    void SetIndexLayerBloodEnd();
    void DestroyAnim();

    float timeDestroy = 0.0f;
    Ref<SpriteAnimator> animator;
    std::vector<std::string> arrNameAnim;
    bool isPoolTransform = false;

protected:
    void OnCreate() override;
    void OnEnable() override { PlayAnimation(); }
};

}  // namespace harrow
