// The game's one way to show rewarded videos, interstitials and the banner. It asks the ads manager
// through the service hooks, hands the outcome of a rewarded video to the one waiting callback, logs the
// advertising analytics events and records the last advertisement and the rewarded videos watched. A scene
// component kept across scene loads; one instance, reached through Instance.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace harrow {

class AdsHelper : public Component {
public:
    using RewardedCallback = std::function<void(bool watched)>;

    // The registered instance, else the first one in the loaded scenes; none when there is none.
    static AdsHelper* Instance();

    // False when no network has a rewarded ad ready, in every scene; at home a toast says so.
    bool IsVideoRewardedAdReady();
    // A new request replaces the waiting callback; a refused one keeps it.
    bool ShowVideoRewardedAd(const std::string& placement, RewardedCallback callback);
    bool ShowVideoRewardedAd(RewardedCallback callback, const std::string& placement, int network);
    void OnRewardedAdCompleted(int network);
    void OnRewardedAdSkipped(int network);
    void OnInterstitialAdComplete(int network);
    void ShowBanner();
    void HideBanner();
    bool IsIntersitialAdReady();
    bool ShowIntersitialAd();

    const std::string& DisplayedPlace() const { return mDisplayedPlace; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Subscribe();

    RewardedCallback mOnRewardedAdCompleted;
    std::string mDisplayedPlace;
};

}  // namespace harrow
