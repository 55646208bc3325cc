// The mobile ads service as the game's ad clients use it: one banner, one interstitial and one rewarded ad at a
// time. Loads and shows answer through callbacks, which may arrive on any thread: a client must move what they
// report to the main thread itself. The calls are made on the main thread. Services::Ads() gives the current one.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace harrow {

// Same numbers as the game's own banner positions.
enum class BannerPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

// In density-independent pixels; a smart banner spans the screen's width at the height the service chooses.
struct BannerSize {
    bool smart = false;
    int width = 0;
    int height = 0;

    static BannerSize Smart() { return {true, 0, 0}; }
    static BannerSize Fixed(int width, int height) { return {false, width, height}; }
};

struct BannerCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
};

struct InterstitialCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

struct RewardedCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> opening;
    std::function<void(const AdReward& reward)> rewarded;
    std::function<void()> closed;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual bool Initialized() const = 0;
    // Devices that get test ads; asked for with every load.
    virtual void SetTestDevices(std::vector<std::string> deviceIds) = 0;

    // Makes the banner and starts loading it, replacing any banner there was; it shows once loaded and asked to.
    virtual void CreateBanner(const std::string& adUnitId, BannerSize size, BannerPosition position,
                              BannerCallbacks callbacks) = 0;
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    // A load answers once, loaded or failed; a new load replaces one still running and its callbacks.
    virtual void LoadInterstitial(const std::string& adUnitId, InterstitialCallbacks callbacks) = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Shows the loaded ad over the game: opening, then closed when the player leaves it. A shown ad is used up.
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewarded(const std::string& adUnitId, RewardedCallbacks callbacks) = 0;
    virtual bool IsRewardedReady() const = 0;
    // Opening, rewarded once the player has watched it through, then closed; failedToShow when none is loaded.
    virtual void ShowRewarded() = 0;
};

}  // namespace harrow
