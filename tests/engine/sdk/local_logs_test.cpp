// The stand-ins that keep JSON lines in the data folder: analytics, social events and notifications.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/time/clock.h"
#include "engine/device/device.h"
#include "engine/sdk/local/local_analytics_sdk.h"
#include "engine/sdk/local/local_notifications_sdk.h"
#include "engine/sdk/local/local_social_sdk.h"
#include "engine/storage/files.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// Points the process-wide data folder at a temporary one for the length of a test. The former
// folder is read in the initialiser list, before the body replaces it, and is put back before the
// temporary folder is destroyed, since members go after the destructor body.
class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() : oldFolder(DataFolder()) { SetDataFolder(temp.Path()); }
    ~DataFolderTest() override { SetDataFolder(oldFolder); }

    // The error is dropped on purpose of brevity in the checks: a file that cannot be read simply
    // fails the comparison made on its text.
    std::string ReadFile(const std::string& name) {
        std::string text;
        std::string error;
        ReadTextFile(temp / name, text, error);
        return text;
    }

    TempFolder temp;
    std::string oldFolder;
};

// Five lines are expected: the event and the user id from the first service, then the event, the
// collection switch and the crash note from the second. The event logged after collection is
// turned off is left out, while the crash note is still written.
TEST_F(DataFolderTest, AnalyticsLinesAreOneJsonObjectALineAndAppendAcrossRestarts) {
    {
        // The inner blocks end each service before the next step, so the second one opens a file
        // that already has lines, as after a restart.
        LocalAnalyticsSdk first;
        first.LogEvent("rewarded_ads_request", {{"placement", "revive"}, {"level", 3}, {"ratio", 0.5}});
        // The quotes and the line break must be escaped in the file. A raw break would split this
        // record in two and raise the count of newlines above five.
        first.SetUserId("player \"one\"\nsecond line");
    }
    {
        LocalAnalyticsSdk second;
        second.LogEvent("level_start");
        second.SetCollectionEnabled(false);
        second.LogEvent("dropped");
        second.CrashLog("boss fight");
    }
    std::string text = ReadFile(kAnalyticsFile);
    // Starts at a value no count can have, so the zero checked below must have been written by
    // ReadAll.
    int skipped = -1;
    std::vector<JsonValue> lines = JsonLinesFile::ReadAll(temp / kAnalyticsFile, &skipped);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["name"].GetString(), "rewarded_ads_request");
    EXPECT_EQ(lines[0]["parameters"]["placement"].GetString(), "revive");
    EXPECT_EQ(lines[0]["parameters"]["level"].GetInt(), 3);
    EXPECT_EQ(lines[0]["parameters"]["ratio"].GetDouble(), 0.5);
    EXPECT_EQ(lines[1]["id"].GetString(), "player \"one\"\nsecond line");
    EXPECT_EQ(lines[2]["name"].GetString(), "level_start");
    EXPECT_EQ(lines[3]["kind"].GetString(), "collection");
    EXPECT_EQ(lines[4]["kind"].GetString(), "crashLog");
}

TEST_F(DataFolderTest, ALineTornByACrashDoesNotSwallowTheNextOne) {
    // One whole line followed by half a line with no newline, as a crash in mid-write leaves it.
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the service starts.
    std::ofstream(temp / kAnalyticsFile) << "{\"kind\":\"event\",\"name\":\"a\"}\n{\"kind\":\"ev";
    LocalAnalyticsSdk analytics;
    analytics.LogEvent("after_restart");
    int skipped = 0;
    std::vector<JsonValue> lines = JsonLinesFile::ReadAll(temp / kAnalyticsFile, &skipped);
    EXPECT_EQ(skipped, 1);
    // The torn line must be ended by one newline and no more. Without it the new record would be
    // glued to the fragment and both would be lost; with two there would be a blank line.
    EXPECT_EQ(ReadFile(kAnalyticsFile).find("\n\n"), std::string::npos);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"].GetString(), "a");
    EXPECT_EQ(lines[1]["name"].GetString(), "after_restart");
}

TEST_F(DataFolderTest, DependencyCheckAnswersLaterWithTheScriptedStatus) {
    LocalAnalyticsSdk analytics(DependencyStatus::UnavailableMissing);
    std::vector<DependencyStatus> answers;
    analytics.CheckDependencies([&](DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    analytics.Step();
    // The second step would deliver a repeated answer, if there were one. The list must hold the
    // status exactly once.
    analytics.Step();
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::UnavailableMissing});
}

