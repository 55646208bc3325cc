/*
 * Runs one planning step in stages that share parallel lists. AddUnitRows gives each brain a unit
 * row and lets the row builders add condition rows; GetDataFindTargetCondition turns those into
 * job input and search requests; FindTargetJob finds the keys. The condition job and then the
 * plan-choice job run on the result, and the last two calls apply it to the units. Lists are tied
 * together by position alone, one group by unit row and one by condition row, so a row must be
 * added to its whole group or not at all.
 */
#include "game/ai/planning/core_main_game_helper.h"

#include <climits>

#include "engine/core/random.h"
#include "game/ai/ai_lookup.h"
#include "game/ai/brain_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/ai/plans/plan_ai_update_system.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

namespace {

// ApplyChoice tests these kinds as the plain numbers 1, 2, 3 and 4, in this order, so the values
// must agree with it. A kind of -1 marks a unit row with nothing to decide.
constexpr int kKindGetPlan = PlanAISystem::JobCheckGetPlanAI::TYPE_CONDITION_CHECK_GET_PLAN;
constexpr int kKindNextAction = PlanAISystem::JobCheckGetPlanAI::TYPE_CONDITION_CHECK_GET_NEXT_ACTION;
constexpr int kKindEndAction = PlanAISystem::JobCheckGetPlanAI::TYPE_CONDITION_CHECK_END_ACTION;
constexpr int kKindEndPlan = PlanAISystem::JobCheckGetPlanAI::TYPE_CONDITION_CHECK_END_PLAN;

int32_t FullRangeSeed() {
    return Random::Range(INT_MIN, INT_MAX);
}

}  // namespace

// Destroy empties the lists but leaves the two systems in place, so calling it last gives an empty
// start without losing them.
void CoreMainGameHelper::Init() {
    unitFindTargetSystem = std::make_unique<UnitFindTargetSystem>();
    planAISystem = std::make_unique<PlanAISystem>();
    Destroy();
}

void CoreMainGameHelper::Destroy() {
    for (auto* list : {&resulfTargets, &arrKeyUnit, &listResulfPlan, &listTypeCheck, &resulfPlanGet, &arrRdUnitJob,
                       &arrRdStruct, &arrPlanListTypeCheck, &arrSaveResulfIdFindTarget}) {
        list->clear();
    }
    listTypeTriggerNow.clear();
    pInfoAreaInFindTargetData.clear();
    pArrInfoUnitFindTargetData.clear();
    listConditionInputCheck.clear();
    listConditionCheck.clear();
    listPlanDungKoCondition.clear();
    resulfIsGetPlanTrigger.clear();
    arrConditionInputData.clear();
    arrConditionAction.clear();
    arrConditionActionData.clear();
    resulfChecks.clear();
    resulfHasTriggerData.clear();
    resulfTriggerData.clear();
    arrPlanAIGetData.clear();
    listFindTargetDataCondition.clear();
    arrPlanAIKoCondition.clear();
    endPlanRowKeys.clear();
    // This is the offset of the condition results in arrSaveResulfIdFindTarget, so it is reset
    // together with that list.
    lengthOldArrFind = 0;
}

