// From a plan asset to table rows: each record becomes a row, equal rows are written once.
#include "game/ai/plans/plan_ai_tables.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/text/json.h"

namespace harrow {
namespace {

// Rows equal but for their id share one id; a row's key is its JSON with id 0. New rows take ids after the
// highest in the table.
template <class Row>
class RowInterner {
public:
    // Scans the whole table once, so new rows also match rows that were there before. If the table
    // already holds equal rows, the first one's id is the one reused.
    explicit RowInterner(std::vector<Row>& rows) : rows_(rows) {
        for (const Row& row : rows) {
            next_ = std::max(next_, row.id + 1);
            seen_.emplace(Key(row), row.id);
        }
    }

    // Returns the id to store in the parent row. Ids are handed out rather than pointers because
    // push_back may move the rows.
    int Add(Row row) {
        std::string key = Key(row);
        if (auto it = seen_.find(key); it != seen_.end()) return it->second;
        row.id = next_++;
        rows_.push_back(row);
        seen_.emplace(std::move(key), row.id);
        return row.id;
    }

private:
    // Takes the row by value so that clearing the id leaves the caller's row alone. Id lists
    // inside the row are part of the key, so two parents match only if their children were given
    // the same ids.
    static std::string Key(Row row) {
        row.id = 0;
        return JsonWrite(row);
    }

    std::vector<Row>& rows_;
    std::map<std::string, int> seen_;
    // An empty table starts at id 1.
    int next_ = 1;
};

// Gives loops one form for absent and filled arrays, at the price of a copy.
template <class T>
std::vector<T> Values(const SharedArray<T>& array) {
    return array ? *array : std::vector<T>{};
}

// Writes a plan from the bottom up: conditions, then lists, then actions, then the plan row. A
// parent's key contains its children's ids, so the children must have theirs first.
class RowWriter {
public:
    explicit RowWriter(PlanAITables& tables)
        : conditions_(tables.conditions), lists_(tables.lists), actions_(tables.actions), plans_(tables.plans) {}

    // The weights are part of the row, so two plans that differ only in tileGetKH become two plan
    // rows.
    int Plan(const PlanAction& p) {
        PlanAIUnitDefinition row;
        row.typeKH = p.typeKH;
        if (p.listInfoActionAI) {
            // Ids keep the order of the actions, because a sheet's changes address an action by
            // its position.
            for (const InfoActionAI& action : *p.listInfoActionAI) row.listInfoActionAI.push_back(Action(action));
        }
        row.dkEndKh = Lists(p.dkEndKh);
        row.dkKh = Lists(p.dkKh);
        row.tileGetKH = p.tileGetKH;
        row.tileGiamGetKH = p.tileGiamGetKH;
        row.isNeedTarget = p.isNeedTarget;
        row.idAttack = p.idAttack;
        row.idSkill = p.idSkill;
        row.notEndByAreaFireWaitHide = p.notEndByAreaFireWaitHide;
        row.notEndByClearTarget = p.notEndByClearTarget;
        row.notEndByBeHit = p.notEndByBeHit;
        return plans_.Add(std::move(row));
    }

private:
    int Action(const InfoActionAI& a) {
        ActionAIUnitDefinition row;
        row.typeAction = a.typeAction;
        row.indexLayer = a.indexLayer;
        row.TimeEndAction = a.TimeEndAction;
        row.dkAction = Lists(a.dkAction);
        row.dkEndAction = Lists(a.dkEndAction);
        row.timeReAction = a.timeReAction;
        row.timeDelayEnd = a.timeDelayEnd;
        row.idAttack = a.idAttack;
        row.minIndex = a.minIndex;
        row.maxIndex = a.maxIndex;
        row.idStageAnimator = a.idStageAnimator;
        row.typeActionEnd = Values(a.typeActionEnd);
        row.notEndByAreaFireWaitHide = a.notEndByAreaFireWaitHide;
        row.notEndByClearTarget = a.notEndByClearTarget;
        row.notEndByBeHit = a.notEndByBeHit;
        return actions_.Add(std::move(row));
    }

