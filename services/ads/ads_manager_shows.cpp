// The ads manager's shows: the network getters, the default clients, the weighted draw and the completions.
#include "engine/core/random.h"
#include "services/ads/ads_manager.h"

namespace harrow {
namespace {

// A stored weight counts this many times in the draw; one below 1 draws as kFloorDrawWeight.
constexpr int kDrawWeightScale = 100;
constexpr int kFloorDrawWeight = 10;
// The networks a draw can choose from; None is left out. The order decides which slice of the
// range a network gets in PickWeighted, not its chance, which depends on weight alone. A network
// missing here could never win a draw or count in the IsAny checks.
constexpr AdNetwork kDrawOrder[] = {AdNetwork::AdMob, AdNetwork::AudienceNetwork, AdNetwork::IronSource,
                                    AdNetwork::TapJoy, AdNetwork::VelmarAds};

}  // namespace

// Stored 3 gives 300, while 0 and -4 both give 10. A network whose weight has run out therefore
// still wins now and then: against one rival stored at 1 it has 10 chances in 110. Without the
// floor, ready networks that had all sunk to 0 would leave the draw an empty range.
int AdDrawWeight(int storedWeight) {
    int weight = storedWeight * kDrawWeightScale;
    return weight < 1 ? kFloorDrawWeight : weight;
}

// Each index owns as many values of r as its weight. With weights 300, 10 and 100, r = 299 gives
// 0, r = 300 to 309 gives 1 and r = 310 gives 2. The test is strict because r starts at 0; with >=
// the first index would own one value too many. An empty list gives -1.
int PickWeighted(const std::vector<int>& weights, int r) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); i++) {
        sum += weights[i];
        if (sum > r) return static_cast<int>(i);
    }
    return -1;
}

// This getter and the four after it may create, subscribe and initialise the client on the first
// call. From then on the network can take part in the random shows, which look only at clients
// that already exist.
std::shared_ptr<IAdClient> AdsManager::AdMobClient() {
    return GetAdClient(AdNetwork::AdMob);
}
std::shared_ptr<IAdClient> AdsManager::AudienceNetworkClient() {
    return GetAdClient(AdNetwork::AudienceNetwork);
}
std::shared_ptr<IAdClient> AdsManager::TapjoyClient() {
    return GetAdClient(AdNetwork::TapJoy);
}
std::shared_ptr<IAdClient> AdsManager::VelmarAdsClient() {
    return GetAdClient(AdNetwork::VelmarAds);
}
std::shared_ptr<IAdClient> AdsManager::IronSourceClient() {
    return GetAdClient(AdNetwork::IronSource);
}

// The game runs as the Android build does, so the Android defaults apply.
std::shared_ptr<IAdClient> AdsManager::DefaultBannerAdClient() {
    // Chosen once and kept, so changing the default network after the first call has no effect
    // here. A default of None, the banner's initial setting, yields the no-op client instead of
    // null, which is why the callers below use the result unchecked.
    if (!m_BannerAdClient) m_BannerAdClient = GetAdClient(ToAdNetwork(m_AndroidDefaultBannerAdNetwork));
    return m_BannerAdClient;
}

std::shared_ptr<IAdClient> AdsManager::DefaultInterstitialAdClient() {
    if (!m_InterstitialAdClient) {
        m_InterstitialAdClient = GetAdClient(ToAdNetwork(m_AndroidDefaultInterstitialAdNetwork));
    }
    return m_InterstitialAdClient;
}

std::shared_ptr<IAdClient> AdsManager::DefaultRewardedAdClient() {
    if (!m_RewardedAdClient) m_RewardedAdClient = GetAdClient(ToAdNetwork(m_AndroidDefaultRewardedAdNetwork));
    return m_RewardedAdClient;
}

