// The designers' plan-AI tables as one set, and their conversion to and from the plan assets the game reads
// ("Datas/DataPlanAIUnit/PlanAIUnit" + id). Each unit has a sheet: its PlanAIUnitAllDefinition row and its
// InfoAIUnitDefinition rows, one per plan, in list order; plans, actions, condition lists and conditions are
// tables shared by every sheet. Owned by the unit AI; the game itself never reads them.
//
// An empty id list in a row stands for an absent array: both mean the same to the plan code.
#pragma once

#include <string>
#include <vector>

#include "game/ai/plans/plan_action.h"
#include "game/ai/plans/plan_ai_definition_rows.h"

namespace harrow {

struct PlanAIUnitSheet {
    PlanAIUnitAllDefinition unit;
    std::vector<InfoAIUnitDefinition> plans;
};

class PlanAITables {
public:
    // The list kind (InfoAIUnitDefinition typeBaseXLPlan) of arrPlanTriggerAutoAttackMelee; TypeManager's
    // XL_PLAN_ codes 1 to 5 name the five lists before it, in AllPlanUse's order.
    static constexpr int kListAutoAttackMelee = 6;

    // Adds a sheet for the asset's unit. Conditions, lists, actions and plans equal to rows already in the
    // tables reuse those rows. False, with the reason, when the asset's idUnit is not a unit id or that unit
    // already has a sheet; the tables are unchanged then.
    bool AddAsset(const SetInfoPlanUnitScriptable& asset, std::string& error);
    // Fills `asset` with the plans of the unit's sheet, every array its own, the sheet's weights and changes
    // applied. False, with the row at fault, when a row names a missing row or a place that does not exist.
    bool BuildAsset(int idUnit, SetInfoPlanUnitScriptable& asset, std::string& error) const;

    std::vector<PlanAIUnitSheet> sheets;
    std::vector<PlanAIUnitDefinition> plans;
    std::vector<ActionAIUnitDefinition> actions;
    std::vector<ListConditionActionDefinition> lists;
    std::vector<ConditionActionDefinition> conditions;
};

}  // namespace harrow
