/*
 * Follows game events from the logging calls to the file that the local analytics service writes,
 * and app events to the social service's file. Until the service is set up, an analytics event
 * waits in a queue that is saved to preferences at a pause and sent by a successful set-up. The
 * social route keeps no such queue. The fixture installs a local service and a manager component
 * but leaves the set-up to the tests, because many cases depend on what happens before it.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/sdk/local/local_analytics_sdk.h"
#include "engine/sdk/local/local_social_sdk.h"
#include "services/firebase/fb_services.h"
#include "services/firebase/r_firebase_analytics.h"
#include "services/firebase/r_firebase_manager.h"
#include "tests/services/services_fixture.h"

namespace harrow {
namespace {

class AnalyticsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        analytics = std::make_shared<LocalAnalyticsSdk>();
        Services::SetAnalytics(analytics);
        // The component is created here, but the service stays unset until a test calls Init.
        CreateObject("RFirebaseManager").AddComponent<RFirebaseManager>();
    }
    void SetUpService() {
        std::vector<bool> answers;
        RFirebaseManager::Init([&](bool ok) { answers.push_back(ok); });
        // Init answers during later frames, not inside the call. Exactly one true is expected, and
        // by then the service has already received a login event, which is why that name leads the
        // lists below.
        Frames(3);
        ASSERT_EQ(answers, std::vector<bool>{true});
    }
    // The names of the events the service received, in order.
    std::vector<std::string> SentEvents() {
        std::string text, error;
        ReadTextFile(temp / kAnalyticsFile, text, error);
        std::vector<std::string> names;
        std::istringstream lines(text);
        // The pattern needs kind and name side by side in that order, and the first group is the
        // event's name. The delimiter re is required because the pattern itself contains a bracket
        // followed by a quote, which would end a plain raw string.
        static const std::regex event(R"re("kind":"event","name":"([^"]*)")re");
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_search(line, m, event)) names.push_back(m[1]);
        }
        return names;
    }
    static std::string Stored() { return Preferences::Get().GetString(RFirebaseManager::FAILED_EVENTS); }

    std::shared_ptr<LocalAnalyticsSdk> analytics;
};

TEST_F(AnalyticsTest, EventsWithoutASetUpServiceAreQueuedAndStoredAtEachPause) {
    EXPECT_FALSE(RFirebaseManager::LogEvent("rewarded_ads_request", "placement", "revive", false));
    EXPECT_FALSE(RFirebaseManager::LogEvent("level_up", "level", 3, false));
    // The queue keeps numbers as floats. 16777217 is 2^24 + 1, the first whole number a float
    // cannot hold, so it is stored as 16777216.0.
    EXPECT_FALSE(RFirebaseManager::LogEvent("coins", "total", int64_t{16777217}, false));
    EXPECT_FALSE(RFirebaseManager::LogEvent("open_home", false));
    Loop::SetPaused(true);
    EXPECT_EQ(Stored(),
              "[{\"name\":\"rewarded_ads_request\",\"paramNames\":[\"placement\"],\"paramValuesStr\":[\"revive\"],"
              "\"paramValuesNum\":[]},"
              "{\"name\":\"level_up\",\"paramNames\":[\"level\"],\"paramValuesStr\":[],\"paramValuesNum\":[3.0]},"
              "{\"name\":\"coins\",\"paramNames\":[\"total\"],\"paramValuesStr\":[],\"paramValuesNum\":[16777216.0]},"
              "{\"name\":\"open_home\",\"paramNames\":[],\"paramValuesStr\":[],\"paramValuesNum\":[]}]");
    EXPECT_TRUE(SentEvents().empty());

    // Logged while paused, after the queue was written, so it reaches the preferences only with
    // the write made on resuming.
    EXPECT_FALSE(RFirebaseManager::LogEvent("battle_start", false));
    Loop::SetPaused(false);
    EXPECT_NE(Stored().find("battle_start"), std::string::npos) << "resuming writes the queue again";
}

TEST_F(AnalyticsTest, ASetUpSendsTheStoredQueueNewestFirstAndEveryLaterEventOnce) {
    // The lists a stored entry leaves out count as empty, so an entry with just a name is still
    // sent.
    Preferences::Get().SetString(RFirebaseManager::FAILED_EVENTS,
                                 "[{\"name\":\"a\"},{\"name\":\"b\",\"paramNames\":[\"p\"],\"paramValuesStr\":"
                                 "[\"v\"]},{\"name\":\"c\",\"paramNames\":[\"n\"],\"paramValuesNum\":[2]}]");
    SetUpService();
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"login", "c", "b", "a"}));
    // The stored queue is emptied by the set-up, so a later run does not send the same events
    // again.
    EXPECT_EQ(Stored(), "[]");

    EXPECT_TRUE(RFirebaseManager::LogEvent("after", false)) << "a set-up service sends at once";
    EXPECT_EQ(SentEvents().back(), "after");
}

TEST_F(AnalyticsTest, EventsQueuedAfterThePauseAreSentAtSetUpToo) {
    RFirebaseManager::LogEvent("before_pause", false);
    Loop::SetPaused(true);
    Loop::SetPaused(false);
    // This event is only in memory, while before_pause is both in memory and in the preferences.
    // The set-up has to join the two without sending the stored one twice.
    RFirebaseManager::LogEvent("after_pause", false);
    SetUpService();
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"login", "after_pause", "before_pause"}));
}

TEST_F(AnalyticsTest, AnEventThatNeedsALoginIsDroppedOnlyForAPlayerWhoIsNotLoggedIn) {
    SetUpService();
    // The last argument asks for a logged-in player. Without one the event is discarded for good,
    // so the final list holds needs_login once, from the call made after SetUser.
    EXPECT_FALSE(RFirebaseManager::LogEvent("needs_login", true));
    EXPECT_TRUE(RFirebaseManager::mFailedEvents().empty()) << "dropped, not queued";
    EXPECT_TRUE(RFirebaseManager::LogEvent("anyone", false));

    RFirebaseManager::SetUser("player-7", "Mai");
    EXPECT_TRUE(RFirebaseManager::isLogged());
    EXPECT_TRUE(RFirebaseManager::LogEvent("needs_login", true));
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"login", "anyone", "needs_login"}));
}

TEST_F(AnalyticsTest, AFailedCheckLeavesTheServiceUnsetAndEventsQueueing) {
    // The status has to be set before Init, which starts the check that reads it.
    analytics->SetDependencyStatus(DependencyStatus::UnavailableMissing);
    std::vector<bool> answers;
    RFirebaseManager::Init([&](bool ok) { answers.push_back(ok); });
    RFirebaseManager::Init([&](bool ok) { answers.push_back(ok); });
    Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "a second Init while the first runs does not answer";
    EXPECT_TRUE(Logged("Firebase Status UnavailableMissing"));
    EXPECT_FALSE(RFirebaseManager::initialized());
    // A failed check does not lose events: they go on queueing as they did before any Init.
    EXPECT_FALSE(RFirebaseManager::LogEvent("queued", false));
    EXPECT_EQ(RFirebaseManager::mFailedEvents().size(), 1u);
}

TEST_F(AnalyticsTest, AppEventsGoToTheSocialServiceOnlyOnceItIsInitialised) {
    auto social = std::make_shared<LocalSocialSdk>();
    Services::SetSocial(social);
    FBServices::LogEvent("too_early", "placement", std::string("revive"));
    social->Initialize({});
    // Initialising takes effect in later frames, so the events below have to wait for it.
    Frames(2);
    FBServices::LogEvent("rewarded_ads_request", "placement", std::string("revive"));
    FBServices::LogEvent("levels", {"world", "stage"}, std::vector<int>{1, 3});
    // Two names with one value: the whole event is refused, not sent with the first pair alone.
    // The event after it has no names and no values, which match in number, so it is sent without
    // parameters.
    FBServices::LogEvent("short", {"a", "b"}, std::vector<int>{1});
    FBServices::LogEvent("empty", std::vector<std::string>{}, std::vector<std::string>{});

    std::string text, error;
    ASSERT_TRUE(ReadTextFile(social->Path(), text, error)) << error;
    EXPECT_EQ(text.find("too_early"), std::string::npos);
    EXPECT_NE(text.find("\"placement\":\"revive\""), std::string::npos);
    EXPECT_NE(text.find("\"world\":1,\"stage\":3"), std::string::npos);
    EXPECT_EQ(text.find("short"), std::string::npos) << "fewer values than names is refused";
    EXPECT_TRUE(Logged("App event short: fewer values than parameter names; not sent."));
    EXPECT_NE(text.find("empty"), std::string::npos);
}

}  // namespace
}  // namespace harrow
