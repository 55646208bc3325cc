/*
 * Checks that stored sound settings reach the audio manager and its two sources through
 * SoundSettingsLink. Values are written through UnmanagedData and read back from the manager and
 * the sources, so the whole path is covered. The fixture gives each test its own preferences file,
 * and Build creates the objects and runs the first frame. What is stored before Build tests the
 * start of the scene, and what is stored after it tests live changes.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/preference_store.h"
#include "framework/ui/audio/audio_managers.h"
#include "game/config/rows/unmanaged_data.h"
#include "game/config/sound_settings_link.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// A manager with a music source and an effect source, and the link beside it, over a fresh device's settings.
class SoundSettings : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::UseFile(temp / "prefs.db");
        Loop::Reset();
    }
    // Undoes SetUp in reverse: the loop is reset while the preferences are still open, and only
    // then is the store closed.
    void TearDown() override {
        Loop::Reset();
        Preferences::Close();
    }
    void Build() {
        SceneObject& o = CreateObject("Audio");
        manager = &o.AddComponent<HybirdAudioManager>();
        music = &Source(o, "Music");
        effects = &Source(o, "Effects");
        // The sources are handed to the manager before the link is added and the first frame runs,
        // so the settings applied at the start have sources to act on.
        manager->mMusicSource = music;
        manager->mSFXSources = {effects};
        o.AddComponent<SoundSettingsLink>();
        Frames(1);
    }
    static AudioSource& Source(SceneObject& parent, const char* name) {
        AudioSource& s = CreateObject(name, &parent.GetTransform()).AddComponent<AudioSource>();
        s.SetPlayOnEnable(false);
        return s;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; i++) Loop::RunFrame(1.0f / 60.0f);
    }
    // A fixture member outlives TearDown, so the preferences file inside the folder is closed
    // before this object is destroyed.
    TempFolder temp;
    HybirdAudioManager* manager = nullptr;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
};

TEST_F(SoundSettings, StoredSettingsReachTheManagerWhenTheSceneStarts) {
    // Stored before any object exists, so these values can only arrive when the link starts.
    UnmanagedData::EnableMusic(false);
    UnmanagedData::EnableSFX(false);
    UnmanagedData::MusicVolume(0.3f);
    UnmanagedData::SFXVolume(0.6f);
    Build();
    EXPECT_FALSE(manager->EnabledMusic());
    EXPECT_TRUE(music->Mute());
    EXPECT_FALSE(manager->EnabledSFX());
    EXPECT_TRUE(effects->Mute());
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(effects->Volume(), 0.6f);
}

TEST_F(SoundSettings, ChangesInThePanelReachTheManagerAtOnce) {
    Build();
    // Both switches must begin as on, or the mutes expected below would prove nothing.
    ASSERT_TRUE(manager->EnabledMusic() && manager->EnabledSFX());
    UnmanagedData::EnableMusic(false);
    EXPECT_TRUE(music->Mute());
    UnmanagedData::EnableSFX(false);
    EXPECT_FALSE(manager->EnabledSFX());
    UnmanagedData::EnableMusic(true);
    EXPECT_FALSE(music->Mute());

    UnmanagedData::MusicVolume(0.5f);
    UnmanagedData::SFXVolume(0.25f);
    // The switches above are checked without a frame in between, but the volumes are expected only
    // after one frame has run.
    Frames(1);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(effects->Volume(), 0.25f);
}

TEST_F(SoundSettings, AMusicFadeOfTheManagerIsNotUndoneWhileTheStoredVolumeStays) {
    Build();
    // Set on the manager and not in the store. The three frames give the link time to write the
    // stored volume back, which it must do only when that stored value changes.
    manager->SetMusicVolume(0.1f);
    Frames(3);
    EXPECT_FLOAT_EQ(music->Volume(), 0.1f) << "a dialog lowered the music; the link leaves it";
}

}  // namespace
}  // namespace harrow
