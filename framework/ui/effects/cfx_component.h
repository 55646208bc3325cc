// Self-hiding visual effects. CFX_Component is the base: Play starts a life time that counts down on scaled
// time; at its end the effect clears, stops, raises onHidden and deactivates its object, so that a pool can take
// it back. CFX_ParticleComponent drives the particle emitters below it and can fly the particles it emitted to a
// target; CFX_AnimationComponent drives a sprite animator. Owned by their scene objects.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/sprite_animator.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/component.h"

namespace harrow {

class CFX_Component : public Component {
public:
    FIELDS(renderers, lifeTime)

    // Once: validates. Runs on the first frame, and before any operation that needs it.
    virtual void Initialize();
    virtual float GetLifeTime();
    // A custom life time above 0 replaces the validated one for this play.
    virtual void Play(bool autoDeactive, float customLifeTime = 0.0f);
    virtual void Stop() {}
    virtual void Clear() {}
    virtual void SetSortingOrder(int order);
    virtual void Validate() {}

    std::function<void()> onHidden;
    std::vector<Ref<Renderer>> renderers;
    // Seconds; set by designers or by Validate.
    float lifeTime = 0.0f;

protected:
    void Start() override { Initialize(); }
    void Update() override;

    bool initialized = false;
    bool mAutoDeactive = false;
    float mElapsedTime = 0.0f;
    float mCustomLifeTime = 0.0f;

private:
    bool mStepping = false;
};

class CFX_AnimationComponent : public CFX_Component {
public:
    FIELDS_WITH_BASE(CFX_Component, animator)

    int triggerValue() const { return mTriggerValue; }
    // Sets the animator's "trigger" parameter and takes the new state's length as the life time.
    void triggerValue(int value);
    int GetCurrentTriggerValue() const;
    void Play(int trigger, bool autoDeactive);
    void Play(bool autoDeactive, float customLifeTime = 0.0f) override;
    void Stop() override;
    void Clear() override;
    float GetLifeTime() override;
    void Validate() override;

    Ref<SpriteAnimator> animator;

private:
    void Restart();

    int mTriggerValue = 0;
};

}  // namespace harrow
