/*
 * Plays the part of an ad service with timers in place of a network. Loads and shows change the
 * state at once and queue timers; Step, run from the frame hook, fires those that are due, ends a
 * finished countdown, hands the collected callbacks to the callback thread and then redraws the
 * view. Callbacks therefore never run inside the call that caused them. One mutex guards the
 * state, since callbacks on the other thread may call the service; After, Later, ScheduleLoad,
 * Begin, FinishCountdown and Close expect their caller to hold it.
 */
#include "engine/sdk/local/local_ads_sdk.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/sdk/local/ad_placeholder_view.h"

namespace harrow {
namespace {

constexpr char kNoFill[] = "No fill.";
constexpr char kLoadFailed[] = "Network error: the test ad could not be fetched.";
constexpr char kNoAdUnit[] = "Invalid request: the ad unit id is empty.";

// A call of a callback that may be unset; empty when it is.
template <class F, class... A>
std::function<void()> CallOf(const F& f, A... args) {
    if (!f) return {};
    // The function and its arguments are copied, so the call stays valid after a new load has
    // replaced the stored callbacks.
    return [f, args...] { f(args...); };
}

void Push(std::vector<std::function<void()>>& out, std::function<void()> call) {
    if (call) out.push_back(std::move(call));
}

}  // namespace

// fire runs under the mutex, so it must only add callbacks to the list it is given, not run them.
struct LocalAdsSdk::Timer {
    double due = 0.0;
    int order = 0;
    std::function<void(Calls&)> fire;
};

// The ad on screen, with its own copy of the callbacks and of the outcome set when it opened, so
// that later loads and settings change neither whom it answers nor how it closes.
struct LocalAdsSdk::Showing {
    AdKind kind = AdKind::Interstitial;
    AdShowOutcome outcome = AdShowOutcome::Player;
    double started = 0.0;
    float seconds = 0.0f;
    bool countdownOver = false;
    InterstitialCallbacks interstitial;
    RewardedCallbacks rewarded;
};

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
    }
    return "?";
}

LocalAdsSdk::LocalAdsSdk(LocalAdsSettings settings)
    : settings_(std::move(settings)),
      view_(std::make_unique<AdPlaceholderView>(*this)),
      hook_(LoopPhase::AfterUpdate, [this] { Step(); }) {}

LocalAdsSdk::~LocalAdsSdk() = default;

void LocalAdsSdk::SetSettings(const LocalAdsSettings& settings) {
    std::lock_guard lock(mutex_);
    settings_ = settings;
}

LocalAdsSettings LocalAdsSdk::Settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

double LocalAdsSdk::Now() const {
    return Clocks::Get().RealSeconds();
}

void LocalAdsSdk::After(double seconds, std::function<void(Calls&)> fire) {
    Timer timer{Now() + seconds, ++lastTimer_, std::move(fire)};
    // Kept in the order they come due; equal times in the order asked.
    auto at = std::upper_bound(timers_.begin(), timers_.end(), timer.due,
                               [](double due, const Timer& t) { return due < t.due; });
    timers_.insert(at, std::move(timer));
}

void LocalAdsSdk::Later(std::function<void()> call) {
    if (!call) return;
    After(0.0, [call = std::move(call)](Calls& out) { out.push_back(call); });
}

void LocalAdsSdk::Initialize(const std::string& appId) {
    std::lock_guard lock(mutex_);
    initialized_ = true;
    appId_ = appId;
    Log::Message("Test ads are on (app " + appId + "): ads are placeholders and nothing is tracked.");
}

bool LocalAdsSdk::Initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void LocalAdsSdk::SetTestDevices(std::vector<std::string> deviceIds) {
    std::lock_guard lock(mutex_);
    testDevices_ = std::move(deviceIds);
}

std::string LocalAdsSdk::AppId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

std::vector<std::string> LocalAdsSdk::TestDevices() const {
    std::lock_guard lock(mutex_);
    return testDevices_;
}

