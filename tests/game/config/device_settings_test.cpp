/*
 * Checks the device settings of UnmanagedData, where a call without an argument reads a value and
 * a call with one stores it in Preferences. Tests write through one side and read through the
 * other: a setting is saved and then looked up by its raw key, or a raw value is planted and read
 * through the getter. The preferences file is opened anew in a temporary folder for each test, so
 * missing keys show the defaults. The change events are static and outlast a test, so handlers
 * have to be removed again.
 */
#include <gtest/gtest.h>

#include "engine/storage/preference_store.h"
#include "game/config/rows/unmanaged_data.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

class DeviceSettings : public ::testing::Test {
protected:
    void SetUp() override { Preferences::UseFile(temp / "prefs.db"); }
    // Closes the store while its folder still exists; temp is destroyed after TearDown, with the
    // fixture.
    void TearDown() override { Preferences::Close(); }
    TempFolder temp;
};

TEST_F(DeviceSettings, AFreshDeviceHasEverythingOnAndNothingCounted) {
    EXPECT_TRUE(UnmanagedData::EnableSFX());
    EXPECT_TRUE(UnmanagedData::EnableMusic());
    EXPECT_TRUE(UnmanagedData::EnableVibrate());
    EXPECT_TRUE(UnmanagedData::EnableCloudSave());
    EXPECT_TRUE(UnmanagedData::TrackedNoLifeLeft());
    EXPECT_FLOAT_EQ(UnmanagedData::SFXVolume(), 1.0f);
    EXPECT_FLOAT_EQ(UnmanagedData::MusicVolume(), 1.0f);
    EXPECT_EQ(UnmanagedData::FullReviveNotification(), 0);
    EXPECT_EQ(UnmanagedData::DailyNotification1(), 0);
    EXPECT_EQ(UnmanagedData::UpgradeBuildingNotification(), 0);
    EXPECT_EQ(UnmanagedData::LastTimeSendNotification(), DateTime::MinValue());
}

TEST_F(DeviceSettings, EachSettingIsCommittedUnderItsOwnKey) {
    UnmanagedData::EnableSFX(false);
    UnmanagedData::EnableCloudSave(true);
    UnmanagedData::MusicVolume(0.25f);
    UnmanagedData::FullReviveNotification(-1);
    UnmanagedData::DailyNotification2(4);
    UnmanagedData::TrackedNoLifeLeft(false);
    // Each setter commits by itself, so a caller needs no separate save.
    EXPECT_FALSE(Preferences::Get().HasPendingChanges());
    // Cloud saving must not turn the sound effects back on.
    EXPECT_FALSE(UnmanagedData::EnableSFX());
    struct Case {
        const char* key;
        int value;
    };
    // The fallback 99 is none of the expected values, so a key that was never written fails the
    // check.
    for (const Case& c : {Case{"EnableSFX", 0}, Case{"EnableCloudSave", 1}, Case{"FullReviveNotification", -1},
                          Case{"DailyNotification2", 4}, Case{"TrackedNoLifeLeft", 0}}) {
        EXPECT_EQ(Preferences::Get().GetInt(c.key, 99), c.value) << c.key;
    }
    EXPECT_FLOAT_EQ(Preferences::Get().GetFloat("MusicVolume"), 0.25f);
}

TEST_F(DeviceSettings, OnlyExactlyOneReadsAsOn) {
    // On is stored as 1 and compared with exactly 1; other non-zero numbers count as off.
    Preferences::Get().SetInt("EnableSFX", 2);
    EXPECT_FALSE(UnmanagedData::EnableSFX());
}

TEST_F(DeviceSettings, EverySetRaisesItsEventEvenWithoutAChange) {
    int music = 0;
    int sfx = 0;
    int id = UnmanagedData::onSettingMusicChanged.Add([&] { music++; });
    int sfxId = UnmanagedData::onSettingSfxChanged.Add([&] { sfx++; });
    UnmanagedData::MusicVolume(0.5f);
    UnmanagedData::MusicVolume(0.5f);
    UnmanagedData::EnableMusic(true);
    UnmanagedData::SFXVolume(0.1f);
    // Two equal volumes and switching on music that is on by default give three events, while the
    // sound effect volume raises only its own.
    EXPECT_EQ(music, 3);
    EXPECT_EQ(sfx, 1);
    // The handlers hold references to local counters, so they must be gone before the test
    // returns.
    UnmanagedData::onSettingMusicChanged.Remove(id);
    UnmanagedData::onSettingSfxChanged.Remove(sfxId);
}

TEST_F(DeviceSettings, TheLastNotificationTimeComesBackToTheSecond) {
    DateTime sent(2027, 1, 4, 21, 5, 33, 750);
    UnmanagedData::LastTimeSendNotification(sent);
    // The stored text keeps whole seconds, so the 750 ms are lost.
    EXPECT_EQ(UnmanagedData::LastTimeSendNotification(), DateTime(2027, 1, 4, 21, 5, 33));
    Preferences::Get().SetString("LastTimeSendNotification", "not a date");
    EXPECT_EQ(UnmanagedData::LastTimeSendNotification(), DateTime::MinValue());
}

}  // namespace
}  // namespace harrow
