// Wall-clock dates and spans: DateTime counts 100 ns ticks from 0001-01-01 00:00 in the proleptic Gregorian
// calendar, TimeSpan is a signed tick count. Values, owned by whoever holds them. Now, UtcNow and Today read
// the engine's clocks (engine/core/time/clock.h), so tests and playtest set the date. Texts use one fixed en-US
// form, never the machine's locale. A value that would leave 0001..9999 throws std::out_of_range, never wraps.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace harrow {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static constexpr TimeSpan Zero() { return TimeSpan(); }
    // Rounded to the nearest tick; NaN or a span beyond the tick range throws std::out_of_range.
    static TimeSpan FromDays(double v);
    static TimeSpan FromHours(double v);
    static TimeSpan FromMinutes(double v);
    static TimeSpan FromSeconds(double v);
    static TimeSpan FromMilliseconds(double v);

    constexpr int64_t Ticks() const { return ticks_; }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    // Whole parts; all carry the span's sign.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3155378975999999999LL;
    static constexpr int64_t UnixEpochTicks = 621355968000000000LL;

    // 0001-01-01 00:00, unspecified.
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    Weekday DayOfWeek() const;
    // 1 for the first of January.
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The kind is kept; the amounts are rounded to the nearest tick.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double v) const;
    DateTime AddSeconds(double v) const;
    DateTime AddMinutes(double v) const;
    DateTime AddHours(double v) const;
    DateTime AddDays(double v) const;
    // The day clamps to the length of the month reached: January 31 plus one month is February 28 or 29.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks()); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    // Comparison looks at the ticks only, whatever the kinds.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Unspecified values count as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    static DateTime FromUnixSeconds(int64_t seconds);
    // Whole seconds, rounded down; a local value goes through the zone first.
    int64_t ToUnixSeconds() const;

    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    // "1/31/2024 5:04:03 PM".
    std::string ToString() const;
    // Custom specifiers yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt zzz (also MMM, MMMM, ddd, dddd);
    // 'quoted' text and \x are literal; '/' and ':' are the en-US separators.
    std::string ToString(std::string_view pattern) const;
    // The whole text must match the pattern. A 12-hour field without a tt designator reads as AM; a pattern
    // without any date part takes today's date. The output is untouched on failure.
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& out);
    // The general form, with or without seconds or a time, and "yyyy-MM-dd HH:mm:ss".
    static bool TryParse(std::string_view text, DateTime& out);

    // Used by the text side: a checked build from parts, false when a part is out of range.
    static bool TryMake(int year, int month, int day, int64_t timeTicks, DateTimeKind kind, DateTime& out);

private:
    void Parts(int& year, int& month, int& day) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace harrow
