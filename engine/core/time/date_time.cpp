/*
 * Converts between tick counts and calendar dates by whole-day arithmetic, and between UTC and
 * local time through the installed clock's zone offset. TryMake turns parts into ticks and Parts
 * undoes it, so a change to the calendar rules must reach both. The fractional Add methods round
 * to ticks first and then meet in AddTicks, which checks the range before it adds. Zone
 * conversions clamp at the ends of the range, whereas arithmetic that leaves it throws.
 */
#include "engine/core/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/time/clock.h"

namespace harrow {
namespace {

constexpr int kDaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
constexpr int64_t kMicrosToTicks = 10;

[[noreturn]] void OutOfRange(const char* what) {
    throw std::out_of_range(std::string("DateTime: ") + what);
}

// Days from 0001-01-01 to January 1 of the year, counting leap days in the years already complete.
// For 2024, y is 2023: 738395 + 505 - 20 + 5 = 738885.
int64_t DaysBeforeYear(int year) {
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// The range test is written as a negated "less than" so that NaN, which fails every ordering, is
// refused too. The cast below is defined only for values that fit, so the test has to come first.
int64_t RoundedTicks(double value, int64_t scale) {
    double ticks = std::round(value * static_cast<double>(scale));
    // 2^63 as a double: anything at or beyond it cannot be a tick count.
    if (!(std::fabs(ticks) < 9223372036854775808.0)) throw std::out_of_range("TimeSpan: amount out of range");
    return static_cast<int64_t>(ticks);
}

int LocalOffset(int64_t utcTicks) {
    int64_t micros = (utcTicks - DateTime::UnixEpochTicks) / kMicrosToTicks;
    return Clocks::Get().LocalOffsetSeconds(micros);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double v) {
    return TimeSpan(RoundedTicks(v, TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double v) {
    return TimeSpan(RoundedTicks(v, TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double v) {
    return TimeSpan(RoundedTicks(v, TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double v) {
    return TimeSpan(RoundedTicks(v, TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double v) {
    return TimeSpan(RoundedTicks(v, TicksPerMillisecond));
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) OutOfRange("ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind) {
    // TryMake writes straight into this object, and a failure throws, so no half-built value gets
    // out. Hour 24 and second 60 are refused.
    bool timeOk = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
                  millisecond >= 0 && millisecond < 1000;
    int64_t time = hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                   second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    if (!timeOk || !TryMake(year, month, day, time, kind, *this)) OutOfRange("date or time part out of range");
}

bool DateTime::TryMake(int year, int month, int day, int64_t timeTicks, DateTimeKind kind, DateTime& out) {
    // The month must be checked before it indexes kDaysBeforeMonth. All the checks come before the
    // first write, which leaves out untouched on failure.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    if (timeTicks < 0 || timeTicks >= TimeSpan::TicksPerDay) return false;
    // The leap day counts only from March on. For 2024-03-01: 738885 + 59 + 1 + 1 - 1 = 738945
    // days.
    int64_t days = DaysBeforeYear(year) + kDaysBeforeMonth[month - 1] + (month > 2 && IsLeapYear(year)) + day - 1;
    out.ticks_ = days * TimeSpan::TicksPerDay + timeTicks;
    out.kind_ = kind;
    return true;
}

DateTime DateTime::UtcNow() {
    int64_t micros = Clocks::Get().WallMicrosUtc();
    return DateTime(UnixEpochTicks + micros * kMicrosToTicks, DateTimeKind::Utc);
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    // A bad month gives 0 days instead of throwing. The table's thirteenth entry, 365, gives
    // December its length without a special case.
    if (month < 1 || month > 12) return 0;
    return kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1] + (month == 2 && IsLeapYear(year));
}

void DateTime::Parts(int& year, int& month, int& day) const {
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    // The last day of a 400-year cycle would land in a fifth century: 146096 / 36524 is 4. Capping
    // at 3 keeps it in the fourth, so that day comes out as December 31 of year 400, not as a day
    // in year 401.
    int y100 = std::min(n / kDaysPer100Years, 3);
    n -= y100 * kDaysPer100Years;
    int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    // The same cap for a leap year's last day: 1460 / 365 is 4, but the day belongs to the fourth
    // year, as its day 365.
    int y1 = std::min(n / 365, 3);
    n -= y1 * 365;
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    bool leap = IsLeapYear(year);
    // kDaysBeforeMonth[month] is the zero-based day on which the next month starts, one later from
    // March on in a leap year. Day 59 of a leap year stops at February, since 59 < 60, and gives
    // the 29th.
    month = 1;
    while (month < 12 && n >= kDaysBeforeMonth[month] + (month >= 2 && leap)) month++;
    day = n - kDaysBeforeMonth[month - 1] - (month > 2 && leap) + 1;
}

int DateTime::Year() const {
    int y, m, d;
    Parts(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Parts(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Parts(y, m, d);
    return d;
}

Weekday DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Weekday>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DaysBeforeYear(Year())) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left on each side, because adding first could overflow int64_t.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) OutOfRange("result out of range");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    constexpr int kMonthsInRange = 9999 * 12;
    // Bounds the argument before the sum below, which could otherwise overflow an int.
    if (months > kMonthsInRange || months < -kMonthsInRange) OutOfRange("months out of range");
    int y, m, d;
    Parts(y, m, d);
    // Months counted from January of year 1. For 2024-01-31 plus one month: 2023 * 12 + 0 + 1 =
    // 24277, which splits into year 2024 and month 2, and the day clamps to 29.
    int index = (y - 1) * 12 + (m - 1) + months;
    if (index < 0 || index >= kMonthsInRange) OutOfRange("result out of range");
    int year = index / 12 + 1;
    int month = index % 12 + 1;
    DateTime out;
    // The result can go unchecked: the index test keeps the year in 1..9999, and the day is
    // clamped to the month.
    TryMake(year, month, std::min(d, DaysInMonth(year, month)), TimeOfDay().Ticks(), kind_, out);
    return out;
}

DateTime DateTime::AddYears(int years) const {
    if (years > 9999 || years < -9999) OutOfRange("years out of range");
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC instant; one correction step finds it across a zone change.
    int64_t guess = ticks_ - LocalOffset(ticks_) * TimeSpan::TicksPerSecond;
    int64_t utc = ticks_ - LocalOffset(guess) * TimeSpan::TicksPerSecond;
    // Clamping lets values near MinValue and MaxValue convert without throwing, but they may not
    // convert back to the same ticks.
    return DateTime(std::clamp(utc, int64_t{0}, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    int64_t local = ticks_ + LocalOffset(ticks_) * TimeSpan::TicksPerSecond;
    return DateTime(std::clamp(local, int64_t{0}, MaxTicks), DateTimeKind::Local);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t kLowest = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t kHighest = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checked before the multiplication, which could overflow for a large input.
    if (seconds < kLowest || seconds > kHighest) OutOfRange("unix seconds out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
    // An unspecified value is taken as UTC here, although ToUniversalTime takes it as local.
    int64_t ticks = (kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_) - UnixEpochTicks;
    int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Integer division rounds toward zero, so times before 1970 need a step down: half a second
    // before the epoch gives 0 with a negative remainder, hence -1.
    return (ticks % TimeSpan::TicksPerSecond < 0) ? seconds - 1 : seconds;
}

}  // namespace harrow
