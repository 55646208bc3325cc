// The designers' plan-AI table rows: flat records keyed by their id, in which every nested record of a plan
// asset is the id (or ids) of a row of another plan table; a table sorts by id. The tool's own numbering of
// its changes and templates is ConfigToolPlanAI. Owned by the unit AI; the game itself never reads them (the
// conversion to and from plan assets is PlanAITables).
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "game/config/rows/definition_row.h"
#include "game/config/rows/unit_definition_rows.h"

namespace harrow {

// The table tool's numbers. They are not the run-time plan and action codes of TypeManager.
class ConfigToolPlanAI {
public:
    ConfigToolPlanAI() = delete;

    // Which value of a plan change (InfoAIUnitDefinition typeCS) is set.
    static constexpr int CS_IDATTACK = 1;
    static constexpr int CS_CONDITION_KC_ACTION = 2;
    static constexpr int CS_CONDITION_TIME_END = 3;
    static constexpr int CS_CONDITION_KC_MIN = 4;
    static constexpr int CS_CONDITION_KC_MAX = 5;

    // Where a plan change (InfoAIUnitDefinition posCS) applies: the plan, a condition of its start or end
    // lists, one of its actions, or a condition of that action's start or end lists.
    static constexpr int TO_PLAN = 1;
    static constexpr int TO_PLAN_DK_ACTIVE = 2;
    static constexpr int TO_PLAN_DK_END = 3;
    static constexpr int TO_ACTION = 4;
    static constexpr int TO_ACTION_DK_ACTIVE = 5;
    static constexpr int TO_ACTION_DK_END = 6;

    // The tool numbers its action and plan templates 1 to 22 (InfoUnitPlanAIDefinition typeBaseKH).
    static constexpr int ID_ACTION_MOVE_FOLLOW_TARGET = 1;
    static constexpr int ID_ACTION_MOVE_MAX_RANGE_ATTACK_ZOMBIE = 22;
    static constexpr int ID_KEHOACH_ATTACK_MELEE = 1;
    static constexpr int ID_KEHOACH_MOVE_MAX_RANGE_ATTACK_ZOMBIE = 22;
};

// One condition: the ConditionAction columns.
struct ConditionActionDefinition : ToolBaseListDefinition {
    FIELDS(id, typeDk, kcMin, kcMax, kcAction, indexAction, timeEnd, indexMin, indexMax, idAttack, indexSkill)

    int ID() const override { return id; }
    int CompareTo(const ConditionActionDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int typeDk = 0;
    float kcMin = 0.0f;
    float kcMax = 0.0f;
    float kcAction = 0.0f;
    int indexAction = 0;
    float timeEnd = 0.0f;
    int indexMin = 0;
    int indexMax = 0;
    int idAttack = 0;
    int indexSkill = 0;
};

// An AND-list: ConditionActionDefinition ids in order.
struct ListConditionActionDefinition : ToolBaseListDefinition {
    FIELDS(id, dkActions)

    int ID() const override { return id; }
    int CompareTo(const ListConditionActionDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    std::vector<int> dkActions;
};

// An action of a plan: the InfoActionAI columns; dkAction and dkEndAction are ListConditionActionDefinition
// ids, typeActionEnd stays the list of end codes.
struct ActionAIUnitDefinition : ToolBaseListDefinition {
    FIELDS(id, typeAction, indexLayer, TimeEndAction, dkAction, dkEndAction, timeReAction, timeDelayEnd, idAttack,
           minIndex, maxIndex, idStageAnimator, typeActionEnd, notEndByAreaFireWaitHide, notEndByClearTarget,
           notEndByBeHit)

