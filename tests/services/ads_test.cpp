// The road of an ad from the manager's weighted draw through the network client, the test ads service on its own
// thread and the main-thread bridge back to the manager's events and stored weights.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/render/device/graphics.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/local_ads_sdk.h"
#include "engine/storage/preference_store.h"
#include "services/ads/ad_mob_client.h"
#include "services/ads/ads_manager.h"
#include "tests/services/services_fixture.h"

namespace harrow {
namespace {

// Records each manager event in three parallel lists, so that one index gives its text, the thread
// it arrived on and the frame it arrived in.
class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // With the Player outcome an ad stays up until the test calls PressClose, so a test
        // decides how long it is watched. Loading takes one second.
        ads = std::make_shared<LocalAdsSdk>(LocalAdsSettings{.show = AdShowOutcome::Player, .loadSeconds = 1.0f});
        Services::SetAds(ads);
        AdsManager::onRewardedAdCompleted().Add([this](RewardedAdNetwork n) { Note("completed", n); });
        AdsManager::onRewardedAdSkipped().Add([this](RewardedAdNetwork n) { Note("skipped", n); });
        // The cast lets both kinds of ad share Note. It relies on the two enums giving a network
        // the same number.
        AdsManager::onInterstitialAdCompleted().Add(
            [this](InterstitialAdNetwork n) { Note("interstitial", static_cast<RewardedAdNetwork>(n)); });
    }

    // A manager as a scene sets it up: AdMob with every ad id, the other networks without their services.
    AdsManager& MakeManager(bool autoInit = true) {
        SceneObject& host = CreateObject("Advertising");
        // The host is inactive while the fields are filled in, so the component starts up only at
        // SetActive(true) and finds its ids and weights already there.
        host.SetActive(false);
        AdsManager& m = host.AddComponent<AdsManager>();
        m.mAutoInit = autoInit;
        m.m_AdMobSettings.appId = {"", "app-1"};
        m.m_AdMobSettings.defaultBannerAdId = {"", "banner-1"};
        m.m_AdMobSettings.defaultInterstitialAdId = {"", "interstitial-1"};
        m.m_AdMobSettings.defaultRewardedAdId = {"", "rewarded-1"};
        m.m_AdMobSettings.weight = 3;
        // IronSource has a weight but never becomes ready in these tests, so the random draw can
        // only land on AdMob.
        m.m_IronSourceSettings.weight = 1;
        host.SetActive(true);
        return m;
    }
    void Note(const std::string& what, RewardedAdNetwork network) {
        events.push_back(what + " " + AdNetworkName(ToAdNetwork(network)));
        threads.push_back(std::this_thread::get_id());
        eventFrames.push_back(frame);
    }
    void Step(int n) {
        for (int i = 0; i < n; i++) {
            // Counted before the frame runs, so an event raised inside the frame carries that
            // frame's number. Frames run in any other way would not be counted.
            frame++;
            Frames(1);
        }
    }
    bool OnScreen(const std::string& text) {
        for (const VisibleItem& item : Graphics::CollectVisible()) {
            if (item.text == text) return true;
        }
        return false;
    }
    // Stored weights can be zero or negative, so -99 stands apart as the answer for a key that was
    // never written.
    static int StoredRewardedWeight() { return Preferences::Get().GetInt("Admob_RewardedAdWeight", -99); }

    std::shared_ptr<LocalAdsSdk> ads;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    std::vector<int> eventFrames;
    int frame = 0;
};

