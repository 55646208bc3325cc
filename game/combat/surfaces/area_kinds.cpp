// Fire, ice, water, thunder and smoke: the looks and end timers of the kinds whose behaviour is the base's.
#include "game/combat/surfaces/area_kinds.h"

#include "engine/animation/particle_emitter.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/count_time_finish.h"
#include "game/presentation/auto_destroy.h"

namespace harrow {
namespace {

// Seconds before the first flame shows, and between the next ones.
constexpr float kFirstFlameMin = 0.1f;
constexpr float kFirstFlameMax = 0.3f;
constexpr float kNextFlameMin = 0.08f;
constexpr float kNextFlameMax = 0.18f;
constexpr float kSwitchNeverFirst = 1000.0f;

// A key of 0 means no timer. The key is cleared even when the timer service is gone, so a later
// call has nothing to stop.
void StopKey(int& key) {
    if (key == 0) return;
    if (CountTimeFinish* timers = CountTimeFinish::instance()) timers->Stop(key);
    key = 0;
}

}  // namespace

// ---- fire ----

void AreaFire1::OnCreate() {
    BaseArea::OnCreate();
    Ref<AreaFire1> self(this);
    if (AutoDestroy* d = autoDestroy.TryGet())
        d->actionHide = [self] {
            if (AreaFire1* p = self.TryGet()) p->HideNow();
        };
}

// The base call runs ActiveHide, so the end timer is already armed when the flames are switched
// off here; UpdateEnableEFire then reveals them in list order.
void AreaFire1::ActiveAreaNow(const InfoAreaSwitch& info, BaseArea* pFirstSwitchArea) {
    // The flames' holder was switched off when the fire last went out.
    if (AutoDestroy* d = autoDestroy.TryGet()) d->Owner().SetActive(true);
    BaseArea::ActiveAreaNow(info, pFirstSwitchArea);
    for (const Ref<Transform>& flame : listElementFire) {
        if (Transform* t = flame.TryGet()) t->Owner().SetActive(false);
    }
    isCheckEnable = true;
    timeCheck = Random::Range(kFirstFlameMin, kFirstFlameMax);
    indexList = 0;
}

void AreaFire1::ActiveHide(float timeHide) {
    if (AutoDestroy* d = autoDestroy.TryGet()) d->SetTimeDestroy(timeHide);
}

void AreaFire1::HideNow() {
    // The base clears the in-play flag, so a repeated end stops here and HideEffect runs once per
    // use, even if it calls actionHide itself.
    if (!IsInPlay()) return;
    BaseArea::HideNow();
    if (AutoDestroy* d = autoDestroy.TryGet()) d->HideEffect();
}

void AreaFire1::UpdateArea(float deltaTime) {
    UpdateEnableEFire(deltaTime);
}

void AreaFire1::UpdateEnableEFire(float deltaTime) {
    if (!isCheckEnable) return;
    countTime += deltaTime;
    if (countTime < timeCheck) return;
    // Subtracting keeps the overshoot: with timeCheck 0.10 and countTime 0.12, the remaining 0.02
    // counts towards the next flame. At most one flame appears per call, however long the step.
    countTime -= timeCheck;
    if (indexList < static_cast<int>(listElementFire.size())) {
        if (Transform* t = listElementFire[static_cast<size_t>(indexList)].TryGet()) t->Owner().SetActive(true);
    }
    timeCheck = Random::Range(kNextFlameMin, kNextFlameMax);
    indexList += 1;
    // With three flames the reveals use indices 0, 1 and 2, and reaching 3 ends the checks. An
    // empty list ends them at the first reveal time; a missing flame still uses up its turn.
    if (indexList >= static_cast<int>(listElementFire.size())) isCheckEnable = false;
}

// ---- ice, water, thunder ----

void AreaSpriteKind::ActiveAreaNow(const InfoAreaSwitch& info, BaseArea* pFirstSwitchArea) {
    BaseArea::ActiveAreaNow(info, pFirstSwitchArea);
    if (SpriteListBasic* s = spriteBasic.TryGet()) {
        s->SetIndexImg(info.indexImg);
        // The base has just stored the requested index, which may be -1 for none; reading indexRd
        // back replaces it with the list's own value.
        indexImg = s->indexRd;
    }
}

void AreaSpriteKind::HideNow() {
    if (!IsInPlay()) return;
    BaseArea::HideNow();
    if (SpriteListBasic* s = spriteBasic.TryGet()) s->StopCd();
}

void AreaIce::OnCreate() {
    BaseArea::OnCreate();
    Ref<AreaIce> self(this);
    if (SpriteListBasic* s = spriteBasic.TryGet())
        s->ActionHide = [self] {
            if (AreaIce* p = self.TryGet()) p->HideNow();
        };
}

void AreaIce::ActiveHide(float timeHide) {
    if (SpriteListBasic* s = spriteBasic.TryGet()) s->SetActiveTimeHide(timeHide, true);
}

void AreaWater::OnCreate() {
    BaseArea::OnCreate();
    Ref<AreaWater> self(this);
    SpriteListBasic* s = spriteBasic.TryGet();
    if (!s) return;
    s->ActionHide = [self] {
        if (AreaWater* p = self.TryGet()) p->HideNow();
    };
    // Keeps the time left in countTimeBeforeAreaSave. If that number is passed on in an
    // InfoAreaSwitch, say 3.5, LifeTime gives the new water 3.5 seconds, unless a shared thunder
    // time above zero takes precedence.
    s->ActionUpdateHide = [self](float left) {
        if (AreaWater* p = self.TryGet()) p->UpdateTimeHide(left);
    };
}

void AreaWater::ActiveHide(float timeHide) {
    if (SpriteListBasic* s = spriteBasic.TryGet()) s->SetActiveTimeHide(timeHide, true);
}

void AreaThunder::OnCreate() {
    BaseArea::OnCreate();
    Ref<AreaThunder> self(this);
    SpriteListBasic* s = spriteBasic.TryGet();
    if (!s) return;
    // Unlike ice and water, the end of this countdown does not hide the surface but asks for
    // water.
    s->ActionHide = [self] {
        if (AreaThunder* p = self.TryGet()) p->ActiveSwithWater();
    };
    s->ActionUpdateHide = [self](float left) {
        if (AreaThunder* p = self.TryGet()) p->UpdateTimeHide(left);
    };
}

void AreaThunder::ActiveHide(float timeHide) {
    if (SpriteListBasic* s = spriteBasic.TryGet()) s->SetActiveTimeHide(timeHide, false);
}

void AreaThunder::ActiveSwithWater() {
    // The countdown is stopped before the switch is requested. HideNow is not called here, so this
    // step by itself does not end the thunder's use.
    if (SpriteListBasic* s = spriteBasic.TryGet()) s->StopCd();
    isSwitch = true;
    countTimeSwichArea = kSwitchNeverFirst;
    SwitchToWaterArea();
    isSwitching = true;
}

// ---- smoke ----

void AreaSmoke::ActiveAreaNow(const InfoAreaSwitch& info, BaseArea* pFirstSwitchArea) {
    BaseArea::ActiveAreaNow(info, pFirstSwitchArea);
    if (ParticleEmitter* p = particleSmoke.TryGet()) p->Play();
}

void AreaSmoke::ActiveHide(float timeHide) {
    // Activating again while a timer runs would otherwise leave the old one to end the smoke
    // early.
    StopKey(ect);
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    Ref<AreaSmoke> self(this);
    ect = timers->SetInfo(
        timeHide,
        [self](int key) {
            if (AreaSmoke* p = self.TryGet()) p->HideNow(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

void AreaSmoke::HideNow() {
    if (!IsInPlay()) return;
    BaseArea::HideNow();
    // When the smoke ends by another route its timer is still running, and could end the next use
    // of this pooled object.
    StopKey(ect);
}

void AreaSmoke::HideNow(int pKeyDicCt) {
    // The finished timer's key is forgotten first: with ect 7 and key 7, ect becomes 0 and the
    // StopKey in HideNow has nothing to stop.
    if (pKeyDicCt == ect) ect = 0;
    HideNow();
}

}  // namespace harrow
