/*
 * Checks time texts, date parsing, interval and calendar arithmetic, and then the server clock
 * that is set from a web answer. The first tests are tables of inputs and expected results with no
 * shared state. The clock tests start a check through Fetch, run frames until its callback comes,
 * and then read the time that TimeHelper keeps. That time and the web host are global, so the
 * fixture resets them around each test.
 */
#include "framework/core/time/time_helper.h"

#include <chrono>
#include <memory>

#include "engine/core/time/clock.h"
#include "framework/core/framework_settings.h"
#include "framework/core/time/server_time_request.h"
#include "tests/engine/net/loopback.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

// A function pointer per row lets one table drive several formatters with the same signature.
struct FormatCase {
    std::string (*format)(double, bool);
    double seconds;
    bool showFull;
    const char* expected;
};

TEST(TimeHelperTexts, CountdownTextsDropWholeDaysExceptTheDayForm) {
    // 90000 s is a day and an hour and shows as 01:00:00, and exactly one day leaves "00";
    // FormatDayHHMMss keeps the day, so 90061 s gives 1 day 01:01:01. FormatMMss lets minutes pass
    // 60: 3700 s is 61:40. 59.9996 s rounds up to a full minute, while 59.4 s stays at 59. Zero
    // gives an empty text unless showFull is set, and FormatDayHHMMss leaves it empty even then.
    const FormatCase cases[] = {
        {TimeHelper::FormatHHMMss, 59.4, false, "59"},
        {TimeHelper::FormatHHMMss, 75, false, "01:15"},
        {TimeHelper::FormatHHMMss, 3725, false, "01:02:05"},
        {TimeHelper::FormatHHMMss, 90000, false, "01:00:00"},
        {TimeHelper::FormatHHMMss, 86400, false, "00"},
        {TimeHelper::FormatHHMMss, 59.9996, false, "01:00"},
        {TimeHelper::FormatHHMMss, 0, false, ""},
        {TimeHelper::FormatHHMMss, 0, true, "00:00:00"},
        {TimeHelper::FormatHHMMss, 5, true, "00:00:05"},
        {TimeHelper::FormatMMss, 3700, false, "61:40"},
        {TimeHelper::FormatMMss, 5, false, "05"},
        {TimeHelper::FormatMMss, 5, true, "00:05"},
        {TimeHelper::FormatHHMMssMs, 75.25, false, "01:15:250"},
        {TimeHelper::FormatHHMMssMs, 0.5, false, "00:500"},
        {TimeHelper::FormatDayHHMMss, 90061, false, "1 day 01:01:01"},
        {TimeHelper::FormatDayHHMMss, 180005, false, "2 days 02:00:05"},
        {TimeHelper::FormatDayHHMMss, 59, false, "00:59"},
        {TimeHelper::FormatDayHHMMss, 3600, false, "01:00:00"},
        {TimeHelper::FormatDayHHMMss, 59, true, "00:00:59"},
        {TimeHelper::FormatDayHHMMss, 0, true, ""},
        {TimeHelper::FormatHMs, 3725, false, "1h2m5s"},
        {TimeHelper::FormatHMs, 65, false, "1m5s"},
        {TimeHelper::FormatHMs, 5, true, "0h0m5s"},
        {TimeHelper::FormatHMsFull, 7325, false, "2 Hours 2 Minutes 5 Seconds"},
        {TimeHelper::FormatHMsFull, 3601, false, "1 Hour 1 Second"},
        {TimeHelper::FormatHMsFull, 60, false, "1 Minute "},
        {TimeHelper::FormatHMsFull, 1, false, "1 Second"},
        {TimeHelper::FormatHMsFull, 5, true, "0 Hour 5 Seconds"},
        // A whole number of minutes past the hour still says how long.
        {TimeHelper::FormatHMsFull, 3600, false, "1 Hour "},
        {TimeHelper::FormatHMsFull, 7320, false, "2 Hours 2 Minutes "},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(c.format(c.seconds, c.showFull), c.expected) << c.seconds << " full " << c.showFull;
    }
}