void AdsManager::ShowBannerAd(BannerAdPosition position) {
    DefaultBannerAdClient()->ShowBannerAd(position, BannerAdSize::SmartBanner);
}
void AdsManager::ShowBannerAd(BannerAdPosition position, const BannerAdSize& size) {
    DefaultBannerAdClient()->ShowBannerAd(position, size);
}
// Naming a network leaves the cached default client alone. A selector value outside 0..5 ends in
// std::logic_error before any client is called.
void AdsManager::ShowBannerAd(BannerAdNetwork network, BannerAdPosition position, const BannerAdSize& size) {
    GetWorkableAdClient(ToAdNetwork(network))->ShowBannerAd(position, size);
}
// Reaches the default client only; a banner shown through another network has to be hidden with
// the overload that names it.
void AdsManager::HideBannerAd() {
    DefaultBannerAdClient()->HideBannerAd();
}
void AdsManager::HideBannerAd(BannerAdNetwork network) {
    GetWorkableAdClient(ToAdNetwork(network))->HideBannerAd();
}
void AdsManager::DestroyBannerAd() {
    DefaultBannerAdClient()->DestroyBannerAd();
}
void AdsManager::DestroyBannerAd(BannerAdNetwork network) {
    GetWorkableAdClient(ToAdNetwork(network))->DestroyBannerAd();
}

void AdsManager::LoadInterstitialAd() {
    DefaultInterstitialAdClient()->LoadInterstitialAd();
}
void AdsManager::LoadInterstitialAd(InterstitialAdNetwork network) {
    GetWorkableAdClient(ToAdNetwork(network))->LoadInterstitialAd();
}
bool AdsManager::IsInterstitialAdReady() {
    return DefaultInterstitialAdClient()->IsInterstitialAdReady();
}
// Asking by network creates the client if there is none yet, unlike IsAnyInterstitialAdReady,
// which passes over such networks.
bool AdsManager::IsInterstitialAdReady(InterstitialAdNetwork network) {
    return GetWorkableAdClient(ToAdNetwork(network))->IsInterstitialAdReady();
}
void AdsManager::ShowInterstitialAd() {
    DefaultInterstitialAdClient()->ShowInterstitialAd();
}
void AdsManager::ShowInterstitialAd(InterstitialAdNetwork network) {
    GetWorkableAdClient(ToAdNetwork(network))->ShowInterstitialAd();
}

void AdsManager::LoadRewardedAd() {
    DefaultRewardedAdClient()->LoadRewardedAd();
}
void AdsManager::LoadRewardedAd(RewardedAdNetwork network) {
    GetWorkableAdClient(ToAdNetwork(network))->LoadRewardedAd();
}
bool AdsManager::IsRewardedAdReady() {
    return DefaultRewardedAdClient()->IsRewardedAdReady();
}
bool AdsManager::IsRewardedAdReady(RewardedAdNetwork network) {
    return GetWorkableAdClient(ToAdNetwork(network))->IsRewardedAdReady();
}
void AdsManager::ShowRewardedAd() {
    DefaultRewardedAdClient()->ShowRewardedAd();
}
void AdsManager::ShowRewardedAd(RewardedAdNetwork network) {
    GetWorkableAdClient(ToAdNetwork(network))->ShowRewardedAd();
}

// Reads the client fields directly, so the question creates no client; a network without one
// counts as not ready.
bool AdsManager::IsAnyInterstitialAdReady() {
    for (AdNetwork network : kDrawOrder) {
        const std::shared_ptr<IAdClient>& client = ClientField(network);
        if (client && client->IsInterstitialAdReady()) return true;
    }
    return false;
}

bool AdsManager::IsAnyRewardedAdReady() {
    for (AdNetwork network : kDrawOrder) {
        const std::shared_ptr<IAdClient>& client = ClientField(network);
        if (client && client->IsRewardedAdReady()) return true;
    }
    return false;
}

std::shared_ptr<IAdClient> AdsManager::DrawNetwork(AdType type, AdNetwork& winner) {
    bool rewarded = type == AdType::Rewarded;
    std::vector<Candidate> candidates;
    std::vector<int> weights;
    int total = 0;
    for (AdNetwork network : kDrawOrder) {
        const std::shared_ptr<IAdClient>& client = ClientField(network);
        // The null test has to come first, because a field stays empty until its client is fetched
        // or the automatic load creates it. Soon after Init, AdMob can be the only candidate.
        if (!client || !(rewarded ? client->IsRewardedAdReady() : client->IsInterstitialAdReady())) continue;
        // Both lists grow together, so the index that PickWeighted finds in weights also fits
        // candidates.
        candidates.push_back({network, client});
        weights.push_back(AdDrawWeight(StoredWeight(network, type)));
        total += weights.back();
    }
    // Set before the early returns, so the caller reads None whenever it gets no client.
    winner = AdNetwork::None;
    if (candidates.empty()) return nullptr;
    // With AdMob stored at 2 and TapJoy at 0, both ready, the weights are 200 and 10 and the total
    // is 210: 0 to 199 draws AdMob, 200 to 209 draws TapJoy.
    int picked = PickWeighted(weights, Random::Range(0, total));
    if (picked < 0) return nullptr;
    winner = candidates[static_cast<size_t>(picked)].network;
    return candidates[static_cast<size_t>(picked)].client;
}

