/*
 * Flattens the conditions of plans and actions into rows for one batch check. The entry methods
 * pick the owners that can be tested now (a plan to start, an action to start or end, a plan to
 * end) and pack what their rows share into a RowOwner. AddOwnerRows walks an owner's lists and
 * AddRow writes one row per condition; an owner with nothing to test goes to
 * listPlanDungKoCondition instead. The end-plan set-up calls AddRow itself, because an empty list
 * means something else there. Each row carries its candidate, list and condition index, so a
 * result can be traced back to its owner.
 */
#include "game/ai/brain_unit.h"
#include "game/ai/planning/core_main_game_helper.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

namespace {

constexpr int kKindGetPlan = PlanAISystem::JobCheckGetPlanAI::TYPE_CONDITION_CHECK_GET_PLAN;
constexpr int kKindNextAction = PlanAISystem::JobCheckGetPlanAI::TYPE_CONDITION_CHECK_GET_NEXT_ACTION;
constexpr int kKindEndAction = PlanAISystem::JobCheckGetPlanAI::TYPE_CONDITION_CHECK_END_ACTION;
constexpr int kKindEndPlan = PlanAISystem::JobCheckGetPlanAI::TYPE_CONDITION_CHECK_END_PLAN;

// The row's attack: the owner's 1-based attack number minus 1 while the unit has attacks, else none.
int OwnerAttackIndex(const BaseUnit& unit, int idAttack) {
    const auto& attacks = unit.infoUnit.basedata.arrInfoAttackUnit;
    return idAttack >= 1 && attacks && !attacks->empty() ? idAttack - 1 : -1;
}

}  // namespace

// The record takes indexPlanActionDataCheck before typeKH, the reverse of the parameter order
// here. Both are int, so a mix-up would still compile.
void CoreMainGameHelper::SetDungKoCondition(std::vector<PlanAIGetDataKoCondition>& list, int keyDicMain,
                                            int tileGetKHNow, int typeCheckConditionCheck, int typePlanGet, int typeKH,
                                            int indexPlanActionDataCheck) {
    list.push_back(PlanAIGetDataKoCondition{keyDicMain, tileGetKHNow, typeCheckConditionCheck, typePlanGet,
                                            indexPlanActionDataCheck, typeKH});
}

void CoreMainGameHelper::AddRow(const RowOwner& o, const ConditionAction& condition, int indexList, int indexDk) {
    BaseUnit& unit = *o.unit;
    // The condition's own attack number wins over the owner's. With condition 2 and owner 3 the
    // row gets index 1; with condition 0 it gets 2, or -1 if the unit has no attacks.
    int attackIndex = condition.idAttack >= 1 ? condition.idAttack - 1 : OwnerAttackIndex(unit, o.ownerIdAttack);
    // A unit may have no motion unit; its rows then count as not stunned.
    MotionUnit* motion = unit.motionUnit.TryGet();
    listConditionInputCheck.emplace_back(unit, *o.controller->activeDKAction, condition, o.controller->khActive,
                                         unit.baseUnitData.indexSkillUse + 1, o.isNeedTarget, attackIndex,
                                         unit.baseUnitData.keyDicMainTarget, o.countTime, o.checkEnd, -2,
                                         motion && motion->isActiveStun, o.typePlanGet, o.tileGetPlanNow, o.typeKH,
                                         o.typeAction, o.typeCheck, o.candidate, indexList, indexDk);
    // Pushed together with the input row, so that the same position in both vectors means the same
    // condition. Adding to one alone would shift every later pair.
    listConditionCheck.push_back(condition);
}

// Returns true when every list gave rows, false when the owner was recorded as having no
// condition. Lists are alternatives, so one empty list is enough to make the owner unconditional.
bool CoreMainGameHelper::AddOwnerRows(const RowOwner& o,
                                      const std::shared_ptr<std::vector<ListConditionAction>>& lists) {
    const int key = o.unit->keyDicMain;
    if (!lists || lists->empty()) {
        // An end-action entry stores -1 as its index, since it concerns the running action and not
        // a candidate from a list.
        SetDungKoCondition(listPlanDungKoCondition, key, o.tileGetPlanNow, o.typeCheck, o.typePlanGet, o.typeKH,
                           o.typeCheck == kKindEndAction ? -1 : o.candidate);
        return false;
    }
    for (size_t l = 0; l < lists->size(); ++l) {
        const auto& conditions = (*lists)[l].dkActions;
        if (!conditions || conditions->empty()) {
            SetDungKoCondition(listPlanDungKoCondition, key, o.tileGetPlanNow, o.typeCheck, o.typePlanGet, o.typeKH,
                               o.typeCheck == kKindEndAction ? -1 : o.candidate);
            // Stops at the first empty list, but rows already added stay. With lists of 2, 0 and 3
            // conditions, the owner leaves two rows and one unconditional entry, and the third
            // list is not read.
            return false;
        }
        for (size_t j = 0; j < conditions->size(); ++j) {
            AddRow(o, (*conditions)[j], static_cast<int>(l), static_cast<int>(j));
        }
    }
    return true;
}

