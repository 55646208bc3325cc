/*
 * Keeps two current weights for each ad network in the preference store, one for interstitials and
 * one for rewarded ads. Both start from the record's own weight but are stored under separate
 * keys, so changing one leaves the other alone. The setters are const because they write to the
 * store and not to the record.
 */
#include "services/ads/ad_settings.h"

#include "engine/storage/preference_store.h"

namespace harrow {
namespace {

int ReadWeight(const char* key, int fallback) {
    return Preferences::Get().GetInt(key, fallback);
}

void WriteWeight(const char* key, int value) {
    Preferences::Get().SetInt(key, value);
}

}  // namespace

// With weight 30 and 20 stored for interstitials only, the getters give 20 and 30; ResetCurWeight
// then stores 30 under both keys. From then on a changed weight shows only after another reset,
// since the getters prefer the stored number.
#define HARROW_DEFINE_STORED_AD_WEIGHTS(Record, interstitialKey, rewardedKey) \
    int Record::CurInterstitialAdWeight() const {                             \
        return ReadWeight(interstitialKey, weight);                           \
    }                                                                         \
    void Record::CurInterstitialAdWeight(int value) const {                   \
        WriteWeight(interstitialKey, value);                                  \
    }                                                                         \
    int Record::CurRewardedAdWeight() const {                                 \
        return ReadWeight(rewardedKey, weight);                               \
    }                                                                         \
    void Record::CurRewardedAdWeight(int value) const {                       \
        WriteWeight(rewardedKey, value);                                      \
    }                                                                         \
    void Record::ResetCurWeight() const {                                     \
        CurInterstitialAdWeight(weight);                                      \
        CurRewardedAdWeight(weight);                                          \
    }

// These keys are the only link to numbers already saved: under a renamed key the getter falls back
// to weight, and two records with the same key would share one number.
HARROW_DEFINE_STORED_AD_WEIGHTS(AdMobSettings, "Admob_InterstitialAdWeight", "Admob_RewardedAdWeight")
HARROW_DEFINE_STORED_AD_WEIGHTS(AudienceNetworkSettings, "FAN_InterstitialAdWeight", "FAN_RewardedAdWeight")
HARROW_DEFINE_STORED_AD_WEIGHTS(IronSourceSettings, "IS_InterstitialAdWeight", "IS_RewardedAdWeight")
HARROW_DEFINE_STORED_AD_WEIGHTS(TapjoySettings, "TapJoy_InterstitialAdWeight", "TapJoy_RewardedAdWeight")
HARROW_DEFINE_STORED_AD_WEIGHTS(VelmarAdsSettings, "Velmar_InterstitialAdWeight", "Velmar_RewardedAdWeight")

#undef HARROW_DEFINE_STORED_AD_WEIGHTS

}  // namespace harrow
