/*
 * Checks DateTime and TimeSpan against hand-written dates: calendar parts, month arithmetic,
 * signed spans, range errors, formatting and parsing. Several tests walk a table of cases,
 * building a value from each row and comparing it with the expected one. Tests that depend on the
 * current time or the zone first call UseClock, which replaces the shared clock behind Clocks. The
 * fixture resets that clock after each test, so an offset chosen by one test does not reach the
 * next.
 */
#include "engine/core/time/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/time/clock.h"

namespace harrow {
namespace {

// 2027-01-04 09:00:00 UTC in microseconds since 1970.
constexpr int64_t kMondayMorningMicros = 1799053200LL * 1000000;

class DateTimeTest : public ::testing::Test {
protected:
    // Must run before the first call that reads the time or the zone. The instant is the same for
    // each caller; just the offset from UTC differs, so expected local times can be worked out by
    // hand.
    void UseClock(int offsetSeconds) {
        Clocks::Set(std::make_shared<ManualClock>(kMondayMorningMicros, 3600000, offsetSeconds));
    }
    // Clocks is shared state, so leaving the manual clock in place would carry its zone into later
    // tests.
    void TearDown() override { Clocks::Reset(); }
};

TEST_F(DateTimeTest, KnownDatesHaveTheirWeekdayAndParts) {
    struct Case {
        int y, m, d;
        Weekday weekday;
        int dayOfYear;
    };
    // Leap rules decide the day numbers. 2000 is a leap year, so February 29 is day 31 + 29 = 60.
    // 2100 is not, so March 1 is day 31 + 28 + 1 = 60 as well. The first and last rows sit at the
    // two ends of the supported years.
    const Case cases[] = {
        {1, 1, 1, Weekday::Monday, 1},         {1970, 1, 1, Weekday::Thursday, 1},
        {2000, 2, 29, Weekday::Tuesday, 60},   {2024, 1, 31, Weekday::Wednesday, 31},
        {2024, 12, 31, Weekday::Tuesday, 366}, {2027, 1, 4, Weekday::Monday, 4},
        {2100, 3, 1, Weekday::Monday, 60},     {9999, 12, 31, Weekday::Friday, 365},
    };
    for (const Case& c : cases) {
        DateTime t(c.y, c.m, c.d, 13, 14, 15, 16);
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 14);
        EXPECT_EQ(t.Second(), 15);
        EXPECT_EQ(t.Millisecond(), 16);
        EXPECT_EQ(t.DayOfWeek(), c.weekday);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        // The three-argument constructor leaves the time at midnight, so this shows that Date()
        // drops the hours down to the milliseconds.
        EXPECT_EQ(t.Date(), DateTime(c.y, c.m, c.d));
    }
}

TEST_F(DateTimeTest, AddingMonthsClampsTheDayToTheMonthReached) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The day is cut back only when the target month is too short, and the time of day is kept.
    // Going back 13 months from January 2024 must borrow across two year ends: 2024 * 12 + 0 - 13
    // = 24275, which is year 2022 and month index 11, December.
    const Case cases[] = {
        {DateTime(2024, 1, 31, 8, 30), 1, DateTime(2024, 2, 29, 8, 30)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString();
    // Years follow the same clamping: 2025 has no February 29, while 2028 does and keeps the day.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
}

TEST_F(DateTimeTest, DifferencesAreSignedSpans) {
    DateTime a(2024, 1, 31, 23, 0);
    // One and a half hours after 23:00 crosses both midnight and the end of January, so the carry
    // has to reach the month.
    DateTime b = a.AddHours(1.5);
    EXPECT_EQ(b, DateTime(2024, 2, 1, 0, 30));
    EXPECT_DOUBLE_EQ((b - a).TotalMinutes(), 90.0);
    EXPECT_EQ(a.AddDays(-0.5), DateTime(2024, 1, 31, 11, 0));
    EXPECT_EQ(a + TimeSpan::FromMilliseconds(250), a.AddSeconds(0.25));

    TimeSpan back = a - b;
    EXPECT_DOUBLE_EQ(back.TotalSeconds(), -5400.0);
    // 90061.5 seconds is 86400 + 3600 + 60 + 1 + 0.5, one of each unit and half a second. Negating
    // it must put the sign on each part; rounding the days down instead would give -2 days and
    // positive remainders.
    TimeSpan parts = -TimeSpan::FromSeconds(90061.5);
    EXPECT_EQ(parts.Days(), -1);
    EXPECT_EQ(parts.Hours(), -1);
    EXPECT_EQ(parts.Minutes(), -1);
    EXPECT_EQ(parts.Seconds(), -1);
    EXPECT_EQ(parts.Milliseconds(), -500);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalSeconds(), 129600.0);
    EXPECT_LT(a, b);
    EXPECT_EQ(DateTime(a.Ticks(), DateTimeKind::Utc), a) << "comparison ignores the kind";
}

TEST_F(DateTimeTest, LeavingTheCalendarThrowsInsteadOfWrapping) {
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
    // NaN compares false with everything, so a check written as "too small or too large" would let
    // it through to the integer conversion.
    EXPECT_THROW(DateTime(2024, 1, 1).AddDays(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).AddDays(1e300), std::out_of_range);
    // June plus seven months is January of year 10000, one month past the last supported year.
    EXPECT_THROW(DateTime(9999, 6, 1).AddMonths(7), std::out_of_range);
    // Extreme counts test the arithmetic itself: 2024 plus the largest int does not fit in an int,
    // so the range check cannot rely on a plain int sum.
    EXPECT_THROW(DateTime(2024, 1, 1).AddMonths(std::numeric_limits<int>::min()), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).AddYears(std::numeric_limits<int>::max()), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max()), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
}

