/*
 * Reads and writes device settings through the preference store, with no copy held in memory, so a
 * get reflects the last set. The small helpers at the top fix the storage form and commit after
 * each write. Setters for sound, music, vibration and cloud saving then raise an event; those for
 * notification bookkeeping store silently. Listeners receive no value and have to call the getter
 * again.
 */
#include "game/config/rows/unmanaged_data.h"

#include <string_view>

#include "engine/storage/preference_store.h"

namespace harrow {

namespace {

constexpr int kOn = 1;

// A missing key falls back to kOn and so reads true. A stored 0 reads false, and so does any other
// number, such as 2.
bool GetSwitch(std::string_view key) {
    return Preferences::Get().GetInt(key, kOn) == kOn;
}

// Each call commits the store, so several sets in a row mean several commits.
void SetInt(std::string_view key, int value) {
    Preferences::Get().SetInt(key, value);
    Preferences::Get().Save();
}

void SetSwitch(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void SetFloat(std::string_view key, float value) {
    Preferences::Get().SetFloat(key, value);
    Preferences::Get().Save();
}

int GetInt(std::string_view key) {
    return Preferences::Get().GetInt(key, 0);
}

}  // namespace

bool UnmanagedData::EnableSFX() {
    return GetSwitch("EnableSFX");
}

// The value is stored before the event is raised, because a listener such as SoundSettingsLink
// reads it back through the getter.
void UnmanagedData::EnableSFX(bool value) {
    SetSwitch("EnableSFX", value);
    onSettingSfxChanged.Raise();
}

bool UnmanagedData::EnableMusic() {
    return GetSwitch("EnableMusic");
}

void UnmanagedData::EnableMusic(bool value) {
    SetSwitch("EnableMusic", value);
    onSettingMusicChanged.Raise();
}

bool UnmanagedData::EnableVibrate() {
    return GetSwitch("EnableVibrate");
}

void UnmanagedData::EnableVibrate(bool value) {
    SetSwitch("EnableVibrate", value);
    onSettingVibrateChanged.Raise();
}

// A key of its own: sharing the sound switch's key would turn sound effects off with cloud saving.
bool UnmanagedData::EnableCloudSave() {
    return GetSwitch("EnableCloudSave");
}

void UnmanagedData::EnableCloudSave(bool value) {
    SetSwitch("EnableCloudSave", value);
    onSettingCloudSaveChanged.Raise();
}

float UnmanagedData::SFXVolume() {
    return Preferences::Get().GetFloat("SFXVolume", 1.0f);
}

// Raises the same event as the on/off switch, so a listener cannot tell from the event which of
// the two moved. The value is stored as given, without clamping.
void UnmanagedData::SFXVolume(float value) {
    SetFloat("SFXVolume", value);
    onSettingSfxChanged.Raise();
}

float UnmanagedData::MusicVolume() {
    return Preferences::Get().GetFloat("MusicVolume", 1.0f);
}

void UnmanagedData::MusicVolume(float value) {
    SetFloat("MusicVolume", value);
    onSettingMusicChanged.Raise();
}

int UnmanagedData::FullReviveNotification() {
    return GetInt("FullReviveNotification");
}

void UnmanagedData::FullReviveNotification(int value) {
    SetInt("FullReviveNotification", value);
}

DateTime UnmanagedData::LastTimeSendNotification() {
    DateTime value = DateTime::MinValue();
    std::string text = Preferences::Get().GetString("LastTimeSendNotification");
    // On failure the minimum is returned explicitly, so the result does not depend on what
    // TryParse left in value.
    if (!DateTime::TryParse(text, value)) return DateTime::MinValue();
    return value;
}

void UnmanagedData::LastTimeSendNotification(DateTime value) {
    Preferences::Get().SetString("LastTimeSendNotification", value.ToString());
    Preferences::Get().Save();
}

int UnmanagedData::DailyNotification1() {
    return GetInt("DailyNotification1");
}

void UnmanagedData::DailyNotification1(int value) {
    SetInt("DailyNotification1", value);
}

int UnmanagedData::DailyNotification2() {
    return GetInt("DailyNotification2");
}

void UnmanagedData::DailyNotification2(int value) {
    SetInt("DailyNotification2", value);
}

bool UnmanagedData::TrackedNoLifeLeft() {
    return GetSwitch("TrackedNoLifeLeft");
}

void UnmanagedData::TrackedNoLifeLeft(bool value) {
    SetSwitch("TrackedNoLifeLeft", value);
}

int UnmanagedData::UpgradeBuildingNotification() {
    return GetInt("UpgradeBuildingNotification");
}

void UnmanagedData::UpgradeBuildingNotification(int value) {
    SetInt("UpgradeBuildingNotification", value);
}

}  // namespace harrow
