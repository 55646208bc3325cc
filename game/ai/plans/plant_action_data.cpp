/*
 * Copies an asset's plans into records of one unit and carries a record from start to end. StartKH
 * resets the counters and starts the first action, and EndKH or CuongCheEndKH drops the action and
 * sets isEndKeHoach. The per-step plan update reads that flag and asks for the record to be
 * replaced.
 */
#include "game/ai/plans/plant_action_data.h"

#include "engine/core/log.h"
#include "game/ai/ai_lookup.h"
#include "game/ai/brain_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/units/base_unit.h"

namespace harrow {

namespace {

// Each record is built through the PlanAction constructor, which also sets tileGetKHNow to the
// plan's own tileGetKH as the starting weight.
std::vector<PlantActionData> CopyPlans(const SharedArray<PlanAction>& plans) {
    std::vector<PlantActionData> out;
    if (!plans) return out;
    out.reserve(plans->size());
    for (const PlanAction& plan : *plans) out.emplace_back(plan);
    return out;
}

// The random times are drawn into the lists themselves, which the asset shares with every unit of the id.
void DrawRandomTimes(const SharedArray<ListConditionAction>& lists) {
    if (!lists) return;
    for (ListConditionAction& list : *lists) ConditionAction::SetupRandomDKs(list.dkActions.get());
}

}  // namespace

AllPlanUseData::AllPlanUseData(const AllPlanUse& plans)
    : arrXLUnknow(CopyPlans(plans.arrXLUnknow)),
      arrXLBarrier(CopyPlans(plans.arrXLBarrier)),
      arrXLAttackTarget(CopyPlans(plans.arrXLAttackTarget)),
      arrPlanTrigger(CopyPlans(plans.arrPlanTrigger)),
      arrPlanTriggerAutoAttack(CopyPlans(plans.arrPlanTriggerAutoAttack)),
      arrPlanTriggerAutoAttackMelee(CopyPlans(plans.arrPlanTriggerAutoAttackMelee)) {}

void PlantActionData::StartKH(BaseUnitData& baseUnitData, const std::shared_ptr<ActionAITable>& actionTable) {
    countTimeActiveKH = 0.0f;
    countAction = 0;
    isEndKeHoach = false;
    hasInfoActionActive = actionTable;
    DrawRandomTimes(basedata.dkEndKh);
    DrawRandomTimes(basedata.dkKh);
    if (!basedata.listInfoActionAI || basedata.listInfoActionAI->empty()) {
        // A plan without actions cannot run; it ends at once and the unit picks again.
        Log::Error("Plan " + std::to_string(basedata.typeKH) + " of unit " + std::to_string(baseUnitData.idUnit) +
                   " has no action");
        // The flag is set directly and not through EndKH, so this path makes no crit check and
        // leaves triggerJustEndKh alone.
        isEndKeHoach = true;
        return;
    }
    const InfoActionAI& first = (*basedata.listInfoActionAI)[0];
    // Cleared before the lookup, so a type missing from the table leaves no action instead of the
    // previous run's.
    actionActive.reset();
    if (actionTable) {
        auto it = actionTable->find(first.typeAction);
        if (it != actionTable->end()) actionActive = it->second;
    }
    if (actionActive) actionActive->StartAction(baseUnitData, first);
    // Counts entry 0 as taken even when the table had no action for it.
    countAction = 1;
}

void PlantActionData::EndKH(BaseUnitData& baseUnitData, InfoUnitData& infoUnit) {
    if (isEndKeHoach) return;
    if (BaseUnit* unit = FindUnit(baseUnitData.keyDicMain)) {
        BrainUnit* brain = unit->brainUnit.TryGet();
        if (ControlPlanAI* controller = brain ? brain->controlPlanAI.TryGet() : nullptr) {
            controller->EndKHPlanActive();
        }
        // This and the trigger below need only the unit; a missing brain or controller skips just
        // EndKHPlanActive.
        if (infoUnit.luck >= 1) infoUnit.CheckCrit();
        unit->controlPlanAIData.triggerJustEndKh = true;
    }
    // Outside the unit lookup, so the plan ends even when its unit can no longer be found.
    actionActive.reset();
    isEndKeHoach = true;
}

void PlantActionData::CuongCheEndKH(BaseUnitData& baseUnitData, InfoUnitData& infoUnit) {
    // Must come before EndKH, which drops actionActive.
    if (actionActive) actionActive->CuongCheEndAction(baseUnitData);
    EndKH(baseUnitData, infoUnit);
}

}  // namespace harrow
