// A simple saved countdown of the framework samples: it stores when it started (by the device's clock and, when
// known, by the server clock of TimeHelper) and for how long, works out the time left on demand, and fires its
// listener through one countdown event of the frame scheduler. The owning group keeps it; the scheduler holds
// only a weak handle, so a counter dropped with its tree never fires.
#pragma once

#include <functional>
#include <memory>

#include "framework/core/events/wait_util.h"
#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"

namespace harrow {

class TimeCounterData : public DataGroup, public std::enable_shared_from_this<TimeCounterData> {
public:
    // Gets the seconds left when the countdown ran out (0 or a little below).
    using OnFinished = std::function<void(double)>;

    explicit TimeCounterData(int id);

    void Start(int seconds);
    // Seconds left, by the server clock when one is known, else by the device's; below 0 once over, and 0 for
    // a counter never started.
    double GetRemainSeconds();
    bool IsRunning();
    void SetListener(OnFinished callback) { mOnFinished = std::move(callback); }
    // Only unregisters the countdown: the stored start still reads as running and loads as running.
    void Stop();
    void Finish();

    void PostLoad() override;
    void OnApplicationPaused(bool paused) override;

private:
    void RegisterCountdown();
    void RemoveCountdown();

    std::shared_ptr<DateTimeData> mLocalStart;
    std::shared_ptr<DateTimeData> mServerStart;
    std::shared_ptr<LongData> mDuration;
    OnFinished mOnFinished;
    WaitUtil::CountdownPtr mCounter;
};

}  // namespace harrow
