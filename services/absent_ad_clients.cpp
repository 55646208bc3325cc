/*
 * Hands out the shared clients of the ad networks that have no service here and logs the few
 * answers they give. Each CreateClient goes through Singleton, which keeps one instance for its
 * class until the loop is reset. Requests otherwise run through the guards of AdClient, which find
 * no service or no initialised client and stop there.
 */
#include "services/absent_ad_clients.h"

#include "engine/core/log.h"
#include "engine/scene/loop.h"

namespace harrow {
namespace {

// One client a class for the process; a reset of the loop drops it.
template <class T>
std::shared_ptr<T> Singleton() {
    // This must stay a reference to the stored slot: the assignment below fills that slot, and a
    // copy would leave it empty and make a new client on each call.
    std::shared_ptr<T>& instance = ResettingState<std::shared_ptr<T>>();
    // AdClient::RaiseOnMainThread uses weak_from_this, which works only for an object owned by a
    // shared_ptr.
    if (!instance) instance = std::make_shared<T>();
    return instance;
}

}  // namespace

std::shared_ptr<AudienceNetworkClient> AudienceNetworkClient::CreateClient() {
    return Singleton<AudienceNetworkClient>();
}

void AudienceNetworkClient::SetupTestDevices(const std::vector<std::string>&) {
    Log::Message(NoSdkMessage());
}

std::shared_ptr<TapjoyClient> TapjoyClient::CreateClient() {
    return Singleton<TapjoyClient>();
}

void TapjoyClient::LoadRewardedAd() {
    // Reports the missing service as a warning, where the base method would log a plain message;
    // returning here keeps it to one line.
    if (!IsSdkAvail()) {
        Log::Warning(NoSdkMessage());
        return;
    }
    AbsentAdClient::LoadRewardedAd();
}

void TapjoyClient::InternalShowBannerAd(BannerAdPosition, const BannerAdSize&) {
    Log::Warning("TapJoy does not support banner ad format");
}

void TapjoyClient::InternalHideBannerAd() {
    Log::Warning("TapJoy does not support banner ad format");
}

void TapjoyClient::InternalDestroyBannerAd() {
    Log::Warning("TapJoy does not support banner ad format");
}

std::shared_ptr<VelmarAdsClient> VelmarAdsClient::CreateClient() {
    return Singleton<VelmarAdsClient>();
}

void VelmarAdsClient::InternalShowBannerAd(BannerAdPosition, const BannerAdSize&) {
    Log::Warning("VelmarAds does not support banner ad format.");
}

void VelmarAdsClient::InternalHideBannerAd() {
    Log::Warning("VelmarAds does not support banner ad format.");
}

void VelmarAdsClient::InternalDestroyBannerAd() {
    Log::Warning("VelmarAds does not support banner ad format.");
}

std::shared_ptr<IronSourceClient> IronSourceClient::CreateClient() {
    return Singleton<IronSourceClient>();
}

std::shared_ptr<NoOpClient> NoOpClient::CreateClient() {
    return Singleton<NoOpClient>();
}

}  // namespace harrow
