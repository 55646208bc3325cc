/*
 * Carries out one attack of the unit's table: aim, optional charge with a telegraph, release, and
 * an optional wait before the action ends itself. StartAction checks the keys, and StartSet loads
 * the attack and releases it or starts the charge. From then on UpdateAction runs independent
 * countdowns, each a flag with its time. posTarget is the aim shared by telegraph and release,
 * while positionTargetAttack keeps following the target.
 */
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "game/ai/action_ai.h"
#include "game/ai/actions/action_helpers.h"
#include "game/ai/actions/attack_actions.h"
#include "game/config/config.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

namespace {

constexpr int kHelpAtChargeStart = 2;

Ref<Transform> TransformOf(BaseUnit* unit) {
    return unit ? Ref<Transform>(unit->GetTransform()) : Ref<Transform>();
}

}  // namespace

// Clearing the flags is enough: each time is read only under its flag, and the helpers below set
// the two together.
void ActionAttackTarget::ResetValue() {
    isCharge = isStopDirection = isStopAttack = isDelayActiveHelp = isStopDirectionWhenCharge = false;
}
void ActionAttackTarget::ActiveCharge(float time) {
    timeCharge = time;
    isCharge = true;
}
void ActionAttackTarget::ActiveTimeStopCheckDirection(float time) {
    timeStopDirection = time;
    isStopDirection = true;
}
void ActionAttackTarget::ActiveDelayHelp(float time) {
    timeDelayActiveHelp = time;
    isDelayActiveHelp = true;
}
void ActionAttackTarget::ActiveTimeStop(float time) {
    timeStopAtk = time;
    isStopAttack = true;
}
void ActionAttackTarget::SaveStopDirectionWhenCharge(Vector3 point, Vector2 direction) {
    posTargetStopDirectionCharge = point;
    directionStopDirectionCharge = direction;
    isStopDirectionWhenCharge = true;
}

void ActionAttackTarget::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ResetValue();
    // Without a target or a valid unit key the action ends in the same call, so the planner is not
    // left waiting for it.
    if (baseUnitData.keyDicMainTarget <= 0 || baseUnitData.keyDicMain == -1) {
        EndAction(baseUnitData, actionAI);
        return;
    }
    StartSet(baseUnitData, actionAI);
}

void ActionAttackTarget::StartSet(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    BaseUnit* unit = UnitOf(baseUnitData);
    BaseUnit* target = TargetOf(baseUnitData);
    baseUnit = Ref<BaseUnit>(unit);
    baseUnitTarget = Ref<BaseUnit>(target);
    if (target) baseUnitData.positionTargetAttack = target->baseUnitData.position;
    // Aimed from the start, so that a charge that aims before its telegraph never goes to a stale point.
    posTarget = baseUnitData.positionTargetAttack;
    FacePoint(unit, baseUnitData.positionTargetAttack);
    int idAttack = actionAI.infoActionAI.idAttack;
    const auto& attacks = unit ? unit->infoUnit.basedata.arrInfoAttackUnit : nullptr;
    // idAttack counts from 1: with two attacks in the table, 1 and 2 pass and 3 is logged and ends
    // the action. 0 or less ends it without a log entry.
    if (idAttack <= 0 || !unit || !attacks || idAttack > static_cast<int>(attacks->size())) {
        if (idAttack > 0)
            Log::Error("Unit " + std::to_string(baseUnitData.idUnit) + " has no attack " + std::to_string(idAttack));
        EndAction(baseUnitData, actionAI);
        return;
    }
    infoAtk = (*attacks)[idAttack - 1];
    MotionUnit* motion = MotionOf(unit);
    if (!motion) return;
    if (infoAtk.timeCharge <= 0.0f) {
        SetAttackActive(actionAI, *motion, TransformOf(target), target ? target->baseUnitData.position : posTarget);
        return;
    }
    ActiveCharge(infoAtk.timeCharge);
    if (infoAtk.timeStopCheckDirection > 0.0f) ActiveTimeStopCheckDirection(infoAtk.timeStopCheckDirection);
    motion->ChargeActive();
    // Only this setting shows the telegraph during the charge, either at once or after its delay.
    if (infoAtk.posHelpActiveAttack != kHelpAtChargeStart) return;
    if (infoAtk.delayHelpActive > 0.0f) {
        ActiveDelayHelp(infoAtk.delayHelpActive);
    } else {
        unit->ActiveHelpAttack(infoAtk, unit->motitionData.directionAttack);
    }
}

void ActionAttackTarget::SetAttackActive(ActionAI& actionAI, MotionUnit& motionUnit, Ref<Transform> trTarget,
                                         Vector3 point) {
    motionUnit.AttackActive(actionAI.infoActionAI.idAttack - 1, trTarget, point);
    // Without a positive time no countdown starts, and UpdateAction then never ends the action by
    // itself.
    if (infoAtk.timeStopAtk > 0.0f) ActiveTimeStop(infoAtk.timeStopAtk);
}