TEST(TimeHelperTexts, ServerDatesWithoutADesignatorReadAsTwentyFourHourTime) {
    struct Case {
        const char* text;
        bool fits;
        DateTime expected;
    };
    // Without AM or PM the hour is taken as it stands, so 12:30 is half past noon and 00:30 half
    // past midnight; with AM, 12:05:09 becomes 0:05:09. The whole text must match, so even a
    // trailing line break makes it fail.
    const Case cases[] = {
        {"12/18/2023 14:05:09", true, DateTime(2023, 12, 18, 14, 5, 9)},
        {"12/18/2023 12:30:00", true, DateTime(2023, 12, 18, 12, 30, 0)},
        {"12/18/2023 00:30:00", true, DateTime(2023, 12, 18, 0, 30, 0)},
        {"12/18/2023 09:05", true, DateTime(2023, 12, 18, 9, 5, 0)},
        {"12/18/2023 12:05", true, DateTime(2023, 12, 18, 12, 5, 0)},
        {"12/18/2023 02:05:09 PM", true, DateTime(2023, 12, 18, 14, 5, 9)},
        {"12/18/2023 12:05:09 AM", true, DateTime(2023, 12, 18, 0, 5, 9)},
        {"2023-12-18 14:05:09", false, DateTime()},
        {"12/18/2023 14:05:09\n", false, DateTime()},
        {"", false, DateTime()},
    };
    for (const Case& c : cases) {
        // Starts from another date, so the table can show that a failed parse resets the output to
        // the default DateTime.
        DateTime parsed(2020, 1, 1);
        EXPECT_EQ(TimeHelper::TryParse(c.text, parsed), c.fits) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
}

TEST(TimeHelperTexts, StepsPassedKeepTheRemainderOrTheWholeInterval) {
    // Columns are passed time, interval, steps and remainder: 650 = 2 x 300 + 50. An exact
    // multiple leaves 0, but a time of zero or less counts no step and gives back the whole
    // interval, 300.
    const int64_t cases[][4] = {{650, 300, 2, 50}, {600, 300, 2, 0}, {0, 300, 0, 300}, {-5, 300, 0, 300}};
    for (const auto& c : cases) {
        // Starts at a value that no row expects, so a remainder left unwritten would show.
        int64_t mod = -1;
        EXPECT_EQ(TimeHelper::CalcTimeStepsPassed(c[0], c[1], mod), c[2]) << c[0];
        EXPECT_EQ(mod, c[3]) << c[0];
    }
}

TEST(TimeHelperTexts, WeekdayAndMonthBoundaries) {
    const DateTime wednesday(2024, 1, 17, 18, 0, 0);
    // Six hours, or 21600 s, remain until midnight. Asking for the current weekday means next
    // week's: 21600 + 6 x 86400 = 540000. Thursday starts at the coming midnight.
    EXPECT_EQ(TimeHelper::GetSecondsTillDayOfWeek(3, wednesday), 540000.0);
    EXPECT_EQ(TimeHelper::GetSecondsTillDayOfWeek(4, wednesday), 21600.0);
    // A number beyond the weekdays 0 to 6 gives the same result here as the current weekday.
    EXPECT_EQ(TimeHelper::GetSecondsTillDayOfWeek(9, wednesday), 540000.0);
    // The end of the current weekday is tonight, 21600 s away; Tuesday has passed, so its end is
    // next week's, 540000 s away.
    EXPECT_EQ(TimeHelper::GetSecondsTillEndDayOfWeek(3, wednesday), 21600.0);
    EXPECT_EQ(TimeHelper::GetSecondsTillEndDayOfWeek(2, wednesday), 540000.0);
    const DateTime sunday(2024, 1, 21, 15, 0, 0);
    EXPECT_EQ(TimeHelper::GetStartTimeOfWeekDay(sunday, 0), DateTime(2024, 1, 21));
    // Weeks run from Monday to Sunday: seen from Sunday the 21st, Monday is the 15th and not the
    // 22nd.
    EXPECT_EQ(TimeHelper::GetStartTimeOfWeekDay(sunday, 1), DateTime(2024, 1, 15));
    // The end of a month is the first moment of the next one; 2024 is a leap year, so 29 February
    // is still inside the month.
    EXPECT_EQ(TimeHelper::GetEndTimeOfMonth(DateTime(2024, 2, 29, 23, 0, 0)), DateTime(2024, 3, 1));
    EXPECT_EQ(TimeExtension::ConvertToTimestamp(DateTime(1970, 1, 2, 0, 0, 1)), 86401);
}

// The server clock against a loopback web host, frame by frame.
class ServerClockTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        TimeHelper::Reset();
        // Below Fetch's 5 s limit, so a request that times out still reports its failure in time.
        WebRequests::SetTimeoutSeconds(3.0f);
    }
    void TearDown() override {
        FrameworkSettings::Get().webHost.clear();
        TimeHelper::Reset();
        CoreTest::TearDown();
    }
    void UseHost(const LoopbackServer& server) { FrameworkSettings::Get().webHost = server.Url(""); }

    // Runs frames until the callback came, each frame timed; false when it never came.
    bool Fetch(std::optional<bool>& outcome, double limitSeconds = 5.0) {
        TimeHelper::CheckServerTime([&](bool ok) { outcome = ok; });
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!outcome && std::chrono::steady_clock::now() < end) {
            auto before = std::chrono::steady_clock::now();
            Frames(1, 0.01f);
            // Times the frame alone; the sleep after it is left out, so only work done inside a
            // frame counts.
            longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return outcome.has_value();
    }

    std::chrono::steady_clock::duration longestFrame{};
};

