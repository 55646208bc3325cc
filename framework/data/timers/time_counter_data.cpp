/*
 * Works out a countdown from a stored start and duration, so it goes on while the game is closed.
 * Start stores both and registers a wake-up, and PostLoad registers one again if a loaded
 * countdown has time left. The remaining time is computed on request and not stored; the wake-up
 * only decides when the listener is told.
 */
#include "framework/data/timers/time_counter_data.h"

#include "framework/core/time/time_helper.h"

namespace harrow {

TimeCounterData::TimeCounterData(int id) : DataGroup(id) {
    mLocalStart = AddData(std::make_shared<DateTimeData>(0));
    mServerStart = AddData(std::make_shared<DateTimeData>(1));
    mDuration = AddData(std::make_shared<LongData>(2));
    TimeHelper::CheckServerTime();
}

void TimeCounterData::Start(int seconds) {
    // The values are set before RegisterCountdown, which takes its length from them.
    mDuration->Value(seconds);
    mLocalStart->Value(DateTime::Now());
    // Without a server time a start of an earlier run would be stale; GetRemainSeconds fills it from the new
    // local start once the server answers.
    mServerStart->Value(TimeHelper::GetServerTime());
    RegisterCountdown();
}

double TimeCounterData::GetRemainSeconds() {
    const double duration = static_cast<double>(mDuration->Value());
    if (std::optional<DateTime> serverNow = TimeHelper::GetServerTime()) {
        if (!mServerStart->Value()) {
            const std::optional<DateTime>& local = mLocalStart->Value();
            double elapsed = local ? (DateTime::Now() - *local).TotalSeconds() : 0.0;
            // Dates the server start back by the time the device has counted: started 40 s ago
            // with a duration of 60 s, it leaves 20 s. This getter therefore writes saved data.
            mServerStart->Value(serverNow->AddSeconds(-elapsed));
        }
        return (mServerStart->Value()->AddSeconds(duration) - *serverNow).TotalSeconds();
    }
    const std::optional<DateTime>& local = mLocalStart->Value();
    if (!local) return 0.0;
    return (local->AddSeconds(duration) - DateTime::Now()).TotalSeconds();
}

bool TimeCounterData::IsRunning() {
    return !mLocalStart->IsNullOrEmpty() && GetRemainSeconds() > 0.0;
}

void TimeCounterData::Stop() {
    RemoveCountdown();
}

void TimeCounterData::Finish() {
    // Removed first, so the wake-up cannot call the listener a second time. Finished early with 15
    // s left, the listener gets 15.
    RemoveCountdown();
    if (mOnFinished) mOnFinished(GetRemainSeconds());
}

void TimeCounterData::PostLoad() {
    DataGroup::PostLoad();
    if (IsRunning()) RegisterCountdown();
}

void TimeCounterData::OnApplicationPaused(bool paused) {
    DataGroup::OnApplicationPaused(paused);
    TimeHelper::CheckServerTime();
}

void TimeCounterData::RegisterCountdown() {
    // Drops an earlier wake-up, so a restart leaves one pending and not two.
    RemoveCountdown();
    std::weak_ptr<TimeCounterData> self = weak_from_this();
    mCounter = WaitUtil::Start(static_cast<float>(GetRemainSeconds()), true, [self](float) {
        std::shared_ptr<TimeCounterData> counter = self.lock();
        if (!counter) return;
        // Cleared before the listener runs, so a listener that calls Start keeps the handle of its
        // new countdown.
        counter->mCounter.reset();
        if (counter->mOnFinished) counter->mOnFinished(counter->GetRemainSeconds());
    });
}

void TimeCounterData::RemoveCountdown() {
    if (mCounter) WaitUtil::RemoveCountdownEvent(mCounter);
    mCounter.reset();
}

}  // namespace harrow