// Once the target is gone or the unit has chosen another, positionTargetAttack keeps the last
// position seen.
void ActionAttackTarget::RefreshTarget(BaseUnit& unit) {
    BaseUnit* target = baseUnitTarget.TryGet();
    int key = unit.baseUnitData.keyDicMainTarget;
    if (target && key > 0 && key == target->keyDicMain) {
        unit.baseUnitData.positionTargetAttack = target->baseUnitData.position;
    }
}

// Fixes point, facing and direction together, so the telegraph drawn from direct matches the
// release at posTarget.
void ActionAttackTarget::AimAtTarget(BaseUnit& unit) {
    posTarget = unit.baseUnitData.positionTargetAttack;
    FacePoint(&unit, posTarget);
    direct = Config::GetDirection(unit.baseUnitData.position, posTarget, unit.baseUnitData.facingRight);
}

void ActionAttackTarget::UpdateCharge(BaseUnit& unit, ActionAI& actionAI, bool following, float deltaTime) {
    if (timeCharge > 0.0f) {
        timeCharge -= deltaTime;
        // A timeStopCheckDirection of 0 follows the target for the whole charge, a positive one
        // only while its window runs, and a negative one not at all.
        bool aimFollows =
            infoAtk.timeStopCheckDirection == 0.0f || (infoAtk.timeStopCheckDirection > 0.0f && following);
        if (infoAtk.posHelpActiveAttack == kHelpAtChargeStart && aimFollows) {
            AimAtTarget(unit);
            unit.ChangeActiveHelpAttack(infoAtk, direct);
        }
        return;
    }
    isCharge = false;
    // The order decides: a point saved when the aiming window closed comes first, then the
    // telegraph's point if it has a delay, and only then the target's latest position.
    Vector3 point = isStopDirectionWhenCharge        ? posTargetStopDirectionCharge
                    : infoAtk.delayHelpActive > 0.0f ? posTarget
                                                     : unit.baseUnitData.positionTargetAttack;
    FacePoint(&unit, point);
    if (MotionUnit* motion = MotionOf(&unit))
        SetAttackActive(actionAI, *motion, TransformOf(baseUnitTarget.TryGet()), point);
}

void ActionAttackTarget::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) {
    BaseUnit* unit = baseUnit.TryGet();
    // A unit object that now carries another key belongs to someone else and is left alone.
    if (!unit || unit->keyDicMain != baseUnitData.keyDicMain) return;
    RefreshTarget(*unit);
    bool following = false;
    // Must come before UpdateCharge, which needs to know whether the aim still follows and whether
    // a point was saved. With a window of 0.5, a charge of 1 and steps of 0.25, updates one and
    // two follow, the third saves the aim, and the fifth releases at the saved point.
    if (isStopDirection) {
        if (timeStopDirection > 0.0f) {
            timeStopDirection -= deltaTime;
            following = true;
        } else {
            isStopDirection = false;
            SaveStopDirectionWhenCharge(posTarget, direct);
        }
    }
    if (isCharge) UpdateCharge(*unit, actionAI, following, deltaTime);
    // Comes after the charge, so the wait loses its first step in the very update that releases
    // the attack: 0.5 with steps of 0.25 ends the action two updates after the release.
    if (isStopAttack) {
        if (timeStopAtk > 0.0f) {
            timeStopAtk -= deltaTime;
        } else {
            EndAction(baseUnitData, actionAI);
        }
    }
    if (isDelayActiveHelp) ActiveHelpActiveDelay(*unit);
    // Counts only while the telegraph is still pending; the call above clears the flag once it has
    // been shown.
    if (isDelayActiveHelp) timeDelayActiveHelp -= deltaTime;
}

// The delayed telegraph: shown once its delay has run out.
void ActionAttackTarget::ActiveHelpActiveDelay(BaseUnit& unit) {
    if (timeDelayActiveHelp > 0.0f) return;
    isDelayActiveHelp = false;
    // Takes a fresh aim, since the target may have moved during the delay. This also moves
    // posTarget, which a release without a saved point uses when there is a delay.
    AimAtTarget(unit);
    unit.ActiveHelpAttack(infoAtk, direct);
}

void ActionAttackTarget::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    // The unit is looked up again after the end codes have run, since they may have removed it.
    if (MotionUnit* motion = MotionOf(UnitOf(baseUnitData))) motion->StopMove();
}

// Being cut off counts as a normal end here: end mark, end codes and stop all happen.
void ActionAttackTarget::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    EndAction(baseUnitData, actionAI);
}

}  // namespace harrow
