/*
 * Passes stored sound settings on to the HybirdAudioManager instance by two routes. The on/off
 * switches arrive through events, while Update polls the volumes each frame. Every route looks the
 * manager up afresh and does nothing while there is none.
 */
#include "game/config/sound_settings_link.h"

#include "framework/ui/audio/audio_managers.h"
#include "game/config/rows/unmanaged_data.h"

namespace harrow {

BaseAudioManager* SoundSettingsLink::Manager() {
    return HybirdAudioManager::Instance();
}

void SoundSettingsLink::Start() {
    UnmanagedData::onSettingSfxChanged.Add(this, [this] {
        if (BaseAudioManager* m = Manager()) m->EnableSFX(UnmanagedData::EnableSFX());
    });
    UnmanagedData::onSettingMusicChanged.Add(this, [this] {
        if (BaseAudioManager* m = Manager()) m->EnableMusic(UnmanagedData::EnableMusic());
    });
    Apply();
}

// The listeners added in Start capture this, so they must go before the component does.
void SoundSettingsLink::OnDestroy() {
    UnmanagedData::onSettingSfxChanged.RemoveAll(this);
    UnmanagedData::onSettingMusicChanged.RemoveAll(this);
}

void SoundSettingsLink::Apply() {
    BaseAudioManager* m = Manager();
    if (!m) return;
    m->EnableSFX(UnmanagedData::EnableSFX());
    m->EnableMusic(UnmanagedData::EnableMusic());
    mMusicVolume = UnmanagedData::MusicVolume();
    m->SetMusicVolume(mMusicVolume);
    mSfxVolume = UnmanagedData::SFXVolume();
    ApplySfxVolume(*m);
}

void SoundSettingsLink::Update() {
    BaseAudioManager* m = Manager();
    if (!m) return;
    // The starting value of -1 lies outside the 0 to 1 range, so if Apply found no manager, the
    // first Update that finds one still sets the music volume.
    if (const float music = UnmanagedData::MusicVolume(); music != mMusicVolume) {
        mMusicVolume = music;
        m->SetMusicVolume(music);
    }
    mSfxVolume = UnmanagedData::SFXVolume();
    // Every frame: the pool grows on demand, and a new source starts at full volume.
    ApplySfxVolume(*m);
}

// References that no longer resolve to a source are skipped.
void SoundSettingsLink::ApplySfxVolume(BaseAudioManager& manager) const {
    for (const Ref<AudioSource>& s : manager.mSFXSources)
        if (AudioSource* source = s.TryGet()) source->SetVolume(mSfxVolume);
    if (AudioSource* unlimited = manager.mSFXSourceUnlimited.TryGet()) unlimited->SetVolume(mSfxVolume);
}

}  // namespace harrow
