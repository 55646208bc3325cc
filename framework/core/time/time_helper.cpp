/*
 * Computes calendar boundaries and step counts from the values passed in, and keeps a process-wide
 * server clock. CheckServerTime sends a request and polls it through WaitUtil; OnServerAnswer then
 * stores the answer together with the engine time at which it was read. GetServerTime adds the
 * engine time elapsed since that moment, so it needs no further request.
 */
#include "framework/core/time/time_helper.h"

#include <cmath>

#include "engine/core/time/clock.h"
#include "engine/core/time/time.h"
#include "framework/core/events/wait_util.h"
#include "framework/core/helpers/misc_extension.h"
#include "framework/core/time/server_time_request.h"

namespace harrow {
namespace {

// The 12-hour forms without AM/PM are left out: they would read 12:30 as 00:30, and every text they fit is
// read by a 24-hour form below.
constexpr const char* kServerPatterns[] = {
    "MM/dd/yyyy HH:mm:ss",
    "MM/dd/yyyy hh:mm:ss tt",
    "MM/dd/yyyy hh:mm:ss tt zzz",
    "MM/dd/yyyy HH:mm",
};

constexpr int kServerZoneHours = 7;

double SecondsBetween(const DateTime& from, const DateTime& to) {
    return (to - from).TotalSeconds();
}

int WeekdayOf(const DateTime& d) {
    return static_cast<int>(d.DayOfWeek());
}

}  // namespace

std::string TimeHelper::mTimeBuilder;
bool TimeHelper::mCheckingTime = false;
std::optional<DateTime> TimeHelper::mStartServerTime;
float TimeHelper::mAppTimeWhenGetServerTime = 0.0f;
const DateTime TimeExtension::Epoch(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);

double TimeHelper::GetSecondsTillMindNight(const DateTime& pFrom) {
    // Midnight comes from the device's today, not from pFrom's date: 22:00 today gives 7200, while
    // 22:00 yesterday gives 93600.
    return SecondsBetween(pFrom, DateTime::Today().AddDays(1));
}

DateTime TimeHelper::ConvertToLocalTime(const DateTime& time) {
    DateTime utc = time.AddHours(-kServerZoneHours);
    // Ticks are 100 ns, so dividing by 10 gives microseconds since 1970. The offset is looked up
    // for that instant, not for the present one.
    int64_t micros = (utc.Ticks() - DateTime::UnixEpochTicks) / 10;
    return utc.AddSeconds(Clocks::Get().LocalOffsetSeconds(micros));
}

DateTime TimeHelper::GetStartTimeOfWeekDay(const DateTime& pDate, int pDay) {
    int weekday = WeekdayOf(pDate);
    // Sunday is numbered 0 but closes the week, so it goes back six days; a Wednesday (3) goes
    // back two. Date() drops the time of day.
    DateTime monday = (weekday == 0 ? pDate.AddDays(-6) : pDate.AddDays(-(weekday - 1))).Date();
    return pDay <= 0 ? monday.AddDays(6) : monday.AddDays(pDay - 1);
}

DateTime TimeHelper::GetEndTimeOfWeekDay(const DateTime& pDate, int pDay) {
    // The end is exclusive: it is the midnight that starts the following day.
    return GetStartTimeOfWeekDay(pDate, pDay).AddDays(1);
}

DateTime TimeHelper::GetStartTimeOfMonth(const DateTime& pDate) {
    return DateTime(pDate.Year(), pDate.Month(), 1);
}

DateTime TimeHelper::GetEndTimeOfMonth(const DateTime& pDate) {
    return GetStartTimeOfMonth(pDate).AddMonths(1);
}

double TimeHelper::GetSecondsTillDayOfWeek(int pDayOfWeek, const DateTime& pNow) {
    int days = pDayOfWeek - WeekdayOf(pNow);
    // Today's own weekday means a full week ahead. From a Wednesday (3), day 3 gives 7 days and
    // day 1 gives -2 + 7 = 5, the next Monday.
    if (days <= 0) days += 7;
    if (pDayOfWeek < 0 || pDayOfWeek > 6) days = 7;
    return SecondsBetween(pNow, pNow.Date().AddDays(days));
}

double TimeHelper::GetSecondsTillEndDayOfWeek(int pDayOfWeek, const DateTime& pNow) {
    // The extra day aims at the midnight that closes the wanted day: on a Wednesday, day 3 gives
    // 1, which is tonight's midnight.
    int days = pDayOfWeek + 1 - WeekdayOf(pNow);
    if (days <= 0) days += 7;
    if (pDayOfWeek < 0 || pDayOfWeek > 6) days = 7;
    return SecondsBetween(pNow, pNow.Date().AddDays(days));
}

int TimeHelper::CalcTimeStepsPassed(int64_t pPassedSeconds, int64_t pIntervalInSeconds, int64_t& pModSeconds) {
    // Set first so that the early return reports a whole interval still to go. With 3700 seconds
    // passed and an interval of 3600, the result is 1 step and a remainder of 100.
    pModSeconds = pIntervalInSeconds;
    if (pPassedSeconds <= 0 || pIntervalInSeconds <= 0) return 0;
    int64_t steps = pPassedSeconds / pIntervalInSeconds;
    pModSeconds = pPassedSeconds - steps * pIntervalInSeconds;
    // Through a float, as the stored counts always were: exact up to 2^24 steps.
    return static_cast<int>(std::floor(static_cast<float>(steps)));
}

bool TimeHelper::TryParse(std::string_view pServerTime, DateTime& pTime) {
    // A failed parse leaves MinValue in pTime, not the caller's earlier value.
    pTime = DateTime::MinValue();
    for (const char* pattern : kServerPatterns) {
        DateTime parsed;
        if (DateTime::TryParseExact(pServerTime, pattern, parsed)) {
            pTime = parsed;
            return true;
        }
    }
    return false;
}

std::optional<DateTime> TimeHelper::GetServerTime() {
    // An engine time of 0 counts as having no answer yet, the same as an empty start time.
    if (mAppTimeWhenGetServerTime == 0.0f || !mStartServerTime) return std::nullopt;
    float since = Time::UnscaledTime() - mAppTimeWhenGetServerTime;
    return mStartServerTime->AddMilliseconds(std::round(static_cast<double>(since) * 1000.0));
}

void TimeHelper::CheckServerTime(std::function<void(bool)> pOnFinished) {
    if (mCheckingTime) return;
    std::shared_ptr<ServerTimeRequest> request = ServerTimeRequest::Send();
    mCheckingTime = true;
    // Both lambdas hold the request's shared_ptr, which keeps it alive until the answer has been
    // handled.
    WaitUtil::Start([request] { return request->IsDone(); },
                    [request, done = std::move(pOnFinished)] { OnServerAnswer(*request, done); });
}

void TimeHelper::OnServerAnswer(const ServerTimeRequest& request, const std::function<void(bool)>& done) {
    // Cleared before the callback is raised, so the callback itself can start another fetch.
    mCheckingTime = false;
    // A 200 whose body is not a date is a failed fetch too: the clock keeps its last good answer.
    bool ok = request.Succeeded();
    if (ok) {
        // These two values form a pair and must be updated together, or the elapsed time would be
        // added to the wrong start.
        mStartServerTime = request.Time();
        mAppTimeWhenGetServerTime = Time::UnscaledTime();
    }
    MiscExtension::Raise(done, ok);
}

void TimeHelper::Reset() {
    mCheckingTime = false;
    mStartServerTime.reset();
    mAppTimeWhenGetServerTime = 0.0f;
}

int64_t TimeExtension::ConvertToTimestamp(const DateTime& value) {
    return (value.Ticks() - Epoch.Ticks()) / TimeSpan::TicksPerSecond;
}

}  // namespace harrow
