// From table rows to a plan asset: a unit's sheet resolved through the shared tables, each plan with arrays of
// its own so that the random times drawn into one plan's conditions stay in that plan.
#include <memory>
#include <unordered_map>

#include "engine/math/mathf.h"
#include "game/ai/plans/plan_ai_tables.h"

namespace harrow {
namespace {

using Tool = ConfigToolPlanAI;

// Points into the table's vector, so an index is usable only while that table is neither resized
// nor reordered.
template <class Row>
using RowIndex = std::unordered_map<int, const Row*>;

// Rows refer to each other by id, so a repeated id would make a reference ambiguous; it is refused
// instead of letting one row win.
template <class Row>
bool IndexRows(const std::vector<Row>& rows, const char* table, RowIndex<Row>& index, std::string& error) {
    for (const Row& row : rows) {
        if (!index.emplace(row.id, &row).second) {
            error = std::string("two ") + table + " rows have id " + std::to_string(row.id);
            return false;
        }
    }
    return true;
}

// Each call makes a new array, which is what keeps plans apart. Passing a table's own vector
// copies it; a local one is moved in.
template <class T>
SharedArray<T> ArrayOrAbsent(std::vector<T> values) {
    return values.empty() ? nullptr : std::make_shared<std::vector<T>>(std::move(values));
}

// Follows ids downwards from a plan row to its actions, lists and conditions, copying values out.
// Index has to succeed before Plan is called. Errors go into the caller's string, which must
// outlive the reader.
class RowReader {
public:
    explicit RowReader(std::string& error) : error_(error) {}

    // Covers all four tables in full, so a repeated id fails the build even in rows this unit does
    // not use. It stops at the first table with a repeat.
    bool Index(const PlanAITables& tables) {
        return IndexRows(tables.conditions, "condition", conditions_, error_) &&
               IndexRows(tables.lists, "condition list", lists_, error_) &&
               IndexRows(tables.actions, "action", actions_, error_) && IndexRows(tables.plans, "plan", plans_, error_);
    }

    // entryId serves only the error message. On failure p may be partly filled, so the caller has
    // to drop it.
    bool Plan(int id, int entryId, PlanAction& p) {
        const PlanAIUnitDefinition* row = Find(plans_, id, "plan entry", entryId, "plan");
        if (!row) return false;
        std::vector<InfoActionAI> actions(row->listInfoActionAI.size());
        for (size_t i = 0; i < actions.size(); ++i) {
            // Actions land at the position of their id in the row, which is the position a
            // change's indexAction counts.
            if (!Action(row->listInfoActionAI[i], row->id, actions[i])) return false;
        }
        p.typeKH = row->typeKH;
        p.listInfoActionAI = ArrayOrAbsent(std::move(actions));
        p.tileGetKH = row->tileGetKH;
        p.tileGiamGetKH = row->tileGiamGetKH;
        p.isNeedTarget = row->isNeedTarget;
        p.idAttack = row->idAttack;
        p.idSkill = row->idSkill;
        p.notEndByAreaFireWaitHide = row->notEndByAreaFireWaitHide;
        p.notEndByClearTarget = row->notEndByClearTarget;
        p.notEndByBeHit = row->notEndByBeHit;
        return Lists(row->dkEndKh, "plan", row->id, p.dkEndKh) && Lists(row->dkKh, "plan", row->id, p.dkKh);
    }

private:
    // The owner's kind and id go into the message so that the row holding the bad reference can be
    // found, as in "plan entry 4 names plan row 9, which the tables lack".
    template <class Row>
    const Row* Find(const RowIndex<Row>& index, int id, const char* owner, int ownerId, const char* table) {
        if (auto it = index.find(id); it != index.end()) return it->second;
        error_ = std::string(owner) + " " + std::to_string(ownerId) + " names " + table + " row " + std::to_string(id) +
                 ", which the tables lack";
        return nullptr;
    }

    bool Action(int id, int planId, InfoActionAI& a) {
        const ActionAIUnitDefinition* row = Find(actions_, id, "plan row", planId, "action");
        if (!row) return false;
        a.typeAction = row->typeAction;
        a.indexLayer = row->indexLayer;
        a.TimeEndAction = row->TimeEndAction;
        a.timeReAction = row->timeReAction;
        a.timeDelayEnd = row->timeDelayEnd;
        a.idAttack = row->idAttack;
        a.minIndex = row->minIndex;
        a.maxIndex = row->maxIndex;
        a.idStageAnimator = row->idStageAnimator;
        // Passes the row's own vector, so this is a copy and the table keeps its values.
        a.typeActionEnd = ArrayOrAbsent(row->typeActionEnd);
        a.notEndByAreaFireWaitHide = row->notEndByAreaFireWaitHide;
        a.notEndByClearTarget = row->notEndByClearTarget;
        a.notEndByBeHit = row->notEndByBeHit;
        return Lists(row->dkAction, "action row", row->id, a.dkAction) &&
               Lists(row->dkEndAction, "action row", row->id, a.dkEndAction);
    }

