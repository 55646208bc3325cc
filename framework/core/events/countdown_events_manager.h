// The list of countdown events and its once-a-frame advance. The scheduler's host owns one; a sample scene may
// own its own and advance it from its own late update, with the same rules.
#pragma once

#include <mutex>
#include <vector>

#include "framework/core/events/wait_util.h"

namespace harrow {

class CountdownEventsManager {
public:
    CountdownEventsManager() = default;

    // A non-zero id replaces the first event with that id, in its place; otherwise the event is appended.
    void Register(const WaitUtil::CountdownPtr& e);
    // The first event with this id; 0 therefore removes the first anonymous event.
    void UnRegister(int id);
    void UnRegister(const WaitUtil::CountdownPtr& e);
    bool IsEmpty() const { return mCountdownEvents.empty(); }
    const std::vector<WaitUtil::CountdownPtr>& Events() const { return mCountdownEvents; }

    void LateUpdate();
    // On resume, notes the unscaled time so that the next advance adds the time spent away.
    void OnApplicationPause(bool pause);

private:
    // True when the event is over (ran, broke, or threw).
    static bool Advance(WaitUtil::CountdownEvent& e, float compensation, bool& failed);

    std::vector<WaitUtil::CountdownPtr> mCountdownEvents;
    // The engine's unscaled time at the last resume, in seconds; 0 when unset.
    float mTimeBeforePause = 0.0f;
    // Re-entrant: actions run by the walk may register and remove events.
    std::recursive_mutex mutex_;
};

}  // namespace harrow
