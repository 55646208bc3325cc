// Settings that belong to the device rather than to the player's saved game: sound, music and vibration
// switches and volumes, the cloud-save switch and the bookkeeping of local notifications. Each one lives under
// its own key of the preference store, is read from the store at every get and written and committed at once
// at every set. Class-wide, main thread only.
#pragma once

#include "engine/core/event.h"
#include "engine/core/time/date_time.h"

namespace harrow {

class UnmanagedData {
public:
    UnmanagedData() = delete;

    // Raised on every set of their settings, also when the value did not change.
    static inline Event<> onSettingSfxChanged;
    static inline Event<> onSettingMusicChanged;
    static inline Event<> onSettingVibrateChanged;
    static inline Event<> onSettingCloudSaveChanged;

    // Switches are stored as 1 or 0 and read true only for exactly 1; all default to on.
    static bool EnableSFX();
    static void EnableSFX(bool value);
    static bool EnableMusic();
    static void EnableMusic(bool value);
    static bool EnableVibrate();
    static void EnableVibrate(bool value);
    static bool EnableCloudSave();
    static void EnableCloudSave(bool value);
    // 0 to 1; default 1.
    static float SFXVolume();
    static void SFXVolume(float value);
    static float MusicVolume();
    static void MusicVolume(float value);

    static int FullReviveNotification();
    static void FullReviveNotification(int value);
    // The minimum date-time when unset or unreadable; kept to whole seconds.
    static DateTime LastTimeSendNotification();
    static void LastTimeSendNotification(DateTime value);
    static int DailyNotification1();
    static void DailyNotification1(int value);
    static int DailyNotification2();
    static void DailyNotification2(int value);
    static bool TrackedNoLifeLeft();
    static void TrackedNoLifeLeft(bool value);
    static int UpgradeBuildingNotification();
    static void UpgradeBuildingNotification(int value);
};

}  // namespace harrow