    // Writes to out only when every list and condition was found. If an id appears twice, each
    // place gets its own conditions, so a later change to list 0 leaves list 1 as it was.
    bool Lists(const std::vector<int>& ids, const char* owner, int ownerId, SharedArray<ListConditionAction>& out) {
        std::vector<ListConditionAction> lists(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            const ListConditionActionDefinition* row = Find(lists_, ids[i], owner, ownerId, "condition list");
            if (!row) return false;
            std::vector<ConditionAction> conditions(row->dkActions.size());
            for (size_t j = 0; j < conditions.size(); ++j) {
                const ConditionActionDefinition* c =
                    Find(conditions_, row->dkActions[j], "condition list row", row->id, "condition");
                if (!c) return false;
                conditions[j] = Condition(*c);
            }
            // A list without conditions keeps its place with an absent array, so the positions of
            // the lists after it do not shift.
            lists[i].dkActions = ArrayOrAbsent(std::move(conditions));
        }
        out = ArrayOrAbsent(std::move(lists));
        return true;
    }

    static ConditionAction Condition(const ConditionActionDefinition& row) {
        ConditionAction c;
        c.typeDk = row.typeDk;
        c.kcMin = row.kcMin;
        c.kcMax = row.kcMax;
        c.kcAction = row.kcAction;
        c.indexAction = row.indexAction;
        c.timeEnd = row.timeEnd;
        c.indexMin = row.indexMin;
        c.indexMax = row.indexMax;
        c.idAttack = row.idAttack;
        c.indexSkill = row.indexSkill;
        return c;
    }

