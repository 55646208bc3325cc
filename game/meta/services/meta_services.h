// The hooks through which the meta-game's facades reach the platform services (the ads manager, the analytics
// manager and the social events) and the home screen, which stand above this folder. The application fills them
// at start; until then there is no ad, analytics events go to the engine log and no toast is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace harrow {

struct AnalyticsParameter {
    enum class Kind { Text, Long, Int, Float, Double };
    std::string name;
    Kind kind = Kind::Text;
    std::string text;
    int64_t integer = 0;
    double number = 0.0;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// What the ads manager offers. Networks are the manager's integer codes.
struct AdsServiceHooks {
    static constexpr int BANNER_BOTTOM = 1;

    std::function<bool()> isAnyRewardedAdReady;
    std::function<bool(int network)> isRewardedAdReady;
    // A weighted choice among the networks with a ready ad; answers the network shown.
    std::function<int()> showRewardedAdRandomly;
    std::function<void(int network)> showRewardedAd;
    std::function<bool()> isAnyInterstitialAdReady;
    std::function<int()> showInterstitialAdRandomly;
    std::function<void(int position)> showBannerAd;
    std::function<void()> hideBannerAd;
    // Raised by the ads manager on the main thread with the network.
    Event<int> onRewardedAdCompleted;
    Event<int> onRewardedAdSkipped;
    Event<int> onInterstitialAdCompleted;
};

struct AnalyticsServiceHooks {
    // The analytics manager: logs, or queues until it is initialised; answers whether it logged.
    std::function<bool(const AnalyticsEvent&, bool needLogin)> logEvent;
    // The social SDK's app events.
    std::function<void(const AnalyticsEvent&)> logSocialEvent;
};

struct HomeHooks {
    // Whether the home main menu exists (the player is at home).
    std::function<bool()> isMainMenuShown;
    std::function<void(const std::string&)> showToastMessage;
};

class MetaServices {
public:
    MetaServices() = delete;

    static AdsServiceHooks& Ads();
    static AnalyticsServiceHooks& Analytics();
    static HomeHooks& Home();
    // Empties every hook, as a new process would.
    static void Reset();
};

}  // namespace harrow