TEST_F(DateTimeTest, NowAndTodayReadTheEngineClockInItsZone) {
    // Seven hours ahead of UTC turns 09:00 into 16:00 on the same day, so Today() is still January
    // 4.
    UseClock(7 * 3600);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2027, 1, 4, 9, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2027, 1, 4, 16, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2027, 1, 4));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::UtcNow().ToLocalTime(), DateTime::Now());
    // The local value reads 16:00, yet its Unix time is that of 09:00 UTC: the kind decides
    // whether the offset is taken off.
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), kMondayMorningMicros / 1000000);
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    // Half a second before 1970 is -0.5 seconds, which must round down to -1; integer division
    // that truncates would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSeconds(), -1);
}

TEST_F(DateTimeTest, TextsUseTheFixedUsForm) {
    // Minus 19800 seconds, a zone with a half hour, so that the minutes and the sign of "zzz" are
    // both exercised.
    UseClock(-(5 * 3600 + 1800));
    DateTime t(2024, 1, 31, 17, 4, 3, 250);
    struct Case {
        DateTime value;
        const char* pattern;
        const char* expected;
    };
    // A null pattern selects ToString() without arguments. Midnight and noon both print hour 12
    // and differ only in the AM or PM mark. Fractions are cut to the number of f letters, so 250
    // ms gives "2" and "25". Quoted text and a letter after a backslash are copied as they are.
    // "zzz" prints zero for a UTC value and the clock's offset for one built without a kind.
    const Case cases[] = {
        {t, nullptr, "1/31/2024 5:04:03 PM"},
        {DateTime(2024, 7, 1), nullptr, "7/1/2024 12:00:00 AM"},
        {DateTime(2024, 7, 1, 12, 0), nullptr, "7/1/2024 12:00:00 PM"},
        {t, "yyyy-MM-dd HH:mm:ss.fff", "2024-01-31 17:04:03.250"},
        {t, "yy/M/d h:m:s tt", "24/1/31 5:4:3 PM"},
        {t, "'Day' d, MMM dddd", "Day 31, Jan Wednesday"},
        {t, "f ff \\h", "2 25 h"},
        {DateTime(t.Ticks(), DateTimeKind::Utc), "zzz", "+00:00"},
        {t, "zzz", "-05:30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pattern ? c.value.ToString(c.pattern) : c.value.ToString(), c.expected);
    }
}

TEST_F(DateTimeTest, ExactParsesConsumeTheWholeText) {
    // Patterns without a date take the day from the clock, so "10:30" becomes January 4, 2027. The
    // zero offset also fixes the result of the "+02:00" row: 10:00 there is 08:00 here.
    UseClock(0);
    struct Case {
        const char* text;
        const char* pattern;
        bool ok;
        DateTime expected;
    };
    // With a mark the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12, and 13 PM is refused.
    const char* twelve = "MM/dd/yyyy hh:mm:ss tt";
    // Without a mark the hour counts as morning, so 12 becomes 0 and 17 is refused.
    const char* bare12 = "MM/dd/yyyy hh:mm:ss";
    const char* day24 = "MM/dd/yyyy HH:mm";
    // Doubled letters demand two digits, so "1/31" fails, and a leftover space fails too. An AM
    // mark that contradicts hour 17 is an error. Two-digit years split between 24, read as 2024,
    // and 30, read as 1930. A single f takes one digit: ".5" is 500 ms, while ".25" leaves a 5
    // unread.
    const Case cases[] = {
        {"01/31/2024 05:04:03 PM", twelve, true, DateTime(2024, 1, 31, 17, 4, 3)},
        {"01/31/2024 12:04:03 AM", twelve, true, DateTime(2024, 1, 31, 0, 4, 3)},
        {"01/31/2024 12:04:03 pm", twelve, true, DateTime(2024, 1, 31, 12, 4, 3)},
        {"01/31/2024 13:04:03 PM", twelve, false, {}},
        {"01/31/2024 05:04:03", bare12, true, DateTime(2024, 1, 31, 5, 4, 3)},
        {"01/31/2024 12:04:03", bare12, true, DateTime(2024, 1, 31, 0, 4, 3)},
        {"01/31/2024 17:04:03", bare12, false, {}},
        {"01/31/2024 17:04", day24, true, DateTime(2024, 1, 31, 17, 4)},
        {"1/31/2024 17:04", day24, false, {}},
        {"01/31/2024 17:04 ", day24, false, {}},
        {"02/30/2024 10:00", day24, false, {}},
        {"13/01/2024 10:00", day24, false, {}},
        {"01/31/2024 24:00", day24, false, {}},
        {"01/31/2024 17:04:03 AM", "MM/dd/yyyy HH:mm:ss tt", false, {}},
        {"31.01.24", "dd.MM.yy", true, DateTime(2024, 1, 31)},
        {"31.01.30", "dd.MM.yy", true, DateTime(1930, 1, 31)},
        {"10:30", "HH:mm", true, DateTime(2027, 1, 4, 10, 30)},
        {"2024-01-31T10:00:00+02:00", "yyyy-MM-ddTHH:mm:sszzz", true, DateTime(2024, 1, 31, 8, 0)},
        {"17:04:03.5", "HH:mm:ss.f", true, DateTime(2027, 1, 4, 17, 4, 3, 500)},
        {"17:04:03.25", "HH:mm:ss.f", false, {}},
        {"", day24, false, {}},
    };
    for (const Case& c : cases) {
        // A fresh marker date for each row shows that a failed parse leaves the output untouched.
        DateTime out(2001, 1, 1);
        EXPECT_EQ(DateTime::TryParseExact(c.text, c.pattern, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.expected : DateTime(2001, 1, 1)) << c.text;
    }
}

TEST_F(DateTimeTest, GeneralFormReadsBackWhatItWrites) {
    // Whole seconds on purpose: the general form prints no fraction, so milliseconds would not
    // survive the round trip.
    DateTime t(2024, 1, 31, 17, 4, 3);
    DateTime out;
    ASSERT_TRUE(DateTime::TryParse(t.ToString(), out));
    EXPECT_EQ(out, t);
    // Unlike the exact parse, this one accepts spaces around the text and a year-first form.
    ASSERT_TRUE(DateTime::TryParse(" 2027-01-04 09:00:00 ", out));
    EXPECT_EQ(out, DateTime(2027, 1, 4, 9, 0));
    ASSERT_TRUE(DateTime::TryParse("7/4/2026", out));
    EXPECT_EQ(out, DateTime(2026, 7, 4));
    for (const char* bad : {"", "hello", "2/29/2023", "1/31/2024 5:04:03 XM", "1/31/99999"}) {
        EXPECT_FALSE(DateTime::TryParse(bad, out)) << bad;
    }
}

}  // namespace
}  // namespace harrow
