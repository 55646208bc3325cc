/*
 * Shows rewarded and interstitial ads through the hooks of MetaServices and passes the outcome of
 * a rewarded ad to the caller's callback. A show call checks readiness, stores callback and
 * placement, subscribes to the result events and then calls the hook; the completed or skipped
 * handler later takes the callback out and runs it. There is one callback slot, so one rewarded ad
 * is tracked at a time. Unset hooks are tolerated throughout, with readiness then read as false.
 */
#include "game/meta/services/ads_helper.h"

#include "engine/core/text/text.h"
#include "engine/core/time/date_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/misc_group.h"
#include "game/meta/meta_ids.h"
#include "game/meta/services/analytics.h"
#include "game/meta/services/meta_services.h"

namespace harrow {

namespace {

// Returns a reference so that OnCreate and OnDestroy can assign the pointer through the call.
AdsHelper*& Registered() {
    static AdsHelper* mInstance = nullptr;
    return mInstance;
}

const char* kNoAd = "Ads is not available!!!";

template <class F>
auto Ask(const F& hook, decltype(hook()) fallback) {
    return hook ? hook() : fallback;
}

// Logs twice: one event with the placement as a parameter, and one with the placement formatted
// into the event's name.
void LogPlacement(const char* plain, const char* perPlacement, const std::string& placement) {
    Analytics::LogEvent(plain, Constants::PARAM_PLACE, placement);
    Analytics::LogEvent(Format(perPlacement, placement));
}

}  // namespace

// Falls back to searching the persistent scene, then the active one, which finds a helper that has
// not registered yet. The result is not stored; registering is left to OnCreate. Null when no
// scene is active or none holds a helper, so callers must check.
AdsHelper* AdsHelper::Instance() {
    if (Registered()) return Registered();
    if (!Scenes::HasActive()) return nullptr;
    for (Scene* scene : {&Scenes::Persistent(), &Scenes::Active()}) {
        std::vector<AdsHelper*> found = scene->FindComponents<AdsHelper>(true);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

void AdsHelper::OnCreate() {
    if (Registered() && Registered() != this) {
        // A second helper removes its whole owner object, not just this component, and the first
        // stays registered.
        Destroy(Owner());
        return;
    }
    Registered() = this;
}

void AdsHelper::OnDestroy() {
    AdsServiceHooks& ads = MetaServices::Ads();
    ads.onRewardedAdCompleted.Remove(this, &AdsHelper::OnRewardedAdCompleted);
    ads.onRewardedAdSkipped.Remove(this, &AdsHelper::OnRewardedAdSkipped);
    ads.onInterstitialAdCompleted.Remove(this, &AdsHelper::OnInterstitialAdComplete);
    // A duplicate being destroyed must not clear the registration of the helper that stays.
    if (Registered() == this) Registered() = nullptr;
}

// Outside the home scene an unready ad is refused as well; only the toast needs the main menu.
bool AdsHelper::IsVideoRewardedAdReady() {
    if (Ask(MetaServices::Ads().isAnyRewardedAdReady, false)) return true;
    HomeHooks& home = MetaServices::Home();
    if (Ask(home.isMainMenuShown, false) && home.showToastMessage) home.showToastMessage(kNoAd);
    return false;
}

void AdsHelper::Subscribe() {
    AdsServiceHooks& ads = MetaServices::Ads();
    // Each result handler takes off only its own event, so the other may still be subscribed from
    // the last ad. Removing before adding keeps one entry, and the callback and statistics run
    // once per ad.
    ads.onRewardedAdCompleted.Remove(this, &AdsHelper::OnRewardedAdCompleted);
    ads.onRewardedAdCompleted.Add(this, &AdsHelper::OnRewardedAdCompleted);
    ads.onRewardedAdSkipped.Remove(this, &AdsHelper::OnRewardedAdSkipped);
    ads.onRewardedAdSkipped.Add(this, &AdsHelper::OnRewardedAdSkipped);
}

// False means no ad was requested, and the callback is then dropped without being called. Callback
// and placement are stored before the hook runs, so a result reported during that call finds them.
bool AdsHelper::ShowVideoRewardedAd(const std::string& placement, RewardedCallback callback) {
    if (!IsVideoRewardedAdReady()) return false;
    mOnRewardedAdCompleted = std::move(callback);
    mDisplayedPlace = placement;
    if (!placement.empty())
        LogPlacement(Constants::EVENT_REWARDED_ADS_REQUEST, Constants::EVENT_REWARDED_ADS_REQUEST_, placement);
    Subscribe();
    if (MetaServices::Ads().showRewardedAdRandomly) MetaServices::Ads().showRewardedAdRandomly();
    return true;
}

// Asks one given network and, unlike the other overload, shows no toast and logs no request event.
bool AdsHelper::ShowVideoRewardedAd(RewardedCallback callback, const std::string& placement, int network) {
    AdsServiceHooks& ads = MetaServices::Ads();
    if (!ads.isRewardedAdReady || !ads.isRewardedAdReady(network)) return false;
    mOnRewardedAdCompleted = std::move(callback);
    mDisplayedPlace = placement;
    Subscribe();
    if (ads.showRewardedAd) ads.showRewardedAd(network);
    return true;
}

void AdsHelper::OnRewardedAdCompleted(int) {
    if (!mDisplayedPlace.empty())
        LogPlacement(Constants::EVENT_REWARDED_ADS_SUCCESS, Constants::EVENT_REWARDED_ADS_SUCCESS_, mDisplayedPlace);
    MetaServices::Ads().onRewardedAdCompleted.Remove(this, &AdsHelper::OnRewardedAdCompleted);
    // The callback is moved out and the state cleared before it runs, so it may itself start
    // another ad without that ad's callback and placement being wiped afterwards.
    RewardedCallback callback = std::move(mOnRewardedAdCompleted);
    mOnRewardedAdCompleted = nullptr;
    mDisplayedPlace.clear();
    if (callback) callback(true);
    // Only a completed ad reaches the profile's ad time and count; a skipped one changes neither.
    // Before the profile is initialized both updates are left out.
    if (GameData* data = GameData::Instance(); data && data->Initialized()) {
        data->MiscGroup().SetLastTimeAds(DateTime::Now());
        data->MiscGroup().CountWatchedAds();
    }
}

void AdsHelper::OnRewardedAdSkipped(int) {
    MetaServices::Ads().onRewardedAdSkipped.Remove(this, &AdsHelper::OnRewardedAdSkipped);
    RewardedCallback callback = std::move(mOnRewardedAdCompleted);
    mOnRewardedAdCompleted = nullptr;
    mDisplayedPlace.clear();
    if (callback) callback(false);
}

void AdsHelper::OnInterstitialAdComplete(int) {
    // An interstitial moves the last ad time but does not count as a watched ad.
    if (GameData* data = GameData::Instance(); data && data->Initialized())
        data->MiscGroup().SetLastTimeAds(DateTime::Now());
    MetaServices::Ads().onInterstitialAdCompleted.Remove(this, &AdsHelper::OnInterstitialAdComplete);
    Analytics::LogEvent(Constants::EVENT_INTERSTITIAL_ADS_SHOW);
}

void AdsHelper::ShowBanner() {
    if (MetaServices::Ads().showBannerAd) MetaServices::Ads().showBannerAd(AdsServiceHooks::BANNER_BOTTOM);
}

void AdsHelper::HideBanner() {
    if (MetaServices::Ads().hideBannerAd) MetaServices::Ads().hideBannerAd();
}

bool AdsHelper::IsIntersitialAdReady() {
    return Ask(MetaServices::Ads().isAnyInterstitialAdReady, false);
}

// True says that the ad was requested, not that it was seen through.
bool AdsHelper::ShowIntersitialAd() {
    if (!IsIntersitialAdReady()) return false;
    AdsServiceHooks& ads = MetaServices::Ads();
    ads.onInterstitialAdCompleted.Remove(this, &AdsHelper::OnInterstitialAdComplete);
    ads.onInterstitialAdCompleted.Add(this, &AdsHelper::OnInterstitialAdComplete);
    if (ads.showInterstitialAdRandomly) ads.showInterstitialAdRandomly();
    return true;
}

}  // namespace harrow
