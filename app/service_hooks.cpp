/*
 * Joins the meta-game's ad and analytics hooks to AdsManager, RFirebaseManager and FBServices.
 * ConnectMetaServices fills the hooks once at start-up; from then on a call from the game runs
 * through a hook to the service, and ad results come back as events raised on MetaServices::Ads().
 * Ad networks and banner positions cross as plain ints, cast to the services' enums on this side.
 * Analytics events are sorted by the kinds of their parameters to choose a LogEvent overload.
 */
#include "app/service_hooks.h"

#include "engine/core/text/text.h"
#include "game/meta/services/meta_services.h"
#include "services/ads/ads_manager.h"
#include "services/firebase/fb_services.h"
#include "services/firebase/r_firebase_manager.h"

namespace harrow {
namespace {

using Kind = AnalyticsParameter::Kind;

// True when no parameter has a kind outside the list, which also holds for an event with no
// parameters; both callers deal with that case before they ask.
bool AllOf(const AnalyticsEvent& e, std::initializer_list<Kind> kinds) {
    for (const AnalyticsParameter& p : e.parameters) {
        if (std::find(kinds.begin(), kinds.end(), p.kind) == kinds.end()) return false;
    }
    return true;
}

// The kind tells which field holds the value: text, integer for Int and Long, number for Float and
// Double.
std::string TextOf(const AnalyticsParameter& p) {
    switch (p.kind) {
        case Kind::Text:
            return p.text;
        case Kind::Long:
        case Kind::Int:
            return IntText(p.integer);
        case Kind::Float:
        case Kind::Double:
            return DoubleText(p.number);
    }
    return p.text;
}

// Keeps the order of the parameters, so that names[i] belongs to values[i] in the lists built
// beside it.
std::vector<std::string> Names(const AnalyticsEvent& e) {
    std::vector<std::string> names;
    for (const AnalyticsParameter& p : e.parameters) names.push_back(p.name);
    return names;
}

// One parameter keeps its kind; several of one kind go as a list of that kind; a mix goes as texts.
bool LogAnalytics(const AnalyticsEvent& e, bool needLogin) {
    const auto& ps = e.parameters;
    if (ps.empty()) return RFirebaseManager::LogEvent(e.name, needLogin);
    if (ps.size() == 1) {
        const AnalyticsParameter& p = ps.front();
        switch (p.kind) {
            case Kind::Text:
                return RFirebaseManager::LogEvent(e.name, p.name, p.text, needLogin);
            case Kind::Long:
                return RFirebaseManager::LogEvent(e.name, p.name, p.integer, needLogin);
            case Kind::Int:
                // The cast picks the overload: Int goes as an int, while Long above passes the
                // stored integer at its full width.
                return RFirebaseManager::LogEvent(e.name, p.name, static_cast<int>(p.integer), needLogin);
            case Kind::Float:
            case Kind::Double:
                return RFirebaseManager::LogEvent(e.name, p.name, static_cast<float>(p.number), needLogin);
        }
    }
    // Int 3 and Int 5 go as the list {3, 5}. Int 3 and Long 5 fail this test and the next, and go
    // as the texts "3" and "5".
    if (AllOf(e, {Kind::Int})) {
        std::vector<int> values;
        for (const auto& p : ps) values.push_back(static_cast<int>(p.integer));
        return RFirebaseManager::LogEvent(e.name, Names(e), values, needLogin);
    }
    // Float and Double may be mixed here, since both are read from number and sent as float.
    if (AllOf(e, {Kind::Float, Kind::Double})) {
        std::vector<float> values;
        for (const auto& p : ps) values.push_back(static_cast<float>(p.number));
        return RFirebaseManager::LogEvent(e.name, Names(e), values, needLogin);
    }
    std::vector<std::string> values;
    for (const auto& p : ps) values.push_back(TextOf(p));
    return RFirebaseManager::LogEvent(e.name, Names(e), values, needLogin);
}

// Sorts events much as LogAnalytics does, but a single Int goes out uncast like a Long, and there
// is no login flag or result.
void LogSocial(const AnalyticsEvent& e) {
    const auto& ps = e.parameters;
    if (ps.empty()) {
        FBServices::LogEvent(e.name);
    } else if (ps.size() == 1 && ps.front().kind == Kind::Text) {
        FBServices::LogEvent(e.name, ps.front().name, ps.front().text);
    } else if (ps.size() == 1 && (ps.front().kind == Kind::Int || ps.front().kind == Kind::Long)) {
        FBServices::LogEvent(e.name, ps.front().name, ps.front().integer);
    } else if (ps.size() == 1) {
        // Text, Int and Long are taken by the branches above, which leaves Float and Double.
        FBServices::LogEvent(e.name, ps.front().name, ps.front().number);
    } else if (AllOf(e, {Kind::Int})) {
        std::vector<int> values;
        for (const auto& p : ps) values.push_back(static_cast<int>(p.integer));
        FBServices::LogEvent(e.name, Names(e), values);
    } else {
        // Several Float or Double parameters end here too and go as texts, as this function builds
        // no list of floats.
        std::vector<std::string> values;
        for (const auto& p : ps) values.push_back(TextOf(p));
        FBServices::LogEvent(e.name, Names(e), values);
    }
}

// Each hook asks for AdsManager::Instance() when it is called, not when it is connected.
void ConnectAds(AdsServiceHooks& ads) {
    ads.isAnyRewardedAdReady = [] { return AdsManager::Instance().IsAnyRewardedAdReady(); };
    ads.isRewardedAdReady = [](int n) {
        return AdsManager::Instance().IsRewardedAdReady(static_cast<RewardedAdNetwork>(n));
    };
    ads.showRewardedAdRandomly = [] { return static_cast<int>(AdsManager::Instance().ShowRewardedAdRandomly()); };
    ads.showRewardedAd = [](int n) { AdsManager::Instance().ShowRewardedAd(static_cast<RewardedAdNetwork>(n)); };
    ads.isAnyInterstitialAdReady = [] { return AdsManager::Instance().IsAnyInterstitialAdReady(); };
    ads.showInterstitialAdRandomly = [] {
        return static_cast<int>(AdsManager::Instance().ShowInterstitialAdRandomly());
    };
    ads.showBannerAd = [](int position) {
        AdsManager::Instance().ShowBannerAd(static_cast<BannerAdPosition>(position));
    };
    ads.hideBannerAd = [] { AdsManager::Instance().HideBannerAd(); };
    // The way back: the manager's static events are passed on with the network as an int, the same
    // number that showRewardedAd takes.
    AdsManager::onRewardedAdCompleted().Add(
        [](RewardedAdNetwork n) { MetaServices::Ads().onRewardedAdCompleted.Raise(static_cast<int>(n)); });
    AdsManager::onRewardedAdSkipped().Add(
        [](RewardedAdNetwork n) { MetaServices::Ads().onRewardedAdSkipped.Raise(static_cast<int>(n)); });
    AdsManager::onInterstitialAdCompleted().Add(
        [](InterstitialAdNetwork n) { MetaServices::Ads().onInterstitialAdCompleted.Raise(static_cast<int>(n)); });
}

}  // namespace

void ConnectMetaServices() {
    ConnectAds(MetaServices::Ads());
    MetaServices::Analytics().logEvent = LogAnalytics;
    MetaServices::Analytics().logSocialEvent = LogSocial;
}

}  // namespace harrow
