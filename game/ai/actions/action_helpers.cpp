/*
 * Gives the actions short ways from a unit's data to its unit, target, motion and plan, and a
 * shared timer for actions of limited length. The lookups pass null along, so they can be chained
 * without checks between them.
 */
#include "game/ai/actions/action_helpers.h"

#include "engine/core/random.h"
#include "game/ai/action_ai.h"
#include "game/ai/ai_lookup.h"
#include "game/ai/brain_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

BaseUnit* UnitOf(const BaseUnitData& baseUnitData) {
    return FindUnit(baseUnitData.keyDicMain);
}

BaseUnit* TargetOf(const BaseUnitData& baseUnitData) {
    return FindUnit(baseUnitData.keyDicMainTarget);
}

MotionUnit* MotionOf(BaseUnit* unit) {
    return unit ? unit->motionUnit.TryGet() : nullptr;
}

ControlPlanAI* PlanOf(BaseUnit* unit) {
    BrainUnit* brain = unit ? unit->brainUnit.TryGet() : nullptr;
    return brain ? brain->controlPlanAI.TryGet() : nullptr;
}

// Gives 0 when the unit, its brain or its plan controller is missing.
int RunningPlanCode(BaseUnit* unit) {
    ControlPlanAI* plan = PlanOf(unit);
    return plan ? plan->khActive.basedata.typeKH : 0;
}

void FacePoint(BaseUnit* unit, Vector3 point) {
    if (MotionUnit* motion = MotionOf(unit)) motion->DoiMatTarget(point);
}

void TimedEnd::Start(ActionAI& actionAI, float& duration, bool& isLimit) {
    const InfoActionAI& info = actionAI.infoActionAI;
    // Both bounds at 0 mean no limit; duration is then left untouched, and Tick never reports an
    // end.
    isLimit = info.minIndex != 0.0f || info.maxIndex != 0.0f;
    if (isLimit) duration = Random::Range(info.minIndex, info.maxIndex);
}

bool TimedEnd::Tick(ActionAI& actionAI, float duration, bool isLimit, float deltaTime) {
    if (actionAI.isEndAction || !isLimit) return false;
    // With a duration of 0.5 and steps of 0.25 two calls add time and the third reports the end.
    // Start does not reset this clock; ActionAI::StartAction does.
    if (duration > actionAI.countTimeReAction) {
        actionAI.countTimeReAction += deltaTime;
        return false;
    }
    actionAI.countTimeReAction = 0.0f;
    return true;
}

}  // namespace harrow
