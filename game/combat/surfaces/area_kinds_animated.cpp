// The skeletal and timed kinds: oil with its landing splash, the medkit pool, the small fire left by
// explosions and the lightning strike of the stage's weather.
#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/count_time_finish.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/combat/surfaces/area_kinds.h"
#include "game/config/type_manager.h"
#include "game/presentation/anim/anim_spine_play.h"
#include "game/presentation/auto_destroy.h"
#include "game/units/records/info_my_self.h"

namespace harrow {
namespace {

void StopKey(int& key) {
    if (key == 0) return;
    if (CountTimeFinish* timers = CountTimeFinish::instance()) timers->Stop(key);
    key = 0;
}

// The callback holds a Ref, not a raw pointer, so an animation that ends after its surface is gone
// does nothing. HideNow is virtual, so a kind's own version runs.
template <class T>
void HideWhenAnimationEnds(T& area, AnimSpinePlay* anim) {
    if (!anim) return;
    Ref<T> self(&area);
    anim->actionHide = [self] {
        if (T* p = self.TryGet()) p->HideNow();
    };
}

// A template because SetActiveAreaOil is not part of BaseArea: the oil and the medkit each declare
// their own, and the handler must call the right one. The handler is in place before the event
// name is set.
template <class T>
void JoinKeyEvent(T& area, AnimSpinePlay* anim, const std::string& nameEvent) {
    if (!anim) return;
    Ref<T> self(&area);
    anim->eventAction = [self] {
        if (T* p = self.TryGet()) p->SetActiveAreaOil();
    };
    anim->SetEvent(nameEvent);
}

}  // namespace

// ---- oil ----

void AreaOil::OnCreate() {
    BaseArea::OnCreate();
    HideWhenAnimationEnds(*this, anim.TryGet());
}

void AreaOil::Start() {
    BaseArea::Start();
    JoinKeyEvent(*this, anim.TryGet(), nameEvent);
}

void AreaOil::OnEnable() {
    BaseArea::OnEnable();
    // Each use starts as an oil created in place. SetInfo therefore has to come after the object
    // is enabled, or its flag is lost here.
    isDontUpdate = false;
}

void AreaOil::ActiveAreaNow(const InfoAreaSwitch& info, BaseArea* pFirstSwitchArea) {
    // Activation comes before the skip below. A landing event raised by Advance then finds
    // isActive set and only splashes, instead of activating a second time from infoAreaSwitch.
    BaseArea::ActiveAreaNow(info, pFirstSwitchArea);
    // An oil that went through SetInfo is activated by its landing event, so its animation is
    // already at that point and must not be moved on.
    if (isDontUpdate) return;
    // Created in place: the pool is shown already spread; a landing event inside the skip still splashes.
    if (AnimSpinePlay* a = anim.TryGet()) {
        if (SkeletonAnimator* s = a->skeletonAnimation.TryGet()) s->Advance(kLandedSeconds);
    }
}

void AreaOil::ActiveHide(float timeHide) {
    if (AnimSpinePlay* a = anim.TryGet()) a->SetTimeDestroy(timeHide, false);
}

void AreaOil::SetInfo(const InfoAreaSwitch& pInfoAreaSwitch) {
    infoAreaSwitch = pInfoAreaSwitch;
    isDontUpdate = true;
}

void AreaOil::SetActiveAreaOil() {
    // An oil that is already live only splashes: it must not be listed or restarted twice.
    if (!isActive) ActiveAreaNow(infoAreaSwitch);
    ActiveAttackDrop();
}

// Hits what lies under the landing oil with one packet, built once and queued to each target. It
// relies on infoSurfaceArea, which activation fills, so it must run after ActiveAreaNow;
// SetActiveAreaOil keeps that order.
void AreaOil::ActiveAttackDrop() {
    InfoMySelf* self = infoMyself.TryGet();
    if (!self) return;
    Vector3 pos = GetTransform().Position();
    const InfoAttackUnit& drop = infoSurfaceArea.basedata.infoAttackDrop;
    int cap = infoSurfaceArea.basedata.infoAttackActive.indexTargetGetDam;
    DamageIntoUnit packet = DmgUnitHelper::GetDmgIntoUnit(-1, TypeManager::HIT_ATTACK_AREA, self->basedata.typeVatThe,
                                                          drop, Vector2{}, pos);
    int reached = 0;
    for (BoxCollider* c : Physics::OverlapBoxAll({pos.x, pos.y}, drop.sizeColl, 0.0f, layerAreaUnit)) {
        if (!c || &c->Owner() == &Owner()) continue;
        InfoMySelf* target = c->Owner().GetComponent<InfoMySelf>();
        if (!target || target == self) continue;
        target->AddDmgIntoVT(packet);
        // A cap of 0 or less means no limit. With a cap of 2, the second target brings reached to
        // 2 and ends the loop; colliders skipped above do not count.
        if (cap > 0 && ++reached >= cap) break;
    }
}

// ---- medkit ----

void AreaMedkit::OnCreate() {
    BaseArea::OnCreate();
    HideWhenAnimationEnds(*this, anim.TryGet());
}

void AreaMedkit::Start() {
    BaseArea::Start();
    JoinKeyEvent(*this, anim.TryGet(), nameEvent);
}

void AreaMedkit::ActiveHide(float timeHide) {
    if (AnimSpinePlay* a = anim.TryGet()) a->SetTimeDestroy(timeHide, true);
}

void AreaMedkit::SetActiveAreaOil() {
    AnimSpinePlay* a = anim.TryGet();
    SkeletonAnimator* s = a ? a->skeletonAnimation.TryGet() : nullptr;
    // Replaces the animation on track 0 with the looping idle. If the animation or its skeleton is
    // missing, the event has no effect.
    if (s) s->SetAnimation(0, idle, true);
}

// ---- small fire ----

void SmallFire::OnCreate() {
    BaseArea::OnCreate();
    Ref<SmallFire> self(this);
    if (AutoDestroy* d = autoDestroy.TryGet())
        d->actionHide = [self] {
            if (SmallFire* p = self.TryGet()) p->HideNow();
        };
}

// The small fire has no activation step of its own, so its looks restart here, when the base
// activation calls this hook. The holder is switched on before its timer is set.
void SmallFire::ActiveHide(float timeHide) {
    if (AutoDestroy* d = autoDestroy.TryGet()) {
        d->Owner().SetActive(true);
        d->SetTimeDestroy(timeHide);
    }
    if (ParticleEmitter* p = smoke.TryGet()) p->Play();
}

void SmallFire::HideNow() {
    if (!IsInPlay()) return;
    BaseArea::HideNow();
    if (AutoDestroy* d = autoDestroy.TryGet()) d->HideEffect();
    if (ParticleEmitter* p = smoke.TryGet()) p->Stop();
}

// ---- lightning ----

void Lighting::ActiveHide(float timeHide) {
    StopKey(ect);
    if (CountTimeFinish* timers = CountTimeFinish::instance()) {
        Ref<Lighting> self(this);
        ect = timers->SetInfo(
            timeHide,
            [self](int key) {
                if (Lighting* p = self.TryGet()) p->ActiveHide(key);
            },
            nullptr, false, 0.0f, 0.0f);
    }
    if (SkeletonAnimator* s = skeletonAnimation.TryGet()) {
        // The slots are reset because a pooled strike may have played before. Advance(0.0f) adds
        // no time, so the strike still starts from its beginning.
        s->SetAnimation(0, kStrike, false);
        s->SetSlotsToSetupPose();
        s->Advance(0.0f);
    }
}

void Lighting::ActiveHide(int pKeyDicCt) {
    if (pKeyDicCt == ect) ect = 0;
    // Only the collider and the activity flags go off; the surface stays in play, so the later
    // HideNow passes its guard. With a strike of 0.5 seconds, it turns inert at 0.5 and goes at
    // about 1.5.
    HideActiveArea();
    StopKey(ect);
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    Ref<Lighting> self(this);
    ect = timers->SetInfo(
        kInertSeconds,
        [self](int key) {
            if (Lighting* p = self.TryGet()) p->HideNow(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

void Lighting::HideNow() {
    if (!IsInPlay()) return;
    BaseArea::HideNow();
    // Whichever timer is pending, the strike's or the inert second's, shares ect, so this one stop
    // covers both stages.
    StopKey(ect);
}

void Lighting::HideNow(int pKeyDicCt) {
    if (pKeyDicCt == ect) ect = 0;
    HideNow();
}

}  // namespace harrow
