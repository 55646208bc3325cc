// The vocabulary that the ads manager and the network clients share: networks, ad kinds, banner places and sizes,
// and the id pair of one ad unit. Plain values. The selector enumerations convert to AdNetwork by number.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/fields.h"

namespace harrow {

enum class AdNetwork { None = 0, AdMob = 1, AudienceNetwork = 2, TapJoy = 3, VelmarAds = 4, IronSource = 5 };
enum class BannerAdNetwork { None = 0, AdMob = 1, AudienceNetwork = 2, IronSource = 5 };
enum class InterstitialAdNetwork {
    None = 0,
    AdMob = 1,
    AudienceNetwork = 2,
    TapJoy = 3,
    VelmarAds = 4,
    IronSource = 5
};
enum class RewardedAdNetwork { None = 0, AdMob = 1, AudienceNetwork = 2, TapJoy = 3, VelmarAds = 4, IronSource = 5 };
enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };
enum class BannerAdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

// "AdMob", "IronSource" and so on; the number itself for a value outside the enumeration.
std::string AdNetworkName(AdNetwork network);

template <class Selector>
AdNetwork ToAdNetwork(Selector selector) {
    return static_cast<AdNetwork>(static_cast<int>(selector));
}

struct AdId {
    FIELDS(iosId, androidId)

    AdId() = default;
    AdId(std::string ios, std::string android) : iosId(std::move(ios)), androidId(std::move(android)) {}
    // The id used on the device.
    const std::string& Id() const { return androidId; }

    std::string iosId;
    std::string androidId;
};

// In density-independent pixels; a smart banner spans the screen at the height the service chooses.
class BannerAdSize {
public:
    BannerAdSize(int width, int height) : mWidth(width), mHeight(height) {}
    explicit BannerAdSize(bool isSmartBanner) : mIsSmartBanner(isSmartBanner) {}

    bool IsSmartBanner() const { return mIsSmartBanner; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    static const BannerAdSize Banner;
    static const BannerAdSize MediumRectangle;
    static const BannerAdSize IABBanner;
    static const BannerAdSize Leaderboard;
    static const BannerAdSize SmartBanner;

    // Two smart sizes are equal whatever their numbers; otherwise width and height decide.
    bool Equals(const BannerAdSize& other) const;
    bool operator==(const BannerAdSize& other) const { return Equals(other); }
    bool operator!=(const BannerAdSize& other) const { return !Equals(other); }
    size_t GetHashCode() const;

private:
    bool mIsSmartBanner = false;
    int mWidth = 0;
    int mHeight = 0;
};

}  // namespace harrow
