/*
 * Draws the random waiting time of a condition into the condition itself, so each call replaces
 * the earlier draw; the condition check later compares that time with the row's countTime.
 */
#include "game/ai/conditions/condition_action.h"

#include "engine/core/random.h"
#include "game/config/type_manager.h"

namespace harrow {

void ConditionAction::SetupRandomDK(ConditionAction& condition) {
    if (condition.typeDk != TypeManager::DKACTION_COUNT_TIME_RANDOM) return;
    condition.timeEnd = Random::Range(condition.kcMin, condition.kcMax);
}

void ConditionAction::SetupRandomDKs(std::vector<ConditionAction>* conditions) {
    if (!conditions) return;
    for (ConditionAction& condition : *conditions) SetupRandomDK(condition);
}

}  // namespace harrow
