/*
 * Moves units and makes them stand: following a target to attack, maximum or skill range, walking
 * to a commanded point, running off to one side, and idling. The follow actions compute a goal
 * near the target on each update and steer to it, while the commanded walks and the run set their
 * goal once at the start. EndAction closes the action and stops the walk; the forced end only
 * stops the walk. Some starts and updates therefore call the forced end when they cannot go on,
 * which leaves the action itself open.
 */
#include "game/ai/actions/movement_actions.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time/time.h"
#include "game/ai/action_ai.h"
#include "game/ai/actions/action_helpers.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/config/config_gp.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

// Half the target's depth, used in placing the goal beside it; 0 when the target has no body
// record.
float DepthHalfOf(BaseUnit& target) {
    InfoMySelf* body = target.infoMyself.TryGet();
    return body ? body->basedata.zObjectHalf : 0.0f;
}

void StopMoving(const BaseUnitData& baseUnitData) {
    if (MotionUnit* motion = MotionOf(UnitOf(baseUnitData))) motion->StopMove();
}

void StartMoving(BaseUnit* unit) {
    if (MotionUnit* motion = MotionOf(unit)) motion->ActiveMove();
}

// A walk to the commanded point (posEndMove), with or without the arrival check.
void WalkToCommandedPoint(const BaseUnitData& baseUnitData, bool checkArrival) {
    BaseUnit* unit = UnitOf(baseUnitData);
    MotionUnit* motion = MotionOf(unit);
    // This test also stands for the unit, which is dereferenced below without a check of its own.
    if (!motion) return;
    motion->ActiveMove();
    // Only x and y of the commanded point are used; the goal's z is set to 0.
    Vector3 goal{motion->posEndMove.x, motion->posEndMove.y, 0.0f};
    unit->motitionData.SetPosMoveFinish(goal);
    unit->motitionData.ChangePosMoveTo(unit->baseUnitData, goal, checkArrival);
    // Only the walk with an arrival check turns to its goal here.
    if (checkArrival) motion->DoiMatTarget(goal);
}

}  // namespace

// ---- follow the target ----

void ActionMoveToTarget::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    BaseUnit* unit = UnitOf(baseUnitData);
    baseUnit = Ref<BaseUnit>(unit);
    baseUnitTarget = Ref<BaseUnit>(TargetOf(baseUnitData));
    // Fallback range for when the unit has no attack list or the index lies outside it. With two
    // attacks, index 1 takes the second one's range, while index 2 or -1 leaves 0.1. The range is
    // fixed here, so a later change of infoAttackNow does not alter this walk.
    rangeAttackX = 0.1f;
    const auto& attacks = unit ? unit->infoUnit.basedata.arrInfoAttackUnit : nullptr;
    int index = actionAI.infoAttackNow;
    if (attacks && index >= 0 && index < static_cast<int>(attacks->size())) {
        rangeAttackX = (*attacks)[static_cast<size_t>(index)].maxRangeAttackX;
    }
    StartMoving(unit);
    // Steering at once gives the walk a goal before the first update. It can also end the action
    // already in its start, when there is no target.
    UpdateMoveToFollow(baseUnitData, actionAI);
}

void ActionMoveToTarget::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float /*deltaTime*/) {
    UpdateMoveToFollow(baseUnitData, actionAI);
}

void ActionMoveToTarget::UpdateMoveToFollow(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    BaseUnit* unit = baseUnit.TryGet();
    BaseUnit* target = baseUnitTarget.TryGet();
    // Losing the unit, the target or the key ends the action; isEndAction guards against ending it
    // a second time.
    if (baseUnitData.keyDicMainTarget <= 0 || !unit || !target) {
        if (!actionAI.isEndAction) EndAction(baseUnitData, actionAI);
        return;
    }
    // Recomputed on every call from both current positions, so the goal moves with the target.
    Vector3 goal = GoalNearTarget(unit->baseUnitData.positionOld, target->baseUnitData.positionOld, rangeAttackX,
                                  DepthHalfOf(*target));
    SteerTowards(*unit, *target, goal, true);
}

void ActionMoveToTarget::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    StopMoving(baseUnitData);
}

// Does not call the base end, unlike EndAction: the walk stops, but this method does not mark the
// action as ended.
void ActionMoveToTarget::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    StopMoving(baseUnitData);
}

// ---- keep the unit's maximum range ----

