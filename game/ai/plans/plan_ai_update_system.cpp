/*
 * Runs one unit's plan through two stages of a battle step. UpdatePlanAI comes first: it clears a
 * lost target and, through UpdateKHActive, either advances the stopwatch or, for an ended plan,
 * leaves a request in the unit's controlPlanAIData. ApplyPlanRequests later reads those requests,
 * ends the plan and clears them. The plan itself is replaced only at that later point.
 */
#include "game/ai/plans/plan_ai_update_system.h"

#include <string>

#include "engine/core/log.h"
#include "game/ai/ai_lookup.h"
#include "game/ai/brain_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/units/base_unit.h"

namespace harrow {

void PlanAiUpdateSystem::UpdatePlanAI(BrainUnit& brain, ControlPlanAI& controller, int keyDicMainTarget,
                                      float deltaTime) {
    // A stopped or idle brain skips the end request below as well as the clock.
    if (brain.timeScale <= 0.0f || brain.stateBrain == BrainUnit::STATE_IDLE) return;
    BaseUnit* unit = controller.baseUnit.TryGet();
    if (unit && keyDicMainTarget > 0 && !FindUnit(keyDicMainTarget)) {
        // -1, not 0: the target search keeps any other key as a held target and would never search again.
        unit->baseUnitData.SetTarget(-1);
        Log::Message(std::to_string(unit->baseUnitData.keyDicMainTarget) + "  " + std::to_string(unit->idUnit) + "  " +
                     std::to_string(unit->keyDicMain));
    }
    UpdateKHActive(controller, deltaTime);
}

void PlanAiUpdateSystem::UpdateKHActive(ControlPlanAI& controller, float deltaTime) {
    PlantActionData& plan = controller.khActive;
    if (plan.basedata.typeKH == 0) return;
    // The clock stops on an ended plan, and the request is raised again on each update until
    // khActive is replaced.
    if (plan.isEndKeHoach) {
        if (BaseUnit* unit = controller.baseUnit.TryGet()) unit->controlPlanAIData.isEndKHHienTai = true;
        return;
    }
    plan.countTimeActiveKH += deltaTime;
}

void PlanAiUpdateSystem::EndKHHienTai(ControlPlanAI& controller) {
    // Raised before the reset, so whatever the event runs still finds the finished plan in
    // khActive.
    controller.cbEndAction.Raise();
    controller.khActive = PlantActionData::defaultNew();
}

void PlanAiUpdateSystem::LateUpdatePlanAI(ControlPlanAI& controller) {
    controller.isEndCuongCheKH = false;
}

void PlanAiUpdateSystem::UpdateActionActive(PlantActionData& plan, float deltaTime) {
    plan.countTimeActiveKH += deltaTime;
}

void PlanAiUpdateSystem::ApplyPlanRequests(ControlPlanAI& controller, bool isDead) {
    BaseUnit* unit = controller.baseUnit.TryGet();
    if (!unit) return;
    ControlPlanAIData& requests = unit->controlPlanAIData;
    // The forced end goes first because EndKHHienTai overwrites khActive. A dead unit skips both
    // ends, yet its requests are still cleared.
    if (requests.isCuongCheEndKH && !isDead) controller.CuongCheEndKH();
    if (requests.isEndKHHienTai && !isDead) EndKHHienTai(controller);
    requests.ResetValue(unit->keyDicMain);
}

}  // namespace harrow
