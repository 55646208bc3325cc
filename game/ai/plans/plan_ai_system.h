// The plan-choice job: after the condition job, one decision per unit row - which plan to start (a raised
// trigger plan by priority, else an attack plan by a weighted draw), which action comes next, and whether the
// running action or plan must end. Conditions of a list are ANDed, the lists of a plan or action ORed.
// Owned by the unit AI; the inputs are built and the results read on the main thread.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/config/rows/blittable_bool.h"

namespace harrow {

// The index data of one condition row, in the same order as the condition rows.
struct PlanAIGetData {
    int32_t keyMainUnit = 0;
    // The row's plan weight; 0 for action and end rows.
    int32_t tileGetPlanNow = 0;
    int32_t typeCheckConditionCheck = 0;
    int32_t typePlanGet = 0;
    int32_t indexPlanActionDataCheck = 0;
    int32_t indexListDkCheck = 0;
    int32_t indexDkCheck = 0;
    int32_t typeKH = 0;
};

// A candidate that has no conditions at all.
struct PlanAIGetDataKoCondition {
    int32_t keyMainUnit = 0;
    int32_t tileGetPlanNow = 0;
    int32_t typeCheckConditionCheck = 0;
    int32_t typePlanGet = 0;
    int32_t indexPlanActionDataCheck = 0;
    int32_t typeKH = 0;
};

// Row numbers grouped by unit key, each group in row order. Rebuilt every step into storage kept between
// steps. A unit's rows are added together, so the rows come as runs of one key: only the runs are sorted, a few
// per unit instead of every row.
class RowsByKey {
public:
    using Entry = std::pair<int32_t, int32_t>;  // (unit key, row)

    // Each row under its own unit key.
    template <class Rows>
    void Build(const Rows& rows) {
        Clear();
        for (size_t r = 0; r < rows.size(); ++r) Add(rows[r].keyMainUnit, static_cast<int32_t>(r));
        Sort();
    }
    void Clear() { added_.clear(); }
    void Add(int32_t key, int32_t row) { added_.push_back({key, row}); }
    // Groups what was added; call after the last Add and before Find.
    void Sort();
    // The entries of `key`, in the order they were added; empty when it has none.
    std::span<const Entry> Find(int32_t key) const;

private:
    struct Run {
        int32_t key;
        int32_t begin;
        int32_t end;
    };

    std::vector<Entry> added_;
    std::vector<Run> runs_;
    // The entries again, grouped by key in ascending key order.
    std::vector<Entry> entries_;
    // Each distinct key once, ascending, with where its entries start; a search reads this short list only.
    std::vector<int32_t> keys_;
    std::vector<int32_t> starts_;
};

class PlanAISystem {
public:
    // Decides every unit row; the two output lists already hold one element per unit row.
    void CheckPlanAIGet(const std::vector<int32_t>& arrRdUnitJob, const std::vector<PlanAIGetData>& arrPlanAIGetData,
                        const std::vector<BlittableBool>& resulfChecks,
                        const std::vector<PlanAIGetDataKoCondition>& arrPlanAIKoCondition,
                        std::vector<BlittableBool>& resulfIsGetPlanTrigger, const std::vector<int32_t>& arrKeyUnit,
                        const std::vector<int32_t>& arrPlanListTypeCheck, std::vector<int32_t>& resulfPlanGet);

    struct JobCheckGetPlanAI {
        static constexpr int TYPE_CONDITION_CHECK_GET_PLAN = 1;
        static constexpr int TYPE_CONDITION_CHECK_GET_NEXT_ACTION = 2;
        static constexpr int TYPE_CONDITION_CHECK_END_ACTION = 3;
        static constexpr int TYPE_CONDITION_CHECK_END_PLAN = 4;
        static constexpr int TYPE_PLAN_GET_ATTACK_TARGET = 1;
        static constexpr int TYPE_PLAN_GET_TRIGGER = 2;

        void Execute(int index);
        // Lower wins; 99999 for codes without a priority.
        static int GetValueTypeTrigger(int typeKH);

        const std::vector<int32_t>* arrRdUnitJob = nullptr;
        const std::vector<PlanAIGetData>* arrPlanAIGetData = nullptr;
        const std::vector<BlittableBool>* resulfChecks = nullptr;
        const std::vector<PlanAIGetDataKoCondition>* arrPlanAIKoCondition = nullptr;
        std::vector<BlittableBool>* resulfIsGetPlanTrigger = nullptr;
        const std::vector<int32_t>* arrKeyUnit = nullptr;
        const std::vector<int32_t>* arrPlanListTypeCheck = nullptr;
        std::vector<int32_t>* resulfPlanGet = nullptr;
        // Condition rows and condition-less candidates by unit key, each in row order: a unit row reads only
        // its own, in the order a scan of all rows would meet them.
        const RowsByKey* rowsByKey = nullptr;
        const RowsByKey* koConditionByKey = nullptr;
    };

private:
    RowsByKey rowsByKey_;
    RowsByKey koByKey_;
};

}  // namespace harrow