// Starts a load and decides its result now; only the answer waits for loadSeconds. A ready ad in
// the slot is given up. An empty ad unit id fails whatever the settings say.
template <class Callbacks>
void LocalAdsSdk::ScheduleLoad(Slot& slot, const std::string& adUnitId, const Callbacks& callbacks) {
    slot.state = SlotState::Loading;
    int generation = ++slot.generation;
    AdLoadOutcome outcome = adUnitId.empty() ? AdLoadOutcome::Fail : settings_.load;
    std::string failure = adUnitId.empty() ? kNoAdUnit : outcome == AdLoadOutcome::NoFill ? kNoFill : kLoadFailed;
    After(settings_.loadSeconds, [&slot, generation, outcome, failure, callbacks](Calls& out) {
        // If a second load raises the generation from 4 to 5, the timer of the first still holds 4
        // and ends without an answer, so only the newer load reports.
        if (slot.generation != generation || slot.state != SlotState::Loading) return;
        if (outcome == AdLoadOutcome::Fill) {
            slot.state = SlotState::Ready;
            Push(out, CallOf(callbacks.loaded));
            return;
        }
        slot.state = SlotState::Empty;
        Push(out, CallOf(callbacks.failedToLoad, failure));
    });
}

void LocalAdsSdk::CreateBanner(const std::string& adUnitId, BannerSize size, BannerPosition position,
                               BannerCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    bannerCallbacks_ = std::move(callbacks);
    bannerScreen_ = {size, position};
    bannerVisible_ = true;
    ScheduleLoad(banner_, adUnitId, bannerCallbacks_);
}

void LocalAdsSdk::ShowBanner(BannerPosition position) {
    std::lock_guard lock(mutex_);
    bannerScreen_.position = position;
    bannerVisible_ = true;
}

void LocalAdsSdk::HideBanner() {
    std::lock_guard lock(mutex_);
    bannerVisible_ = false;
}

void LocalAdsSdk::DestroyBanner() {
    std::lock_guard lock(mutex_);
    // The generation goes on counting. Were it reset to 0, the next banner could get the number of
    // a load still waiting, and that old timer would answer for the new one.
    banner_ = Slot{SlotState::Empty, banner_.generation + 1};
    bannerVisible_ = false;
}

void LocalAdsSdk::LoadInterstitial(const std::string& adUnitId, InterstitialCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    interstitialCallbacks_ = std::move(callbacks);
    ScheduleLoad(interstitial_, adUnitId, interstitialCallbacks_);
}

bool LocalAdsSdk::IsInterstitialReady() const {
    std::lock_guard lock(mutex_);
    return interstitial_.state == SlotState::Ready;
}

void LocalAdsSdk::LoadRewarded(const std::string& adUnitId, RewardedCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    rewardedCallbacks_ = std::move(callbacks);
    ScheduleLoad(rewarded_, adUnitId, rewardedCallbacks_);
}

bool LocalAdsSdk::IsRewardedReady() const {
    std::lock_guard lock(mutex_);
    return rewarded_.state == SlotState::Ready;
}

void LocalAdsSdk::ShowInterstitial() {
    std::lock_guard lock(mutex_);
    if (interstitial_.state != SlotState::Ready || showing_) {
        Log::Warning(showing_ ? "Test ads: another ad is on screen." : "Test ads: no interstitial is loaded.");
        return;
    }
    interstitial_.state = SlotState::Empty;
    Begin(AdKind::Interstitial, settings_.interstitialSeconds, CallOf(interstitialCallbacks_.opening));
    // Copied after Begin, which creates showing_. A load made while the ad is up replaces
    // interstitialCallbacks_, and closed must still reach the owner of this ad.
    showing_->interstitial = interstitialCallbacks_;
}

