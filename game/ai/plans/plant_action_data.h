// The run-time state of one plan on one unit (PlantActionData) and a unit's six lists of them
// (AllPlanUseData). The definition part is a copy that shares its arrays with the asset; the running action
// points into the plan controller's action table. Owned by the unit AI; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "game/ai/action_ai.h"
#include "game/ai/plans/plan_action.h"

namespace harrow {

struct BaseUnitData;
struct InfoUnitData;

struct PlantActionData {
    PlantActionData() = default;
    explicit PlantActionData(const PlanAction& plan) : basedata(plan), tileGetKHNow(plan.tileGetKH) {}

    static PlantActionData defaultNew() { return PlantActionData{}; }

    // Starts the plan: clocks to 0, the action table taken, random times drawn into the end and then the start
    // lists, and the first action started.
    void StartKH(BaseUnitData& baseUnitData, const std::shared_ptr<ActionAITable>& actionTable);
    // Ends the plan once: the weight rule, the next crit roll, triggerJustEndKh; nothing on an ended plan.
    void EndKH(BaseUnitData& baseUnitData, InfoUnitData& infoUnit);
    // Forced end: the running action's forced end, then EndKH.
    void CuongCheEndKH(BaseUnitData& baseUnitData, InfoUnitData& infoUnit);

    void ResetPool() {
        basedata = PlanAction::defaultNew();
        actionActive.reset();
    }

    PlanAction basedata;
    bool isEndKeHoach = false;
    // The entry of the action table that runs now; null when none.
    std::shared_ptr<ActionAI> actionActive;
    std::shared_ptr<ActionAITable> hasInfoActionActive;
    // Current weight in the weighted draw.
    int tileGetKHNow = 0;
    // Seconds since the plan started (advanced by twice the step; thresholds are written against that).
    float countTimeActiveKH = 0.0f;
    // Actions of the plan started so far.
    int countAction = 0;
};

// A unit's own copies of its id's plans; an absent or empty source list stays empty.
struct AllPlanUseData {
    AllPlanUseData() = default;
    explicit AllPlanUseData(const AllPlanUse& plans);

    std::vector<PlantActionData> arrXLUnknow;
    std::vector<PlantActionData> arrXLBarrier;
    std::vector<PlantActionData> arrXLAttackTarget;
    std::vector<PlantActionData> arrPlanTrigger;
    std::vector<PlantActionData> arrPlanTriggerAutoAttack;
    std::vector<PlantActionData> arrPlanTriggerAutoAttackMelee;
};

}  // namespace harrow
