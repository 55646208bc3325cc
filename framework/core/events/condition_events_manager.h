// The list of condition events, polled once a frame by the scheduler's host.
#pragma once

#include <mutex>
#include <vector>

#include "framework/core/events/wait_util.h"

namespace harrow {

class ConditionEventsManager {
public:
    ConditionEventsManager() = default;

    void Register(const WaitUtil::ConditionPtr& e);
    void UnRegister(int id);
    void UnRegister(const WaitUtil::ConditionPtr& e);
    bool IsEmpty() const { return mConditionEvents.empty(); }

    void LateUpdate();

private:
    std::vector<WaitUtil::ConditionPtr> mConditionEvents;
    std::recursive_mutex mutex_;
};

}  // namespace harrow