void CoreMainGameHelper::CheckGetPlanTrigger(BaseUnit& unit, ControlPlanAI& controller,
                                             std::vector<PlantActionData>& plans) {
    // Cleared first because the vector is a member reused between calls; without trigger flags the
    // loop below then finds nothing.
    listTypeTriggerNow.clear();
    if (controller.triggerCheckActionAI) controller.triggerCheckActionAI->GetTypeKHTrigger(listTypeTriggerNow, plans);
    for (int index : listTypeTriggerNow) {
        const PlantActionData& plan = plans[static_cast<size_t>(index)];
        const PlanAction& base = plan.basedata;
        // Skips empty plans, and plans that need a target while the unit has none (key -1).
        if (base.typeKH == 0 || (unit.baseUnitData.keyDicMainTarget == -1 && base.isNeedTarget)) continue;
        RowOwner o{&unit,
                   &controller,
                   base.idAttack,
                   base.isNeedTarget,
                   plan.countTimeActiveKH,
                   false,
                   TYPE_PLAN_GET_TRIGGER,
                   plan.tileGetKHNow,
                   base.typeKH,
                   -1,
                   kKindGetPlan,
                   index};
        AddOwnerRows(o, base.dkKh);
    }
}

// The candidate is the plan's position in the full vector, not among the plans that passed the
// filters. If plan 0 is skipped, the rows of plan 1 still carry 1.
void CoreMainGameHelper::SetupConditionInputGetPlanAttackTarget(BaseUnit& unit, ControlPlanAI& controller,
                                                                std::vector<PlantActionData>& plans) {
    for (size_t i = 0; i < plans.size(); ++i) {
        const PlantActionData& plan = plans[i];
        const PlanAction& base = plan.basedata;
        if (base.typeKH == 0 || (unit.baseUnitData.keyDicMainTarget == -1 && base.isNeedTarget)) continue;
        // A plan whose current weight is 0 or less cannot be drawn, so it gets no rows. The
        // trigger path has no such test.
        if (plan.tileGetKHNow <= 0) continue;
        RowOwner o{&unit,
                   &controller,
                   base.idAttack,
                   base.isNeedTarget,
                   plan.countTimeActiveKH,
                   false,
                   TYPE_PLAN_GET_ATTACK_TARGET,
                   plan.tileGetKHNow,
                   base.typeKH,
                   -1,
                   kKindGetPlan,
                   static_cast<int>(i)};
        AddOwnerRows(o, base.dkKh);
    }
}

void CoreMainGameHelper::SetupConditionInputGetNextAction(BaseUnit& unit, ControlPlanAI& controller) {
    PlantActionData& k = controller.khActive;
    const auto& actions = k.basedata.listInfoActionAI;
    if (!actions) return;
    // Starts at countAction and offers every remaining action, not just the next one. With
    // countAction 1 and three actions, the candidates are 1 and 2.
    for (size_t a = static_cast<size_t>(k.countAction); a < actions->size(); ++a) {
        const InfoActionAI& action = (*actions)[a];
        RowOwner o{&unit,
                   &controller,
                   action.idAttack,
                   false,
                   0.0f,
                   false,
                   0,
                   0,
                   k.basedata.typeKH,
                   action.typeAction,
                   kKindNextAction,
                   static_cast<int>(a)};
        AddOwnerRows(o, action.dkAction);
    }
}

void CoreMainGameHelper::SetupCondtionInputCheckEndAction(BaseUnit& unit, ControlPlanAI& controller, float deltaTime) {
    PlantActionData& k = controller.khActive;
    // Needs a running action: actionActive is dereferenced without a test.
    ActionAI& action = *k.actionActive;
    // Time is added before the rows are built, so a time condition sees this step included: 0.5 s
    // plus a 0.25 s step is tested as 0.75. Call it once per step, or the action ages too fast.
    action.countTimeActive += deltaTime;
    RowOwner o{&unit,
               &controller,
               action.infoActionAI.idAttack,
               false,
               action.countTimeActive,
               true,
               0,
               0,
               k.basedata.typeKH,
               action.typeAction,
               kKindEndAction,
               0};
    AddOwnerRows(o, action.infoActionAI.dkEndAction);
}

void CoreMainGameHelper::SetupCondtionInputCheckEndPlan(BaseUnit& unit, ControlPlanAI& controller, int indexBrain) {
    PlantActionData& k = controller.khActive;
    const auto& lists = k.basedata.dkEndKh;
    if (!lists) return;
    // A plan can be checked between two actions; -1 then stands for no action.
    int actionCode = k.actionActive ? k.actionActive->typeAction : -1;
    RowOwner o{&unit,
               &controller,
               k.basedata.idAttack,
               k.basedata.isNeedTarget,
               k.countTimeActiveKH,
               true,
               0,
               0,
               k.basedata.typeKH,
               actionCode,
               kKindEndPlan,
               indexBrain};
    for (size_t l = 0; l < lists->size(); ++l) {
        const auto& conditions = (*lists)[l].dkActions;
        // Unlike in AddOwnerRows, an empty list is passed over and leaves no unconditional entry,
        // so a plan without end conditions is not reported as ready to end.
        if (!conditions || conditions->empty()) continue;
        for (size_t j = 0; j < conditions->size(); ++j) {
            AddRow(o, (*conditions)[j], static_cast<int>(l), static_cast<int>(j));
        }
        // One key per non-empty list, not per row: lists of 3 and 1 conditions add four rows and
        // the unit's key twice.
        endPlanRowKeys.push_back(unit.keyDicMain);
    }
}

// The result is never null and points into the controller's own records, so weight changes made
// through it are the unit's real ones. It must not outlive the controller.
std::vector<PlantActionData>* CoreMainGameHelper::AttackArrayOf(BaseUnit& unit, ControlPlanAI& controller) {
    AllPlanUseData& plans = controller.allKHUseData;
    if (!unit.motitionData.autoFindtargetAttack) return &plans.arrXLAttackTarget;
    return unit.infoUnit.basedata.isTypeRange ? &plans.arrPlanTriggerAutoAttack : &plans.arrPlanTriggerAutoAttackMelee;
}

}  // namespace harrow