void CoreMainGameHelper::AddRowsOfBrain(BrainUnit& brain, int i, PlanAiUpdateSystem& planAiUpdateSystem,
                                        float deltaTime) {
    BaseUnit* unit = brain.baseUnit.TryGet();
    ControlPlanAI* c = brain.controlPlanAI.TryGet();
    // A stopped brain (timeScale 0) gets no condition rows and no plan time; its unit row keeps
    // kind -1, which ApplyChoice passes over.
    if (!unit || !c || !c->activeDKAction || brain.timeScale <= 0.0f) return;
    // An idle brain can pick from two plan lists in the same step, trigger plans and attack plans,
    // through a single unit row. resulfIsGetPlanTrigger later tells which of the two the chosen
    // index refers to.
    if (brain.stateBrain == BrainUnit::STATE_IDLE) {
        CheckGetPlanTrigger(*unit, *c, c->allKHUseData.arrPlanTrigger);
        listTypeCheck[static_cast<size_t>(i)] = kKindGetPlan;
        SetupConditionInputGetPlanAttackTarget(*unit, *c, *AttackArrayOf(*unit, *c));
        return;
    }
    PlantActionData& k = c->khActive;
    if (k.basedata.typeKH == 0) return;
    // Plan time stops counting once the plan is marked ended, while the plan update and the end
    // check below still run.
    if (!k.isEndKeHoach) {
        k.countTimeActiveKH += deltaTime;
        if (k.actionActive && k.actionActive->typeAction != 0) {
            if (k.actionActive->isEndAction) {
                const auto& actions = k.basedata.listInfoActionAI;
                // countAction is the index of the next action, as ApplyChoice sets it to the
                // chosen index plus one. In a plan of three actions it is 3 after index 2 has run,
                // 3 < 3 fails, and the plan ends.
                if (actions && k.countAction < static_cast<int>(actions->size())) {
                    listTypeCheck[static_cast<size_t>(i)] = kKindNextAction;
                    SetupConditionInputGetNextAction(*unit, *c);
                } else {
                    k.EndKH(unit->baseUnitData, unit->infoUnit);
                }
            } else {
                listTypeCheck[static_cast<size_t>(i)] = kKindEndAction;
                SetupCondtionInputCheckEndAction(*unit, *c, deltaTime);
            }
        }
    }
    planAiUpdateSystem.UpdatePlanAI(brain, *c, unit->baseUnitData.keyDicMainTarget, deltaTime);
    SetupCondtionInputCheckEndPlan(*unit, *c, i);
}

void CoreMainGameHelper::AddUnitRows(std::vector<Ref<BrainUnit>>& listBrainUnit, PlanAiUpdateSystem& planAiUpdateSystem,
                                     float deltaTime) {
    endPlanRowKeys.clear();
    for (size_t i = 0; i < listBrainUnit.size(); ++i) {
        ReadAheadBrains(listBrainUnit, static_cast<int>(i), 1);
        BrainUnit* brain = listBrainUnit[i].TryGet();
        BaseUnit* unit = brain ? brain->baseUnit.TryGet() : nullptr;
        // These pushes come before AddRowsOfBrain, which writes listTypeCheck[i]. A brain or unit
        // that is gone still takes a row, with key -1, so that row i stays brain i.
        listResulfPlan.push_back(-1);
        arrKeyUnit.push_back(unit ? unit->keyDicMain : -1);
        listTypeCheck.push_back(-1);
        if (brain) AddRowsOfBrain(*brain, static_cast<int>(i), planAiUpdateSystem, deltaTime);
    }
    // A unit row holds one kind, and a running plan may already use its brain's row for an action
    // check, so plan-end checks get rows of their own. With 10 brains and two such checks they are
    // rows 10 and 11.
    for (int32_t key : endPlanRowKeys) {
        listResulfPlan.push_back(-1);
        arrKeyUnit.push_back(key);
        listTypeCheck.push_back(kKindEndPlan);
    }
}

// Must follow AddUnitRows, whose rows set the length here, plan-end rows included. Each result
// starts from the row's -1, meaning nothing chosen.
void CoreMainGameHelper::DrawUnitSeeds() {
    resulfPlanGet.clear();
    resulfIsGetPlanTrigger.clear();
    arrRdUnitJob.clear();
    for (int32_t initial : listResulfPlan) {
        resulfIsGetPlanTrigger.push_back(false);
        resulfPlanGet.push_back(initial);
        arrRdUnitJob.push_back(FullRangeSeed());
    }
}