// The handler holds its settings by value, because it runs after this function has returned. The
// delay blocks only the server's handler, which lets a test hold an answer back.
LoopbackServer TimeServer(std::string body, int status = 200, int delayMs = 0) {
    return LoopbackServer([=](httplib::Server& s) {
        s.Post(ServerTimeRequest::kPath, [=](const httplib::Request& request, httplib::Response& response) {
            if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            // An empty request body is answered with 400, so a time check that posts nothing would
            // fail in every test that expects success.
            response.status = request.body.empty() ? status : 400;
            response.set_content(body, "text/plain");
        });
    });
}

TEST_F(ServerClockTest, AGoodAnswerStartsTheClockWhichThenFollowsUnscaledTime) {
    LoopbackServer server = TimeServer("12/18/2023 12:30:00");
    UseHost(server);
    std::optional<bool> outcome;
    ASSERT_TRUE(Fetch(outcome));
    EXPECT_TRUE(*outcome);
    // Stops scaled time, so that only unscaled time can move the server clock on.
    Time::SetTimeScale(0.0f);
    // 100 frames of 0.01 s make one second, which takes 12:30:00 to 12:30:01.
    Frames(100, 0.01f);
    std::optional<DateTime> now = TimeHelper::GetServerTime();
    ASSERT_TRUE(now);
    EXPECT_EQ(*now, DateTime(2023, 12, 18, 12, 30, 1));
}

TEST_F(ServerClockTest, NonsenseStatusOrNoServerIsAFailedFetchThatKeepsTheClock) {
    LoopbackServer good = TimeServer("12/18/2023 10:00:00");
    UseHost(good);
    std::optional<bool> first;
    ASSERT_TRUE(Fetch(first));
    // Moves the clock half a second on from the good answer before its value is noted.
    Frames(50, 0.01f);
    const DateTime before = *TimeHelper::GetServerTime();

    LoopbackServer nonsense = TimeServer("<html>maintenance</html>");
    // The body is a valid date, so nothing but the status can make this fetch fail.
    LoopbackServer error = TimeServer("12/18/2023 11:00:00", 500);
    struct Case {
        const char* name;
        std::string host;
    };
    const Case cases[] = {{"200 with nonsense", nonsense.Url("")},
                          {"status 500", error.Url("")},
                          {"nothing listening", "http://127.0.0.1:" + std::to_string(ClosedPort())}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameworkSettings::Get().webHost = c.host;
        std::optional<bool> outcome;
        ASSERT_TRUE(Fetch(outcome));
        EXPECT_FALSE(*outcome);
    }
    // The clock still runs on from the good answer, untouched by the failed ones.
    Time::SetTimeScale(1.0f);
    std::optional<DateTime> after = TimeHelper::GetServerTime();
    ASSERT_TRUE(after);
    EXPECT_GT(*after, before);
    // The bound also shows that the failing server's 11:00 was not taken over; the frames run
    // during the failed fetches add far less than a minute.
    EXPECT_LT(*after, DateTime(2023, 12, 18, 10, 1, 0));
}

TEST_F(ServerClockTest, ASlowServerNeverStallsAFrameAndASecondCheckIsDropped) {
    // The answer is held back for 700 ms, so a request that blocked a frame would far exceed the
    // 100 ms limit below.
    LoopbackServer slow = TimeServer("12/18/2023 10:00:00", 200, 700);
    UseHost(slow);
    int dropped = 0;
    TimeHelper::CheckServerTime([&](bool) { dropped++; });
    // Adds 10 where the first callback adds 1, so the total tells which of them ran: 1 means the
    // first alone, once, and 11 would mean both.
    TimeHelper::CheckServerTime([&](bool) { dropped += 10; });
    std::optional<bool> outcome;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (dropped == 0 && std::chrono::steady_clock::now() < end) {
        auto before = std::chrono::steady_clock::now();
        Frames(1, 0.01f);
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(dropped, 1);
    EXPECT_LT(longestFrame, std::chrono::milliseconds(100));
    // The first check was not disturbed by the dropped one and still set the clock.
    EXPECT_TRUE(TimeHelper::GetServerTime());
}

TEST_F(ServerClockTest, WithNoWebHostTheDevicesClockAnswers) {
    // No host is set in this test, so the check has no server to ask and must still report
    // success.
    auto clock = std::make_shared<ManualClock>();
    Clocks::Set(clock);
    std::optional<bool> outcome;
    ASSERT_TRUE(Fetch(outcome));
    EXPECT_TRUE(*outcome);
    std::optional<DateTime> now = TimeHelper::GetServerTime();
    ASSERT_TRUE(now);
    // Allows a second between the two readings, since they are not taken at the same moment.
    EXPECT_LT(std::abs((*now - DateTime::Now()).TotalSeconds()), 1.0);
    // The clock is global, so the default one has to be put back for later tests.
    Clocks::Reset();
}

}  // namespace
}  // namespace harrow
