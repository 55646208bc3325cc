/*
 * Runs the local ads service on a clock moved by hand and compares the callbacks it makes, in
 * order, with the sequence expected. A test loads an ad, lets simulated time pass in frames, shows
 * the ad and then reads the recorder's list. The fixture installs its clock before the test body
 * builds a service and puts the process clock back afterwards. Deadlines are checked from both
 * sides, by passing a little less than the set time and then a little more.
 */
#include "engine/sdk/local/local_ads_sdk.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/time/clock.h"

namespace harrow {
namespace {

// Writes down each callback with the thread it came on; callbacks arrive on the service's own thread.
struct Recorder {
    // Guards both lists, which are filled on the service's thread. Entry i of calls and entry i of
    // threads belong to the same callback, because both are appended under one lock.
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;

    // The closure copies the name but keeps a bare pointer to this recorder, so the recorder must
    // still exist whenever the service may call back.
    std::function<void()> Note(std::string name) {
        return [this, name] {
            std::lock_guard lock(mutex);
            calls.push_back(name);
            threads.push_back(std::this_thread::get_id());
        };
    }
    RewardedCallbacks Rewarded() {
        RewardedCallbacks c;
        c.loaded = Note("loaded");
        // The message is known only when the callback fires, so the note is made there and run at
        // once by the second pair of parentheses. The recorded text then holds the reason, as in
        // "failedToLoad: No fill.".
        c.failedToLoad = [this](const std::string& m) { Note("failedToLoad: " + m)(); };
        c.failedToShow = [this](const std::string& m) { Note("failedToShow: " + m)(); };
        c.opening = Note("opening");
        c.rewarded = [this](const AdReward& r) { Note("rewarded " + r.type)(); };
        c.closed = Note("closed");
        return c;
    }
    InterstitialCallbacks Interstitial() {
        InterstitialCallbacks c;
        c.loaded = Note("loaded");
        c.failedToLoad = [this](const std::string& m) { Note("failedToLoad: " + m)(); };
        c.opening = Note("opening");
        c.closed = Note("closed");
        return c;
    }
};

class LocalAdsTest : public ::testing::Test {
protected:
    // The clock is declared below but already exists here, since members are initialised before
    // the constructor body runs.
    LocalAdsTest() { Clocks::Set(clock); }
    ~LocalAdsTest() override { Clocks::Reset(); }

    // Lets time pass in frames of 1/60 s, stepping the service as the loop does.
    void Pass(LocalAdsSdk& ads, float seconds) {
        // The clock moves before the step, so each step sees the new time. The loop may pass the
        // asked time by up to about a frame, which is why the tests stay 0.1 s or so away from a
        // deadline.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            clock->Advance(1.0 / 60.0);
            ads.Step();
        }
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Recorder recorder;
};

TEST_F(LocalAdsTest, RewardedAdWatchedThroughReportsInOrderFromAnotherThread) {
    // The 2 s load is checked at about 1.9 s and 2.1 s, and the 5 s countdown at about 4.9 s and
    // 5.1 s after the show.
    LocalAdsSdk ads({.show = AdShowOutcome::WatchToEnd, .loadSeconds = 2.0f, .rewardedSeconds = 5.0f});
    ads.LoadRewarded("rewarded-unit", recorder.Rewarded());
    Pass(ads, 1.9f);
    EXPECT_FALSE(ads.IsRewardedReady());
    Pass(ads, 0.2f);
    ASSERT_TRUE(ads.IsRewardedReady());

    ads.ShowRewarded();
    EXPECT_FALSE(ads.IsRewardedReady()) << "a shown ad is used up";
    Pass(ads, 4.9f);
    // An assertion rather than an expectation, because the next line reads through the optional.
    ASSERT_TRUE(ads.Screen().has_value());
    EXPECT_EQ(ads.Screen()->kind, AdKind::Rewarded);
    Pass(ads, 0.2f);
    EXPECT_FALSE(ads.Screen().has_value());

    // The reward comes before the close, so a game that acts on the close already knows whether
    // the player was paid. No reward is set in the settings here, and its type arrives as "coins".
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"loaded", "opening", "rewarded coins", "closed"}));
    // Two checks are needed: the callbacks must not come on the test's thread, and all of them
    // must come on the one thread the service names.
    for (std::thread::id id : recorder.threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, ads.CallbackThreadId());
    }
}

TEST_F(LocalAdsTest, ClosingARewardedAdBeforeItsCountdownEndsGivesNoReward) {
    // The watch time runs from the show to the press on close. The countdown is left at its
    // default, which 2 s does not reach and 5.5 s does, so only the second case expects a reward.
    struct Case {
        const char* story;
        AdShowOutcome outcome;
        float watchSeconds;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"player closes at 2 s", AdShowOutcome::Player, 2.0f, {"loaded", "opening", "closed"}},
        {"player closes after the countdown",
         AdShowOutcome::Player,
         5.5f,
         {"loaded", "opening", "rewarded coins", "closed"}},
        {"script closes at once", AdShowOutcome::CloseEarly, 0.5f, {"loaded", "opening", "closed"}},
    };
    for (const Case& c : cases) {
        // Declared before the service, so it is destroyed after it and the callbacks never point
        // at a dead recorder.
        Recorder rec;
        LocalAdsSdk ads({.show = c.outcome, .loadSeconds = 0.5f});
        ads.LoadRewarded("unit", rec.Rewarded());
        Pass(ads, 0.6f);
        ads.ShowRewarded();
        Pass(ads, c.watchSeconds);
        // In the scripted case the ad closes without this press. The expected list has a single
        // "closed", so pressing as well must not report a second one.
        ads.PressClose();
        EXPECT_FALSE(ads.Screen().has_value()) << c.story;
        Pass(ads, 0.1f);
        EXPECT_EQ(rec.calls, c.calls) << c.story;
    }
}

