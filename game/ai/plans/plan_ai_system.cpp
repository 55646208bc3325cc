/*
 * Picks one plan or action index per unit row and writes it to resulfPlanGet, or -1 when nothing
 * qualifies. CheckPlanAIGet first groups the condition rows and the condition-less candidates by
 * unit key, then runs Execute over the unit rows in parallel batches. Execute gathers a unit's
 * rows into Candidates and lets the kind of check decide how the survivors compete. Within
 * Candidates the order is fixed: every Take, then ResolveFlags, then removals and Append. Workers
 * share the inputs and both groupings read-only, and each Execute writes only the output elements
 * at its own index.
 */
#include "game/ai/plans/plan_ai_system.h"

#include <algorithm>

#include "engine/core/parallel.h"
#include "game/config/config_gp.h"

namespace harrow {

namespace {

using Job = PlanAISystem::JobCheckGetPlanAI;

// Candidates of one kind with their weights (ordinary) or codes (trigger), and their lists' AND-flags.
struct Candidates {
    // index, value and flag are parallel, one element per candidate; listKey and listFlag are
    // parallel, one element per condition list. flag stays empty until ResolveFlags.
    std::vector<int32_t> index;
    std::vector<int32_t> value;
    std::vector<int32_t> listKey;
    std::vector<bool> listFlag;
    std::vector<bool> flag;

