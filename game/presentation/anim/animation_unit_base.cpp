/*
 * Ties a unit's animation driver to its event hub and keeps the unit's status look in step with
 * its markers. SetupInfo needs the hub that AwakeActive found; it binds the handlers and builds
 * the two callbacks handed to every marker. An effect enters through ActiveEffectOnUnit, which
 * lists a marker, tints the body and arms a single reset timer. The look returns to normal through
 * either that timer or a marker's done callback, and both consult the same marker list first. A
 * dead unit keeps its look until ResetPool.
 */
#include "game/presentation/anim/animation_unit_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/combat/hits/effect_on_unit.h"
#include "game/config/type_manager.h"
#include "game/presentation/face_out.h"
#include "game/units/records/action_unit.h"

namespace harrow {

AnimationUnitBase::AnimationUnitBase() = default;
AnimationUnitBase::~AnimationUnitBase() = default;

void AnimationUnitBase::AwakeActive() {
    Transform* parent = GetTransform().Parent();
    // The search starts at the parent's object, so a hub higher up is found as well; a driver
    // without a parent looks on its own object.
    actionUnit = parent ? parent->Owner().GetComponentInParent<ActionUnit>() : GetComponent<ActionUnit>();
}

void AnimationUnitBase::StartActive() {
    // With no battle isListed stays false, and OnDestroy then leaves the list alone.
    if (!MainGamePlay::Instance) return;
    MainGamePlay::Instance->listSpineUnit.emplace_back(this);
    isListed = true;
}

void AnimationUnitBase::OnDestroy() {
    StopResetTimer();
    if (!isListed || !MainGamePlay::Instance) return;
    auto& list = MainGamePlay::Instance->listSpineUnit;
    std::erase_if(list, [this](const Ref<AnimationUnitBase>& r) { return !r || r.RawObject() == this; });
}

void AnimationUnitBase::SetupInfo() {
    // The callbacks resolve this Ref on each call instead of keeping a bare pointer, so a marker
    // or timer that outlasts the driver calls nothing. They are built before the hub check because
    // markers need them even on a driver without a hub.
    Ref<AnimationUnitBase> self(this);
    cdDoneEffect = [self](int type) {
        if (AnimationUnitBase* p = self.TryGet()) p->ActiveDoneEffect(type);
    };
    cdEventEffect = [self](int type, int index) {
        if (AnimationUnitBase* p = self.TryGet()) p->ActiveEventEffect(type, index);
    };
    if (!actionUnit) return;
    ActionUnit& hub = *actionUnit;
    using B = AnimationUnitBase;
    hub.ResetPool.Add(this, &B::ResetPool);
    hub.IdleAction.Add(this, &B::IdleActive);
    hub.DisobeyAction.Add(this, &B::DisobeyActive);
    hub.DieAction.Add(this, &B::DieActive);
    // Death runs two handlers: the driver's own clip and the isDie flag. FaceDieAction below binds
    // only the clip, so it leaves isDie as it was.
    hub.DieAction.Add(this, &B::SetupActiveDie);
    hub.FaceDieAction.Add(this, &B::DieActive);
    hub.RunAction.Add(this, &B::RunActive);
    hub.AttackAction.Add(this, &B::AttackUnit);
    hub.SkillAction.Add(this, &B::SkillkUnit);
    hub.HitAction.Add(this, &B::HitUnit);
    hub.BeHitAction.Add(this, &B::BeHitActive);
    hub.ActiveEffectOnUnit.Add(this, &B::ActiveEffectOnUnit);
    hub.SetTimeScale.Add(this, &B::SetTimeScale);
    hub.AppearAction.Add(this, &B::AppearActive);
    hub.ChargeAction.Add(this, &B::ChargeActive);
    hub.SetRank.Add(this, &B::SetRank);
}

void AnimationUnitBase::AttackUnit(int /*idAttack*/, Ref<Transform> /*target*/) {
    CountEventAttack = 0;
}

void AnimationUnitBase::SkillkUnit(InfoSkillUnitData& /*infoSkill*/, BaseUnit& /*baseUnit*/) {
    CountEventAttack = 0;
}

// The order matters: isDie is cleared and the marker list emptied before ResetEffect, which
// restores the normal look only for a living unit with no marker but stun. The key -1 stands for
// no timer, since StopResetTimer has already cleared ctEffect.
void AnimationUnitBase::ResetPool() {
    CountEventAttack = 0;
    isDie = false;
    StopResetTimer();
    ResetListEffectOnUnit();
    ResetEffect(-1);
    SetTimeScale(1.0f);
    isFaceDie = isWaitFace = false;
    countTimeFace = 0.0f;
}

void AnimationUnitBase::ActiveWaitFace(float timeDie) {
    countTimeFace = 0.0f;
    isWaitFace = true;
    // The fade should end together with the death: with timeDie 2 and timeFace 0.75 the wait is
    // 1.25 seconds.
    timeWaitFace = timeDie - timeFace;
}

void AnimationUnitBase::ActiveFaceDie() {
    isFaceDie = true;
    // The same counter that measured the wait is now loaded with the full fade time.
    countTimeFace = timeFace;
}

void AnimationUnitBase::UpdateWaitFaceDie(float deltaTime) {
    if (FaceOut::WaitDone(isWaitFace, countTimeFace, timeWaitFace, deltaTime)) ActiveFaceDie();
}

void AnimationUnitBase::UpdateFaceOut(float deltaTime) {
    FaceOut::Step step = FaceOut::Advance(isFaceDie, countTimeFace, timeFace, deltaTime);
    if (step.running) ShowFaceOut(step.rate);
}

// Listeners get a zero-based index: three key events in one attack raise 0, 1 and 2. The count
// advances even when nobody listens, and AttackUnit sets it back to 0.
void AnimationUnitBase::ActiveAttack() {
    if (actionUnit && !actionUnit->ActiveAttack.Empty()) actionUnit->ActiveAttack.Raise(CountEventAttack);
    CountEventAttack += 1;
}

void AnimationUnitBase::ActiveSkill() {
    if (actionUnit && !actionUnit->ActiveSkill.Empty()) actionUnit->ActiveSkill.Raise();
    CountEventAttack += 1;
}

void AnimationUnitBase::EndAnimAttackActive() {
    if (actionUnit) actionUnit->EndAttackActive.Raise();
}

void AnimationUnitBase::EndAnimSkillActive() {
    if (actionUnit) actionUnit->EndActiveSkill.Raise();
}

void AnimationUnitBase::EndAnimAppearActive() {
    if (actionUnit) actionUnit->EndActiveAppear.Raise();
}

void AnimationUnitBase::EndAnimChargeActive() {
    if (actionUnit) actionUnit->EndActiveCharge.Raise();
}

void AnimationUnitBase::SetupActiveDie(float /*time*/) {
    isDie = true;
}

void AnimationUnitBase::ResetListEffectOnUnit() {
    std::vector<Ref<EffectOnUnit>> markers;
    // The list is emptied before the first Hide, so a done callback arriving during the loop finds
    // no entries and cannot disturb the iteration.
    markers.swap(listEffectOnUnit);
    for (const Ref<EffectOnUnit>& m : markers) {
        if (EffectOnUnit* marker = m.TryGet(); marker && marker->isActive) marker->Hide();
    }
}

void AnimationUnitBase::ResetEffect(int pKeyDic) {
    // A timer that has fired must not be stopped later by its old key, so the key is forgotten
    // here.
    if (pKeyDic == ctEffect) ctEffect = 0;
    for (const Ref<EffectOnUnit>& m : listEffectOnUnit) {
        // Stun has no tint and does not hold the look. While a marker of another type remains, the
        // reset is left to ActiveDoneEffect.
        if (m && m->typeEffect != TypeManager::TYPE_EFFECT_STUN) return;
    }
    if (!isDie) EffectNormal();
}

void AnimationUnitBase::ActiveEffectOnUnit(Ref<Transform> parent, int typeEffect, float time, Vector2 pos) {
    if (time <= 0.0f) return;
    // Sampled before the marker is added; otherwise a first freeze would find its own marker and
    // never get its tint.
    bool frozen = std::any_of(listEffectOnUnit.begin(), listEffectOnUnit.end(), [](const Ref<EffectOnUnit>& m) {
        return m && m->typeEffect == TypeManager::TYPE_EFFECT_FREEZE;
    });
    CheckAddEffect(parent.TryGet(), typeEffect, pos, time);
    // Freeze keeps its tint while it lasts.
    if (!frozen) ApplyTint(typeEffect);
    StopResetTimer();
    // The newest effect sets the timer even when an older one lasts longer. After a 5 second burn
    // and then a 1 second poison, it fires early, but ResetEffect sees the burn marker and keeps
    // the tint.
    ArmResetTimer(BattleMainGame::deltaTime + time);
}

void AnimationUnitBase::CheckAddEffect(Transform* parent, int typeEffect, Vector2 pos, float time) {
    for (const Ref<EffectOnUnit>& m : listEffectOnUnit) {
        if (m && m->typeEffect == typeEffect) {
            // A repeated type restarts its marker with the new time instead of adding another,
            // which keeps the list at one marker per type.
            m->SetInfo(time, typeEffect, cdDoneEffect, cdEventEffect);
            return;
        }
    }
    if (typeEffect < TypeManager::TYPE_EFFECT_POISION || typeEffect > TypeManager::TYPE_EFFECT_REGEN_HP) {
        Log::Message("Ko the xay ra");
        return;
    }
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // Without a battle, pools or parent no marker is made, yet the caller still tints and arms the
    // timer, whose completion then clears the tint.
    if (!battle || !battle->controlPoolsGP || !parent) return;
    ControlPoolsGP& pools = *battle->controlPoolsGP;
    Vector3 local{pos.x, pos.y, 0.0f};
    EffectOnUnit* marker = nullptr;
    switch (typeEffect) {
        case TypeManager::TYPE_EFFECT_POISION:
            marker = &pools.ActiveEffectPoison(*parent, local, time, cdDoneEffect, cdEventEffect);
            break;
        case TypeManager::TYPE_EFFECT_FREEZE:
            marker = &pools.ActiveEffectFreeze(*parent, local, time, cdDoneEffect, cdEventEffect);
            break;
        case TypeManager::TYPE_EFFECT_BURN_FIRE:
            marker = &pools.ActiveEffectBurnFire(*parent, local, time, cdDoneEffect, cdEventEffect);
            break;
        case TypeManager::TYPE_EFFECT_THUNDER:
            marker = &pools.ActiveEffectThunder(*parent, local, time, cdDoneEffect, cdEventEffect);
            break;
        case TypeManager::TYPE_EFFECT_STUN:
            marker = &pools.ActiveEffectStun(*parent, local, time, cdDoneEffect, cdEventEffect);
            break;
        default:
            marker = &pools.ActiveEffectRegenHP(*parent, local, time, cdDoneEffect, cdEventEffect);
            break;
    }
    listEffectOnUnit.emplace_back(marker);
}

// Thunder has no entry in ApplyTint; its marker drives the look itself, index 1 showing it and
// other indices restoring the normal one.
void AnimationUnitBase::ActiveEventEffect(int typeEffect, int index) {
    if (typeEffect != TypeManager::TYPE_EFFECT_THUNDER) return;
    if (index == 1) {
        ActiveBeThunder();
    } else if (!isDie) {
        EffectNormal();
    }
}

void AnimationUnitBase::ActiveDoneEffect(int typeEffect) {
    auto it = std::find_if(listEffectOnUnit.begin(), listEffectOnUnit.end(),
                           [&](const Ref<EffectOnUnit>& m) { return !m || m->typeEffect == typeEffect; });
    if (it != listEffectOnUnit.end()) listEffectOnUnit.erase(it);
    // The earliest remaining marker that is not a stun takes over the look.
    auto next = std::find_if(listEffectOnUnit.begin(), listEffectOnUnit.end(), [](const Ref<EffectOnUnit>& m) {
        return m && m->typeEffect != TypeManager::TYPE_EFFECT_STUN;
    });
    if (next == listEffectOnUnit.end()) {
        // The last tinting marker is gone: the look comes back now, not at a timer that may already have fired.
        StopResetTimer();
        if (!isDie) EffectNormal();
        return;
    }
    EffectOnUnit& entry = **next;
    ApplyTint(entry.typeEffect);
    StopResetTimer();
    // The timer covers only what is left of that marker: a timeDestroy of 5 with a countTime of 3
    // arms 2 seconds.
    ArmResetTimer(entry.timeDestroy - entry.countTime);
}

void AnimationUnitBase::ApplyTint(int typeEffect) {
    switch (typeEffect) {
        case TypeManager::TYPE_EFFECT_POISION:
            ActiveBePoision();
            break;
        case TypeManager::TYPE_EFFECT_FREEZE:
            ActiveBeFreeze();
            break;
        case TypeManager::TYPE_EFFECT_BURN_FIRE:
            ActiveBeBurnFire();
            break;
        default:
            break;
    }
}

void AnimationUnitBase::StopResetTimer() {
    if (ctEffect > 0 && CountTimeFinish::instance()) CountTimeFinish::instance()->Stop(ctEffect);
    ctEffect = 0;
}

// Overwrites ctEffect without stopping the old timer, so callers run StopResetTimer first. The key
// handed back lets ResetEffect tell the current timer from another.
void AnimationUnitBase::ArmResetTimer(float seconds) {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    Ref<AnimationUnitBase> self(this);
    ctEffect = timers->SetInfo(
        seconds,
        [self](int key) {
            if (AnimationUnitBase* p = self.TryGet()) p->ResetEffect(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

}  // namespace harrow
