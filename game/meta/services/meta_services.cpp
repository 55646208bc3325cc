/*
 * Holds the one set of service hooks for the process, built on first use and handed out by
 * reference. Reset empties the hooks in place, so references obtained earlier stay valid and see
 * the emptied hooks.
 */
#include "game/meta/services/meta_services.h"

namespace harrow {

namespace {

struct Hooks {
    AdsServiceHooks ads;
    AnalyticsServiceHooks analytics;
    HomeHooks home;
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

AdsServiceHooks& MetaServices::Ads() {
    return State().ads;
}
AnalyticsServiceHooks& MetaServices::Analytics() {
    return State().analytics;
}
HomeHooks& MetaServices::Home() {
    return State().home;
}

void MetaServices::Reset() {
    Hooks& hooks = State();
    hooks.ads.onRewardedAdCompleted.Clear();
    hooks.ads.onRewardedAdSkipped.Clear();
    hooks.ads.onInterstitialAdCompleted.Clear();
    hooks.ads = AdsServiceHooks{};
    hooks.analytics = AnalyticsServiceHooks{};
    hooks.home = HomeHooks{};
}

}  // namespace harrow
