/*
 * Keeps one registered ads manager, creates its network clients on demand and runs the automatic
 * loading. OnCreate registers the manager, Start calls Init, and Init sets up the AdMob client,
 * checks the weight reset and starts the load routine. The other clients appear when GetAdClient
 * is first asked for them, at the latest when the routine builds its lists. A client is subscribed
 * as it is created, so its completions reach the manager's handlers, which raise the events held
 * in the shared state.
 */
#include "services/ads_manager.h"

#include <stdexcept>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/preference_store.h"
#include "services/absent_ad_clients.h"
#include "services/ad_mob_client.h"
#include "services/runtime_helper.h"

namespace harrow {
namespace {

// Load passes start roughly 5, 65 and 125 seconds after Init, and so on.
constexpr float kFirstLoadDelaySeconds = 5.0f;
constexpr float kLoadIntervalSeconds = 60.0f;

// The events live beside the instance rather than in it, so listeners can subscribe without a
// manager existing yet.
struct Statics {
    Ref<AdsManager> instance;
    Event<InterstitialAdNetwork> interstitialCompleted;
    Event<RewardedAdNetwork> rewardedSkipped;
    Event<RewardedAdNetwork> rewardedCompleted;
};

Statics& State() {
    return ResettingState<Statics>();
}

// A selector is cast to AdNetwork unchecked, so any number can arrive. The upper bound is
// IronSource and has to grow with the enumeration.
bool InRange(AdNetwork network) {
    int value = static_cast<int>(network);
    return value >= 0 && value <= 5;
}

// Searches the persistent scene before the active one and passes over managers whose object is
// already being destroyed.
AdsManager* FindInScenes() {
    for (Scene* scene : {&Scenes::Persistent(), Scenes::HasActive() ? &Scenes::Active() : nullptr}) {
        if (!scene) continue;
        for (AdsManager* m : scene->FindComponents<AdsManager>(true)) {
            if (!m->Owner().IsDestroying()) return m;
        }
    }
    return nullptr;
}

}  // namespace

// Neither a found nor a new manager is registered here; OnCreate does that.
AdsManager& AdsManager::Instance() {
    Statics& s = State();
    if (s.instance) return *s.instance;
    if (AdsManager* found = FindInScenes()) return *found;
    SceneObject& host = CreateObject("Advertising");
    AdsManager& manager = host.AddComponent<AdsManager>();
    KeepAcrossLoads(host);
    return manager;
}

Event<InterstitialAdNetwork>& AdsManager::onInterstitialAdCompleted() {
    return State().interstitialCompleted;
}

Event<RewardedAdNetwork>& AdsManager::onRewardedAdSkipped() {
    return State().rewardedSkipped;
}

Event<RewardedAdNetwork>& AdsManager::onRewardedAdCompleted() {
    return State().rewardedCompleted;
}

// The first manager to get here is registered and kept; running it again for the same manager does
// no harm to the registration.
void AdsManager::OnCreate() {
    Statics& s = State();
    if (s.instance && s.instance.TryGet() != this) {
        // A later scene's manager goes; its object stays.
        Destroy(*this);
        return;
    }
    s.instance = this;
    KeepAcrossLoads(Owner());
}

// The instance test keeps a rejected duplicate from creating clients and starting a second load
// routine.
void AdsManager::Start() {
    if (mAutoInit && State().instance.TryGet() == this) Init();
}

// A duplicate being removed must not clear the registration of the manager that stays.
void AdsManager::OnDestroy() {
    Statics& s = State();
    if (s.instance.TryGet() == this) s.instance = nullptr;
}

void AdsManager::Init() {
    m_AdMobClient = CreateAdClient(AdNetwork::AdMob);
    // The cast is unchecked, so whatever CreateAdClient returns for a real network must derive
    // from AdClient.
    static_cast<AdClient&>(*m_AdMobClient).Init(&Instance().m_AdMobSettings);
    RuntimeHelper::Init();
    CheckToResetAdsWeight();
    StartRoutine(IERAutoLoadAllAds(kFirstLoadDelaySeconds));
}

void AdsManager::CheckToResetAdsWeight() {
    DateTime last = DateTime::MinValue();
    std::string text = Preferences::Get().GetString(kLastDateOfAdsKey);
    // Missing or unreadable text counts as the earliest date, which makes the hours huge and
    // forces a reset, as on a first run.
    if (!DateTime::TryParse(text, last)) last = DateTime::MinValue();
    double hours = (DateTime::Now() - last).TotalHours();
    // Strictly older: with 12 hours set, 12.0 keeps the weights and 12.5 resets them. A clock set
    // back before the stored time gives negative hours and keeps them too.
    if (!(m_ResetAdsWeightAfter < hours)) return;
    m_AdMobSettings.ResetCurWeight();
    m_AudienceNetworkSettings.ResetCurWeight();
    m_IronSourceSettings.ResetCurWeight();
    m_TapJoySettings.ResetCurWeight();
    m_VelmarAdSettings.ResetCurWeight();
    Preferences::Get().SetString(kLastDateOfAdsKey, DateTime::Now().ToString());
}

Routine AdsManager::IERAutoLoadAllAds(float delay) {
    if (delay > 0.0f) co_await Seconds{delay};
    // Both lists are built once, after the delay, and reused on each pass, so a network that
    // becomes available later is not picked up.
    std::vector<std::shared_ptr<IAdClient>> interstitials = GetAvailableNetworks<InterstitialAdNetwork>();
    std::vector<std::shared_ptr<IAdClient>> rewarded = GetAvailableNetworks<RewardedAdNetwork>();
    while (true) {
        LoadAllInterstitialAds(interstitials);
        LoadAllRewardedAds(rewarded);
        co_await Seconds{kLoadIntervalSeconds};
    }
}

template <class Selector>
std::vector<std::shared_ptr<IAdClient>> AdsManager::GetAvailableNetworks() {
    // Both selectors number their networks as AdNetwork does, up to its last.
    constexpr int kLastNetwork = static_cast<int>(AdNetwork::IronSource);
    std::vector<std::shared_ptr<IAdClient>> clients;
    for (int value = 0; value <= kLastNetwork; value++) {
        AdNetwork network = ToAdNetwork(static_cast<Selector>(value));
        // GetAdClient runs for each network, so clients are created even for those that fail the
        // availability test and stay off the list.
        if (GetAdClient(network)->IsSdkAvail()) clients.push_back(GetWorkableAdClient(network));
    }
    return clients;
}

void AdsManager::LoadAllInterstitialAds(const std::vector<std::shared_ptr<IAdClient>>& clients) {
    for (const auto& client : clients) {
        // A client that already holds a ready ad is left alone, so a pass only fills gaps.
        if (client->IsValid(AdType::Interstitial) && !client->IsInterstitialAdReady()) client->LoadInterstitialAd();
    }
}

void AdsManager::LoadAllRewardedAds(const std::vector<std::shared_ptr<IAdClient>>& clients) {
    for (const auto& client : clients) {
        if (client->IsValid(AdType::Rewarded) && !client->IsRewardedAdReady()) client->LoadRewardedAd();
    }
}

// The default branch hands out the IronSource field, so None and numbers outside the enumeration
// must be filtered out before the call, as GetAdClient does.
std::shared_ptr<IAdClient>& AdsManager::ClientField(AdNetwork network) {
    switch (network) {
        case AdNetwork::AdMob:
            return m_AdMobClient;
        case AdNetwork::AudienceNetwork:
            return m_AudienceNetworkClient;
        case AdNetwork::TapJoy:
            return m_TapjoyClient;
        case AdNetwork::VelmarAds:
            return m_VelmarAdsClient;
        default:
            return m_IronSourceClient;
    }
}

// Points into the registered manager's own fields; the caller does not own the result. None has no
// settings and gives null.
const AdSettings* AdsManager::SettingsOf(AdNetwork network) const {
    const AdsManager& source = Instance();
    switch (network) {
        case AdNetwork::AdMob:
            return &source.m_AdMobSettings;
        case AdNetwork::AudienceNetwork:
            return &source.m_AudienceNetworkSettings;
        case AdNetwork::TapJoy:
            return &source.m_TapJoySettings;
        case AdNetwork::VelmarAds:
            return &source.m_VelmarAdSettings;
        case AdNetwork::IronSource:
            return &source.m_IronSourceSettings;
        default:
            return nullptr;
    }
}

// Only creates and subscribes: storing the client and calling its Init are left to the caller.
std::shared_ptr<IAdClient> AdsManager::CreateAdClient(AdNetwork network) {
    std::shared_ptr<IAdClient> client;
    switch (network) {
        case AdNetwork::None:
            client = NoOpClient::CreateClient();
            break;
        case AdNetwork::AdMob:
            // Before :: the compiler looks only for types and namespaces, so this finds the class,
            // not the manager's method of the same name.
            client = AdMobClient::CreateClient();
            break;
        case AdNetwork::AudienceNetwork:
            client = AudienceNetworkClient::CreateClient();
            break;
        case AdNetwork::TapJoy:
            client = TapjoyClient::CreateClient();
            break;
        case AdNetwork::VelmarAds:
            client = VelmarAdsClient::CreateClient();
            break;
        case AdNetwork::IronSource:
            client = IronSourceClient::CreateClient();
            break;
        default:
            throw std::logic_error("No client implemented for the network:" + AdNetworkName(network));
    }
    if (client->Network() != AdNetwork::None) SubscribeAdClientEvents(*client);
    return client;
}

void AdsManager::SubscribeAdClientEvents(IAdClient& client) {
    // Once a client: a client fetched before Init would otherwise report each completion twice.
    client.InterstitialAdCompleted().Remove(this, &AdsManager::OnInternalInterstitialAdCompleted);
    client.RewardedAdSkipped().Remove(this, &AdsManager::OnInternalRewardedAdSkipped);
    client.RewardedAdCompleted().Remove(this, &AdsManager::OnInternalRewardedAdCompleted);
    client.InterstitialAdCompleted().Add(this, &AdsManager::OnInternalInterstitialAdCompleted);
    client.RewardedAdSkipped().Add(this, &AdsManager::OnInternalRewardedAdSkipped);
    client.RewardedAdCompleted().Add(this, &AdsManager::OnInternalRewardedAdCompleted);
}

std::shared_ptr<IAdClient> AdsManager::GetAdClient(AdNetwork network) {
    if (!InRange(network)) throw std::logic_error("No client implemented for the network:" + AdNetworkName(network));
    // None has no field to cache in, and answering with a client spares callers a null check.
    if (network == AdNetwork::None) return NoOpClient::CreateClient();
    std::shared_ptr<IAdClient>& field = ClientField(network);
    if (!field) {
        field = CreateAdClient(network);
        static_cast<AdClient&>(*field).Init(SettingsOf(network));
    }
    return field;
}

// Differs from GetAdClient only in its error text; checking the range first makes this message the
// one thrown.
std::shared_ptr<IAdClient> AdsManager::GetWorkableAdClient(AdNetwork network) {
    if (!InRange(network)) throw std::logic_error("No client found for the network:" + AdNetworkName(network));
    return GetAdClient(network);
}

}  // namespace harrow
