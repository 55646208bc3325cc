// What every action looks up: its unit and the unit's parts, by the key in the unit's state record, and the
// timed end that several actions share (a duration drawn from the action's bounds). Private to the actions.
#pragma once

#include "engine/math/vector.h"

namespace harrow {

class ActionAI;
class BaseUnit;
class ControlPlanAI;
class MotionUnit;
struct BaseUnitData;

BaseUnit* UnitOf(const BaseUnitData& baseUnitData);
// None when the unit's key names no live unit.
BaseUnit* TargetOf(const BaseUnitData& baseUnitData);
MotionUnit* MotionOf(BaseUnit* unit);
ControlPlanAI* PlanOf(BaseUnit* unit);
// The code of the unit's running plan, 0 when none.
int RunningPlanCode(BaseUnit* unit);
void FacePoint(BaseUnit* unit, Vector3 point);

// The timed end: with bounds other than 0, a duration is drawn and the action ends in the first step that
// begins with its stopwatch at or past it; with both bounds 0 it is unlimited.
struct TimedEnd {
    static void Start(ActionAI& actionAI, float& duration, bool& isLimit);
    // True when the action must end now (the stopwatch is reset then).
    static bool Tick(ActionAI& actionAI, float duration, bool isLimit, float deltaTime);
};

}  // namespace harrow
