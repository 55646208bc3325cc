/*
 * Starts charge, reload, wait and auto-attack actions by raising a command on the unit's motion
 * part or event hub. Reload and delay then run on the action's stopwatch, and their updates call
 * EndAction when it runs out. The auto-attack actions share one path: StartLookup stores the unit
 * and target, the start raises the attack or movement events, and each update only turns the unit
 * and refreshes its look. Those updates never end the action themselves.
 */
#include "game/ai/actions/attack_actions.h"

#include "engine/scene/transform.h"
#include "game/ai/action_ai.h"
#include "game/ai/actions/action_helpers.h"
#include "game/ai/battle_links.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

float HalfHeightOf(BaseUnit& unit) {
    InfoMySelf* body = unit.infoMyself.TryGet();
    return body ? body->basedata.heightHalf : 0.0f;
}

// Passes the facing as it stands at the call, so callers that also turn the unit must call
// FacePoint first. With no hub or an empty event nothing is raised.
void RaiseLook(BaseUnit& unit, Vector3 from, Vector3 to, float halfHeight) {
    ActionUnit* hub = unit.actionUnit.TryGet();
    if (hub && !hub->LookTargetPosition.Empty()) {
        hub->LookTargetPosition.Raise(from, to, halfHeight, unit.baseUnitData.facingRight);
    }
}

}  // namespace

// ---- charge ----

void ActionCharge::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    if (MotionUnit* motion = MotionOf(UnitOf(baseUnitData))) motion->ChargeActive();
}
void ActionCharge::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
}
// A forced end does the same work as a normal one here: both go straight to the base EndAction.
void ActionCharge::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
}

// ---- reload ----

void ActionReload::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    // Start sets both the duration and isLimit. With both bounds 0 the action has no timed end and
    // UpdateAction never finishes it.
    TimedEnd::Start(actionAI, timeDungNhin, isLimit);
    if (MotionUnit* motion = MotionOf(UnitOf(baseUnitData))) motion->ReloadActive();
}
void ActionReload::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) {
    if (TimedEnd::Tick(actionAI, timeDungNhin, isLimit, deltaTime)) EndAction(baseUnitData, actionAI);
}
void ActionReload::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    // The refill happens here and not in the update, so any end that goes through EndAction loads
    // the gun, whether or not the time ran out.
    if (BaseUnit* unit = UnitOf(baseUnitData)) ReloadFirstGun(*unit);
    ActionBase::EndAction(baseUnitData, actionAI);
}

// ---- delay ----

void ActionDelayAttack::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    BaseUnit* unit = UnitOf(baseUnitData);
    // The wait comes from the unit, not from the action's bounds. For a wait of 0.5 and steps of
    // 0.2 from a stopwatch at 0, the steps begin at 0, 0.2, 0.4 and 0.6, so the fourth ends it.
    // Without a unit the wait is 0 and the first update ends it.
    timeDungNhin = unit ? unit->infoUnit.timeWaitAttack : 0.0f;
    if (MotionUnit* motion = MotionOf(unit)) motion->IdleActive();
}
void ActionDelayAttack::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) {
    if (TimedEnd::Tick(actionAI, timeDungNhin, true, deltaTime)) EndAction(baseUnitData, actionAI);
}

// ---- auto attack ----

bool ActionAutoAtkBase::StartLookup(BaseUnitData& baseUnitData, ActionAI& actionAI, bool needsTarget) {
    // The keys are tested before any lookup; on failure the action is already ended when this
    // returns, so the caller must simply return.
    if (needsTarget && (baseUnitData.keyDicMainTarget <= 0 || baseUnitData.keyDicMain == -1)) {
        EndAction(baseUnitData, actionAI);
        return false;
    }
    baseUnit = Ref<BaseUnit>(UnitOf(baseUnitData));
    baseUnitTarget = Ref<BaseUnit>(TargetOf(baseUnitData));
    if (needsTarget && (!baseUnit || !baseUnitTarget)) {
        EndAction(baseUnitData, actionAI);
        return false;
    }
    // With needsTarget false, true promises only the unit, and baseUnitTarget may still be empty.
    // With needsTarget true both are set.
    return static_cast<bool>(baseUnit);
}

void ActionAutoAtkBase::SetupMotion(Vector3 from) {
    BaseUnit* unit = baseUnit.TryGet();
    BaseUnit* target = baseUnitTarget.TryGet();
    if (!unit || !target) return;
    Vector3 to = target->baseUnitData.position;
    // Turning comes before the look, which carries the unit's facing.
    FacePoint(unit, to);
    RaiseLook(*unit, from, to, HalfHeightOf(*target));
    if (MotionUnit* motion = MotionOf(unit)) motion->AutoAttackActive(Ref<Transform>(target->GetTransform()), to);
}

void ActionAutoAtkBase::RaiseIdle() {
    BaseUnit* unit = baseUnit.TryGet();
    if (ActionUnit* hub = unit ? unit->actionUnit.TryGet() : nullptr) hub->IdleAction.Raise();
}

void ActionAutoAtkBase::RaiseRun() {
    BaseUnit* unit = baseUnit.TryGet();
    if (ActionUnit* hub = unit ? unit->actionUnit.TryGet() : nullptr) hub->RunAction.Raise();
}

void ActionAutoAtkBase::UpdateAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/, float /*deltaTime*/) {
    BaseUnit* unit = baseUnit.TryGet();
    if (!unit) return;
    BaseUnit* target = baseUnitTarget.TryGet();
    // The key only tells whether a target is held; the unit aimed at stays the one stored at the
    // start. Its position is read anew each time, so the aim follows it.
    if (baseUnitData.keyDicMainTarget > 0 && target) {
        Vector3 to = target->baseUnitData.position;
        FacePoint(unit, to);
        RaiseLook(*unit, unit->baseUnitData.position, to, HalfHeightOf(*target));
    } else if (looksAtSelfWithoutTarget) {
        RaiseLook(*unit, unit->baseUnitData.position, unit->baseUnitData.position, 0.0f);
    }
}

void ActionIdleAutoAtk::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    if (StartLookup(baseUnitData, actionAI, false)) RaiseIdle();
}

void ActionRunAutoAtk::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    if (StartLookup(baseUnitData, actionAI, false)) RaiseRun();
}

void ActionStandAtkAutoAtk::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    if (!StartLookup(baseUnitData, actionAI, true)) return;
    // Dereferencing baseUnit relies on StartLookup having returned true. The first look starts at
    // the gun point, while later updates look from the unit's position.
    SetupMotion(GunPoint(*baseUnit));
    RaiseIdle();
}

// Raises the auto attack again at the target's current position, without turning the unit or
// refreshing the look.
void ActionStandAtkAutoAtk::SetAttackActive() {
    BaseUnit* target = baseUnitTarget.TryGet();
    MotionUnit* motion = MotionOf(baseUnit.TryGet());
    if (motion && target)
        motion->AutoAttackActive(Ref<Transform>(target->GetTransform()), target->baseUnitData.position);
}

void ActionRunAtkAutoAtk::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    if (!StartLookup(baseUnitData, actionAI, true)) return;
    SetupMotion(baseUnit->baseUnitData.position);
    RaiseRun();
}

void ActionRunAtkAutoAtk::SetAttackActive() {
    BaseUnit* target = baseUnitTarget.TryGet();
    MotionUnit* motion = MotionOf(baseUnit.TryGet());
    if (motion && target)
        motion->AutoAttackActive(Ref<Transform>(target->GetTransform()), target->baseUnitData.position);
}

}  // namespace harrow
