// The contract of one ad network's client and the base class that every client shares: the guards that log a
// missing service, an uninitialised client or an ad not loaded, and the completion reports, which are moved to the
// main thread before anyone hears them. Each client is a process-wide singleton of its class, driven by AdsManager.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "services/ads/ad_settings.h"
#include "services/ads/ad_types.h"

namespace harrow {

class IAdClient {
public:
    virtual ~IAdClient() = default;

    virtual AdNetwork Network() const = 0;
    virtual bool IsBannerAdSupported() const = 0;
    virtual bool IsInterstitialAdSupported() const = 0;
    virtual bool IsRewardedAdSupported() const = 0;
    virtual bool IsSdkAvail() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsValid(AdType type) const = 0;
    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    // An empty size is refused with a log line.
    virtual void ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size) = 0;
    virtual Event<IAdClient*>& InterstitialAdCompleted() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual Event<IAdClient*>& RewardedAdSkipped() = 0;
    virtual Event<IAdClient*>& RewardedAdCompleted() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

class AdClient : public IAdClient, public std::enable_shared_from_this<AdClient> {
public:
    bool IsInitialized() const override { return mIsInitialized; }
    virtual void Init(const AdSettings* settings) = 0;

    void ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size) override;
    void HideBannerAd() override;
    void DestroyBannerAd() override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdReady() override;
    void ShowInterstitialAd() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd() override;

    Event<IAdClient*>& InterstitialAdCompleted() override { return interstitialAdCompleted_; }
    Event<IAdClient*>& RewardedAdSkipped() override { return rewardedAdSkipped_; }
    Event<IAdClient*>& RewardedAdCompleted() override { return rewardedAdCompleted_; }

protected:
    virtual std::string NoSdkMessage() const = 0;
    virtual void InternalShowBannerAd(BannerAdPosition position, const BannerAdSize& size) = 0;
    virtual void InternalHideBannerAd() = 0;
    virtual void InternalDestroyBannerAd() = 0;
    virtual void InternalLoadInterstitialAd() = 0;
    virtual bool InternalIsInterstitialAdReady() = 0;
    virtual void InternalShowInterstitialAd() = 0;
    virtual void InternalLoadRewardedAd() = 0;
    virtual bool InternalIsRewardedAdReady() = 0;
    virtual void InternalShowRewardedAd() = 0;

    // Callable from any thread: each queues the raise of its event for the main thread.
    void OnInterstitialAdCompleted();
    void OnRewardedAdSkipped();
    void OnRewardedAdCompleted();
    bool CheckInitialize(bool logMessage = true) const;

    bool mIsInitialized = false;

private:
    void RaiseOnMainThread(Event<IAdClient*> AdClient::*event);

    Event<IAdClient*> interstitialAdCompleted_;
    Event<IAdClient*> rewardedAdSkipped_;
    Event<IAdClient*> rewardedAdCompleted_;
};

}  // namespace harrow