void ActionMoveMaxRange::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    stateMove = 0;
    baseUnit = Ref<BaseUnit>(UnitOf(baseUnitData));
    if (baseUnitData.keyDicMainTarget <= 0) {
        // Without a target the walk is stopped but the action is not ended here.
        CuongCheEndAction(baseUnitData, actionAI);
        return;
    }
    StartMoving(baseUnit.TryGet());
    CheckUpdateMove(baseUnitData, actionAI);
}

void ActionMoveMaxRange::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float /*deltaTime*/) {
    CheckUpdateMove(baseUnitData, actionAI);
}

void ActionMoveMaxRange::CheckUpdateMove(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    BaseUnit* unit = baseUnit.TryGet();
    if (baseUnitData.keyDicMainTarget <= 0 || !unit) {
        CuongCheEndAction(baseUnitData, actionAI);
        return;
    }
    // A walk that is no longer active counts as finished, so this is the normal end. It is tested
    // before the target lookup, so a finished walk ends the action even if the target has gone.
    if (!unit->motitionData.isActiveMoveTo) {
        if (!actionAI.isEndAction) EndAction(baseUnitData, actionAI);
        return;
    }
    // Looked up by key on every call instead of being stored at the start, so the walk follows a
    // change of target.
    BaseUnit* target = TargetOf(baseUnitData);
    if (!target) {
        // The goal needs the target: the walk stops here and the end conditions decide.
        Log::Message(std::to_string(Time::FrameCount()) + "   " + std::to_string(RunningPlanCode(unit)) + "  " +
                     std::to_string(unit->idUnit));
        CuongCheEndAction(baseUnitData, actionAI);
        return;
    }
    // A range of 0 is replaced by 0.1, while a range of 4 stays 4. It is read on each call, so a
    // change in the unit's range takes effect during the walk.
    maxRange = unit->infoUnit.maxRange == 0.0f ? 0.1f : unit->infoUnit.maxRange;
    Vector3 goal = GoalNearTarget(unit->baseUnitData.positionOld, target->baseUnitData.positionOld, maxRange,
                                  DepthHalfOf(*target));
    SteerTowards(*unit, *target, goal, true);
}

void ActionMoveMaxRange::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    StopMoving(baseUnitData);
}

void ActionMoveMaxRange::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    StopMoving(baseUnitData);
}

// ---- follow into skill range ----

void ActionMoveToTargetRangeSkill::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    baseUnit = Ref<BaseUnit>(UnitOf(baseUnitData));
    baseUnitTarget = Ref<BaseUnit>(TargetOf(baseUnitData));
    StartMoving(baseUnit.TryGet());
    UpdateMoveToFollow(baseUnitData);
}

// Only reports a missing target and returns, without ending the action. UpdateAction makes the
// same tests before calling it, so the message can come from the start but not from an update.
void ActionMoveToTargetRangeSkill::UpdateMoveToFollow(BaseUnitData& baseUnitData) {
    BaseUnit* unit = baseUnit.TryGet();
    BaseUnit* target = baseUnitTarget.TryGet();
    if (baseUnitData.keyDicMainTarget <= 0 || !unit || !target) {
        Log::Message("ERORR : move follow target ,but target FALL");
        return;
    }
    Vector3 goal = GoalNearTarget(unit->baseUnitData.positionOld, target->baseUnitData.positionOld,
                                  unit->baseUnitData.maxRangeSkillX, DepthHalfOf(*target));
    SteerTowards(*unit, *target, goal, false);
}

void ActionMoveToTargetRangeSkill::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float /*deltaTime*/) {
    BaseUnit* unit = baseUnit.TryGet();
    BaseUnit* target = baseUnitTarget.TryGet();
    // Also ends when the unit has switched targets: started on key 7, the action ends in the first
    // update that finds key 9, instead of following the old target.
    if (baseUnitData.keyDicMainTarget <= 0 || !unit || !target || baseUnitData.keyDicMainTarget != target->keyDicMain) {
        if (!actionAI.isEndAction) EndAction(baseUnitData, actionAI);
        return;
    }
    UpdateMoveToFollow(baseUnitData);
    // The turn must precede the look below, which passes on facingRight.
    FacePoint(unit, target->baseUnitData.positionOld);
    ActionUnit* hub = unit->actionUnit.TryGet();
    if (hub && !hub->LookTargetPosition.Empty()) {
        InfoMySelf* body = target->infoMyself.TryGet();
        hub->LookTargetPosition.Raise(unit->baseUnitData.positionOld, target->baseUnitData.positionOld,
                                      body ? body->basedata.heightHalf : 0.0f, unit->baseUnitData.facingRight);
    }
}