    // Empties the lists and keeps their storage: each worker reuses one pair of lists for all its rows.
    void Clear() {
        index.clear();
        value.clear();
        listKey.clear();
        listFlag.clear();
        flag.clear();
    }
    // Adds one condition row. A candidate met again keeps the value of its first row, and a list's
    // flag starts as its first row's result and drops to false on any failed row, which makes the
    // AND.
    void Take(const PlanAIGetData& row, int32_t rowValue, bool passed) {
        bool known = false;
        for (int32_t c : index) known = known || c == row.indexPlanActionDataCheck;
        if (!known) {
            index.push_back(row.indexPlanActionDataCheck);
            value.push_back(rowValue);
        }
        // Packs candidate position and list index into one number: the first candidate's list 0
        // gives 100 + 0 - 99 = 1, the second's list 3 gives 200 + 3 - 99 = 104. The position comes
        // from the count so far, so a candidate's rows must arrive one after another, and list
        // indices must stay within 0 to 98 to remain in their own hundred.
        int32_t key = 100 * static_cast<int32_t>(index.size()) + row.indexListDkCheck - 99;
        for (size_t i = 0; i < listKey.size(); ++i) {
            if (listKey[i] == key) {
                if (!passed) listFlag[i] = false;
                return;
            }
        }
        listKey.push_back(key);
        listFlag.push_back(passed);
    }
    // OR over each candidate's lists.
    void ResolveFlags() {
        flag.assign(index.size(), false);
        for (size_t i = 0; i < listKey.size(); ++i) {
            // Undoes the packing by dropping the last two digits: 104 becomes 1.04 and then
            // position 1. Positions go stale once RemoveAt has moved candidates, so this has to
            // run before any removal.
            int p = static_cast<int>(static_cast<float>(listKey[i]) * 0.01f);
            if (p >= 0 && p < static_cast<int>(flag.size()) && !flag[p]) flag[p] = listFlag[i];
        }
    }
    void RemoveAt(size_t i) {
        index[i] = index.back();
        value[i] = value.back();
        flag[i] = flag.back();
        index.pop_back();
        value.pop_back();
        flag.pop_back();
    }
    // Last to first, each failing candidate overwritten by the current last one.
    void RemoveFailing() {
        // Going backwards means the element moved into a gap has already passed. With a, b, c, d
        // where a and c fail, d replaces c and then a, leaving d, b; survivors can therefore
        // change order.
        for (size_t i = index.size(); i-- > 0;) {
            if (!flag[i]) RemoveAt(i);
        }
    }
    void Append(int32_t candidate, int32_t candidateValue) {
        index.push_back(candidate);
        value.push_back(candidateValue);
        flag.push_back(true);
    }
};

// Works on unsigned values so that the right shift brings in zeros. A seed of 0 gives 0, a seed of
// 1 gives 270369.
uint32_t XorShift(int32_t seed) {
    uint32_t x = static_cast<uint32_t>(seed);
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// Needs at least one candidate. The strict comparison keeps the earlier of two equals, and since
// 99999 never beats the starting 9999, codes without a priority lose to any listed code; if no
// candidate has one, the first is returned.
int ChooseTrigger(const Candidates& trigger) {
    int best = 9999;
    int choice = 0;
    for (size_t i = 0; i < trigger.index.size(); ++i) {
        int priority = Job::GetValueTypeTrigger(trigger.value[i]);
        if (priority < best) {
            best = priority;
            choice = static_cast<int>(i);
        }
    }
    return trigger.index[choice];
}

int DrawWeighted(Candidates& plans, int32_t seed, const std::vector<const PlanAIGetDataKoCondition*>& free) {
    uint32_t total = 0;
    // Drops failing plans and sums the remaining weights in one pass.
    for (size_t i = plans.index.size(); i-- > 0;) {
        if (plans.flag[i]) {
            total += static_cast<uint32_t>(plans.value[i]);
        } else {
            plans.RemoveAt(i);
        }
    }
    for (const PlanAIGetDataKoCondition* entry : free) {
        if (entry->typePlanGet != Job::TYPE_PLAN_GET_ATTACK_TARGET) continue;
        plans.Append(entry->indexPlanActionDataCheck, entry->tileGetPlanNow);
        total += static_cast<uint32_t>(entry->tileGetPlanNow);
    }
    if (plans.index.empty()) return -1;
    // Scales the 32-bit random number to 0..total-1 without a division. For weights 30 and 70 and
    // a random number of 2^31, r is 50: the running sum 30 does not exceed it, 100 does, so the
    // second plan wins. If all weights are 0 no sum exceeds r and the result is -1.
    uint32_t r = static_cast<uint32_t>((static_cast<uint64_t>(XorShift(seed)) * total) >> 32);
    uint32_t sum = 0;
    for (size_t i = 0; i < plans.index.size(); ++i) {
        sum += static_cast<uint32_t>(plans.value[i]);
        if (sum > r) return plans.index[i];
    }
    return -1;
}

}  // namespace

// No two listed codes share a number, so a tie between listed codes needs two candidates with the
// same code.
int Job::GetValueTypeTrigger(int typeKH) {
    switch (typeKH) {
        case 8:
            return 50;
        case 9:
            return 30;
        case 10:
            return 55;
        case 11:
            return 150;
        case 13:
            return 40;
        case 14:
            return 260;
        case 15:
            return 80;
        case 16:
            return 210;
        case 17:
            return 160;
        case 18:
            return 180;
        case 21:
            return 250;
        case 23:
            return 170;
        case 24:
            return 100;
        case 25:
            return 220;
        case 26:
            return 70;
        case 29:
            return 20;
        case 30:
            return 110;
        case 32:
            return 200;
        case 34:
            return 10;
        case 35:
            return 230;
        case 37:
            return 60;
        default:
            return 99999;
    }
}

void Job::Execute(int index) {
    const int32_t key = (*arrKeyUnit)[index];
    const int32_t kind = (*arrPlanListTypeCheck)[index];
    if (kind < TYPE_CONDITION_CHECK_GET_PLAN || kind > TYPE_CONDITION_CHECK_END_PLAN) {
        (*resulfPlanGet)[index] = -1;
        return;
    }
    thread_local Candidates plans;
    thread_local Candidates trigger;
    // Points into arrPlanAIKoCondition, so the entries are good only for the current row and are
    // cleared before the next one.
    thread_local std::vector<const PlanAIGetDataKoCondition*> free;
    plans.Clear();
    trigger.Clear();
    free.clear();
    for (const RowsByKey::Entry& entry : rowsByKey->Find(key)) {
        const int32_t r = entry.second;
        const PlanAIGetData& row = (*arrPlanAIGetData)[r];
        if (row.typeCheckConditionCheck != kind || row.keyMainUnit != key) continue;
        bool passed = (*resulfChecks)[r];
        // Trigger plans compete apart from the rest, and only when a plan is being chosen; their
        // value is the code to rank, not a weight.
        if (kind == TYPE_CONDITION_CHECK_GET_PLAN && row.typePlanGet == TYPE_PLAN_GET_TRIGGER) {
            trigger.Take(row, row.typeKH, passed);
        } else {
            plans.Take(row, row.tileGetPlanNow, passed);
        }
    }
    plans.ResolveFlags();
    trigger.ResolveFlags();

    for (const RowsByKey::Entry& entry : koConditionByKey->Find(key)) {
        const PlanAIGetDataKoCondition& candidate = (*arrPlanAIKoCondition)[static_cast<size_t>(entry.second)];
        if (candidate.keyMainUnit == key) free.push_back(&candidate);
    }

    int result = -1;
    // Ending needs just one passing candidate; those without conditions are not considered.
    if (kind == TYPE_CONDITION_CHECK_END_PLAN || kind == TYPE_CONDITION_CHECK_END_ACTION) {
        plans.RemoveFailing();
        if (!plans.index.empty()) result = plans.index[0];
    } else if (kind == TYPE_CONDITION_CHECK_GET_NEXT_ACTION) {
        plans.RemoveFailing();
        for (const PlanAIGetDataKoCondition* entry : free) plans.Append(entry->indexPlanActionDataCheck, 0);
        // Takes the lowest index: candidates 4, 2, 7 give 4, then 2, then 2. The appended value 0
        // is never read here.
        for (int32_t c : plans.index) result = result < 0 || c < result ? c : result;
    } else {
        trigger.RemoveFailing();
        for (const PlanAIGetDataKoCondition* entry : free) {
            if (entry->typePlanGet == TYPE_PLAN_GET_TRIGGER)
                trigger.Append(entry->indexPlanActionDataCheck, entry->typeKH);
        }
        // One raised trigger is enough to skip the weighted draw. The trigger flag is only ever
        // set to true, so other rows keep what the caller stored.
        if (!trigger.index.empty()) {
            (*resulfIsGetPlanTrigger)[index] = true;
            result = ChooseTrigger(trigger);
        } else {
            result = DrawWeighted(plans, (*arrRdUnitJob)[index], free);
        }
    }
    (*resulfPlanGet)[index] = result;
}

// Keys added as 5, 5, 3, 5 form the runs 5 (0 to 2), 3 (2 to 3) and 5 (3 to 4). Sorted and copied
// they give keys_ 3, 5 and starts_ 0, 1, 4.
void RowsByKey::Sort() {
    runs_.clear();
    for (size_t i = 0; i < added_.size(); ++i) {
        const int32_t at = static_cast<int32_t>(i);
        if (runs_.empty() || runs_.back().key != added_[i].first) runs_.push_back({added_[i].first, at, at});
        runs_.back().end = at + 1;
    }
    // Runs of one key keep the order they were added in.
    std::sort(runs_.begin(), runs_.end(),
              [](const Run& a, const Run& b) { return a.key != b.key ? a.key < b.key : a.begin < b.begin; });
    entries_.clear();
    keys_.clear();
    starts_.clear();
    for (const Run& run : runs_) {
        if (keys_.empty() || keys_.back() != run.key) {
            keys_.push_back(run.key);
            starts_.push_back(static_cast<int32_t>(entries_.size()));
        }
        entries_.insert(entries_.end(), added_.begin() + run.begin, added_.begin() + run.end);
    }
    // The closing element lets Find read starts_[k + 1] for the last key too.
    starts_.push_back(static_cast<int32_t>(entries_.size()));
}

// The span points into entries_, so it is valid only until the next Sort.
std::span<const RowsByKey::Entry> RowsByKey::Find(int32_t key) const {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (at == keys_.end() || *at != key) return {};
    size_t k = static_cast<size_t>(at - keys_.begin());
    return std::span<const Entry>(entries_).subspan(static_cast<size_t>(starts_[k]),
                                                    static_cast<size_t>(starts_[k + 1] - starts_[k]));
}

void PlanAISystem::CheckPlanAIGet(
    const std::vector<int32_t>& arrRdUnitJob, const std::vector<PlanAIGetData>& arrPlanAIGetData,
    const std::vector<BlittableBool>& resulfChecks, const std::vector<PlanAIGetDataKoCondition>& arrPlanAIKoCondition,
    std::vector<BlittableBool>& resulfIsGetPlanTrigger, const std::vector<int32_t>& arrKeyUnit,
    const std::vector<int32_t>& arrPlanListTypeCheck, std::vector<int32_t>& resulfPlanGet) {
    // Both groupings must be complete before the workers start, since Execute searches them
    // without locking.
    rowsByKey_.Build(arrPlanAIGetData);
    koByKey_.Build(arrPlanAIKoCondition);
    JobCheckGetPlanAI job{
        &arrRdUnitJob, &arrPlanAIGetData,     &resulfChecks,  &arrPlanAIKoCondition, &resulfIsGetPlanTrigger,
        &arrKeyUnit,   &arrPlanListTypeCheck, &resulfPlanGet, &rowsByKey_,           &koByKey_};
    ParallelFor(static_cast<int>(resulfPlanGet.size()), ConfigGP::LOOP_BATCH_PLANAI_UNIT, [&job](int begin, int end) {
        for (int i = begin; i < end; ++i) job.Execute(i);
    });
}

}  // namespace harrow
