// The battle's planning batch. Once per fixed step it decides for every brain what must be decided (pick a
// plan, pick the next action, check the running action's and plan's ends), turns each condition this needs
// into a row, runs the target search of all units with the searches the conditions ask for, then the condition
// job and the plan-choice job, and applies the results on the main thread. Owned by the battle context; its
// lists live for the battle and are cleared, not reallocated, every step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/ai/conditions/condition_check_system.h"
#include "game/ai/plans/plan_ai_system.h"
#include "game/battle/info_unit_to_find_target.h"
#include "game/units/records/find_target_data.h"
#include "game/units/targeting/unit_find_target_system.h"

namespace harrow {

class BaseArea;
class BaseUnit;
class BrainUnit;
class ControlPlanAI;
class PlanAiUpdateSystem;
struct InfoActionAI;
struct ListConditionAction;
struct PlantActionData;

// A unit's row for the target search over the window [minX, maxX] x [minY, maxY]; a bound of 0 above means none.
// Clears the unit's find-target request, which the row now carries.
InfoUnitFindTargetData MakeUnitSearchRow(BaseUnit& unit, int typeFind, float minX, float maxX, float minY, float maxY);

class CoreMainGameHelper {
public:
    static constexpr int TYPE_PLAN_GET_ATTACK_TARGET = 1;
    static constexpr int TYPE_PLAN_GET_TRIGGER = 2;

    void Init();
    void Destroy();
    // The per-step pass. listBaseAlly is group 1's base list.
    void UpdatePlanUnit(std::vector<Vector2Int>& listIndexRaceUnit,
                        std::vector<InfoUnitToFindTarget>& listInfoUnitFindTarget,
                        std::vector<int>& listRaceCountUnitInfoUnitFindTarget,
                        std::vector<int>& listCountUnitInRaceInfoUnitFindTarget, std::vector<int>& listInfoByRaceSort,
                        std::vector<Ref<BrainUnit>>& listBrainUnit, std::vector<Vector2Int>& listAllAlly,
                        PlanAiUpdateSystem& planAiUpdateSystem, ConditionCheckSystem& conditionCheckSystem,
                        std::vector<Ref<BaseArea>>& listSurface, const std::vector<int>& listBaseAlly, float deltaTime);

    // ---- row builders (one row per condition; owners without conditions become candidates) ----
    void CheckGetPlanTrigger(BaseUnit& unit, ControlPlanAI& controller, std::vector<PlantActionData>& plans);
    void SetupConditionInputGetPlanAttackTarget(BaseUnit& unit, ControlPlanAI& controller,
                                                std::vector<PlantActionData>& plans);
    void SetupConditionInputGetNextAction(BaseUnit& unit, ControlPlanAI& controller);
    void SetupCondtionInputCheckEndAction(BaseUnit& unit, ControlPlanAI& controller, float deltaTime);
    void SetupCondtionInputCheckEndPlan(BaseUnit& unit, ControlPlanAI& controller, int indexBrain);
    void SetDungKoCondition(std::vector<PlanAIGetDataKoCondition>& list, int keyDicMain, int tileGetKHNow,
                            int typeCheckConditionCheck, int typePlanGet, int typeKH, int indexPlanActionDataCheck);
    // Moves the built rows into the job lists and makes the search requests of the search kinds.
    void GetDataFindTargetCondition();
    // The target search of the step: every brain's own search, then the condition searches.
    void FindTargetJob(std::vector<Vector2Int>& listAllAlly, std::vector<InfoUnitToFindTarget>& listInfoUnitFindTarget,
                       std::vector<int>& listRaceCount, std::vector<int>& listCountInRace,
                       std::vector<int>& listInfoByRaceSort, std::vector<Ref<BrainUnit>>& listBrainUnit,
                       const std::vector<int>& listBaseAlly, const std::vector<Ref<BaseArea>>& listSurface);

    int lengthOldArrFind = 0;
    std::vector<int> listTypeTriggerNow;
    std::unique_ptr<UnitFindTargetSystem> unitFindTargetSystem;
    std::unique_ptr<PlanAISystem> planAISystem;
    std::vector<InfoAreaInFindTargetData> pInfoAreaInFindTargetData;
    std::vector<InfoUnitFindTargetData> pArrInfoUnitFindTargetData;
    std::vector<int32_t> resulfTargets;
    std::vector<ConditionInputData> listConditionInputCheck;
    std::vector<ConditionAction> listConditionCheck;
    std::vector<int32_t> arrKeyUnit;
    std::vector<int32_t> listResulfPlan;
    std::vector<int32_t> listTypeCheck;
    std::vector<PlanAIGetDataKoCondition> listPlanDungKoCondition;
    std::vector<int32_t> resulfPlanGet;
    std::vector<BlittableBool> resulfIsGetPlanTrigger;
    std::vector<int32_t> arrRdUnitJob;
    std::vector<int32_t> arrRdStruct;
    std::vector<ConditionInputData> arrConditionInputData;
    std::vector<ConditionAction> arrConditionAction;
    std::vector<ConditionActionData> arrConditionActionData;
    std::vector<BlittableBool> resulfChecks;
    std::vector<BlittableBool> resulfHasTriggerData;
    std::vector<ConditionActionTriggerData> resulfTriggerData;
    std::vector<PlanAIGetData> arrPlanAIGetData;
    std::vector<FindTargetData> listFindTargetDataCondition;
    std::vector<PlanAIGetDataKoCondition> arrPlanAIKoCondition;
    std::vector<int32_t> arrPlanListTypeCheck;
    // Absent (empty) when there were no search rows.
    std::vector<int32_t> arrSaveResulfIdFindTarget;

private:
    // What every row of one owner shares.
    struct RowOwner {
        BaseUnit* unit = nullptr;
        ControlPlanAI* controller = nullptr;
        int ownerIdAttack = 0;
        bool isNeedTarget = false;
        float countTime = 0.0f;
        bool checkEnd = false;
        int typePlanGet = 0;
        int tileGetPlanNow = 0;
        int typeKH = 0;
        int typeAction = -1;
        int typeCheck = 0;
        int candidate = 0;
    };
    // Rows of every condition of the owner's lists; false when a list without conditions made the owner a
    // condition-less candidate (or the owner has no lists at all).
    bool AddOwnerRows(const RowOwner& owner, const std::shared_ptr<std::vector<ListConditionAction>>& lists);
    void AddRow(const RowOwner& owner, const ConditionAction& condition, int indexList, int indexDk);
    void AddUnitRows(std::vector<Ref<BrainUnit>>& listBrainUnit, PlanAiUpdateSystem& planAiUpdateSystem,
                     float deltaTime);
    void AddRowsOfBrain(BrainUnit& brain, int indexBrain, PlanAiUpdateSystem& planAiUpdateSystem, float deltaTime);
    void DrawUnitSeeds();
    void ApplyBrainSearchResults(std::vector<Ref<BrainUnit>>& listBrainUnit, const std::vector<int>& listBaseAlly);
    void ApplyChoices(float deltaTime);
    void ApplyChoice(int row, float deltaTime);
    void ApplyTargetRequests();
    std::vector<PlantActionData>* AttackArrayOf(BaseUnit& unit, ControlPlanAI& controller);

    // Kind-4 unit rows of this step; they follow the brain rows.
    std::vector<int32_t> endPlanRowKeys;
};

}  // namespace harrow