    // One id per list, in order and with repeats: two lists with equal conditions both name the
    // same row, for example 7, 7. An absent array gives no ids.
    std::vector<int> Lists(const SharedArray<ListConditionAction>& lists) {
        std::vector<int> ids;
        for (const ListConditionAction& list : Values(lists)) {
            ListConditionActionDefinition row;
            for (const ConditionAction& c : Values(list.dkActions)) row.dkActions.push_back(Condition(c));
            ids.push_back(lists_.Add(std::move(row)));
        }
        return ids;
    }

    int Condition(const ConditionAction& c) {
        ConditionActionDefinition row;
        row.typeDk = c.typeDk;
        row.kcMin = c.kcMin;
        row.kcMax = c.kcMax;
        row.kcAction = c.kcAction;
        row.indexAction = c.indexAction;
        row.timeEnd = c.timeEnd;
        row.indexMin = c.indexMin;
        row.indexMax = c.indexMax;
        row.idAttack = c.idAttack;
        row.indexSkill = c.indexSkill;
        return conditions_.Add(row);
    }

    RowInterner<ConditionActionDefinition> conditions_;
    RowInterner<ListConditionActionDefinition> lists_;
    RowInterner<ActionAIUnitDefinition> actions_;
    RowInterner<PlanAIUnitDefinition> plans_;
};

// The whole text must be a positive int. "12a" stops before the end, an empty text or a number too
// large for int reports an error, and "0" and "-3" parse but fail the last test.
bool ParseUnitId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && ptr == end && id > 0;
}

}  // namespace

bool PlanAITables::AddAsset(const SetInfoPlanUnitScriptable& asset, std::string& error) {
    int idUnit = 0;
    if (!ParseUnitId(asset.idUnit, idUnit)) {
        error = "plan asset idUnit \"" + asset.idUnit + "\" is not a unit id";
        return false;
    }
    // All refusals happen in this part, before the first row is written; that is what keeps the
    // tables unchanged on failure.
    int nextSheet = 1;
    int nextEntry = 1;
    for (const PlanAIUnitSheet& sheet : sheets) {
        if (sheet.unit.idUnit == idUnit) {
            error = "unit " + asset.idUnit + " already has a plan sheet";
            return false;
        }
        nextSheet = std::max(nextSheet, sheet.unit.id + 1);
        // Entry ids are unique across all sheets: if the highest anywhere is 12, this sheet's
        // first plan gets 13.
        for (const InfoAIUnitDefinition& entry : sheet.plans) nextEntry = std::max(nextEntry, entry.id + 1);
    }
    PlanAIUnitSheet sheet;
    sheet.unit.id = nextSheet;
    sheet.unit.idUnit = idUnit;
    const AllPlanUse& all = asset.allPlanUse;
    // The position in this array plus one is the list kind stored in the sheet. BuildAsset has the
    // same array in the same order, and the two must change together.
    const SharedArray<PlanAction>* byKind[] = {&all.arrXLUnknow,
                                               &all.arrXLBarrier,
                                               &all.arrXLAttackTarget,
                                               &all.arrPlanTrigger,
                                               &all.arrPlanTriggerAutoAttack,
                                               &all.arrPlanTriggerAutoAttackMelee};
    // One writer serves all plans of the asset, so the tables are scanned once and equal rows are
    // also found between its own plans.
    RowWriter writer(*this);
    for (int kind = 1; kind <= kListAutoAttackMelee; ++kind) {
        for (const PlanAction& plan : Values(*byKind[kind - 1])) {
            InfoAIUnitDefinition entry;
            entry.id = nextEntry++;
            entry.typeBaseXLPlan = kind;
            entry.idBaseKH = writer.Plan(plan);
            // The weights are kept in the entry as well, and BuildAsset uses these, so a unit's
            // weights can be changed without touching a plan row that other sheets share.
            entry.tileGetKH = plan.tileGetKH;
            entry.tileGiamGetKH = plan.tileGiamGetKH;
            sheet.plans.push_back(std::move(entry));
        }
    }
    sheets.push_back(std::move(sheet));
    return true;
}

}  // namespace harrow
