// The designer's settings of each ad network, set on the ads manager, with the two weights of each network that
// the manager keeps in the preference store (one for interstitials, one for rewarded ads). Plain records owned by
// the manager; the stored weights belong to the preference store.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "services/ads/ad_types.h"

namespace harrow {

// Reading gives the stored number, or `weight` while the key holds none; writing stores it under the same key.
#define HARROW_STORED_AD_WEIGHTS                   \
    int CurInterstitialAdWeight() const;           \
    void CurInterstitialAdWeight(int value) const; \
    int CurRewardedAdWeight() const;               \
    void CurRewardedAdWeight(int value) const;     \
    void ResetCurWeight() const;

class AdSettings {
public:
    virtual ~AdSettings() = default;
};

class AdMobSettings : public AdSettings {
public:
    FIELDS(appId, defaultBannerAdId, defaultInterstitialAdId, defaultRewardedAdId, enableTestMode, testDeviceIds,
           weight)
    HARROW_STORED_AD_WEIGHTS

    AdId appId;
    AdId defaultBannerAdId;
    AdId defaultInterstitialAdId;
    AdId defaultRewardedAdId;
    bool enableTestMode = false;
    std::vector<std::string> testDeviceIds;
    int weight = 0;
};

enum class FBAudienceBannerAdSize { _50 = 0, _90 = 1, _250 = 2 };

class AudienceNetworkSettings : public AdSettings {
public:
    FIELDS(bannerAdSize, enableTestMode, testDevices, defaultBannerAdId, defaultInterstitialAdId, defaultRewardedAdId,
           weight)
    HARROW_STORED_AD_WEIGHTS

    FBAudienceBannerAdSize bannerAdSize = FBAudienceBannerAdSize::_50;
    bool enableTestMode = false;
    std::vector<std::string> testDevices;
    AdId defaultBannerAdId;
    AdId defaultInterstitialAdId;
    AdId defaultRewardedAdId;
    int weight = 0;
};

class TapjoySettings : public AdSettings {
public:
    FIELDS(enableLog, enableAutoReconnect, autoReconnectInterval, defaultInterstitialAdId, defaultRewardedAdId,
           defaultOfferWall, weight)
    HARROW_STORED_AD_WEIGHTS

    bool enableLog = false;
    bool enableAutoReconnect = false;
    float autoReconnectInterval = 0.0f;
    AdId defaultInterstitialAdId;
    AdId defaultRewardedAdId;
    AdId defaultOfferWall;
    int weight = 0;
};

class VelmarAdsSettings : public AdSettings {
public:
    FIELDS(appId, defaultInterstitialAdId, defaultRewardedAdId, defaultBannerAdId, enableTestMode, weight)
    HARROW_STORED_AD_WEIGHTS

    static constexpr char DEFAULT_VIDEO_ZONE_ID[] = "video";
    static constexpr char DEFAULT_REWARDED_ZONE_ID[] = "rewardedVideo";

    AdId appId;
    AdId defaultInterstitialAdId;
    AdId defaultRewardedAdId;
    AdId defaultBannerAdId;
    bool enableTestMode = false;
    int weight = 0;
};

struct SegmentSettings {
    FIELDS(age, gender, level, isPaying, userCreationDate, iapt, segmentName)

    int age = 0;
    std::string gender;
    int level = 0;
    bool isPaying = false;
    int64_t userCreationDate = 0;
    double iapt = 0.0;
    std::string segmentName;
    // Set by code, not by scene data.
    std::map<std::string, std::string> customParams;
};

class IronSourceSettings : public AdSettings {
public:
    enum class IronSourceBannerType { Banner = 0, LargeBanner = 1, RectangleBanner = 2, SmartBanner = 3 };

    FIELDS(appId, defaultBannerPlacement, defaultInterstitialPlacement, defaultRewardedPlacement, UseAdvancedSetting,
           Segments, weight)
    HARROW_STORED_AD_WEIGHTS

    AdId appId;
    AdId defaultBannerPlacement;
    AdId defaultInterstitialPlacement;
    AdId defaultRewardedPlacement;
    bool UseAdvancedSetting = false;
    SegmentSettings Segments;
    int weight = 0;
};

#undef HARROW_STORED_AD_WEIGHTS

}  // namespace harrow
