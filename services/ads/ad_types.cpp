/*
 * Holds the preset banner sizes and the naming, comparing and hashing behind the shared ad types.
 */
#include "services/ads/ad_types.h"

#include <functional>

namespace harrow {

const BannerAdSize BannerAdSize::Banner{320, 50};
const BannerAdSize BannerAdSize::MediumRectangle{300, 250};
const BannerAdSize BannerAdSize::IABBanner{468, 60};
const BannerAdSize BannerAdSize::Leaderboard{728, 90};
const BannerAdSize BannerAdSize::SmartBanner{true};

std::string AdNetworkName(AdNetwork network) {
    switch (network) {
        case AdNetwork::None:
            return "None";
        case AdNetwork::AdMob:
            return "AdMob";
        case AdNetwork::AudienceNetwork:
            return "AudienceNetwork";
        case AdNetwork::TapJoy:
            return "TapJoy";
        case AdNetwork::VelmarAds:
            return "VelmarAds";
        case AdNetwork::IronSource:
            return "IronSource";
    }
    return std::to_string(static_cast<int>(network));
}

bool BannerAdSize::Equals(const BannerAdSize& other) const {
    if (mIsSmartBanner && other.mIsSmartBanner) return true;
    // Exactly one of the two is smart here, so a fixed size never equals a smart one.
    if (mIsSmartBanner || other.mIsSmartBanner) return false;
    return mWidth == other.mWidth && mHeight == other.mHeight;
}

// Mixes the same three fields that Equals reads. A smart size can only be built with width and
// height 0, so the smart sizes that Equals treats as one also share one hash.
size_t BannerAdSize::GetHashCode() const {
    size_t hash = 17;
    hash = hash * 23 + std::hash<bool>{}(mIsSmartBanner);
    hash = hash * 23 + std::hash<int>{}(mWidth);
    hash = hash * 23 + std::hash<int>{}(mHeight);
    return hash;
}

}  // namespace harrow
