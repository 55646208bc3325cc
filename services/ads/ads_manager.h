// The one way the game shows ads: a banner, interstitials and rewarded videos. Owns one client a network, keeps a
// stored weight a network and ad kind, resets the weights after a designer-set number of hours, preloads ads 5 s
// after it starts and every 60 s after, draws the network of each show by weight among those with an ad ready, and
// raises the completion events on the main thread. One component a process, kept across scene loads.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/ads/ad_client.h"
#include "services/ads/ad_settings.h"

namespace harrow {

class AdsManager final : public Component {
public:
    FIELDS(mAutoInit, m_AndroidDefaultBannerAdNetwork, m_AndroidDefaultInterstitialAdNetwork,
           m_AndroidDefaultRewardedAdNetwork, m_IOSDefaultBannerAdNetwork, m_IOSDefaultInterstitialAdNetwork,
           m_IOSDefaultRewardedAdNetwork, m_AdMobSettings, m_VelmarAdSettings, m_AudienceNetworkSettings,
           m_TapJoySettings, m_IronSourceSettings, m_ResetAdsWeightAfter)

    // The registered manager; else the first in the loaded scenes; else a new "Advertising" object.
    static AdsManager& Instance();

    // Raised on the main thread with the network that showed the ad.
    static Event<InterstitialAdNetwork>& onInterstitialAdCompleted();
    static Event<RewardedAdNetwork>& onRewardedAdSkipped();
    static Event<RewardedAdNetwork>& onRewardedAdCompleted();

    void Init();

    std::shared_ptr<IAdClient> AdMobClient();
    std::shared_ptr<IAdClient> AudienceNetworkClient();
    std::shared_ptr<IAdClient> TapjoyClient();
    std::shared_ptr<IAdClient> VelmarAdsClient();
    std::shared_ptr<IAdClient> IronSourceClient();
    std::shared_ptr<IAdClient> DefaultBannerAdClient();
    std::shared_ptr<IAdClient> DefaultInterstitialAdClient();
    std::shared_ptr<IAdClient> DefaultRewardedAdClient();

    void SetAdMobSettings(const AdMobSettings& settings) { m_AdMobSettings = settings; }
    void SetVelmarAdsSettings(const VelmarAdsSettings& settings) { m_VelmarAdSettings = settings; }
    void SetTapJoySettings(const TapjoySettings& settings) { m_TapJoySettings = settings; }
    void SetAudienceNetworkSettings(const AudienceNetworkSettings& settings) { m_AudienceNetworkSettings = settings; }
    void SetIronSourceSettings(const IronSourceSettings& settings) { m_IronSourceSettings = settings; }

    void ShowBannerAd(BannerAdPosition position);
    void ShowBannerAd(BannerAdPosition position, const BannerAdSize& size);
    void ShowBannerAd(BannerAdNetwork network, BannerAdPosition position, const BannerAdSize& size);
    void HideBannerAd();
    void HideBannerAd(BannerAdNetwork network);
    void DestroyBannerAd();
    void DestroyBannerAd(BannerAdNetwork network);

    void LoadInterstitialAd();
    void LoadInterstitialAd(InterstitialAdNetwork network);
    bool IsInterstitialAdReady();
    bool IsInterstitialAdReady(InterstitialAdNetwork network);
    void ShowInterstitialAd();
    void ShowInterstitialAd(InterstitialAdNetwork network);
    bool IsAnyInterstitialAdReady();
    InterstitialAdNetwork ShowInterstitialAdRandomly();

    void LoadRewardedAd();
    void LoadRewardedAd(RewardedAdNetwork network);
    bool IsRewardedAdReady();
    bool IsRewardedAdReady(RewardedAdNetwork network);
    void ShowRewardedAd();
    void ShowRewardedAd(RewardedAdNetwork network);
    bool IsAnyRewardedAdReady();
    RewardedAdNetwork ShowRewardedAdRandomly();

    // The network's client, made (and initialised) on first use; std::logic_error for a value outside 0..5.
    std::shared_ptr<IAdClient> CreateAdClient(AdNetwork network);
    std::shared_ptr<IAdClient> GetAdClient(AdNetwork network);
    std::shared_ptr<IAdClient> GetWorkableAdClient(AdNetwork network);

    // Writes the designer weights back once the last reset is older than m_ResetAdsWeightAfter hours.
    void CheckToResetAdsWeight();

    bool mAutoInit = true;
    BannerAdNetwork m_AndroidDefaultBannerAdNetwork = BannerAdNetwork::None;
    InterstitialAdNetwork m_AndroidDefaultInterstitialAdNetwork = InterstitialAdNetwork::VelmarAds;
    RewardedAdNetwork m_AndroidDefaultRewardedAdNetwork = RewardedAdNetwork::VelmarAds;
    BannerAdNetwork m_IOSDefaultBannerAdNetwork = BannerAdNetwork::None;
    InterstitialAdNetwork m_IOSDefaultInterstitialAdNetwork = InterstitialAdNetwork::VelmarAds;
    RewardedAdNetwork m_IOSDefaultRewardedAdNetwork = RewardedAdNetwork::VelmarAds;
    AdMobSettings m_AdMobSettings;
    VelmarAdsSettings m_VelmarAdSettings;
    AudienceNetworkSettings m_AudienceNetworkSettings;
    TapjoySettings m_TapJoySettings;
    IronSourceSettings m_IronSourceSettings;
    // Hours.
    int m_ResetAdsWeightAfter = 12;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Candidate {
        AdNetwork network;
        std::shared_ptr<IAdClient> client;
    };

    std::shared_ptr<IAdClient>& ClientField(AdNetwork network);
    const AdSettings* SettingsOf(AdNetwork network) const;
    void SubscribeAdClientEvents(IAdClient& client);
    template <class Selector>
    std::vector<std::shared_ptr<IAdClient>> GetAvailableNetworks();
    void LoadAllInterstitialAds(const std::vector<std::shared_ptr<IAdClient>>& clients);
    void LoadAllRewardedAds(const std::vector<std::shared_ptr<IAdClient>>& clients);
    Routine IERAutoLoadAllAds(float delay);
    // The weighted draw: the winner's client, or none when no network has an ad of the kind ready.
    std::shared_ptr<IAdClient> DrawNetwork(AdType type, AdNetwork& winner);
    int StoredWeight(AdNetwork network, AdType type) const;
    void LowerStoredWeight(AdNetwork network, AdType type);

    void OnInternalInterstitialAdCompleted(IAdClient* client);
    void OnInternalRewardedAdSkipped(IAdClient* client);
    void OnInternalRewardedAdCompleted(IAdClient* client);

    std::shared_ptr<IAdClient> m_AdMobClient, m_AudienceNetworkClient, m_TapjoyClient, m_VelmarAdsClient,
        m_IronSourceClient;
    std::shared_ptr<IAdClient> m_BannerAdClient, m_InterstitialAdClient, m_RewardedAdClient;
};

// A stored weight as the draw counts it: 100 times, and 10 for anything below 1.
int AdDrawWeight(int storedWeight);
// The first index whose running sum of weights is greater than r (0 <= r < the sum); -1 when there is none.
int PickWeighted(const std::vector<int>& weights, int r);

// When the weights were last reset, as local date-time text.
inline constexpr char kLastDateOfAdsKey[] = "lastDateOfAds";

}  // namespace harrow
