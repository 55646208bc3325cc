// The condition job: every condition that the planning batch needs in a step is one row (a flat snapshot of
// the unit and its target plus the condition), and all rows of all units are tested together in one parallel
// job. A row yields pass or fail and, for the kinds that search for another unit, maybe a request to change
// the unit's target. Owned by the unit AI; the rows are built and read on the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "game/ai/conditions/condition_action.h"
#include "game/config/rows/blittable_bool.h"

namespace harrow {

class ActiveDKAction;
class BaseUnit;
struct BaseUnitData;
struct InfoUnitData;
class TriggerMethodBaseUnitData;
struct PlantActionData;

// One row's snapshot of a unit, taken on the main thread so that the job reads no unit objects.
struct ConditionInputData {
    ConditionInputData() = default;
    // Fills the row from the unit and its target; a target key naming no unit is logged and becomes -1.
    ConditionInputData(BaseUnit& unit, const ActiveDKAction& activeDKAction, const ConditionAction& condition,
                       const PlantActionData& plan, int indexSkillCheck, bool isNeedTarget, int indexAttackAction,
                       int keyDicTarget, float countTimeActiveKH, bool checkEndCondition, int findKeyTargetCondition,
                       bool isBeStun, int typePlanGet, int tileGetPlanNow, int typeKH, int typeAction, int typeCheck,
                       int indexPlanAction, int indexList, int indexDk);

    int32_t typeKH = 0;
    // -1 for plan rows.
    int32_t typeAction = 0;
    BlittableBool joystickTouchDown;
    Vector2 directionMove;
    float kcAutoFindX = 0.0f;
    float kcAutoFindY = 0.0f;
    BlittableBool activeDKActionEndAttackActive;
    BlittableBool activeDKActionEndChargeActive;
    BlittableBool activeDKActionEndActiveAppear;
    BlittableBool isCompleteMoveTo;
    BlittableBool isWillCritAttack;
    BlittableBool isCdTimeWaitAttack;
    BlittableBool isJustAtiveAttackInAnim;
    BlittableBool activeDKActionIdleActive;
    BlittableBool activeDKActionEndSkillActive;
    int32_t skillCountUseSkill = 0;
    int32_t typeKHActive = 0;
    Vector3 myPosition;
    int32_t keyDicMain = 0;
    int32_t myIdUnit = 0;
    float minRangeAttackX = 0.0f;
    float maxRangeAttackX = 0.0f;
    float minRangeAttackY = 0.0f;
    float maxRangeAttackY = 0.0f;
    float minRangeAttackXCheck = 0.0f;
    float maxRangeAttackXCheck = 0.0f;
    float minRangeAttackYCheck = 0.0f;
    float maxRangeAttackYCheck = 0.0f;
    // -1 when no unit is registered under the key.
    int32_t keyDicMainTarget = 0;
    Vector3 targetPosition;
    float widthTarget = 0.0f;
    float widthHalfTarget = 0.0f;
    float heightTarget = 0.0f;
    float zVatTheTarget = 0.0f;
    float zVatTheHalfTarget = 0.0f;
    BlittableBool isTargetBaseNormal;
    // The plan or action stopwatch, seconds.
    float countTime = 0.0f;
    BlittableBool isNeedTarget;
    BlittableBool checkEnd;
    int32_t infoAttackIndex = 0;
    int32_t indexSkillUse = 0;
    float minRangeSkillX = 0.0f;
    float maxRangeSkillX = 0.0f;
    float minRangeSkillY = 0.0f;
    float maxRangeSkillY = 0.0f;
    // The row's target search result; -2 before the search.
    int32_t findKeyTarget = -2;
    BlittableBool isFirstSpawmUnitPlayer;
    BlittableBool isActiveStun;
    int32_t countRage = 0;
    // 1 attack plan, 2 trigger plan, 0 action and end rows.
    int32_t typePlanGet = 0;
    int32_t tileGetPlanNow = 0;
    // 1 plan start, 2 next action, 3 action end, 4 plan end.
    int32_t typeCheckConditionCheck = 0;
    int32_t indexPlanActionDataCheck = 0;
    int32_t indexListDkCheck = 0;
    int32_t indexDkCheck = 0;
    float maxRangeInfoUnit = 0.0f;
    BlittableBool unitLinkMount;
    int32_t typeLinkMount = 1;
    float timeLinkMount = 0.0f;
    float countTimeLinkMount = 0.0f;
    int32_t countClone = 0;
    int32_t indexSkillCheck = 0;
    int32_t typeGoalUnit = 0;
    int32_t rankUnit = 0;
    bool isActiveReloadBullet = false;
};

// The attack hitting the row's unit in this step.
struct ConditionActionData {
    static ConditionActionData defaultNew() { return ConditionActionData{}; }

    int32_t typeAttackNow = 0;
    int32_t raceAttackNow = 0;
};

// A row's request to change the unit's target (job output).
struct ConditionActionTriggerData {
    static ConditionActionTriggerData defaultNew() { return ConditionActionTriggerData{}; }

    BlittableBool lockTarget;
    BlittableBool changeTarget;
    int32_t keyTarget = 0;
    BlittableBool offActiveAIFire;
};

struct ConditionCheckTriggerData {
    // Applies the lock, the target change and the end of the fire wait to the unit.
    void SetTriggerAction(BaseUnitData& baseUnitData, InfoUnitData& infoUnit, TriggerMethodBaseUnitData& triggerMethod,
                          ActiveDKAction& activeDKAction) const;

    bool lockTarget = false;
    bool changeTarget = false;
    int keyTarget = 0;
    bool offActiveAIFire = false;
    bool endSkillActiveFalse = false;
    bool endAttackActiveFalse = false;
};

class ConditionCheckSystem {
public:
    // The job over every row; the output lists must already hold one element per row.
    void CheckCondition(const std::vector<int32_t>& arrRdStruct, const std::vector<ConditionInputData>& inputs,
                        const std::vector<ConditionAction>& conditions,
                        const std::vector<ConditionActionData>& actionData, std::vector<BlittableBool>& resulfChecks,
                        std::vector<BlittableBool>& resulfHasTriggerData,
                        std::vector<ConditionActionTriggerData>& resulfTriggerData);

    // One execution of the job: the condition of row `index`; writes the row's outputs.
    struct JobCheckCondition {
        void Execute(int index);
        bool CheckDKActionAll(int index);
        void SwitchTarget(int index, int key, bool offActiveAIFire);

        static bool CheckKeyTargetFall(int key) { return key < 1; }
        static float GetKCForRangeAttackX(float xTarget, float xMySefl, float widthHalfTarget);
        static float GetKCForRangeAttackY(float yTarget, float yMySefl, float zVatTheHalfTarget);
        // The percent draw of kind 3: 0..99 from the row's seed.
        static uint32_t DrawPercent(int32_t seed);

        const std::vector<int32_t>* arrRdStruct = nullptr;
        const std::vector<ConditionInputData>* arrConditionInputData = nullptr;
        const std::vector<ConditionAction>* arrConditionAction = nullptr;
        const std::vector<ConditionActionData>* arrConditionActionData = nullptr;
        std::vector<BlittableBool>* resulfChecks = nullptr;
        std::vector<BlittableBool>* resulfHasTriggerData = nullptr;
        std::vector<ConditionActionTriggerData>* resulfTriggerData = nullptr;
    };
};

}  // namespace harrow
