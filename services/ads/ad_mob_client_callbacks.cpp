// What the mobile ads service reports to the AdMob client, on the service's own threads.
#include "engine/core/log.h"
#include "services/ads/ad_mob_client.h"
#include "services/runtime_helper.h"

namespace harrow {
namespace {

// A callback that reaches the client while it lives; the service may outlive a reset client.
template <class... A, class F>
std::function<void(A...)> Bound(std::weak_ptr<AdMobClient> self, F body) {
    // The locked pointer is held while the body runs, so a reset on another thread cannot destroy
    // the client in the middle of a callback.
    return [self, body](A... args) {
        if (std::shared_ptr<AdMobClient> client = self.lock()) body(*client, args...);
    };
}

}  // namespace

BannerCallbacks AdMobClient::BannerHandlers() {
    // The client stores the set built here, so a shared pointer inside it would form a cycle and
    // keep the client alive after a reset. shared_from_this also requires a client that a
    // shared_ptr already owns, as CreateClient provides.
    std::weak_ptr<AdMobClient> self = std::static_pointer_cast<AdMobClient>(shared_from_this());
    BannerCallbacks c;
    c.loaded = Bound<>(self, [](AdMobClient& a) {
        Log::Message("AdMob banner ad has been loaded successfully.");
        a.OnBannerAdLoaded.Raise(&a);
    });
    c.failedToLoad = Bound<const std::string&>(self, [](AdMobClient& a, const std::string& message) {
        Log::Message("AdMob banner ad failed to load. Error: " + message);
        a.OnBannerAdFailedToLoad.Raise(&a, message);
    });
    c.opening = Bound<>(self, [](AdMobClient& a) { a.OnBannerAdOpening.Raise(&a); });
    c.closed = Bound<>(self, [](AdMobClient& a) { a.OnBannerAdClosed.Raise(&a); });
    c.leavingApplication = Bound<>(self, [](AdMobClient& a) { a.OnBannerAdLeavingApplication.Raise(&a); });
    return c;
}

InterstitialCallbacks AdMobClient::InterstitialHandlers() {
    std::weak_ptr<AdMobClient> self = std::static_pointer_cast<AdMobClient>(shared_from_this());
    InterstitialCallbacks c;
    c.loaded = Bound<>(self, [](AdMobClient& a) {
        Log::Message("AdMob interstitial ad has been loaded successfully.");
        a.OnInterstitialAdLoaded.Raise(&a);
    });
    c.failedToLoad = Bound<const std::string&>(self, [](AdMobClient& a, const std::string& message) {
        Log::Message("AdMob interstitial ad failed to load. Error: " + message);
        a.OnInterstitialAdFailedToLoad.Raise(&a, message);
    });
    c.opening = Bound<>(self, [](AdMobClient& a) { a.OnInterstititalAdOpening.Raise(&a); });
    // Goes through OnInterstitialClosed, not straight to the event, because the stored callbacks
    // must be cleared before anyone hears of the closing.
    c.closed = Bound<>(self, [](AdMobClient& a) { a.OnInterstitialClosed(); });
    c.leavingApplication = Bound<>(self, [](AdMobClient& a) { a.OnInterstitialAdLeavingApplication.Raise(&a); });
    return c;
}

RewardedCallbacks AdMobClient::RewardedHandlers() {
    std::weak_ptr<AdMobClient> self = std::static_pointer_cast<AdMobClient>(shared_from_this());
    RewardedCallbacks c;
    c.loaded = Bound<>(self, [](AdMobClient& a) {
        Log::Message("AdMob rewarded video ad has been loaded successfully.");
        a.OnRewardedAdLoaded.Raise(&a);
    });
    c.failedToLoad = Bound<const std::string&>(self, [](AdMobClient& a, const std::string& message) {
        Log::Message("AdMob rewarded video ad failed to load. Message: " + message);
        a.OnRewardedAdFailedToLoad.Raise(&a, message);
    });
    c.failedToShow = Bound<const std::string&>(
        self, [](AdMobClient& a, const std::string& message) { a.OnRewardedFailedToShow(message); });
    c.opening = Bound<>(self, [](AdMobClient& a) { a.OnRewardedAdOpening.Raise(&a); });
    c.rewarded = Bound<const AdReward&>(self, [](AdMobClient& a, const AdReward& reward) {
        // Only notes that the reward was earned. The completion report waits for the end of the
        // show, when FinishRewardedAd reads this flag to choose between completed and skipped.
        a.mIsRewardedAdCompleted = true;
        a.OnRewardedAdRewarded.Raise(&a, reward);
    });
    c.closed = Bound<>(self, [](AdMobClient& a) { a.OnRewardedClosed(); });
    return c;
}

void AdMobClient::OnInterstitialClosed() {
    {
        // The inner block releases the mutex before the events below. A listener that asks
        // IsInterstitialAdReady locks it again on this same thread, and a std::mutex cannot be
        // locked twice by one thread.
        std::lock_guard lock(mObjects);
        mDefaultInterstitialAd.reset();
    }
    // This report is queued for the main thread, while the event after it is raised here at once,
    // so listeners of the two cannot count on an order between them.
    OnInterstitialAdCompleted();
    OnInterstitialAdClosed.Raise(this);
}

void AdMobClient::OnRewardedClosed() {
    std::weak_ptr<AdMobClient> self = std::static_pointer_cast<AdMobClient>(shared_from_this());
    // Moves to the main thread first, as the coroutine raises OnRewardedAdClosed there and
    // FinishRewardedAd belongs there too.
    RuntimeHelper::RunOnMainThread([self] {
        if (std::shared_ptr<AdMobClient> client = self.lock())
            RuntimeHelper::RunCoroutine(client->CloseRewardedAd(self));
    });
}

void AdMobClient::OnRewardedFailedToShow(const std::string& message) {
    Log::Message("AdMob rewarded video ad failed to show. Message: " + message);
    OnRewardedAdFailedToShow.Raise(this, message);
    // No closing follows a failed show: end the show here, or every later load would be refused.
    std::weak_ptr<AdMobClient> self = std::static_pointer_cast<AdMobClient>(shared_from_this());
    RuntimeHelper::RunOnMainThread([self] {
        // Loads again only if this call ended the show. If the closing came first, CloseRewardedAd
        // sees to the next load.
        if (std::shared_ptr<AdMobClient> client = self.lock(); client && client->FinishRewardedAd()) {
            client->LoadRewardedAd();
        }
    });
}

// Static, with the weak pointer taken by value, so that the coroutine's frame holds its own copy
// and no bare this across the waits. A client dropped meanwhile is found missing afterwards and
// the routine ends.
Routine AdMobClient::CloseRewardedAd(std::weak_ptr<AdMobClient> self) {
    // The completed flag is read only after these two frames, so a reward reported during the wait
    // still counts.
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    std::shared_ptr<AdMobClient> client = self.lock();
    if (!client) co_return;
    // Must come before LoadRewardedAd, which is refused while the playing flag is up. The result
    // is not needed: the closing is announced and the next ad loaded even if a failed show had
    // already ended this one.
    client->FinishRewardedAd();
    client->OnRewardedAdClosed.Raise(client.get());
    client->LoadRewardedAd();
}

// After a reward and a closing, the playing flag goes from true to false, the completed flag is
// true, and a completion is reported; a closing without a reward reports a skip. A second call
// finds the playing flag false, reports nothing and returns false.
bool AdMobClient::FinishRewardedAd() {
    // Whichever comes first, the closing or a failed show, ends the show; the other finds nothing to end.
    if (!mIsRewardedAdPlaying.exchange(false)) return false;
    // The exchange above reads and clears the flag in one step, so two callers cannot both get
    // here for the same show.
    if (mIsRewardedAdCompleted) {
        OnRewardedAdCompleted();
    } else {
        OnRewardedAdSkipped();
    }
    // Cleared for the next ad, which would otherwise count as completed even when skipped.
    mIsRewardedAdCompleted = false;
    {
        std::lock_guard lock(mObjects);
        // Without its callbacks the ad no longer counts as ready, so the next LoadRewardedAd
        // passes its guard and registers a new set.
        mRewardedAd.reset();
    }
    return true;
}

}  // namespace harrow