// An event logged before initialisation is dropped rather than kept for later: of the three
// logged, only the last two are in the file.
TEST_F(DataFolderTest, SocialEventsWaitForInitialisationAndKeepValueAndParameters) {
    LogCapture log;
    LocalSocialSdk social;
    social.LogAppEvent("too_early");
    bool done = false;
    social.Initialize([&] { done = true; });
    EXPECT_FALSE(social.IsInitialized());
    social.Step();
    EXPECT_TRUE(done && social.IsInitialized());
    social.LogAppEvent("purchase", 4.99, {{"sku", "gems_100"}, {"count", int64_t{1}}});
    social.LogAppEvent("plain");
    std::vector<JsonValue> lines = JsonLinesFile::ReadAll(temp / kSocialFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["valueToSum"].GetDouble(), 4.99);
    EXPECT_EQ(lines[0]["parameters"]["sku"].GetString(), "gems_100");
    EXPECT_EQ(lines[0]["parameters"]["count"].GetInt(), 1);
    // An event without a value has a null here rather than 0, so a reader can tell "no value" from
    // a value of zero.
    EXPECT_TRUE(lines[1]["valueToSum"].IsNull());
    EXPECT_EQ(lines[1]["parameters"].Size(), 0u);
}

// The base class is built first, so the data folder is already the temporary one when the
// notification service is constructed.
class NotificationsTest : public DataFolderTest {
protected:
    NotificationsTest() {
        Clocks::Set(clock);
        // The list of toast listeners is static and outlives the fixture, while this handler
        // points into it. The id is kept so that the destructor can remove it; otherwise a later
        // toast would call into a dead object.
        toastId = Device::ToastRequested().Add([this](const std::string& t) { toasts.push_back(t); });
        notifications.RegisterChannel({.id = "game_channel_0", .name = "Default Game Channel"});
        notifications.SetArrivalHandler([this](int id, const std::string&) { arrived.push_back(id); });
    }
    ~NotificationsTest() override {
        Device::ToastRequested().Remove(toastId);
        Clocks::Reset();
    }
    // Counts the minutes from the moment of the call. The id is not set, so the service chooses
    // one.
    LocalNotification At(double minutes, std::string title) {
        return {.channelId = "game_channel_0",
                .title = std::move(title),
                .text = "Come back",
                .fireTime = DateTime::Now().AddMinutes(minutes)};
    }
    // Moves in whole seconds, so a notification due at 120 s is still waiting after Pass(119) and
    // has fired after two more.
    void Pass(double seconds) {
        for (double t = 0; t < seconds; t += 1.0) {
            clock->Advance(1.0);
            notifications.Step();
        }
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    LocalNotificationsSdk notifications;
    std::vector<std::string> toasts;
    std::vector<int> arrived;
    int toastId = 0;
};

// The notifications are due at 600 s, 120 s and 300 s. The checks fall at 119 s, 121 s and 601 s,
// so the cancelled one would have fired within the last stretch. The later one is scheduled first,
// which shows that they arrive by time and not by order of scheduling.
TEST_F(NotificationsTest, AScheduledNotificationShowsAToastWhenItsTimeComes) {
    std::optional<int> late = notifications.Schedule(At(10, "Energy full"));
    std::optional<int> soon = notifications.Schedule(At(2, "Chest ready"));
    std::optional<int> cancelled = notifications.Schedule(At(5, "Never"));
    ASSERT_TRUE(late && soon && cancelled);
    EXPECT_NE(*late, *soon);
    notifications.Cancel(*cancelled);
    Pass(119);
    EXPECT_TRUE(toasts.empty());
    Pass(2);
    EXPECT_EQ(toasts, std::vector<std::string>{"Chest ready: Come back"});
    Pass(8 * 60);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Chest ready: Come back", "Energy full: Come back"}));
    EXPECT_EQ(arrived, (std::vector<int>{*soon, *late}));
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_EQ(notifications.Shown().size(), 2u);
    std::vector<JsonValue> lines = JsonLinesFile::ReadAll(temp / kNotificationsFile);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["kind"].GetString(), "shown");
}

// Scheduling id 42 again overwrites the waiting notification, so one toast appears, with the
// second title. An unregistered channel yields no id, shows nothing and logs an error naming the
// channel.
TEST_F(NotificationsTest, AnExplicitIdReplacesItsNotificationAndAnUnknownChannelIsRefused) {
    LogCapture log;
    LocalNotification n = At(1, "First");
    n.id = 42;
    notifications.Schedule(n);
    n.title = "Second";
    EXPECT_EQ(notifications.Schedule(n), 42);
    LocalNotification stray = At(1, "Stray");
    stray.channelId = "nowhere";
    EXPECT_FALSE(notifications.Schedule(stray).has_value());
    EXPECT_NE(log.Errors().find("nowhere"), std::string::npos);
    Pass(61);
    EXPECT_EQ(toasts, std::vector<std::string>{"Second: Come back"});
}

// Both are due after 60 s, and twice that passes.
TEST_F(NotificationsTest, CancelAllLeavesNothingToFire) {
    notifications.Schedule(At(1, "A"));
    notifications.Schedule(At(1, "B"));
    notifications.CancelAll();
    Pass(120);
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace harrow
