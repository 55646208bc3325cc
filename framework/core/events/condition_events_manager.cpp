/*
 * Holds conditions until they come true: LateUpdate tests them from the back of the list, triggers
 * those that hold and drops them. Callbacks may change the list during the walk, so the position
 * is checked again at each step.
 */
#include "framework/core/events/condition_events_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace harrow {

void ConditionEventsManager::Register(const WaitUtil::ConditionPtr& e) {
    if (!e) return;
    // Id 0 means unnamed and is simply appended; another id replaces the event that has it, in the
    // same place.
    if (e->id != 0) {
        for (auto& registered : mConditionEvents) {
            if (registered->id == e->id) {
                registered = e;
                return;
            }
        }
    }
    mConditionEvents.push_back(e);
}

void ConditionEventsManager::UnRegister(int id) {
    auto found = std::find_if(mConditionEvents.begin(), mConditionEvents.end(),
                              [id](const WaitUtil::ConditionPtr& e) { return e->id == id; });
    if (found != mConditionEvents.end()) mConditionEvents.erase(found);
}

void ConditionEventsManager::UnRegister(const WaitUtil::ConditionPtr& e) {
    auto found = std::find(mConditionEvents.begin(), mConditionEvents.end(), e);
    if (found != mConditionEvents.end()) mConditionEvents.erase(found);
}

void ConditionEventsManager::LateUpdate() {
    std::lock_guard lock(mutex_);
    for (size_t i = mConditionEvents.size(); i > 0;) {
        i = std::min(i, mConditionEvents.size());
        if (i == 0) break;
        // This copy keeps the event alive if its own callback unregisters it.
        WaitUtil::ConditionPtr e = mConditionEvents[--i];
        try {
            if (!e->triggerCondition()) {
                if (e->onUpdate) e->onUpdate();
                continue;
            }
            e->onTrigger();
        } catch (const std::exception& ex) {
            Log::Exception(ex, "condition event");
        }
        // Also reached after an exception, so an event that throws is not tried again.
        UnRegister(e);
    }
}

}  // namespace harrow