// The result names the network asked to show, not one whose ad has finished. The stored weight
// stays as it is here and drops only when the client reports completion.
InterstitialAdNetwork AdsManager::ShowInterstitialAdRandomly() {
    AdNetwork winner = AdNetwork::None;
    std::shared_ptr<IAdClient> client = DrawNetwork(AdType::Interstitial, winner);
    if (client) client->ShowInterstitialAd();
    return static_cast<InterstitialAdNetwork>(winner);
}

RewardedAdNetwork AdsManager::ShowRewardedAdRandomly() {
    AdNetwork winner = AdNetwork::None;
    std::shared_ptr<IAdClient> client = DrawNetwork(AdType::Rewarded, winner);
    if (client) client->ShowRewardedAd();
    return static_cast<RewardedAdNetwork>(winner);
}

int AdsManager::StoredWeight(AdNetwork network, AdType type) const {
    // A generic lambda, so that one body serves the settings of all five networks. Any kind other
    // than Rewarded is read as interstitial; banners have no weight here.
    auto read = [type](const auto& settings) {
        return type == AdType::Rewarded ? settings.CurRewardedAdWeight() : settings.CurInterstitialAdWeight();
    };
    switch (network) {
        case AdNetwork::AdMob:
            return read(m_AdMobSettings);
        case AdNetwork::AudienceNetwork:
            return read(m_AudienceNetworkSettings);
        case AdNetwork::TapJoy:
            return read(m_TapJoySettings);
        case AdNetwork::VelmarAds:
            return read(m_VelmarAdSettings);
        case AdNetwork::IronSource:
            return read(m_IronSourceSettings);
        default:
            // Zero would not keep a network out of the draw, since AdDrawWeight turns it into 10;
            // None stays out because kDrawOrder lacks it.
            return 0;
    }
}

void AdsManager::LowerStoredWeight(AdNetwork network, AdType type) {
    // No lower bound: the draw counts anything below 1 as the floor weight.
    int lowered = StoredWeight(network, type) - 1;
    auto write = [type, lowered](const auto& settings) {
        if (type == AdType::Rewarded) {
            settings.CurRewardedAdWeight(lowered);
        } else {
            settings.CurInterstitialAdWeight(lowered);
        }
    };
    switch (network) {
        case AdNetwork::AdMob:
            return write(m_AdMobSettings);
        case AdNetwork::AudienceNetwork:
            return write(m_AudienceNetworkSettings);
        case AdNetwork::TapJoy:
            return write(m_TapJoySettings);
        case AdNetwork::VelmarAds:
            return write(m_VelmarAdSettings);
        case AdNetwork::IronSource:
            return write(m_IronSourceSettings);
        default:
            return;
    }
}

// The event goes out before the weight drops, so a listener called from Raise still sees the old
// weight. Afterwards a stored 3 becomes 2, which is 200 instead of 300 in the draw, and later
// shows lean towards the other networks.
void AdsManager::OnInternalInterstitialAdCompleted(IAdClient* client) {
    onInterstitialAdCompleted().Raise(static_cast<InterstitialAdNetwork>(client->Network()));
    LowerStoredWeight(client->Network(), AdType::Interstitial);
}

// A skipped video costs the network no weight; only a completed one does.
void AdsManager::OnInternalRewardedAdSkipped(IAdClient* client) {
    onRewardedAdSkipped().Raise(static_cast<RewardedAdNetwork>(client->Network()));
}

void AdsManager::OnInternalRewardedAdCompleted(IAdClient* client) {
    onRewardedAdCompleted().Raise(static_cast<RewardedAdNetwork>(client->Network()));
    LowerStoredWeight(client->Network(), AdType::Rewarded);
}

}  // namespace harrow
