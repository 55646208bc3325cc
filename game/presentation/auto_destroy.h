// Life-time components of battle effects. AutoDestroy ends a particle or sprite effect after a time (hiding or
// destroying it); SpriteListBasic is a ground decal that shows one sprite of a list and hides itself after a
// time, optionally fading; RotationIcon and RotationObj are constant spinners. Owned by the battle
// presentation; main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class ParticleEmitter;
class Sprite;
class SpriteRenderer;

class AutoDestroy : public Component {
public:
    FIELDS(timeDestroy, isHide, isActive, isPoolTransform, particleSystem)

    // Replaces the end armed at enable: the effect ends after `time` seconds from now.
    void SetTimeDestroy(float time);
    void ActiveHide() { ActiveHide(0); }
    void ActiveHide(int key);
    void HideEffect();

    float timeDestroy = 2.0f;
    bool isHide = false;
    bool isActive = true;
    std::function<void()> actionHide;
    bool isPoolTransform = false;
    Ref<ParticleEmitter> particleSystem;
    // Key of the enable-time timer; 0 none.
    int ectEnable = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopEnableTimer();
    int invokeHide = 0;
};

class SpriteListBasic : public Component {
public:
    FIELDS(arrSprite, timeFade)

    void SetIndexImg(int indexImg);
    void SetActiveTimeHide(float time, bool isFace);
    void Hide();
    void StopCd();

    std::vector<Ref<Sprite>> arrSprite;
    Ref<SpriteRenderer> sprite;
    int ecd = 0;
    // Seconds.
    float timeFade = 2.0f;
    std::function<void()> ActionHide;
    // Seconds left until the hide.
    std::function<void(float)> ActionUpdateHide;
    int indexRd = 0;
    float timeHide = 0.0f;
    float timeT = 0.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ActiveFadeOut(int key);
    void ActiveActionHide(int key);
    void ReportLeft(float seconds);
    void SetAlpha(float a);
};

class RotationIcon : public Component {
public:
    FIELDS(addRo)

    // Degrees per fixed step.
    Vector3 addRo{0.0f, 0.0f, 2.0f};

protected:
    void FixedStep() override;
};

class RotationObj : public Component {
public:
    FIELDS(speed)

    // Degrees per second about z.
    float speed = 0.0f;

protected:
    void Update() override;
};

}  // namespace harrow