void ActionMoveToTargetRangeSkill::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    StopMoving(baseUnitData);
}

void ActionMoveToTargetRangeSkill::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    StopMoving(baseUnitData);
}

// ---- commanded moves ----

void ActionMoveTo::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    WalkToCommandedPoint(baseUnitData, true);
}

void ActionMoveTo::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    StopMoving(baseUnitData);
    ControlPlanAI* plan = PlanOf(UnitOf(baseUnitData));
    // Only the normal end clears the plan's moveToTrigger; a forced end leaves it as it was.
    if (plan && plan->triggerCheckActionAI) plan->triggerCheckActionAI->moveToTrigger = false;
}

void ActionMoveTo::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    StopMoving(baseUnitData);
}

void ActionMoveDirection::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    // Without the arrival check, the commanded point gives the walk its course but does not finish
    // it.
    WalkToCommandedPoint(baseUnitData, false);
}

void ActionMoveDirection::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    StopMoving(baseUnitData);
}

void ActionMoveDirection::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    StopMoving(baseUnitData);
}

// Picks a side once, from where the target stands, and runs straight to that side's outer x. The
// target's later movement does not change the course.
void ActionFastRun::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    BaseUnit* unit = UnitOf(baseUnitData);
    BaseUnit* target = TargetOf(baseUnitData);
    MotionUnit* motion = MotionOf(unit);
    if (!target || !motion) {
        CuongCheEndAction(baseUnitData, actionAI);
        return;
    }
    float d = target->baseUnitData.positionOld.x - unit->baseUnitData.positionOld.x;
    bool right = unit->baseUnitData.facingRight;
    // Flips only when the target is behind. With the unit at x 5 facing right and the target at 2,
    // d is -3, so it flips. When d is 0 it keeps its facing.
    if ((d > 0.0f && !right) || (d < 0.0f && right)) motion->Flip();
    motion->ActiveMove();
    // Reads facingRight again instead of the local copy taken before the flip, so the run goes the
    // new way. In the example above the goal's x is xOutStart; y and z stay the unit's own.
    Vector3 goal{unit->baseUnitData.facingRight ? ConfigJob::xOutEnd : ConfigJob::xOutStart,
                 unit->baseUnitData.positionOld.y, unit->baseUnitData.positionOld.z};
    unit->motitionData.SetPosMoveFinish(goal);
    unit->motitionData.ChangePosMoveTo(unit->baseUnitData, goal, true);
}

void ActionFastRun::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    StopMoving(baseUnitData);
}

void ActionFastRun::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    StopMoving(baseUnitData);
}

// ---- standing ----

void ActionWaitTarget::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    TimedEnd::Start(actionAI, timeDungNhin, isLimit);
    // Must follow TimedEnd::Start, which sets isLimit. An unlimited wait gets its reaction time
    // shifted by up to 1 either way, so 2 becomes something from 1 to 3 and units with equal
    // settings do not all react together.
    if (!isLimit) actionAI.infoActionAI.timeReAction += Random::Range(-1.0f, 1.0f);
    if (MotionUnit* motion = MotionOf(UnitOf(baseUnitData))) motion->IdleActive();
}

void ActionWaitTarget::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) {
    if (TimedEnd::Tick(actionAI, timeDungNhin, isLimit, deltaTime)) EndAction(baseUnitData, actionAI);
}

void ActionDungNhin::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    TimedEnd::Start(actionAI, timeDungNhin, isLimit);
    BaseUnit* unit = UnitOf(baseUnitData);
    if (MotionUnit* motion = MotionOf(unit)) motion->IdleActive();
    // This one unit id turns to its target once, at the start; the updates do not keep it turned
    // if the target moves.
    if (unit && unit->idUnit == kIdUnitFacesTarget) {
        if (BaseUnit* target = TargetOf(baseUnitData)) FacePoint(unit, target->baseUnitData.position);
    }
}

void ActionDungNhin::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) {
    if (TimedEnd::Tick(actionAI, timeDungNhin, isLimit, deltaTime)) EndAction(baseUnitData, actionAI);
}

}  // namespace harrow
