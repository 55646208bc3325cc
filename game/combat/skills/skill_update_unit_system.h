// The battle's per-step skill runner: fires in-range skills whose window holds a target and advances every
// unit's skill countdowns, and answers a skill's condition lists on demand by running the AI's target and
// condition jobs over that skill's rows alone, apart from the AI's own batch. One per battle, owned by the
// battle context; main thread only (its jobs complete inside each call).
#pragma once

#include <vector>

#include "game/ai/conditions/condition_action.h"
#include "game/ai/conditions/condition_check_system.h"

namespace harrow {

class BaseUnit;
class ControlSkillUnit;
struct ControlPlanAIData;

class SkillUpdateUnitSystem {
public:
    void UpdateSkillUnit(ControlPlanAIData& controlPlanAIData, float deltaTime, ControlSkillUnit* controlSkillUnit,
                         BaseUnit& baseUnit);
    // True when at least one condition list has all of its rows true; input i belongs to condition i.
    bool CheckConditionSkillFast(std::vector<ConditionAction>& listConditionCheck,
                                 std::vector<ConditionInputData>& listConditionInputCheck);
};

}  // namespace harrow
