// The ads service that the game uses when no real one is present: loads succeed after a short delay, a shown ad
// is a full-screen placeholder with its kind, a countdown and a close button, and the callbacks come from a
// thread of its own, as a real service's do. Tests script the outcomes through LocalAdsSettings. Made by Services
// (or by a test); steps with the loop by the engine's clocks, so a manual clock drives it.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/ads_sdk.h"
#include "engine/sdk/callback_thread.h"
#include "engine/sdk/frame_hook.h"

namespace harrow {

enum class AdLoadOutcome { Fill, NoFill, Fail };
// How a shown ad ends: the player closes the placeholder, or a script watches it to the end or closes it at once.
enum class AdShowOutcome { Player, WatchToEnd, CloseEarly };
enum class AdKind { Banner, Interstitial, Rewarded };

struct LocalAdsSettings {
    AdLoadOutcome load = AdLoadOutcome::Fill;
    AdShowOutcome show = AdShowOutcome::Player;
    // Real seconds from a load to its answer.
    float loadSeconds = 1.0f;
    // How long the placeholder counts down; a rewarded ad closed earlier gives no reward.
    float interstitialSeconds = 3.0f;
    float rewardedSeconds = 5.0f;
    AdReward reward{"coins", 1.0};
};

// What the full-screen placeholder shows.
struct AdScreen {
    AdKind kind = AdKind::Interstitial;
    float secondsLeft = 0.0f;
    bool rewardEarned = false;
};

struct BannerScreen {
    BannerSize size;
    BannerPosition position = BannerPosition::Bottom;
};

class AdPlaceholderView;

class LocalAdsSdk final : public AdsSdk {
public:
    explicit LocalAdsSdk(LocalAdsSettings settings = {});
    ~LocalAdsSdk() override;

    void SetSettings(const LocalAdsSettings& settings);
    LocalAdsSettings Settings() const;

    void Initialize(const std::string& appId) override;
    bool Initialized() const override;
    void SetTestDevices(std::vector<std::string> deviceIds) override;
    void CreateBanner(const std::string& adUnitId, BannerSize size, BannerPosition position,
                      BannerCallbacks callbacks) override;
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial(const std::string& adUnitId, InterstitialCallbacks callbacks) override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    void LoadRewarded(const std::string& adUnitId, RewardedCallbacks callbacks) override;
    bool IsRewardedReady() const override;
    void ShowRewarded() override;

    // Delivers what is due by the engine's clock; the loop calls it after the updates of every frame.
    void Step();
    // The placeholder's close button: ends the ad on screen, without reward while the countdown runs.
    void PressClose();
    std::optional<AdScreen> Screen() const;
    // The banner while it is loaded and not hidden.
    std::optional<BannerScreen> Banner() const;
    std::thread::id CallbackThreadId() const { return thread_.Id(); }
    // What the game set up; every ad here is a test ad, whatever the device.
    std::string AppId() const;
    std::vector<std::string> TestDevices() const;

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        SlotState state = SlotState::Empty;
        int generation = 0;
    };
    struct Timer;
    struct Showing;
    using Calls = std::vector<std::function<void()>>;

    double Now() const;
    void After(double seconds, std::function<void(Calls&)> fire);
    void Later(std::function<void()> call);
    // Answers a load when it comes due, unless a newer load has replaced it.
    template <class Callbacks>
    void ScheduleLoad(Slot& slot, const std::string& adUnitId, const Callbacks& callbacks);
    // Puts a shown ad on screen and queues its opening; the callbacks it keeps are the caller's to set.
    void Begin(AdKind kind, float seconds, std::function<void()> opening);
    void Dismiss();
    void FinishCountdown(Calls& out);
    void Close(Calls& out);

    mutable std::mutex mutex_;
    LocalAdsSettings settings_;
    bool initialized_ = false;
    std::string appId_;
    std::vector<std::string> testDevices_;
    std::vector<Timer> timers_;
    int lastTimer_ = 0;
    Slot interstitial_;
    Slot rewarded_;
    Slot banner_;
    InterstitialCallbacks interstitialCallbacks_;
    RewardedCallbacks rewardedCallbacks_;
    BannerCallbacks bannerCallbacks_;
    BannerScreen bannerScreen_;
    bool bannerVisible_ = false;
    std::unique_ptr<Showing> showing_;
    std::unique_ptr<AdPlaceholderView> view_;
    FrameHook hook_;
    // Last, so that it is joined before the state its callbacks may read goes.
    CallbackThread thread_;
};

const char* AdKindName(AdKind kind);

}  // namespace harrow