void CoreMainGameHelper::GetDataFindTargetCondition() {
    arrRdStruct.clear();
    // Emptied here so that the swap further down leaves the build lists empty too.
    arrConditionInputData.clear();
    arrConditionAction.clear();
    arrConditionActionData.clear();
    resulfChecks.clear();
    resulfHasTriggerData.clear();
    resulfTriggerData.clear();
    arrPlanAIGetData.clear();
    listFindTargetDataCondition.clear();
    using TM = TypeManager;
    for (size_t r = 0; r < listConditionInputCheck.size(); ++r) {
        const ConditionInputData& row = listConditionInputCheck[r];
        const ConditionAction& dk = listConditionCheck[r];
        // A number is drawn just for DKACTION_XAC_SUAT rows; the others hold 0 to keep the
        // positions aligned.
        arrRdStruct.push_back(dk.typeDk == TM::DKACTION_XAC_SUAT ? FullRangeSeed() : 0);
        // The defaults stand when the unit is gone. The row is kept all the same, since leaving it
        // out would shift those after it.
        ConditionActionData actionData = ConditionActionData::defaultNew();
        if (BaseUnit* unit = FindUnit(row.keyDicMain)) {
            actionData.typeAttackNow = unit->baseUnitData.typeAttackBeHitNow;
            actionData.raceAttackNow = unit->baseUnitData.raceAttackBeHitNow;
        }
        arrConditionActionData.push_back(actionData);
        resulfChecks.push_back(false);
        resulfHasTriggerData.push_back(false);
        resulfTriggerData.push_back(ConditionActionTriggerData::defaultNew());
        FindTargetData request;
        request.keyMain = row.keyDicMain;
        // Marks a condition's search; the brains' own searches use type 1.
        request.typeFind = 2;
        request.indexPlanActionDataCheck = row.indexPlanActionDataCheck;
        request.indexListDkCheck = row.indexListDkCheck;
        request.indexDkCheck = row.indexDkCheck;
        request.indexArrFind = 0;
        // Conditions that need no search make no request, so request and row numbers drift apart.
        // Each request therefore remembers its row, and UpdatePlanUnit uses that to write the
        // found key back.
        request.indexArrCoditionNow = static_cast<int>(r);
        request.minXFind = 0.0f;
        bool search = true;
        // An upper bound of 0 set here does not make an empty window: MakeUnitSearchRow turns it
        // into 999.
        auto box = [&](float maxX, float minY, float maxY) {
            request.maxXFind = maxX;
            request.minYFind = minY;
            request.maxYFind = maxY;
        };
        switch (dk.typeDk) {
            case TM::DKACTION_OTHER_TARGET_IN:
            case TM::DKACTION_SWITCH_TARGET_IN:
            case TM::DKACTION_SWITCH_TARGET_END_KH_IN_X:
            case TM::DKACTION_SWITCH_TARGET_RANGER_IN_RANGE_X:
                box(dk.kcAction, 0.0f, dk.kcAction);
                break;
            case TM::DKACTION_SWITCH_TARGET_IN_X:
                box(dk.kcAction, 0.0f, 999.0f);
                break;
            case TM::DKACTION_SWITCH_TARGET_IN_RANGE_ATTACK_X:
                box(row.maxRangeAttackX, 0.0f, 999.0f);
                break;
            case TM::DKACTION_SWITCH_TARGET_IN_RANGE_ATTACK_XY:
            case TM::DKACTION_UNIT_IN_RANGE_ATTACK_XY:
                box(row.maxRangeAttackX, row.minRangeAttackY, row.maxRangeAttackY);
                break;
            case TM::DKACTION_UNIT_OUT_RANGE_ATTACK_XY:
                // Without this replacement a maximum y of 0 would be widened to 999. With a
                // zVatTheHalfTarget of 0.4 the search reaches up to 0.4 instead, whereas the
                // in-range kinds above pass their 0 on and get 999.
                box(row.maxRangeAttackX, row.minRangeAttackY,
                    row.maxRangeAttackY == 0.0f ? row.zVatTheHalfTarget : row.maxRangeAttackY);
                break;
            case TM::DKACTION_UNIT_IN_RANGE_ATTACK_XY_IDATTACK:
            case TM::DKACTION_UNIT_OUT_RANGE_ATTACK_XY_IDATTACK:
                box(row.maxRangeAttackXCheck, row.minRangeAttackYCheck, row.maxRangeAttackYCheck);
                break;
            case TM::DKACTION_SWITCH_TARGET_IN_RANGE_XY:
                // kcMin and kcMax serve as the x and y limits here, not as the two ends of one
                // range: 3 and 2 give a window of 0 to 3 by 0 to 2.
                box(dk.kcMin, 0.0f, dk.kcMax);
                break;
            case TM::DKACTION_NOT_ENEMY_IN_KC_AUTO_XY:
            case TM::DKACTION_SWITCH_ENEMY_IN_KC_AUTO_XY:
                box(row.kcAutoFindX, 0.0f, row.kcAutoFindY);
                break;
            case TM::DKACTION_SWITCH_TARGET_END_KH_BY_GOAL_UNIT:
                // Goal type 3 searches the full 999 window. Type 4 takes the window of the attack
                // being checked and replaces a zero maximum y as the out-of-range kind does.
                if (row.typeGoalUnit == 3) {
                    box(999.0f, 0.0f, 999.0f);
                } else if (row.typeGoalUnit == 4) {
                    box(row.maxRangeAttackXCheck, row.minRangeAttackYCheck,
                        row.maxRangeAttackYCheck == 0.0f ? row.zVatTheHalfTarget : row.maxRangeAttackYCheck);
                } else {
                    box(0.0f, 0.0f, 0.0f);
                }
                break;
            // The remaining conditions need no target search, and their findKeyTarget stays as the
            // row was built.
            default:
                search = false;
                break;
        }
        if (search) listFindTargetDataCondition.push_back(request);
    }
    // The built rows become the job's rows without a copy; the build lists take the old ones' room.
    arrConditionInputData.swap(listConditionInputCheck);
    // Swapped along with the input rows, so that row r still meets its own condition.
    arrConditionAction.swap(listConditionCheck);
    // Reads the job's rows, as the build lists are empty by now. One entry per condition row lets
    // the plan choice trace check r back to its unit, plan, list and condition.
    for (const ConditionInputData& row : arrConditionInputData) {
        arrPlanAIGetData.push_back(PlanAIGetData{row.keyDicMain, row.tileGetPlanNow, row.typeCheckConditionCheck,
                                                 row.typePlanGet, row.indexPlanActionDataCheck, row.indexListDkCheck,
                                                 row.indexDkCheck, row.typeKH});
    }
}

