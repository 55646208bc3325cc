/*
 * Drives the mobile ads service for the single banner, interstitial and rewarded ad of the AdMob
 * client. Init copies the settings and fetches the service; the Internal methods, reached through
 * the guards of AdClient, then look up the Android ad id, register a set of callbacks and call the
 * service. A stored set of callbacks marks an ad object as existing, and mObjects guards these
 * sets because the service's threads clear the interstitial's.
 */
#include "services/ads/ad_mob_client.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/device/device.h"
#include "engine/scene/loop.h"
#include "engine/sdk/services.h"
#include "engine/storage/files.h"
#include "services/runtime_helper.h"

namespace harrow {
namespace {

// The machine's id stands in for the phone's advertising id in a test request.
std::string DeviceUniqueIdentifier() {
    std::string text, error;
    // A file that cannot be read, or holds only blanks, falls through to the model name.
    if (ReadTextFile("/etc/machine-id", text, error)) {
        std::string id(Trim(text));
        if (!id.empty()) return id;
    }
    return Device::ModelName();
}

BannerSize ToSdkSize(const BannerAdSize& size) {
    return size.IsSmartBanner() ? BannerSize::Smart() : BannerSize::Fixed(size.Width(), size.Height());
}

BannerPosition ToSdkPosition(BannerAdPosition position) {
    int value = static_cast<int>(position);
    // The cast relies on both enums numbering the positions alike from 1 to 5; a value outside
    // that range, such as 0 or 6, becomes Top.
    return value >= 1 && value <= 5 ? static_cast<BannerPosition>(value) : BannerPosition::Top;
}

}  // namespace

std::shared_ptr<AdMobClient> AdMobClient::sInstance;

std::shared_ptr<AdMobClient> AdMobClient::CreateClient() {
    // A static local is initialised once, so the reset hook is added once however often
    // CreateClient is called. After a reset the next call makes a new client.
    static const bool hooked = [] {
        Loop::Resetting().Add([] { sInstance.reset(); });
        return true;
    }();
    (void)hooked;
    if (!sInstance) sInstance = std::make_shared<AdMobClient>();
    return sInstance;
}

std::string AdMobClient::NoSdkMessage() const {
    return "SDK missing. Please import the AdMob (Google Mobile Ads) plugin.";
}

bool AdMobClient::IsValid(AdType type) const {
    // Without settings no ad type is valid, so this answers false until Init has accepted a
    // record.
    if (!mAdSettings) return false;
    switch (type) {
        case AdType::Interstitial:
            return !mAdSettings->defaultInterstitialAdId.androidId.empty();
        case AdType::Rewarded:
            return !mAdSettings->defaultRewardedAdId.androidId.empty();
        default:
            return !mAdSettings->defaultBannerAdId.androidId.empty();
    }
}

void AdMobClient::Init(const AdSettings* settings) {
    if (mIsInitialized) return;
    mIsInitialized = true;
    // The cast also gives null for null settings. The client then counts as initialised but has no
    // settings: each ad id reads as empty, loads and banner shows stop at their undefined-ID
    // messages, and the null mSdk is not reached.
    const auto* adMob = dynamic_cast<const AdMobSettings*>(settings);
    if (!adMob) {
        Log::Error("AdMob client needs AdMob settings.");
        return;
    }
    mAdSettings = *adMob;
    mSdk = Services::Ads();
    mSdk->Initialize(mAdSettings->appId.androidId);
    Log::Message("AdMob client has been initialized.");
}

// With test mode on, ids "a1" and "" and a machine id of "ab12", the result is SIMULATOR, a1,
// AB12: empty entries are skipped, and only the machine's own id is put in capitals.
std::vector<std::string> AdMobClient::CreateAdMobAdRequest() const {
    std::vector<std::string> devices;
    if (!mAdSettings || !mAdSettings->enableTestMode) return devices;
    devices.push_back("SIMULATOR");
    for (const std::string& id : mAdSettings->testDeviceIds) {
        if (id.empty()) continue;
        devices.emplace_back(Trim(id));
        Log::Message("Admob add test devide: " + id);
    }
    devices.push_back(ToUpper(DeviceUniqueIdentifier()));
    return devices;
}

void AdMobClient::InternalShowBannerAd(BannerAdPosition position, const BannerAdSize& size) {
    // One branch is a temporary, so the conditional yields a new string either way; binding it to
    // the reference keeps it alive to the end of the method.
    const std::string& id = mAdSettings ? mAdSettings->defaultBannerAdId.androidId : std::string();
    if (id.empty()) {
        Log::Message("Attempting to show AdMob banner ad with an undefined ID");
        return;
    }
    bool create = false;
    {
        std::lock_guard lock(mObjects);
        // A second show at the same size reuses the banner; another size makes a new one with new
        // callbacks.
        create = !mDefaultBanner || size != mCurrentDefaultBannerSize;
        if (create) {
            mDefaultBanner = BannerHandlers();
            mCurrentDefaultBannerSize = size;
        }
    }
    if (create) {
        // The service replaces the banner it had, so the old one goes with this.
        mSdk->SetTestDevices(CreateAdMobAdRequest());
        mSdk->CreateBanner(id, ToSdkSize(size), ToSdkPosition(position), *mDefaultBanner);
        Log::Message("Creating new default banner...");
    }
    // The position is sent with each show, so a changed position does not need a new banner.
    mSdk->ShowBanner(ToSdkPosition(position));
}

void AdMobClient::InternalHideBannerAd() {
    std::lock_guard lock(mObjects);
    if (mDefaultBanner) mSdk->HideBanner();
}

void AdMobClient::InternalDestroyBannerAd() {
    std::lock_guard lock(mObjects);
    if (!mDefaultBanner) return;
    mSdk->DestroyBanner();
    // Forgetting the callbacks makes the next show create a banner, even at the same size.
    mDefaultBanner.reset();
}

void AdMobClient::InternalLoadInterstitialAd() {
    const std::string& id = mAdSettings ? mAdSettings->defaultInterstitialAdId.androidId : std::string();
    if (id.empty()) {
        Log::Message("Attempting to load AdMob interstitial ad with an undefined ID");
        return;
    }
    InterstitialCallbacks callbacks;
    {
        std::lock_guard lock(mObjects);
        if (!mDefaultInterstitialAd) mDefaultInterstitialAd = InterstitialHandlers();
        // Copied under the lock so that the load below can run without holding it. The set stays
        // in place after a failed load and is used again by the next attempt.
        callbacks = *mDefaultInterstitialAd;
    }
    mSdk->SetTestDevices(CreateAdMobAdRequest());
    mSdk->LoadInterstitial(id, callbacks);
}

bool AdMobClient::InternalIsInterstitialAdReady() {
    std::lock_guard lock(mObjects);
    // The service's answer counts only while the callbacks are held: OnInterstitialClosed clears
    // them, and from then on the ad is not ready.
    return mDefaultInterstitialAd && mSdk->IsInterstitialReady();
}

void AdMobClient::InternalShowInterstitialAd() {
    std::lock_guard lock(mObjects);
    if (mDefaultInterstitialAd) mSdk->ShowInterstitial();
}

void AdMobClient::InternalLoadRewardedAd() {
    // No new rewarded ad is loaded during a show; FinishRewardedAd lowers the flag, which is why
    // it must run before the next load.
    if (mIsRewardedAdPlaying) return;
    const std::string& id = mAdSettings ? mAdSettings->defaultRewardedAdId.androidId : std::string();
    if (id.empty()) {
        Log::Message("Attempting to load AdMob rewarded ad with an undefined ID");
        return;
    }
    RewardedCallbacks callbacks;
    {
        std::lock_guard lock(mObjects);
        if (!mRewardedAd) mRewardedAd = RewardedHandlers();
        callbacks = *mRewardedAd;
    }
    mSdk->SetTestDevices(CreateAdMobAdRequest());
    mSdk->LoadRewarded(id, callbacks);
}

bool AdMobClient::InternalIsRewardedAdReady() {
    std::lock_guard lock(mObjects);
    return mRewardedAd && mSdk->IsRewardedReady();
}

void AdMobClient::InternalShowRewardedAd() {
    // Raised before the service is called, because a failure may be reported from another thread
    // at once. Were the flag still down then, FinishRewardedAd would find nothing to end, and
    // raising it afterwards would block later loads.
    mIsRewardedAdPlaying = true;
    mSdk->ShowRewarded();
}

}  // namespace harrow
