// The ads and analytics facades over scripted service hooks: what is logged, who is called back, what is counted.
#include "game/meta/services/ads_helper.h"
#include "game/meta/services/analytics.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// Drives AdsHelper through scripted service hooks and compares what it logs, calls back, shows and
// counts. SetUp starts the game and creates the helper, then fills the hooks with lambdas that
// read the fixture's flags and append to its vectors. A test asks for a video and raises the
// completed or skipped event itself, standing in for the ad service. The flags are read at call
// time, so a test can change them after SetUp.
class Ads : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        data = &Start();
        ads = &CreateObject("Ads").AddComponent<AdsHelper>();
        AdsServiceHooks& hooks = MetaServices::Ads();
        hooks.isAnyRewardedAdReady = [this] { return ready; };
        hooks.showRewardedAdRandomly = [this] { return ++shown; };
        MetaServices::Analytics().logEvent = [this](const AnalyticsEvent& e, bool) {
            // Keeps the name and the first parameter: "rewarded_ads_request placement=shop", or
            // the bare name for an event that has none.
            events.push_back(e.name +
                             (e.parameters.empty() ? "" : " " + e.parameters[0].name + "=" + e.parameters[0].text));
            return true;
        };
        MetaServices::Home().isMainMenuShown = [this] { return atHome; };
        MetaServices::Home().showToastMessage = [this](const std::string& text) { toasts.push_back(text); };
    }
    GameData* data = nullptr;
    AdsHelper* ads = nullptr;
    bool ready = true, atHome = false;
    int shown = 0;
    std::vector<std::string> events, toasts;
};

TEST_F(Ads, AWatchedVideoLogsItsPlacementCallsBackAndIsCounted) {
    std::vector<bool> outcomes;
    ASSERT_TRUE(ads->ShowVideoRewardedAd("shop", [&](bool w) { outcomes.push_back(w); }));
    ASSERT_TRUE(ads->ShowVideoRewardedAd("shop", [&](bool w) { outcomes.push_back(!w); }));  // replaces the first
    EXPECT_EQ(shown, 2);
    MetaServices::Ads().onRewardedAdCompleted.Raise(1);
    MetaServices::Ads().onRewardedAdCompleted.Raise(1);  // unsubscribed after the first
    // The second callback stores the opposite of its argument, so one false proves that it ran,
    // once, with true. The first callback would have stored true.
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded_ads_request placement=shop", "rewarded_ads_shop_request",
                                                "rewarded_ads_request placement=shop", "rewarded_ads_shop_request",
                                                "rewarded_ads_success placement=shop", "rewarded_ads_shop_success"}));
    // A second completed event that still reached the helper would make this 2.
    EXPECT_EQ(data->MiscGroup().CountWachedAds(), 1);
    EXPECT_TRUE(data->MiscGroup().LastTimeAds().has_value());
}

TEST_F(Ads, ASkippedVideoCallsBackFalseAndCountsNothing) {
    std::vector<bool> outcomes;
    ASSERT_TRUE(ads->ShowVideoRewardedAd("offline_reward", [&](bool w) { outcomes.push_back(w); }));
    MetaServices::Ads().onRewardedAdSkipped.Raise(2);
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    EXPECT_EQ(data->MiscGroup().CountWachedAds(), 0);
    EXPECT_FALSE(data->MiscGroup().LastTimeAds().has_value());
}

TEST_F(Ads, WithNoAdReadyEveryRequestIsRefusedAndOnlyHomeShowsTheToast) {
    ready = false;
    // Away from home comes first and must add no toast; at home adds one. The exact comparison of
    // toasts after the loop covers both passes.
    for (bool home : {false, true}) {
        atHome = home;
        bool called = false;
        EXPECT_FALSE(ads->ShowVideoRewardedAd("Watch_Mount", [&](bool) { called = true; })) << home;
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(toasts, (std::vector<std::string>{"Ads is not available!!!"}));
    MetaServices::Reset();  // the application has filled nothing: no ad, events to the log
    EXPECT_FALSE(ads->IsVideoRewardedAdReady());
    Analytics::SendEventMapLose(3, 7);
    EXPECT_NE(log.entries.back().message.find("lose_map_3 stage=7"), std::string::npos);
}

}  // namespace
}  // namespace harrow