TEST_F(AdsTest, ARewardedAdWatchedThroughIsPaidOnTheMainThreadAndLowersTheNetworksWeight) {
    AdsManager& manager = MakeManager();
    Step(1);
    EXPECT_EQ(StoredRewardedWeight(), 3) << "the first run writes the designer weights";
    // At 60 frames a second this is about 4.5 s in. The next 120 frames lead to 6.5 s, past the 5
    // s wait and the one second of loading.
    Step(270);
    EXPECT_FALSE(manager.IsAnyRewardedAdReady()) << "nothing loads before 5 s";
    Step(2 * 60);
    ASSERT_TRUE(manager.IsAnyRewardedAdReady());
    ASSERT_TRUE(manager.IsRewardedAdReady(RewardedAdNetwork::AdMob));

    std::thread::id rewardThread;
    int closedFrame = 0;
    // The reward and closed events belong to the AdMob client itself, so the general client has to
    // be cast down to reach them.
    auto* client = dynamic_cast<AdMobClient*>(manager.AdMobClient().get());
    ASSERT_NE(client, nullptr);
    client->OnRewardedAdRewarded.Add([&](AdMobClient*, AdReward) { rewardThread = std::this_thread::get_id(); });
    client->OnRewardedAdClosed.Add([&](AdMobClient*) { closedFrame = frame; });

    EXPECT_EQ(manager.ShowRewardedAdRandomly(), RewardedAdNetwork::AdMob);
    Step(1);
    EXPECT_TRUE(OnScreen("Rewarded ad")) << "the test ad's placeholder covers the game";
    EXPECT_TRUE(client->IsRewardedAdPlaying());
    // A little over five seconds of watching earns the reward, but the manager reports it only
    // after the ad is closed.
    Step(5 * 60 + 10);
    ASSERT_TRUE(ads->Screen().has_value());
    EXPECT_TRUE(ads->Screen()->rewardEarned);
    EXPECT_TRUE(events.empty()) << "nothing is paid while the ad is still up";
    ads->PressClose();
    int pressFrame = frame;
    Step(6);

    EXPECT_FALSE(OnScreen("Rewarded ad"));
    // A default id would mean the reward handler never ran, and the next check would then pass
    // without proving anything.
    EXPECT_NE(rewardThread, std::thread::id());
    EXPECT_NE(rewardThread, std::this_thread::get_id()) << "the service reports on a thread of its own";
    ASSERT_EQ(events, std::vector<std::string>{"completed AdMob"});
    EXPECT_EQ(threads[0], std::this_thread::get_id()) << "the bridge brings the completion to the main thread";
    EXPECT_GE(eventFrames[0] - pressFrame, 3) << "two frame ends after the closing, then one more drain";
    EXPECT_GT(closedFrame, pressFrame);
    EXPECT_EQ(StoredRewardedWeight(), 2);
    EXPECT_FALSE(client->IsRewardedAdPlaying());
    // 70 frames cover the one second that the following ad needs to load.
    Step(70);
    EXPECT_TRUE(manager.IsRewardedAdReady(RewardedAdNetwork::AdMob)) << "the next ad loads after the show";
}

TEST_F(AdsTest, ARewardedAdClosedBeforeItsEndPaysNothingAndKeepsTheWeight) {
    AdsManager& manager = MakeManager();
    Step(7 * 60);
    ASSERT_EQ(manager.ShowRewardedAdRandomly(), RewardedAdNetwork::AdMob);
    // Two seconds are less than the reward needs, so closing now counts as skipped and the stored
    // weight stays at 3.
    Step(2 * 60);
    ASSERT_TRUE(OnScreen("Close it now and you get no reward."));
    ads->PressClose();
    Step(6);
    EXPECT_EQ(events, std::vector<std::string>{"skipped AdMob"});
    EXPECT_EQ(StoredRewardedWeight(), 3);
}

TEST_F(AdsTest, AFailedShowEndsTheShowReportsItSkippedOnceAndLoadsAgain) {
    AdsManager& manager = MakeManager();
    Step(7 * 60);
    ASSERT_TRUE(manager.IsAnyInterstitialAdReady());
    // The interstitial stays up, so the service refuses to show the rewarded ad over it.
    EXPECT_EQ(manager.ShowInterstitialAdRandomly(), InterstitialAdNetwork::AdMob);
    // The order matters: the interstitial already holds the screen, so this call still names AdMob
    // as the network drawn, and the refusal arrives in the frames that follow.
    EXPECT_EQ(manager.ShowRewardedAdRandomly(), RewardedAdNetwork::AdMob);
    Step(6);
    auto* client = dynamic_cast<AdMobClient*>(manager.AdMobClient().get());
    ASSERT_NE(client, nullptr);
    EXPECT_FALSE(client->IsRewardedAdPlaying());
    EXPECT_EQ(events, std::vector<std::string>{"skipped AdMob"});
    EXPECT_TRUE(Logged("AdMob rewarded video ad failed to show. Message: Another ad is on screen."));

    // The ad on screen is the interstitial, so this closes that one. Its completion is reported
    // after the skip and lowers its own weight from 3 to 2, while the rewarded ad loads again.
    ads->PressClose();
    Step(2 * 60);
    EXPECT_EQ(events, (std::vector<std::string>{"skipped AdMob", "interstitial AdMob"}));
    EXPECT_TRUE(manager.IsRewardedAdReady(RewardedAdNetwork::AdMob)) << "later loads are no longer refused";
    EXPECT_EQ(Preferences::Get().GetInt("Admob_InterstitialAdWeight"), 2);
}

