/*
 * Prepares a unit's plans and keeps their weights and end requests during play. FistSetup makes
 * the helper objects, then Setup loads the shared definitions, copies them into the unit's own
 * records and builds one action object per code in use. When a plan ends, the weight rule lowers
 * the chance of repeating it. Ending early takes two stages: ChangeTargetKH only raises a request,
 * and CuongCheEndKH cuts the plan off.
 */
#include "game/ai/plans/control_plan_ai.h"

#include <string>

#include "engine/assets/data_asset.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/ai/actions/action_factory.h"
#include "game/ai/brain_unit.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"

namespace harrow {

namespace {

using TM = TypeManager;

// Writes into arrays shared by all units of this id. That is harmless to the others, because the
// value depends on the plan code alone.
void MarkNeedTarget(const SharedArray<PlanAction>& plans) {
    if (!plans) return;
    for (PlanAction& plan : *plans) plan.isNeedTarget = ControlPlanAI::IsNeedTarget(plan.typeKH);
}

}  // namespace

bool ControlPlanAI::IsNeedTarget(int typeKH) {
    switch (typeKH) {
        case TM::KEHOACH_MOVE_FOLLOW:
        case TM::KEHOACH_ATTACK:
        case TM::KEHOACH_MOVE_MAX_RANGE:
        case TM::KEHOACH_CRIT_ATTACK:
        case TM::KEHOACH_CRIT_ATTACK_RANGE:
        case TM::KEHOACH_ACTIVE_SKILL_ATTACK:
        case TM::KEHOACH_DUNG_CHO_FIRE:
            return true;
        default:
            return false;
    }
}

void ControlPlanAI::FistSetup() {
    activeDKAction = std::make_shared<ActiveDKAction>();
    activeDKAction->idleActive = true;
    triggerCheckActionAI = std::make_shared<TriggerCheckActionAI>();
}

void ControlPlanAI::Setup() {
    baseUnit = Ref<BaseUnit>(GetComponent<BaseUnit>());
    // Only linked if FistSetup has run before, since that is what creates the trigger object.
    if (triggerCheckActionAI) triggerCheckActionAI->controlPlan = Ref<ControlPlanAI>(*this);
    if (!Resources::HasLoader(typeid(SetInfoPlanUnitScriptable))) RegisterDataAsset<SetInfoPlanUnitScriptable>();
    int idUnit = baseUnit ? baseUnit->idUnit : 0;
    // A missing asset (logged by the loader) leaves the unit without plans: it stands and never acts.
    Ref<SetInfoPlanUnitScriptable> asset =
        Resources::Load<SetInfoPlanUnitScriptable>(strDataActionUse + std::to_string(idUnit));
    allKHUse = asset ? asset->allPlanUse : AllPlanUse{};
    MarkNeedTarget(allKHUse.arrXLAttackTarget);
    MarkNeedTarget(allKHUse.arrPlanTrigger);
    MarkNeedTarget(allKHUse.arrPlanTriggerAutoAttack);
    MarkNeedTarget(allKHUse.arrPlanTriggerAutoAttackMelee);
    // Must follow the marking: the records take over isNeedTarget from the definitions, and the
    // row set-up reads it there.
    allKHUseData = AllPlanUseData(allKHUse);
    SetupActionAI();
    if (baseUnit) controlSkillUnit = baseUnit->controlSkillUnit;
}

void ControlPlanAI::SetupActionAI() {
    hasInfoActionActive = std::make_shared<ActionAITable>();
    std::vector<int> codes;
    CheckSetTypeActionUse(allKHUse.arrXLAttackTarget, codes);
    CheckSetTypeActionUse(allKHUse.arrPlanTrigger, codes);
    CheckSetTypeActionUse(allKHUse.arrPlanTriggerAutoAttack, codes);
    CheckSetTypeActionUse(allKHUse.arrPlanTriggerAutoAttackMelee, codes);
    // One object serves every plan of the unit that uses the code, so state kept in it is shared
    // between those plans.
    for (int code : codes) {
        auto action = std::make_shared<ActionAI>();
        action->typeAction = code;
        action->actionActive = MakeActionForCode(code);
        if (!action->actionActive) {
            Log::Error("Plan of unit " + std::to_string(baseUnit ? baseUnit->idUnit : 0) + " uses action code " +
                       std::to_string(code) + ", which has no action; it will not act");
        }
        (*hasInfoActionActive)[code] = action;
    }
}

void ControlPlanAI::CheckSetTypeActionUse(const SharedArray<PlanAction>& plans, std::vector<int>& actionCodes) {
    if (!plans) return;
    for (PlanAction& plan : *plans) {
        plan.isNeedTarget = IsNeedTarget(plan.typeKH);
        if (!plan.listInfoActionAI) continue;
        for (const InfoActionAI& action : *plan.listInfoActionAI) {
            // Keeps the codes unique across all four calls: 3, 5, 3 gives 3, 5, and so one action
            // object each.
            bool known = false;
            for (int code : actionCodes) known = known || code == action.typeAction;
            if (!known) actionCodes.push_back(action.typeAction);
        }
    }
}

void ControlPlanAI::SetInfoPlan(PlanAction& plan) {
    plan.isNeedTarget = IsNeedTarget(plan.typeKH);
}

void ControlPlanAI::SetupStart(const Object* owner, std::function<void()> end, std::function<void()> start) {
    cbEndAction.Add(owner, std::move(end));
    startActionActive.Add(owner, std::move(start));
}

void ControlPlanAI::ResetTileListKH(std::vector<PlantActionData>& plans) {
    if (plans.empty()) return;
    // Holds the size of the last non-empty list reset, as empty lists return before this.
    lengthXl = static_cast<int>(plans.size());
    for (PlantActionData& plan : plans) plan.tileGetKHNow = plan.basedata.tileGetKH;
}

void ControlPlanAI::ResetTileGetPlanAll() {
    ResetTileListKH(allKHUseData.arrXLAttackTarget);
    ResetTileListKH(allKHUseData.arrXLBarrier);
    ResetTileListKH(allKHUseData.arrXLUnknow);
    ResetTileListKH(allKHUseData.arrPlanTrigger);
}

// With base weight 50 and drop 20, repeated ends give 30, 10, then -10, which goes back to 50. The
// end of a plan with another code restores 50 at once. If base or drop is below 1, the weight
// stays as it is.
void ControlPlanAI::ThayDoiTiLeKhiEndAction(std::vector<PlantActionData>& plans, int typeKH) {
    for (PlantActionData& plan : plans) {
        const PlanAction& base = plan.basedata;
        if (base.typeKH != typeKH) {
            plan.tileGetKHNow = base.tileGetKH;
        } else if (base.tileGetKH >= 1 && base.tileGiamGetKH >= 1) {
            plan.tileGetKHNow -= base.tileGiamGetKH;
            if (plan.tileGetKHNow <= 0) plan.tileGetKHNow = base.tileGetKH;
        }
    }
}

void ControlPlanAI::EndKHPlanActive() {
    if (baseUnit) baseUnit->infoUnit.EndPlanAIReset();
    // The flag lets the weights move once per raise. khActive must still hold the ended plan here,
    // as its code selects which weight drops.
    if (isActionXLVatCanBt) {
        ThayDoiTiLeKhiEndAction(allKHUseData.arrXLAttackTarget, khActive.basedata.typeKH);
        isActionXLVatCanBt = false;
    }
}

// Any other kind changes no weight but still clears the flag.
void ControlPlanAI::EndActionCheckTilePlan(int kind) {
    if (!isActionXLVatCanBt) return;
    if (kind == 1) ThayDoiTiLeKhiEndAction(allKHUseData.arrXLUnknow, khActive.basedata.typeKH);
    if (kind == 3) ThayDoiTiLeKhiEndAction(allKHUseData.arrXLAttackTarget, khActive.basedata.typeKH);
    isActionXLVatCanBt = false;
}

void ControlPlanAI::ResetPool() {
    isActionXLVatCanBt = false;
    isEndCuongCheKH = false;
    ResetTileGetPlanAll();
    ResetTileListKH(allKHUseData.arrPlanTrigger);
    if (activeDKAction) activeDKAction->ResetPool();
    if (triggerCheckActionAI) triggerCheckActionAI->ResetPool();
    // The old record is reset before a default one replaces it, which leaves no running plan.
    khActive.ResetPool();
    khActive = PlantActionData::defaultNew();
}

// Raises the request and marks the brain busy; the plan itself keeps running until the request is
// applied.
void ControlPlanAI::ChangeTargetKH(int /*keyDicMainTarget*/, bool /*isTargetDie*/) {
    if (khActive.basedata.notEndByClearTarget || !baseUnit) return;
    baseUnit->controlPlanAIData.isCuongCheEndKH = true;
    if (BrainUnit* brain = baseUnit->brainUnit.TryGet()) brain->stateBrain = BrainUnit::STATE_BUSY;
}

void ControlPlanAI::CuongCheEndKH() {
    if (isEndCuongCheKH || !baseUnit) return;
    // Set before the plan is cut off, so a call that comes back here during the cut returns at
    // once.
    isEndCuongCheKH = true;
    // With no running plan there is nothing to cut, yet the end request below is still raised.
    if (khActive.basedata.typeKH != 0) khActive.CuongCheEndKH(baseUnit->baseUnitData, baseUnit->infoUnit);
    baseUnit->controlPlanAIData.isEndKHHienTai = true;
}

}  // namespace harrow
