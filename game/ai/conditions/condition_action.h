// A plan condition (kind plus thresholds) and an AND-list of them. Value records read from the plan assets and
// the skill definitions and copied into the condition job. Owned by the unit AI.
//
// Trap: the condition arrays of a plan asset are shared by every unit of that id (std::shared_ptr), and the
// random times of kind 22 are drawn into them; a ListConditionAction copy, however, gets its own array.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"

namespace harrow {

struct ConditionAction {
    FIELDS(typeDk, kcMin, kcMax, kcAction, indexAction, timeEnd, indexMin, indexMax, idAttack, indexSkill)

    // Kind 22 (DKACTION_COUNT_TIME_RANDOM) draws timeEnd in [kcMin, kcMax]; other kinds are left alone.
    static void SetupRandomDK(ConditionAction& condition);
    // SetupRandomDK on every entry; an absent array is left alone.
    static void SetupRandomDKs(std::vector<ConditionAction>* conditions);

    // TypeManager DKACTION_.
    int typeDk = 0;
    float kcMin = 0.0f;
    float kcMax = 0.0f;
    float kcAction = 0.0f;
    int indexAction = 0;
    // Seconds.
    float timeEnd = 0.0f;
    // Bounds of a skill-use count; -1 none.
    int indexMin = 0;
    int indexMax = 0;
    // 1-based; 0 or less: none.
    int idAttack = 0;
    int indexSkill = 0;
};

// Conditions that must all hold; no conditions counts as always true.
struct ListConditionAction {
    FIELDS(dkActions)

    ListConditionAction() = default;
    ListConditionAction(const ListConditionAction& other)
        : dkActions(other.dkActions ? std::make_shared<std::vector<ConditionAction>>(*other.dkActions) : nullptr) {}
    ListConditionAction& operator=(const ListConditionAction& other) {
        if (this != &other) *this = ListConditionAction(other);
        return *this;
    }
    ListConditionAction(ListConditionAction&&) = default;
    ListConditionAction& operator=(ListConditionAction&&) = default;

    // Null when absent.
    std::shared_ptr<std::vector<ConditionAction>> dkActions;
};

}  // namespace harrow
