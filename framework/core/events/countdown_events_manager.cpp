/*
 * Keeps a list of countdown events and advances it once per LateUpdate. The walk goes from the
 * back of the list, lets Advance add the frame's time and decide whether an event is over, then
 * restarts or removes it. OnApplicationPause only leaves a timestamp, which the next LateUpdate
 * turns into a one-off addition for unscaled events.
 */
#include "framework/core/events/countdown_events_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time/time.h"

namespace harrow {

void CountdownEventsManager::Register(const WaitUtil::CountdownPtr& e) {
    if (!e) return;
    if (e->id != 0) {
        for (auto& registered : mCountdownEvents) {
            if (registered->id == e->id) {
                registered = e;
                return;
            }
        }
    }
    mCountdownEvents.push_back(e);
}

void CountdownEventsManager::UnRegister(int id) {
    auto found = std::find_if(mCountdownEvents.begin(), mCountdownEvents.end(),
                              [id](const WaitUtil::CountdownPtr& e) { return e->id == id; });
    if (found != mCountdownEvents.end()) mCountdownEvents.erase(found);
}

void CountdownEventsManager::UnRegister(const WaitUtil::CountdownPtr& e) {
    auto found = std::find(mCountdownEvents.begin(), mCountdownEvents.end(), e);
    if (found != mCountdownEvents.end()) mCountdownEvents.erase(found);
}

void CountdownEventsManager::OnApplicationPause(bool pause) {
    if (!pause) mTimeBeforePause = Time::UnscaledTime();
}

bool CountdownEventsManager::Advance(WaitUtil::CountdownEvent& e, float compensation, bool& failed) {
    // Only unscaled events take the compensation; scaled ones advance by DeltaTime alone.
    e.AddElapsedTime(e.unscaledTime ? compensation + Time::UnscaledDeltaTime() : Time::DeltaTime());
    try {
        // Tested before the timeout, so a break skips the action even in the frame where the time
        // runs out. It still counts as over, so an autoRestart event begins again.
        if (e.breakCondition && e.breakCondition()) return true;
        if (!e.IsTimeOut()) return false;
        // The action receives the overshoot: a wait of 2 s reached at 2.25 s passes 0.25.
        if (e.doSomething) e.doSomething(e.mElapsed - e.waitTime);
    } catch (const std::exception& ex) {
        // Dropped, so that it does not throw again every frame.
        Log::Exception(ex, "countdown event");
        failed = true;
    }
    return true;
}

void CountdownEventsManager::LateUpdate() {
    float compensation = 0.0f;
    if (mTimeBeforePause > 0.0f) {
        compensation = Time::UnscaledTime() - mTimeBeforePause;
        // Cleared so that one resume is compensated in one advance only.
        mTimeBeforePause = 0.0f;
    }
    std::lock_guard lock(mutex_);
    // Downwards by index, reading the list again each time: actions may add, replace and remove events.
    for (size_t i = mCountdownEvents.size(); i > 0;) {
        // An action may have shrunk the list: with i at 5 and 3 events left, the walk goes on at
        // index 2.
        i = std::min(i, mCountdownEvents.size());
        if (i == 0) break;
        // A copy of the pointer, so the event outlives its own removal or replacement during its
        // action.
        WaitUtil::CountdownPtr e = mCountdownEvents[--i];
        bool failed = false;
        if (!Advance(*e, compensation, failed)) continue;
        if (e->autoRestart && !failed) {
            e->Restart();
        } else {
            // Removal is by pointer, not id: if the action registered a replacement under the same
            // id, that one stays.
            UnRegister(e);
        }
    }
}

}  // namespace harrow
