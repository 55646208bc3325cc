/*
 * Puts the shared guards in front of each network's Internal methods and carries completion
 * reports back. A load or show call checks for the service, then for initialisation, then whether
 * an ad is ready, and only then reaches the network. A refused call tells its caller nothing; at
 * most a log line remains. Reports travel the other way, through RaiseOnMainThread, and their
 * events are raised with the client as argument.
 */
#include "services/ads/ad_client.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "services/runtime_helper.h"

namespace harrow {

void AdClient::ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size) {
    // The service is tested before initialisation, so that a network without one logs its own
    // missing-service text and not a request to initialise it.
    if (!IsSdkAvail()) {
        Log::Message(NoSdkMessage());
    } else if (!size) {
        Log::Message(Format("Cannot show {0} banner ad with ad size: null", AdNetworkName(Network())));
    } else if (CheckInitialize()) {
        InternalShowBannerAd(position, *size);
    }
}

void AdClient::HideBannerAd() {
    if (CheckInitialize()) InternalHideBannerAd();
}

void AdClient::DestroyBannerAd() {
    if (CheckInitialize()) InternalDestroyBannerAd();
}

void AdClient::LoadInterstitialAd() {
    if (!IsSdkAvail()) {
        Log::Message(NoSdkMessage());
    } else if (CheckInitialize() && !IsInterstitialAdReady()) {
        // Reached only while no interstitial is waiting, so repeated load calls do not replace one
        // that is ready.
        InternalLoadInterstitialAd();
    }
}

bool AdClient::IsInterstitialAdReady() {
    // Passing false keeps this quiet: it can be polled before Init and simply answers false,
    // without a log line each time.
    return CheckInitialize(false) && InternalIsInterstitialAdReady();
}

void AdClient::ShowInterstitialAd() {
    if (!IsSdkAvail()) {
        Log::Message(NoSdkMessage());
    } else if (CheckInitialize()) {
        if (!IsInterstitialAdReady()) {
            Log::Message(Format("Cannot show {0} interstitial ad: ad is not loaded.", AdNetworkName(Network())));
        } else {
            InternalShowInterstitialAd();
        }
    }
}

void AdClient::LoadRewardedAd() {
    if (!IsSdkAvail()) {
        Log::Message(NoSdkMessage());
    } else if (CheckInitialize() && !IsRewardedAdReady()) {
        InternalLoadRewardedAd();
    }
}

bool AdClient::IsRewardedAdReady() {
    return CheckInitialize(false) && InternalIsRewardedAdReady();
}

void AdClient::ShowRewardedAd() {
    if (!IsSdkAvail()) {
        Log::Message(NoSdkMessage());
    } else if (CheckInitialize()) {
        if (!IsRewardedAdReady()) {
            Log::Message(Format("Cannot show {0} rewarded ad: ad is not loaded.", AdNetworkName(Network())));
        } else {
            InternalShowRewardedAd();
        }
    }
}

void AdClient::OnInterstitialAdCompleted() {
    RaiseOnMainThread(&AdClient::interstitialAdCompleted_);
}

void AdClient::OnRewardedAdSkipped() {
    RaiseOnMainThread(&AdClient::rewardedAdSkipped_);
}

void AdClient::OnRewardedAdCompleted() {
    RaiseOnMainThread(&AdClient::rewardedAdCompleted_);
}

// Takes a pointer to the member, not to the event itself, so that the event is looked up in the
// client found alive when the queue drains. The locked pointer also keeps that client alive while
// its listeners run.
void AdClient::RaiseOnMainThread(Event<IAdClient*> AdClient::*event) {
    // The client may be dropped (a reset between runs) before the queue drains.
    std::weak_ptr<AdClient> self = weak_from_this();
    RuntimeHelper::RunOnMainThread([self, event] {
        if (std::shared_ptr<AdClient> client = self.lock()) (client.get()->*event).Raise(client.get());
    });
}

bool AdClient::CheckInitialize(bool logMessage) const {
    // The network None is refused before any logging. NoOpClient reports its service as available,
    // so this line is what makes its calls end silently.
    if (Network() == AdNetwork::None) return false;
    bool initialized = IsInitialized();
    if (!initialized && logMessage) {
        Log::Message("Please initialize the " + AdNetworkName(Network()) + " client first.");
    }
    return initialized;
}

}  // namespace harrow
