// The nine kinds of ground surface. Each adds to BaseArea only its look, the timer that ends it and a few steps
// of its own: the fire reveals its flames one by one, water and thunder report the time they have left so that
// it survives their switches, thunder turns back into water at its end instead of vanishing, the oil splashes
// when it lands, the medkit settles into its idle loop, a lightning strike stays inert for a second before it
// goes. Pooled by the battle pools; main thread only, inside the step.
#pragma once

#include <string>
#include <vector>

#include "game/combat/surfaces/base_area.h"

namespace harrow {

class AnimSpinePlay;
class AutoDestroy;
class ParticleEmitter;
class SkeletonAnimator;
class SpriteListBasic;
class Transform;

class AreaFire1 : public BaseArea {
public:
    FIELDS_WITH_BASE(BaseArea, autoDestroy, listElementFire)

    using BaseArea::ActiveAreaNow;
    void ActiveAreaNow(const InfoAreaSwitch& infoAreaSwitch, BaseArea* pFirstSwitchArea) override;
    void ActiveHide(float timeHide) override;
    void HideNow() override;
    void UpdateArea(float deltaTime) override;
    void UpdateEnableEFire(float deltaTime);

    Ref<AutoDestroy> autoDestroy;
    std::vector<Ref<Transform>> listElementFire;
    bool isCheckEnable = false;
    // Seconds; the remainder is kept from one reveal to the next.
    float countTime = 0.0f;
    float timeCheck = 0.0f;
    int indexList = 0;

protected:
    void OnCreate() override;
};

// Ice, water and thunder: a picture chosen from a list that hides itself after the surface's lifetime.
class AreaSpriteKind : public BaseArea {
public:
    FIELDS_WITH_BASE(BaseArea, spriteBasic)

    using BaseArea::ActiveAreaNow;
    void ActiveAreaNow(const InfoAreaSwitch& infoAreaSwitch, BaseArea* pFirstSwitchArea) override;
    void HideNow() override;

    Ref<SpriteListBasic> spriteBasic;
};

class AreaIce : public AreaSpriteKind {
public:
    void ActiveHide(float timeHide) override;

protected:
    void OnCreate() override;
};

class AreaWater : public AreaSpriteKind {
public:
    void ActiveHide(float timeHide) override;
    void UpdateTimeHide(float timeHide) { countTimeBeforeAreaSave = timeHide; }

protected:
    void OnCreate() override;
};

class AreaThunder : public AreaSpriteKind {
public:
    void ActiveHide(float timeHide) override;
    // The thunder's end: a pending switch back to water, after the thunder's own switch time.
    void ActiveSwithWater();
    void UpdateTimeHide(float timeHide) { timeSwichAreaDongBoSave = timeHide; }

protected:
    void OnCreate() override;
};

class AreaSmoke : public BaseArea {
public:
    FIELDS_WITH_BASE(BaseArea, particleSmoke)

    using BaseArea::ActiveAreaNow;
    void ActiveAreaNow(const InfoAreaSwitch& infoAreaSwitch, BaseArea* pFirstSwitchArea) override;
    void ActiveHide(float timeHide) override;
    void HideNow() override;
    // Completion of the end timer.
    void HideNow(int pKeyDicCt);

    Ref<ParticleEmitter> particleSmoke;
    int ect = 0;
};

class AreaOil : public BaseArea {
public:
    FIELDS_WITH_BASE(BaseArea, anim, nameEvent)

    // Seconds of its landing that an oil created in place skips.
    static constexpr float kLandedSeconds = 1.067f;

    using BaseArea::ActiveAreaNow;
    void ActiveAreaNow(const InfoAreaSwitch& infoAreaSwitch, BaseArea* pFirstSwitchArea) override;
    void ActiveHide(float timeHide) override;
    // Stores the activation and waits for the landing event.
    void SetInfo(const InfoAreaSwitch& pInfoAreaSwitch);
    // The landing event.
    void SetActiveAreaOil();
    void ActiveAttackDrop();

    Ref<AnimSpinePlay> anim;
    std::string nameEvent;
    InfoAreaSwitch infoAreaSwitch;
    bool isDontUpdate = false;

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
};

class AreaMedkit : public BaseArea {
public:
    FIELDS_WITH_BASE(BaseArea, anim, idle, nameEvent)

    void ActiveHide(float timeHide) override;
    void SetInfo(const InfoAreaSwitch& pInfoAreaSwitch) { infoAreaSwitch = pInfoAreaSwitch; }
    // Its key event: the pool settles into the idle loop.
    void SetActiveAreaOil();

    Ref<AnimSpinePlay> anim;
    std::string idle;
    std::string nameEvent;
    InfoAreaSwitch infoAreaSwitch;

protected:
    void OnCreate() override;
    void Start() override;
};

class SmallFire : public BaseArea {
public:
    FIELDS_WITH_BASE(BaseArea, autoDestroy, smoke)

    void ActiveHide(float timeHide) override;
    void HideNow() override;

    Ref<AutoDestroy> autoDestroy;
    Ref<ParticleEmitter> smoke;

protected:
    void OnCreate() override;
};

class Lighting : public BaseArea {
public:
    FIELDS_WITH_BASE(BaseArea, skeletonAnimation)

    static constexpr const char* kStrike = "animation";
    // Seconds the spent strike stays before it goes.
    static constexpr float kInertSeconds = 1.0f;

    using BaseArea::ActiveAreaNow;
    using BaseArea::ActiveHide;
    using BaseArea::HideNow;
    void ActiveHide(float timeHide) override;
    // The strike is over: inert now, gone a second later.
    void ActiveHide(int pKeyDicCt);
    void HideNow() override;
    void HideNow(int pKeyDicCt);

    Ref<SkeletonAnimator> skeletonAnimation;
    int ect = 0;
};

}  // namespace harrow
