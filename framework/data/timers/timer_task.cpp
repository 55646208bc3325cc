/*
 * Counts saved timers down about once a second and charges the time that passed while the game was
 * closed. A task stores its seconds left with marks of the server and boot clocks; the manager
 * hands the current readings to its listed tasks, which charge what has passed since their marks.
 * Online-only tasks ignore both clocks and lose one second per tick. Server time is fetched in the
 * background and then carried forward on the boot clock. The manager holds tasks weakly, so their
 * owner must keep them in a shared_ptr.
 */
#include "framework/data/timers/timer_task.h"

#include <algorithm>

#include "engine/core/log.h"

#include "framework/core/helpers/r_native.h"
#include "framework/core/time/server_time_request.h"

namespace harrow {

namespace {

// A shared_ptr, because the update list takes a shared handle and the server request a weak one.
std::shared_ptr<TimerTaskManager>& Instance() {
    static std::shared_ptr<TimerTaskManager> manager;
    return manager;
}

}  // namespace

TimerTask::TimerTask(int id, bool onlineOnly) : DataGroup(id), mOnlineOnly(onlineOnly) {
    mRemainSeconds = AddData(std::make_shared<LongData>(0));
    mLocalSeconds = AddData(std::make_shared<LongData>(1));
    mServerRemainSeconds = AddData(std::make_shared<LongData>(2));
    mServerSeconds = AddData(std::make_shared<LongData>(3));
    mTaskDurationSeconds = AddData(std::make_shared<LongData>(4));
}

void TimerTask::Load(const std::string& baseKey, const std::string& saverId) {
    DataGroup::Load(baseKey, saverId);
    // The loaded boot mark may come from before a restart of the device, which Update has to tell
    // from a mark of this run.
    mLocalMarkFromSave = true;
    if (IsRunning()) TimerTaskManager::instance().AddTimerTask(shared_from_this());
}

void TimerTask::Start(int64_t durationSeconds) {
    TimerTaskManager& manager = TimerTaskManager::instance();
    int64_t server = manager.GetCurrentServerSeconds();
    int64_t boot = manager.GetSecondsSinceBoot();
    mTaskDurationSeconds->Value(durationSeconds);
    mRemainSeconds->Value(durationSeconds);
    // Online-only tasks keep these three at 0, as Update charges them by ticks. For the others, a
    // server time still unknown is stored as 0, which Update takes as no mark.
    mServerRemainSeconds->Value(mOnlineOnly ? 0 : durationSeconds);
    mServerSeconds->Value(mOnlineOnly ? 0 : server);
    mLocalSeconds->Value(mOnlineOnly ? 0 : boot);
    mLocalMarkFromSave = false;
    manager.AddTimerTask(shared_from_this());
}

// Calls no listener and keeps the duration. The manager drops the task at its next tick, since no
// time remains.
void TimerTask::Stop() {
    mRemainSeconds->Value(0);
    mLocalSeconds->Value(0);
    mServerRemainSeconds->Value(0);
    mServerSeconds->Value(0);
}

void TimerTask::PassSeconds(int64_t seconds) {
    if (!IsRunning()) return;
    mRemainSeconds->Value(RemainSeconds() - seconds);
    // Both remainders move together, because Update copies the server remainder over the plain one
    // and would otherwise undo the change.
    mServerRemainSeconds->Value(ServerRemainSeconds() - seconds);
    if (RemainSeconds() <= 0) Finish();
}

void TimerTask::AddSeconds(int64_t seconds) {
    if (!IsRunning()) return;
    mRemainSeconds->Value(RemainSeconds() + seconds);
    mServerRemainSeconds->Value(ServerRemainSeconds() + seconds);
}

// Charges by the server clock when it has moved past its mark, else by the boot clock. After a
// server charge the boot mark equals the current reading, so the second part finds a difference of
// 0 and nothing is charged twice.
void TimerTask::Update(int64_t serverSeconds, int64_t bootSeconds, int64_t onlineDelta) {
    if (RemainSeconds() <= 0) return;
    if (mOnlineOnly) {
        mRemainSeconds->Value(RemainSeconds() - onlineDelta);
    } else {
        if (serverSeconds > 0) {
            int64_t stored = ServerSeconds();
            // With no mark, or a reading not past it, no server advance can be measured. A new
            // mark is set and the boot clock charges this tick.
            if (stored <= 0 || serverSeconds <= stored) {
                mServerSeconds->Value(serverSeconds);
                mServerRemainSeconds->Value(RemainSeconds());
            } else {
                int64_t advance = serverSeconds - stored;
                // Where the device's own clock stands in for a server, a clock set ahead while the game was
                // closed is no time passing: within one boot (its mark not above the boot clock) the boot clock
                // says how much really passed. Only across a reboot does the device's clock count alone.
                int64_t bootAdvance = bootSeconds - Seconds();
                if (TimerTaskManager::instance().ServerIsDeviceClock() && Seconds() > 0 && bootAdvance >= 0) {
                    // If the boot clock moved 60 s and the device's clock 3600 s, 60 s are
                    // charged.
                    advance = std::min(advance, bootAdvance);
                }
                mServerRemainSeconds->Value(ServerRemainSeconds() - advance);
                mServerSeconds->Value(serverSeconds);
                mLocalSeconds->Value(bootSeconds);
                mLocalMarkFromSave = false;
                mRemainSeconds->Value(ServerRemainSeconds());
            }
        }
        // A missing mark starts at the current reading, so the first tick charges nothing.
        if (Seconds() <= 0) mLocalSeconds->Value(bootSeconds);
        // With a mark of 5000 and a boot clock at 200, the difference is -4800. It becomes 200 for
        // a mark from the save and 0 for a mark of this run.
        int64_t delta = bootSeconds - Seconds();
        // Behind a mark from the save: the device restarted, and only the new uptime has passed. Behind a mark
        // of this run: the clock was set back, and nothing has passed.
        if (delta < 0) delta = mLocalMarkFromSave ? bootSeconds : 0;
        mLocalSeconds->Value(bootSeconds);
        mLocalMarkFromSave = false;
        if (delta > 0) mRemainSeconds->Value(RemainSeconds() - delta);
    }
    if (RemainSeconds() <= 0) Finish();
}

void TimerTask::Finish() {
    // Read before Stop zeroes it, so the listener learns the overshoot: 10 s left and 25 s passed
    // gives -15. Stopping first also lets the listener start the task again without the new run
    // being wiped.
    int64_t remain = RemainSeconds();
    Stop();
    if (mOnCompleted) mOnCompleted(*this, remain);
}

TimerTaskManager& TimerTaskManager::instance() {
    std::shared_ptr<TimerTaskManager>& manager = Instance();
    if (manager) return *manager;
    manager = std::make_shared<TimerTaskManager>(Key());
    // Set before the first request, since OnServerAnswer measures the server time from this day.
    manager->mDayZero = ServerTimeRequest::DayZero();
    manager->SyncTimeServer();
    WaitUtil::AddUpdate(manager);
    return *manager;
}

void TimerTaskManager::ResetInstance() {
    std::shared_ptr<TimerTaskManager>& manager = Instance();
    if (manager) WaitUtil::RemoveUpdate(manager);
    manager.reset();
}

void TimerTaskManager::AddTimerTask(const std::shared_ptr<TimerTask>& task) {
    for (const auto& listed : mTimerTasks) {
        // Start on a listed task comes here again; a second listing would cost an online-only task
        // two seconds per tick.
        if (listed.lock() == task) return;
    }
    mTimerTasks.push_back(task);
}

// Gives 0 while the time is unknown, and asks for it. Afterwards it adds the boot time since the
// answer: 1000000 ms received at boot 20000 is 1005500 ms at boot 25500, which truncates to 1005
// s.
int64_t TimerTaskManager::GetCurrentServerSeconds() {
    if (!mTimeServerFetched) {
        SyncTimeServer();
        return 0;
    }
    return (mServerMillisAtAnswer + GetMillisSinceBoot() - mBootMillisAtAnswer) / MILLISECONDS_PER_SECOND;
}

int64_t TimerTaskManager::GetMillisSinceBoot() {
    return RNative::getMillisSinceBoot();
}

DateTime TimerTaskManager::GetNow() const {
    return DateTime::Now().AddMilliseconds(static_cast<double>(mServerTimeOffset));
}

void TimerTaskManager::SyncTimers() {
    SyncTimeServer();
}

void TimerTaskManager::OnApplicationFocus(bool focus) {
    if (focus) {
        SyncTimers();
        return;
    }
    // Makes the server time unknown again, so the next focus or tick asks anew, and tasks run on
    // the boot clock until the answer.
    mTimeServerFetched = false;
}

// The request is polled once a frame by a condition event, so a slow or dead host never holds a frame.
void TimerTaskManager::SyncTimeServer() {
    // Callers may ask freely, even every tick: a known time, a request under way or the wait after
    // a failure ends the call here.
    if (mTimeServerFetched || mFetchingTimeServer || GetMillisSinceBoot() < mNextFetchBootMillis) return;
    mFetchingTimeServer = true;
    std::shared_ptr<ServerTimeRequest> request = ServerTimeRequest::Send();
    // Weak, so a waiting request does not keep a reset manager alive; the request itself is held
    // until it is done.
    std::weak_ptr<TimerTaskManager> self = weak_from_this();
    WaitUtil::Start([request] { return request->IsDone(); },
                    [request, self] {
                        if (std::shared_ptr<TimerTaskManager> manager = self.lock()) manager->OnServerAnswer(*request);
                    });
}

// A failed or refused answer leaves no server time: the timers run on the boot clock until a later fetch, a
// minute on, succeeds.
void TimerTaskManager::OnServerAnswer(const ServerTimeRequest& request) {
    mFetchingTimeServer = false;
    mTimeServerFetched = request.Succeeded();
    if (!mTimeServerFetched) {
        mServerTimeOffset = 0;
        mNextFetchBootMillis = GetMillisSinceBoot() + FETCH_RETRY_MILLISECONDS;
        // Logs the first failure of a row only; a success allows the next warning.
        if (!mFetchFailureLogged) {
            Log::Warning("No server time (" + request.Error() + "): the timers run on the boot clock and ask again " +
                         "every " + std::to_string(FETCH_RETRY_MILLISECONDS / MILLISECONDS_PER_SECOND) + " s");
        }
        mFetchFailureLogged = true;
        return;
    }
    mFetchFailureLogged = false;
    mServerFromDeviceClock = request.FromDeviceClock();
    mServerMillisAtAnswer = (request.Time() - mDayZero).Ticks() / TimeSpan::TicksPerMillisecond;
    // Forms a pair with the server time above, from which GetCurrentServerSeconds carries on.
    mBootMillisAtAnswer = GetMillisSinceBoot();
    // The device's own clock answers in UTC and needs no correction of the local day.
    mServerTimeOffset =
        request.FromDeviceClock() ? 0 : (request.Time() - DateTime::Now()).Ticks() / TimeSpan::TicksPerMillisecond;
}

void TimerTaskManager::Update(float deltaTime) {
    if (mTimerTasks.empty()) return;
    mSecondsElapsed += deltaTime;
    if (mSecondsElapsed < 1.0f) return;
    // Subtracts instead of zeroing, so 1.25 s leaves 0.25 s for the next tick. After a 3 s frame
    // the extra ticks follow on the next frames, one each.
    mSecondsElapsed -= 1.0f;
    int64_t server = GetCurrentServerSeconds();
    int64_t boot = GetSecondsSinceBoot();
    // Runs from the end, so an erase does not shift tasks still to be visited, and a task added by
    // a listener waits for the next tick. The index is tested again because listeners run inside
    // the loop.
    for (size_t i = mTimerTasks.size(); i-- > 0;) {
        if (i >= mTimerTasks.size()) continue;
        // The strong handle keeps the task alive through its update, even if its listener drops it
        // from the tree.
        std::shared_ptr<TimerTask> task = mTimerTasks[i].lock();
        if (!task || task->RemainSeconds() <= 0) {
            mTimerTasks.erase(mTimerTasks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        task->Update(server, boot, 1);
    }
}

}  // namespace harrow