TEST_F(AdsTest, AClientFetchedBeforeInitReportsEachCompletionOnce) {
    ads->SetSettings({.show = AdShowOutcome::WatchToEnd, .loadSeconds = 1.0f, .rewardedSeconds = 1.0f});
    AdsManager& manager = MakeManager(false);
    Step(1);
    // Fetching the client before Init must not leave the manager listening to it twice. If it did,
    // one show would give two completed events and lower the weight from 3 to 1 instead of 2.
    manager.AdMobClient();
    manager.Init();
    Step(7 * 60);
    ASSERT_EQ(manager.ShowRewardedAdRandomly(), RewardedAdNetwork::AdMob);
    Step(2 * 60);
    EXPECT_EQ(events, std::vector<std::string>{"completed AdMob"});
    EXPECT_EQ(StoredRewardedWeight(), 2);
}

TEST_F(AdsTest, NothingReadyShowsNothing) {
    AdsManager& manager = MakeManager();
    // One second in, loading has not even begun, so both draws have no candidate and answer None
    // without opening a screen.
    Step(60);
    EXPECT_FALSE(manager.IsAnyInterstitialAdReady());
    EXPECT_FALSE(manager.IsAnyRewardedAdReady());
    EXPECT_EQ(manager.ShowInterstitialAdRandomly(), InterstitialAdNetwork::None);
    EXPECT_EQ(manager.ShowRewardedAdRandomly(), RewardedAdNetwork::None);
    EXPECT_FALSE(ads->Screen().has_value());
}

TEST(AdDraw, StoredWeightsCountAHundredFoldWithAFloorOfTen) {
    // A stored weight counts times 100 but never below 10, so a network whose weight has fallen to
    // zero or less can still be drawn now and then.
    const std::pair<int, int> weights[] = {{2, 200}, {1, 100}, {0, 10}, {-4, 10}};
    for (auto [stored, drawn] : weights) EXPECT_EQ(AdDrawWeight(stored), drawn) << stored;

    // AdMob stored 2 and IronSource stored 0, both ready.
    const std::vector<int> draw = {AdDrawWeight(2), AdDrawWeight(0)};
    const std::pair<int, int> picks[] = {{0, 0}, {199, 0}, {200, 1}, {209, 1}, {210, -1}};
    for (auto [r, index] : picks) EXPECT_EQ(PickWeighted(draw, r), index) << r;
}

TEST_F(AdsTest, TheWeightsAreResetOnceTheResetPeriodHasPassed) {
    struct Case {
        const char* story;
        double hoursAgo;
        bool reset;
    };
    // The period has to be exceeded: 12 hours keep the weights, and one second more resets them.
    const Case cases[] = {{"exactly the period", 12.0, false}, {"a moment more", 12.0 + 1.0 / 3600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // No reset produces -5, so the stored weight tells whether one happened: 3 is the designer
        // weight coming back. The stored date changes only along with a reset.
        Preferences::Get().SetInt("Admob_RewardedAdWeight", -5);
        std::string last = DateTime::Now().AddHours(-c.hoursAgo).ToString();
        Preferences::Get().SetString(kLastDateOfAdsKey, last);
        MakeManager(false).CheckToResetAdsWeight();
        EXPECT_EQ(StoredRewardedWeight(), c.reset ? 3 : -5);
        EXPECT_EQ(Preferences::Get().GetString(kLastDateOfAdsKey) != last, c.reset);
    }
}

TEST_F(AdsTest, ALaterManagerRemovesItselfAndTheFirstKeepsWorking) {
    AdsManager& first = MakeManager();
    Step(1);
    // A Ref turns false once its component is destroyed, yet IsReallyNull still tells it from one
    // that never pointed at anything.
    Ref<AdsManager> second(&MakeManager());
    Step(1);
    EXPECT_FALSE(second) << "the duplicate component is destroyed";
    EXPECT_FALSE(second.IsReallyNull());
    EXPECT_EQ(&AdsManager::Instance(), &first);
    Step(7 * 60);
    EXPECT_TRUE(first.IsAnyRewardedAdReady());
}

TEST_F(AdsTest, ANetworkOutsideTheListIsRefusedByName) {
    AdsManager& manager = MakeManager();
    EXPECT_THROW(manager.GetAdClient(static_cast<AdNetwork>(9)), std::logic_error);
    EXPECT_THROW(manager.GetWorkableAdClient(static_cast<AdNetwork>(9)), std::logic_error);
    // None belongs to the list: it gets a client of its own instead of the exception that an
    // unknown number raises.
    EXPECT_EQ(manager.GetAdClient(AdNetwork::None)->Network(), AdNetwork::None);
}

}  // namespace
}  // namespace harrow