    std::string& error_;
    RowIndex<ConditionActionDefinition> conditions_;
    RowIndex<ListConditionActionDefinition> lists_;
    RowIndex<ActionAIUnitDefinition> actions_;
    RowIndex<PlanAIUnitDefinition> plans_;
};

// Turns a position read from a sheet into a pointer, or null for an absent array, a negative
// position or one past the end. The pointer allows writing and lasts until the array is resized.
template <class T>
T* At(const SharedArray<T>& array, int index) {
    if (!array || index < 0 || index >= static_cast<int>(array->size())) return nullptr;
    return &(*array)[static_cast<size_t>(index)];
}

// The condition lists at a place of the plan, or none for a place that holds no conditions.
SharedArray<ListConditionAction>* ListsAt(int place, PlanAction& plan, InfoActionAI* action) {
    // Null means that the place is unknown, not that it has no lists: a known place returns the
    // address of its array even when the array is absent, and At deals with that later.
    switch (place) {
        case Tool::TO_PLAN_DK_ACTIVE:
            return &plan.dkKh;
        case Tool::TO_PLAN_DK_END:
            return &plan.dkEndKh;
        case Tool::TO_ACTION_DK_ACTIVE:
            return action ? &action->dkAction : nullptr;
        case Tool::TO_ACTION_DK_END:
            return action ? &action->dkEndAction : nullptr;
        default:
            return nullptr;
    }
}

// All new values arrive as float. An attack id is cut to an int, so 3.0 becomes 3, and ids above
// 16777216 may not be exact in a float. An unknown value code leaves the condition as it was.
bool SetConditionValue(int value, float v, ConditionAction& c) {
    switch (value) {
        case Tool::CS_IDATTACK:
            c.idAttack = Mathf::TruncateToInt(v);
            return true;
        case Tool::CS_CONDITION_KC_ACTION:
            c.kcAction = v;
            return true;
        case Tool::CS_CONDITION_TIME_END:
            c.timeEnd = v;
            return true;
        case Tool::CS_CONDITION_KC_MIN:
            c.kcMin = v;
            return true;
        case Tool::CS_CONDITION_KC_MAX:
            c.kcMax = v;
            return true;
        default:
            return false;
    }
}

// Applies change k, read across the six columns of the entry. The place decides which index
// columns matter: none for the plan itself, the action index for an action, list and condition
// index for conditions. why holds only the reason; ApplyChanges puts the entry and change number
// in front.
bool ApplyChange(const InfoAIUnitDefinition& entry, size_t k, PlanAction& plan, std::string& why) {
    const int value = entry.typeCS[k];
    const float v = entry.valueCS[k];
    const int place = entry.posCS[k];
    InfoActionAI* action = nullptr;
    // Only these places look at indexAction. For the plan's own places action stays null, and
    // whatever that column holds is ignored.
    if (place == Tool::TO_ACTION || place == Tool::TO_ACTION_DK_ACTIVE || place == Tool::TO_ACTION_DK_END) {
        action = At(plan.listInfoActionAI, entry.indexAction[k]);
        if (!action) {
            why = "the plan has no action " + std::to_string(entry.indexAction[k]);
            return false;
        }
    }
    // A plan or an action has one value that can be changed directly, its attack id. The null or
    // set action then selects which of the two is written.
    if (place == Tool::TO_PLAN || place == Tool::TO_ACTION) {
        if (value != Tool::CS_IDATTACK) {
            why = "value " + std::to_string(value) + " is not one of a plan or an action";
            return false;
        }
        (action ? action->idAttack : plan.idAttack) = Mathf::TruncateToInt(v);
        return true;
    }
    SharedArray<ListConditionAction>* lists = ListsAt(place, plan, action);
    if (!lists) {
        why = "place " + std::to_string(place) + " is unknown";
        return false;
    }
    ListConditionAction* list = At(*lists, entry.indexListCondition[k]);
    // A missing list and a missing condition end in the same message, which names both positions.
    ConditionAction* condition = list ? At(list->dkActions, entry.indexCondition[k]) : nullptr;
    if (!condition) {
        why = "the place has no condition " + std::to_string(entry.indexCondition[k]) + " in list " +
              std::to_string(entry.indexListCondition[k]);
        return false;
    }
    if (!SetConditionValue(value, v, *condition)) {
        why = "value " + std::to_string(value) + " is unknown";
        return false;
    }
    return true;
}

bool ApplyChanges(const InfoAIUnitDefinition& entry, PlanAction& plan, std::string& error) {
    const size_t n = entry.typeCS.size();
    // Checked before the loop because ApplyChange reads all columns at the same k without a bounds
    // check. Six empty columns are valid and mean no changes.
    if (entry.valueCS.size() != n || entry.posCS.size() != n || entry.indexAction.size() != n ||
        entry.indexListCondition.size() != n || entry.indexCondition.size() != n) {
        error = "plan entry " + std::to_string(entry.id) + ": its six change columns differ in length";
        return false;
    }
    // Changes run in column order, so the later of two on the same value wins: a timeEnd set to 2
    // and then to 5 ends as 5. A failure leaves the earlier ones in the plan, which BuildAsset
    // then discards.
    for (size_t k = 0; k < n; ++k) {
        std::string why;
        if (!ApplyChange(entry, k, plan, why)) {
            error = "plan entry " + std::to_string(entry.id) + ", change " + std::to_string(k) + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace

// Collects everything in a local AllPlanUse and touches the asset only at the end, so a failed
// build leaves it as it was.
bool PlanAITables::BuildAsset(int idUnit, SetInfoPlanUnitScriptable& asset, std::string& error) const {
    const PlanAIUnitSheet* sheet = nullptr;
    for (const PlanAIUnitSheet& s : sheets) {
        if (s.unit.idUnit == idUnit) sheet = &s;
    }
    if (!sheet) {
        error = "no plan sheet for unit " + std::to_string(idUnit);
        return false;
    }
    RowReader reader(error);
    if (!reader.Index(*this)) return false;
    AllPlanUse all;
    SharedArray<PlanAction>* byKind[] = {&all.arrXLUnknow,
                                         &all.arrXLBarrier,
                                         &all.arrXLAttackTarget,
                                         &all.arrPlanTrigger,
                                         &all.arrPlanTriggerAutoAttack,
                                         &all.arrPlanTriggerAutoAttackMelee};
    for (const InfoAIUnitDefinition& entry : sheet->plans) {
        // Guards the byKind access below, where kind 1 is element 0 and kind 6 is element 5.
        if (entry.typeBaseXLPlan < 1 || entry.typeBaseXLPlan > kListAutoAttackMelee) {
            error = "plan entry " + std::to_string(entry.id) + " names list kind " +
                    std::to_string(entry.typeBaseXLPlan) + ", which is none of 1 to 6";
            return false;
        }
        // A new plan for every entry: two entries naming the same plan row get separate arrays,
        // and changes to one do not reach the other.
        PlanAction plan;
        if (!reader.Plan(entry.idBaseKH, entry.id, plan)) {
            error = "unit " + std::to_string(idUnit) + ": " + error;
            return false;
        }
        // Has to follow Plan, which fills these two from the shared row; the sheet's own weights
        // replace them.
        plan.tileGetKH = entry.tileGetKH;
        plan.tileGiamGetKH = entry.tileGiamGetKH;
        if (!ApplyChanges(entry, plan, error)) return false;
        SharedArray<PlanAction>& list = *byKind[entry.typeBaseXLPlan - 1];
        // Created with the first plan of its kind, so a kind without entries stays absent instead
        // of becoming an empty array.
        if (!list) list = std::make_shared<std::vector<PlanAction>>();
        list->push_back(std::move(plan));
    }
    // The id is written from the number, so a unit added as "007" comes back as "7".
    asset.idUnit = std::to_string(idUnit);
    asset.allPlanUse = std::move(all);
    return true;
}

}  // namespace harrow