void LocalAdsSdk::ShowRewarded() {
    std::lock_guard lock(mutex_);
    if (rewarded_.state != SlotState::Ready || showing_) {
        // The refusal arrives as a callback in a later step. If the callback is unset, CallOf
        // gives an empty call and Later drops it.
        Later(CallOf(rewardedCallbacks_.failedToShow,
                     std::string(showing_ ? "Another ad is on screen." : "The ad is not loaded.")));
        return;
    }
    rewarded_.state = SlotState::Empty;
    Begin(AdKind::Rewarded, settings_.rewardedSeconds, CallOf(rewardedCallbacks_.opening));
    showing_->rewarded = rewardedCallbacks_;
}

void LocalAdsSdk::Begin(AdKind kind, float seconds, std::function<void()> opening) {
    showing_ = std::make_unique<Showing>();
    showing_->kind = kind;
    showing_->seconds = seconds;
    showing_->outcome = settings_.show;
    showing_->started = Now();
    Later(std::move(opening));
    // Queued behind opening, so opening and closed arrive in that order. The timer empties
    // showing_ before Step looks at the countdown, so no reward is given.
    if (settings_.show == AdShowOutcome::CloseEarly) After(0.0, [this](Calls& out) { Close(out); });
}

void LocalAdsSdk::Dismiss() {
    std::lock_guard lock(mutex_);
    Calls calls;
    Close(calls);
    // The placeholder goes at once; its callbacks arrive with the next step, on the callback thread.
    for (auto& call : calls) Later(std::move(call));
}

void LocalAdsSdk::PressClose() {
    Dismiss();
    // Dismiss has released the mutex, which Sync takes again through Screen and Banner.
    view_->Sync();
}

void LocalAdsSdk::Step() {
    Calls calls;
    {
        std::lock_guard lock(mutex_);
        double now = Now();
        while (!timers_.empty() && timers_.front().due <= now) {
            Timer timer = std::move(timers_.front());
            timers_.erase(timers_.begin());
            timer.fire(calls);
        }
        if (showing_ && !showing_->countdownOver && now >= showing_->started + showing_->seconds) {
            FinishCountdown(calls);
        }
    }
    // The mutex is free here because this thread now waits for the callbacks; one that calls
    // LoadInterstitial, for example, needs the mutex and would otherwise never return.
    thread_.RunAndWait(std::move(calls));
    view_->Sync();
}

// Runs once for each ad, guarded by countdownOver. The reward is queued before closed; unless the
// outcome is WatchToEnd, the ad stays up until something else closes it.
void LocalAdsSdk::FinishCountdown(Calls& out) {
    showing_->countdownOver = true;
    if (showing_->kind == AdKind::Rewarded) Push(out, CallOf(showing_->rewarded.rewarded, settings_.reward));
    if (showing_->outcome == AdShowOutcome::WatchToEnd) Close(out);
}

void LocalAdsSdk::Close(Calls& out) {
    if (!showing_) return;
    // Emptying showing_ takes the ad off the screen and lets another be shown. A rewarded ad
    // closed before its countdown ends reports closed alone, without a reward.
    std::unique_ptr<Showing> ended = std::move(showing_);
    if (ended->kind == AdKind::Rewarded) {
        Push(out, CallOf(ended->rewarded.closed));
    } else {
        Push(out, CallOf(ended->interstitial.closed));
    }
}

std::optional<AdScreen> LocalAdsSdk::Screen() const {
    std::lock_guard lock(mutex_);
    if (!showing_) return std::nullopt;
    // Started at 10 with a length of 5 seconds, the ad has 3 left at 12; at 16 the sum is -1 and
    // is reported as 0.
    float left = static_cast<float>(showing_->started + showing_->seconds - Now());
    return AdScreen{showing_->kind, std::max(0.0f, left),
                    showing_->countdownOver && showing_->kind == AdKind::Rewarded};
}

std::optional<BannerScreen> LocalAdsSdk::Banner() const {
    std::lock_guard lock(mutex_);
    if (!bannerVisible_ || banner_.state != SlotState::Ready) return std::nullopt;
    return bannerScreen_;
}

}  // namespace harrow
