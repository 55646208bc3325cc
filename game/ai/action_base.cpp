/*
 * Ends actions by marking them and running their end codes, and carries out the act of the sit and
 * drop-oil plans. Derived actions reach the end codes through ActionBase::EndAction, which works
 * from the definition stored in the ActionAI.
 */
#include "game/ai/action_base.h"

#include "engine/scene/scene_object.h"
#include "game/ai/action_ai.h"
#include "game/ai/actions/action_helpers.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/action_unit.h"

namespace harrow {

namespace {

// Looks the unit up anew for each code, so once an earlier code has made it unfindable, the
// remaining ones do nothing.
void RunEndCode(int code, BaseUnitData& baseUnitData) {
    BaseUnit* unit = UnitOf(baseUnitData);
    if (!unit) return;
    switch (code) {
        case TypeManager::TYPE_ACTIONEND_FINDTARGET:
            // The search is only requested here through a flag; meanwhile the unit turns to the
            // target it still has, if there is one.
            unit->triggerMethodBaseUnitData.findTarget = true;
            if (BaseUnit* target = TargetOf(baseUnitData)) FacePoint(unit, target->baseUnitData.position);
            break;
        case TypeManager::TYPE_ACTIONEND_ADD_IN_BATTLE:
            unit->UnHideInBattle();
            break;
        case TypeManager::TYPE_ACTIONEND_DELETE_MYSELF:
            // This unit id is switched off directly; others vanish through their event hub, and
            // only when something listens to the event.
            if (unit->idUnit == Config::ID_CB_BASE_ALLY) {
                unit->Owner().SetActive(false);
            } else if (ActionUnit* hub = unit->actionUnit.TryGet(); hub && !hub->DieBienMatLuon.Empty()) {
                hub->DieBienMatLuon.Raise();
            }
            break;
        default:
            break;
    }
}

}  // namespace

void ActionBase::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    // Set before the codes run and also when there are none, so the end mark never depends on the
    // list.
    actionAI.isEndAction = true;
    if (!actionAI.infoActionAI.typeActionEnd) return;
    // A copy: a vanishing unit may restart its plan machine while the codes run.
    const std::vector<int> codes = *actionAI.infoActionAI.typeActionEnd;
    for (int code : codes) {
        // Zero and negative entries are skipped as empty slots.
        if (code > 0) RunEndCode(code, baseUnitData);
    }
}

void ActionActive::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    BaseUnit* unit = UnitOf(baseUnitData);
    int plan = RunningPlanCode(unit);
    // Under any other plan, or with no plan at all (code 0), the unit's motion is left alone.
    if (plan != TypeManager::KEHOACH_SIT && plan != TypeManager::KEHOACH_DROP_OIL) return;
    if (MotionUnit* motion = MotionOf(unit)) motion->ActiveStopToActiveAction();
}

void ActionActive::UpdateAction(BaseUnitData& /*baseUnitData*/, ActionAI& /*actionAI*/, float /*deltaTime*/) {}

void ActionActive::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    BaseUnit* unit = UnitOf(baseUnitData);
    ControlPlanAI* plan = PlanOf(unit);
    if (plan && plan->triggerCheckActionAI) {
        // The triggers are cleared before the base end runs, because an end code may restart the
        // plan machine and khActive could then name another plan.
        int code = plan->khActive.basedata.typeKH;
        if (code == TypeManager::KEHOACH_SIT) plan->triggerCheckActionAI->sitTrigger = false;
        if (code == TypeManager::KEHOACH_DROP_OIL) plan->triggerCheckActionAI->dropOilTrigger = false;
    }
    ActionBase::EndAction(baseUnitData, actionAI);
}

void ActionActive::CuongCheEndAction(BaseUnitData& /*baseUnitData*/, ActionAI& /*actionAI*/) {}

}  // namespace harrow