    int ID() const override { return id; }
    int CompareTo(const ActionAIUnitDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int typeAction = 0;
    int indexLayer = 0;
    float TimeEndAction = 0.0f;
    std::vector<int> dkAction;
    std::vector<int> dkEndAction;
    float timeReAction = 0.0f;
    float timeDelayEnd = 0.0f;
    int idAttack = 0;
    float minIndex = 0.0f;
    float maxIndex = 0.0f;
    int idStageAnimator = 0;
    std::vector<int> typeActionEnd;
    bool notEndByAreaFireWaitHide = false;
    bool notEndByClearTarget = false;
    bool notEndByBeHit = false;
};

// A plan: the PlanAction columns; listInfoActionAI holds ActionAIUnitDefinition ids, dkEndKh and dkKh
// ListConditionActionDefinition ids.
struct PlanAIUnitDefinition : ToolBaseListDefinition {
    FIELDS(id, typeKH, listInfoActionAI, dkEndKh, dkKh, tileGetKH, tileGiamGetKH, isNeedTarget, idAttack, idSkill,
           notEndByAreaFireWaitHide, notEndByClearTarget, notEndByBeHit)

    int ID() const override { return id; }
    int CompareTo(const PlanAIUnitDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int typeKH = 0;
    std::vector<int> listInfoActionAI;
    std::vector<int> dkEndKh;
    std::vector<int> dkKh;
    int tileGetKH = 0;
    int tileGiamGetKH = 0;
    bool isNeedTarget = false;
    int idAttack = 0;
    int idSkill = 0;
    bool notEndByAreaFireWaitHide = false;
    bool notEndByClearTarget = false;
    bool notEndByBeHit = false;
};

// The unit whose plan asset a sheet of InfoAIUnitDefinition rows makes.
struct PlanAIUnitAllDefinition : ToolBaseListDefinition {
    FIELDS(id, idUnit)

    int ID() const override { return id; }
    int CompareTo(const PlanAIUnitAllDefinition& other) const { return CompareIds(id, other.id); }
    int CompareTo(const InfoAttackUnitDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int idUnit = 0;
};

// One plan of a unit: the list it goes in (TypeManager XL_PLAN_, 6 for the melee automatic list), the
// PlanAIUnitDefinition it is made from (idBaseKH), its own weight and decrement, and the changes to the base
// plan. Change k sets value typeCS[k] (ConfigToolPlanAI CS_) to valueCS[k] at place posCS[k] (TO_), choosing
// the action by indexAction[k], the condition list by indexListCondition[k] and the condition in it by
// indexCondition[k]; the three indexes are 0-based and read only where the place needs them.
struct InfoAIUnitDefinition : ToolBaseListDefinition {
    FIELDS(id, typeBaseXLPlan, idBaseKH, tileGetKH, tileGiamGetKH, typeCS, valueCS, posCS, indexAction,
           indexListCondition, indexCondition)

    int ID() const override { return id; }
    int CompareTo(const InfoAIUnitDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int typeBaseXLPlan = 0;
    int idBaseKH = 0;
    int tileGetKH = 0;
    int tileGiamGetKH = 0;
    std::vector<int> typeCS;
    std::vector<float> valueCS;
    std::vector<int> posCS;
    std::vector<int> indexAction;
    std::vector<int> indexListCondition;
    std::vector<int> indexCondition;
};

// A quick plan row of the tool: a plan template (typeBaseKH, a ConfigToolPlanAI ID_KEHOACH_ number) for a list
// (typeBaseXLPlan) with its weight, attack number, attack and be-hit end times in seconds and its distance.
struct InfoUnitPlanAIDefinition : ToolBaseListDefinition {
    FIELDS(id, typeBaseXLPlan, typeBaseKH, tileGetKH, tileGiamGetKH, indexAtk, timeEndAtk, timeEndBeHit, kcAction)

    int ID() const override { return id; }
    int CompareTo(const InfoUnitPlanAIDefinition& other) const { return CompareIds(id, other.id); }
    int CompareTo(const InfoAttackUnitDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int typeBaseXLPlan = 0;
    int typeBaseKH = 0;
    int tileGetKH = 0;
    int tileGiamGetKH = 0;
    int indexAtk = 0;
    float timeEndAtk = 0.0f;
    float timeEndBeHit = 0.0f;
    float kcAction = 0.0f;
};

}  // namespace harrow
