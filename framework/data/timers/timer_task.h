// Persistent countdowns of the saved player data (the next stamina point, the end of the day, a shop session).
// TimerTask keeps whole seconds in the saved tree and is ticked once a second by the one TimerTaskManager, which
// corrects it from the server clock (when known) and the device's time since boot. Both clocks advance with the
// device's boot clock, read afresh at each use, so a change of the wall clock or of the zone moves neither. The
// manager lists tasks it does not own; the owning group keeps them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/time/date_time.h"
#include "framework/core/events/wait_util.h"
#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"

namespace harrow {

class TimerTask : public DataGroup, public std::enable_shared_from_this<TimerTask> {
public:
    // The owner's callback gets the task and the remaining seconds at the finish (0 or below: -r is overdue).
    using OnCompleted = std::function<void(TimerTask&, int64_t)>;

    TimerTask(int id, bool onlineOnly = false);

    int64_t RemainSeconds() const { return mRemainSeconds->Value(); }
    int64_t Seconds() const { return mLocalSeconds->Value(); }
    int64_t TaskDurationSeconds() const { return mTaskDurationSeconds->Value(); }
    int64_t ServerRemainSeconds() const { return mServerRemainSeconds->Value(); }
    int64_t ServerSeconds() const { return mServerSeconds->Value(); }
    bool IsRunning() const { return RemainSeconds() > 0; }
    void SetOnComplete(OnCompleted callback) { mOnCompleted = std::move(callback); }

    void Start(int64_t durationSeconds);
    void Stop();
    void PassSeconds(int64_t seconds);
    void AddSeconds(int64_t seconds);
    // The once-a-second correction: server seconds (0 = unknown), since-boot seconds, online seconds.
    void Update(int64_t serverSeconds, int64_t bootSeconds, int64_t onlineDelta);

    void Load(const std::string& baseKey, const std::string& saverId) override;

private:
    void Finish();

    std::shared_ptr<LongData> mRemainSeconds;
    std::shared_ptr<LongData> mLocalSeconds;
    std::shared_ptr<LongData> mServerRemainSeconds;
    std::shared_ptr<LongData> mServerSeconds;
    std::shared_ptr<LongData> mTaskDurationSeconds;
    bool mOnlineOnly;
    OnCompleted mOnCompleted;
    // The since-boot mark came from the save, so a lower boot clock means the device restarted meanwhile; a
    // mark taken in this run that lies ahead only means the device's clock was set back.
    bool mLocalMarkFromSave = false;
};

class TimerTaskManager : public IUpdate, public std::enable_shared_from_this<TimerTaskManager> {
public:
    static constexpr int MONTHS_PER_YEAR = 12;
    static constexpr int DAYS_PER_WEEK = 7;
    static constexpr int DAYS_PER_MONTH = 30;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int MILLISECONDS_PER_SECOND = 1000;
    static constexpr int MICROSECONDS_PER_SECOND = 1000000;
    static constexpr int64_t NANOSECONDS_PER_SECOND = 1000000000LL;
    static constexpr int64_t MICROSECONDS_PER_MILLISECOND = 1000;
    static constexpr int64_t NANOSECONDS_PER_MICROSECOND = 1000;
    static constexpr int64_t NANOSECONDS_PER_MILLISECOND = 1000000;
    static constexpr float SECONDS_PER_NANOSECOND = 1e-9f;
    static constexpr float MICROSECONDS_PER_NANOSECOND = 0.001f;
    static constexpr float MILLISECONDS_PER_NANOSECOND = 1e-6f;
    static constexpr float SECONDS_PER_MICROSECOND = 1e-6f;
    static constexpr float MILLISECONDS_PER_MICROSECOND = 0.001f;
    static constexpr float SECONDS_PER_MILLISECOND = 0.001f;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int SECONDS_PER_DAY = 86400;
    static constexpr int SECONDS_PER_WEEK = 604800;
    static constexpr int SECONDS_PER_MONTH = 2592000;
    // 360 days.
    static constexpr int SECONDS_PER_YEAR = 31104000;

    static TimerTaskManager& instance();
    // Drops the manager (and its updater); the next use makes a fresh one, as a new process would.
    static void ResetInstance();

    // A task is listed once; listing it again changes nothing.
    void AddTimerTask(const std::shared_ptr<TimerTask>& task);
    // Seconds since day zero: the last good answer plus the boot time since; 0 (and a fetch) while none.
    int64_t GetCurrentServerSeconds();
    int64_t GetSecondsSinceBoot() { return GetMillisSinceBoot() / MILLISECONDS_PER_SECOND; }
    // The device's boot clock, as it reads now.
    int64_t GetMillisSinceBoot();
    // The device's local time, corrected by the server's answer: the calendar day of the day-named offers.
    DateTime GetNow() const;
    void SyncTimers();
    void OnApplicationFocus(bool focus);
    bool TimeServerFetched() const { return mTimeServerFetched; }
    // The server time is the device's own clock (no web host is set).
    bool ServerIsDeviceClock() const { return mServerFromDeviceClock; }
    bool FetchingTimeServer() const { return mFetchingTimeServer; }
    int TaskCount() const { return static_cast<int>(mTimerTasks.size()); }

    void Update(float deltaTime) override;

    // Only instance() makes one.
    struct Key {
        explicit Key() = default;
    };
    explicit TimerTaskManager(Key) {}

    // How long a failed fetch waits before the next one, on the boot clock.
    static constexpr int64_t FETCH_RETRY_MILLISECONDS = 60 * 1000;

private:
    void SyncTimeServer();
    void OnServerAnswer(const class ServerTimeRequest& request);

    DateTime mDayZero;
    // Server time minus the device's local time at the last good answer, in milliseconds; 0 before it.
    int64_t mServerTimeOffset = 0;
    // The last good answer in milliseconds since day zero, and the boot clock when it came.
    int64_t mServerMillisAtAnswer = 0;
    int64_t mBootMillisAtAnswer = 0;
    // No fetch starts before the boot clock reaches this.
    int64_t mNextFetchBootMillis = 0;
    // A run of failed fetches is logged at its first.
    bool mFetchFailureLogged = false;
    bool mTimeServerFetched = false;
    bool mServerFromDeviceClock = false;
    bool mFetchingTimeServer = false;
    float mSecondsElapsed = 0.0f;
    std::vector<std::weak_ptr<TimerTask>> mTimerTasks;
};

}  // namespace harrow
