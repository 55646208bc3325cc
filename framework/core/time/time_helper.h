// Time helpers: countdown texts, calendar boundaries, step counts, the web host's date text, and the
// process-wide server clock, fetched once through ServerTimeRequest and then advanced with the engine's unscaled
// time. Static and main thread only; the formatters share one text buffer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time/date_time.h"

namespace harrow {

class TimeHelper {
public:
    // Countdown texts of a number of seconds, rounded to the millisecond; whole days are dropped except by
    // FormatDayHHMMss. A value of 0 or less gives a fixed text (see each).
    static std::string FormatHHMMss(double seconds, bool showFull = false);
    static std::string FormatMMss(double seconds, bool showFull = false);
    static std::string FormatHHMMssMs(double seconds, bool showFull = false);
    static std::string FormatDayHHMMss(double seconds, bool showFull = false);
    static std::string FormatHMs(double seconds, bool showFull = false);
    static std::string FormatHMsFull(double seconds, bool showFull = false);

    // Seconds from pFrom to the start of tomorrow by the device's calendar.
    static double GetSecondsTillMindNight(const DateTime& pFrom);
    // A UTC+7 wall-clock time in the device's zone.
    static DateTime ConvertToLocalTime(const DateTime& time);
    // Weeks run Monday to Sunday; days are numbered Sunday 0 to Saturday 6.
    static DateTime GetStartTimeOfWeekDay(const DateTime& pDate, int pDay);
    static DateTime GetEndTimeOfWeekDay(const DateTime& pDate, int pDay);
    static DateTime GetStartTimeOfMonth(const DateTime& pDate);
    static DateTime GetEndTimeOfMonth(const DateTime& pDate);
    static double GetSecondsTillDayOfWeek(int pDayOfWeek, const DateTime& pNow);
    static double GetSecondsTillEndDayOfWeek(int pDayOfWeek, const DateTime& pNow);

    // Whole steps of pIntervalInSeconds in pPassedSeconds; pModSeconds gets the remainder, or the whole interval
    // when nothing has passed.
    static int CalcTimeStepsPassed(int64_t pPassedSeconds, int64_t pIntervalInSeconds, int64_t& pModSeconds);

    // The web host's date text, en-US, whole text only. A time without AM/PM is read on the 24-hour clock.
    static bool TryParse(std::string_view pServerTime, DateTime& pTime);

    // The server time now, or none before the first good answer.
    static std::optional<DateTime> GetServerTime();
    // Starts a fetch unless one is in flight (then this call's callback is dropped). The callback, which may be
    // empty, gets true only for a good answer; a failed fetch leaves the clock as it was.
    static void CheckServerTime(std::function<void(bool)> pOnFinished = {});

    // Forgets the server clock; for tests.
    static void Reset();

private:
    static void OnServerAnswer(const class ServerTimeRequest& request, const std::function<void(bool)>& done);

    static std::string mTimeBuilder;
    static bool mCheckingTime;
    static std::optional<DateTime> mStartServerTime;
    // The engine's unscaled time of the last good answer; 0 before it.
    static float mAppTimeWhenGetServerTime;
};

class TimeExtension {
public:
    static const DateTime Epoch;
    // Whole seconds since 1970-01-01 of the wall-clock value, whatever its mark.
    static int64_t ConvertToTimestamp(const DateTime& value);
};

}  // namespace harrow
