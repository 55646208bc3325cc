// The clients of the ad networks whose services this build does not carry: each says its service is missing,
// never becomes ready and does nothing; NoOpClient stands for the network None. Process-wide singletons made by
// their CreateClient, so that every weighted draw ends on a network that works.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/ads/ad_client.h"

namespace harrow {

// What every client without a service shares: no settings kept, nothing loaded, nothing ready.
class AbsentAdClient : public AdClient {
public:
    bool IsSdkAvail() const override { return false; }
    bool IsValid(AdType) const override { return false; }
    void Init(const AdSettings*) override {}

protected:
    void InternalShowBannerAd(BannerAdPosition, const BannerAdSize&) override {}
    void InternalHideBannerAd() override {}
    void InternalDestroyBannerAd() override {}
    void InternalLoadInterstitialAd() override {}
    bool InternalIsInterstitialAdReady() override { return false; }
    void InternalShowInterstitialAd() override {}
    void InternalLoadRewardedAd() override {}
    bool InternalIsRewardedAdReady() override { return false; }
    void InternalShowRewardedAd() override {}
};

class AudienceNetworkClient final : public AbsentAdClient {
public:
    static std::shared_ptr<AudienceNetworkClient> CreateClient();
    AdNetwork Network() const override { return AdNetwork::AudienceNetwork; }
    bool IsBannerAdSupported() const override { return true; }
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    void SetupTestMode(const AudienceNetworkSettings& settings) { SetupTestDevices(settings.testDevices); }
    void SetupTestDevices(const std::vector<std::string>& devices);

protected:
    std::string NoSdkMessage() const override { return "SDK missing. Please import the FB Audience Network plugin."; }
};

class TapjoyClient final : public AbsentAdClient {
public:
    static std::shared_ptr<TapjoyClient> CreateClient();
    AdNetwork Network() const override { return AdNetwork::TapJoy; }
    bool IsBannerAdSupported() const override { return false; }
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    void LoadRewardedAd() override;

    // The offer wall and the currency of the network; without its service none answers.
    int currentBallance() const { return 0; }
    bool IsOfferwallReady() const { return false; }
    void LoadOfferwall() {}
    void ShowOfferWall() {}
    void AwardCurrency(int, std::function<void(bool)>) {}
    void UpdateCurrencyBallance(std::function<void(int)>) {}
    void SpendCurrencyBallance(int, std::function<void(bool)>) {}

protected:
    std::string NoSdkMessage() const override { return "SDK missing. Please import the TapJoy plugin."; }
    void InternalShowBannerAd(BannerAdPosition, const BannerAdSize&) override;
    void InternalHideBannerAd() override;
    void InternalDestroyBannerAd() override;
};

class VelmarAdsClient final : public AbsentAdClient {
public:
    static std::shared_ptr<VelmarAdsClient> CreateClient();
    AdNetwork Network() const override { return AdNetwork::VelmarAds; }
    bool IsBannerAdSupported() const override { return false; }
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    void InternalShowBannerAdCallback() {}
    void InternalHideBannerAdCallback() {}

protected:
    std::string NoSdkMessage() const override { return "SDK missing. Please enable VelmarAds service."; }
    void InternalShowBannerAd(BannerAdPosition, const BannerAdSize&) override;
    void InternalHideBannerAd() override;
    void InternalDestroyBannerAd() override;
};

class IronSourceClient final : public AbsentAdClient {
public:
    static std::shared_ptr<IronSourceClient> CreateClient();
    AdNetwork Network() const override { return AdNetwork::IronSource; }
    bool IsBannerAdSupported() const override { return true; }
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    void SetupAdvancedSetting(const IronSourceSettings&) {}
    void SetupSegment(const SegmentSettings&) {}

protected:
    std::string NoSdkMessage() const override { return "SDK missing. Please import the ironSource plugin."; }
};

class NoOpClient final : public AbsentAdClient {
public:
    static std::shared_ptr<NoOpClient> CreateClient();
    AdNetwork Network() const override { return AdNetwork::None; }
    bool IsBannerAdSupported() const override { return false; }
    bool IsInterstitialAdSupported() const override { return false; }
    bool IsRewardedAdSupported() const override { return false; }
    // Stands for "no network", which needs no service.
    bool IsSdkAvail() const override { return true; }

protected:
    std::string NoSdkMessage() const override { return ""; }
};

// Placed in scenes for the network's application-state hooks; it has nothing to do here.
class IronSourceAppStateHandler final : public Component {};

}  // namespace harrow