void CoreMainGameHelper::UpdatePlanUnit(
    std::vector<Vector2Int>& /*listIndexRaceUnit*/, std::vector<InfoUnitToFindTarget>& listInfoUnitFindTarget,
    std::vector<int>& listRaceCount, std::vector<int>& listCountInRace, std::vector<int>& listInfoByRaceSort,
    std::vector<Ref<BrainUnit>>& listBrainUnit, std::vector<Vector2Int>& listAllAlly,
    PlanAiUpdateSystem& planAiUpdateSystem, ConditionCheckSystem& conditionCheckSystem,
    std::vector<Ref<BaseArea>>& listSurface, const std::vector<int>& listBaseAlly, float deltaTime) {
    // The rows are built in the room the last step's job read, which is still in the cache, so one room serves
    // every step; the last step's rows are not read again.
    listConditionInputCheck.swap(arrConditionInputData);
    listConditionCheck.swap(arrConditionAction);
    listConditionInputCheck.clear();
    listConditionCheck.clear();
    arrKeyUnit.clear();
    listResulfPlan.clear();
    listTypeCheck.clear();
    listPlanDungKoCondition.clear();
    // The order matters: the seeds need the finished unit rows, the requests need the finished
    // condition rows, and FindTargetJob needs the requests.
    AddUnitRows(listBrainUnit, planAiUpdateSystem, deltaTime);
    DrawUnitSeeds();
    GetDataFindTargetCondition();
    FindTargetJob(listAllAlly, listInfoUnitFindTarget, listRaceCount, listCountInRace, listInfoByRaceSort,
                  listBrainUnit, listBaseAlly, listSurface);
    for (size_t j = 0; j < listFindTargetDataCondition.size(); ++j) {
        // The brains' results come first, so with 10 brains request 2 reads result 12. This has to
        // be done before CheckCondition, which takes the found keys as part of its rows.
        size_t result = static_cast<size_t>(lengthOldArrFind) + j;
        int row = listFindTargetDataCondition[j].indexArrCoditionNow;
        if (result < arrSaveResulfIdFindTarget.size())
            arrConditionInputData[static_cast<size_t>(row)].findKeyTarget = arrSaveResulfIdFindTarget[result];
    }
    conditionCheckSystem.CheckCondition(arrRdStruct, arrConditionInputData, arrConditionAction, arrConditionActionData,
                                        resulfChecks, resulfHasTriggerData, resulfTriggerData);
    arrPlanAIKoCondition = listPlanDungKoCondition;
    arrPlanListTypeCheck = listTypeCheck;
    planAISystem->CheckPlanAIGet(arrRdUnitJob, arrPlanAIGetData, resulfChecks, arrPlanAIKoCondition,
                                 resulfIsGetPlanTrigger, arrKeyUnit, arrPlanListTypeCheck, resulfPlanGet);
    // Plans and actions are started or ended first; the target changes that conditions asked for
    // are put on the units afterwards.
    ApplyChoices(deltaTime);
    ApplyTargetRequests();
}

}  // namespace harrow