TEST_F(LocalAdsTest, ScriptedLoadFailuresAnswerOnceAndLeaveNothingToShow) {
    // The last case asks for a fill but passes an empty unit id: the request is refused for the id
    // before the scripted outcome counts.
    struct Case {
        AdLoadOutcome outcome;
        std::string unit;
        std::string call;
    };
    const Case cases[] = {
        {AdLoadOutcome::NoFill, "unit", "failedToLoad: No fill."},
        {AdLoadOutcome::Fail, "unit", "failedToLoad: Network error: the test ad could not be fetched."},
        {AdLoadOutcome::Fill, "", "failedToLoad: Invalid request: the ad unit id is empty."},
    };
    for (const Case& c : cases) {
        Recorder rec;
        LocalAdsSdk ads({.load = c.outcome, .loadSeconds = 0.5f});
        ads.LoadRewarded(c.unit, rec.Rewarded());
        // Six times the load time, so a failure reported twice would show up as an extra entry.
        Pass(ads, 3.0f);
        EXPECT_FALSE(ads.IsRewardedReady());
        ads.ShowRewarded();
        Pass(ads, 0.1f);
        EXPECT_EQ(rec.calls, (std::vector<std::string>{c.call, "failedToShow: The ad is not loaded."})) << c.call;
    }
}

// The first load would be due at 1.0 s. The second starts at 0.5 s and is due at 1.5 s. At about
// 1.1 s nothing may be ready, and at about 1.6 s the second load is. The first caller hears
// nothing at all, not even a failure.
TEST_F(LocalAdsTest, ANewLoadReplacesOneStillRunningAndAnswersOnlyOnce) {
    LocalAdsSdk ads({.loadSeconds = 1.0f});
    Recorder first;
    ads.LoadInterstitial("unit", first.Interstitial());
    Pass(ads, 0.5f);
    ads.LoadInterstitial("unit", recorder.Interstitial());
    Pass(ads, 0.6f);
    EXPECT_FALSE(ads.IsInterstitialReady()) << "the replaced load must not make the ad ready early";
    Pass(ads, 0.5f);
    EXPECT_TRUE(ads.IsInterstitialReady());
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"loaded"});
}

TEST_F(LocalAdsTest, InterstitialClosesAfterItsCountdownWhenWatchedAndASecondShowWaits) {
    LocalAdsSdk ads({.show = AdShowOutcome::WatchToEnd, .loadSeconds = 0.1f, .interstitialSeconds = 3.0f});
    ads.LoadInterstitial("unit", recorder.Interstitial());
    Recorder rewarded;
    ads.LoadRewarded("unit", rewarded.Rewarded());
    Pass(ads, 0.2f);
    ads.ShowInterstitial();
    // Asked for while the interstitial is up. The refusal goes to the rewarded ad's own callbacks
    // and leaves the interstitial's sequence untouched.
    ads.ShowRewarded();
    Pass(ads, 2.9f);
    EXPECT_EQ(ads.Screen()->kind, AdKind::Interstitial);
    Pass(ads, 0.2f);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_EQ(rewarded.calls, (std::vector<std::string>{"loaded", "failedToShow: Another ad is on screen."}));
    EXPECT_TRUE(ads.IsRewardedReady()) << "a refused show leaves the ad loaded";
}

// Walks one banner through its life: absent until loaded, hidden, shown again at another edge
// without a second load, then destroyed. After the destroy a show brings nothing back, and
// "loaded" has been reported once in all.
TEST_F(LocalAdsTest, BannerShowsOnceLoadedAndHidesAndGoes) {
    LocalAdsSdk ads({.loadSeconds = 0.5f});
    BannerCallbacks callbacks;
    callbacks.loaded = recorder.Note("loaded");
    ads.CreateBanner("banner-unit", BannerSize::Smart(), BannerPosition::Top, callbacks);
    EXPECT_FALSE(ads.Banner().has_value());
    Pass(ads, 0.6f);
    ASSERT_TRUE(ads.Banner().has_value());
    EXPECT_EQ(ads.Banner()->position, BannerPosition::Top);
    ads.HideBanner();
    EXPECT_FALSE(ads.Banner().has_value());
    ads.ShowBanner(BannerPosition::Bottom);
    EXPECT_EQ(ads.Banner()->position, BannerPosition::Bottom);
    ads.DestroyBanner();
    ads.ShowBanner(BannerPosition::Bottom);
    EXPECT_FALSE(ads.Banner().has_value());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"loaded"});
}

// The close handler starts a new load from inside the callback, on the service's thread. A service
// that held a plain mutex while calling out would hang here.
TEST_F(LocalAdsTest, ACallbackMayCallBackIntoTheService) {
    LocalAdsSdk ads({.show = AdShowOutcome::CloseEarly, .loadSeconds = 0.5f});
    RewardedCallbacks callbacks = recorder.Rewarded();
    int reloads = 0;
    // Replaces the recorder's own close note, so "closed" is missing from the expected list and
    // the counter stands for it. The second "loaded" comes from the reload, whose 0.5 s must fit
    // into the 0.6 s passed after the show.
    callbacks.closed = [&] {
        reloads++;
        if (reloads == 1) ads.LoadRewarded("unit", recorder.Rewarded());
    };
    ads.LoadRewarded("unit", callbacks);
    Pass(ads, 0.6f);
    ads.ShowRewarded();
    Pass(ads, 0.6f);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"loaded", "opening", "loaded"}));
}

}  // namespace
}  // namespace harrow
