// The one working ad network client: it drives the mobile ads service for one banner, one interstitial and one
// rewarded ad at a time, turns the service's callbacks (which come on its own threads) into completion reports on
// the main thread, and loads the next rewarded ad after each show. A process-wide singleton made by CreateClient.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/sdk/ads_sdk.h"
#include "services/ads/ad_client.h"

namespace harrow {

class AdMobClient final : public AdClient {
public:
    // Use CreateClient: there is one client a process.
    AdMobClient() = default;
    static std::shared_ptr<AdMobClient> CreateClient();

    AdNetwork Network() const override { return AdNetwork::AdMob; }
    bool IsBannerAdSupported() const override { return true; }
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    bool IsSdkAvail() const override { return true; }
    bool IsValid(AdType type) const override;
    // Once per client; the settings must be AdMobSettings.
    void Init(const AdSettings* settings) override;

    // What the service reported, raised on its thread (OnRewardedAdClosed alone on the main thread).
    Event<AdMobClient*> OnBannerAdLoaded, OnBannerAdOpening, OnBannerAdClosed, OnBannerAdLeavingApplication;
    Event<AdMobClient*, std::string> OnBannerAdFailedToLoad;
    Event<AdMobClient*> OnInterstitialAdLoaded, OnInterstititalAdOpening, OnInterstitialAdClosed,
        OnInterstitialAdLeavingApplication;
    Event<AdMobClient*, std::string> OnInterstitialAdFailedToLoad;
    Event<AdMobClient*> OnRewardedAdLoaded, OnRewardedAdOpening, OnRewardedAdClosed;
    Event<AdMobClient*, std::string> OnRewardedAdFailedToLoad, OnRewardedAdFailedToShow;
    Event<AdMobClient*, AdReward> OnRewardedAdRewarded;

    // The test devices that a request asks for; empty outside test mode.
    std::vector<std::string> CreateAdMobAdRequest() const;
    bool IsRewardedAdPlaying() const { return mIsRewardedAdPlaying; }

protected:
    std::string NoSdkMessage() const override;
    void InternalShowBannerAd(BannerAdPosition position, const BannerAdSize& size) override;
    void InternalHideBannerAd() override;
    void InternalDestroyBannerAd() override;
    void InternalLoadInterstitialAd() override;
    bool InternalIsInterstitialAdReady() override;
    void InternalShowInterstitialAd() override;
    void InternalLoadRewardedAd() override;
    bool InternalIsRewardedAdReady() override;
    void InternalShowRewardedAd() override;

private:
    // Made by CreateClient; dropped when the loop is reset, so that a fresh run starts with a fresh client.
    static std::shared_ptr<AdMobClient> sInstance;

    BannerCallbacks BannerHandlers();
    InterstitialCallbacks InterstitialHandlers();
    RewardedCallbacks RewardedHandlers();
    void OnInterstitialClosed();
    void OnRewardedClosed();
    void OnRewardedFailedToShow(const std::string& message);
    static Routine CloseRewardedAd(std::weak_ptr<AdMobClient> self);
    // Main thread: ends the shown rewarded ad and reports it; false when it had already ended.
    bool FinishRewardedAd();

    std::shared_ptr<AdsSdk> mSdk;
    std::optional<AdMobSettings> mAdSettings;
    // The service's ad objects: an object is the set of callbacks it was made with. Service threads forget the
    // interstitial, so they are guarded.
    mutable std::mutex mObjects;
    std::optional<BannerCallbacks> mDefaultBanner;
    BannerAdSize mCurrentDefaultBannerSize{-1, -1};
    std::optional<InterstitialCallbacks> mDefaultInterstitialAd;
    std::optional<RewardedCallbacks> mRewardedAd;
    std::atomic<bool> mIsRewardedAdPlaying{false};
    std::atomic<bool> mIsRewardedAdCompleted{false};
};

}  // namespace harrow
