/*
 * Resolves the listed clip names to positions once, then draws one position at random for each
 * play and lets the manager singleton play it. Without a manager or without names, nothing
 * happens. Stopping covers every listed clip, not just the one drawn last.
 */
#include "framework/ui/audio/audio_sfx.h"

#include "engine/core/log.h"
#include "framework/ui/audio/audio_managers.h"
#include "framework/ui/audio/sound_random.h"

namespace harrow {
namespace {

int FirstNamed(const std::vector<Ref<AudioClip>>& clips, const std::string& name) {
    for (size_t i = 0; i < clips.size(); i++) {
        if (clips[i] && clips[i]->Name() == name) return static_cast<int>(i);
    }
    // A miss gives the first position; if the collection is empty, the lookup there finds nothing
    // and no sound plays.
    return 0;
}

}  // namespace

void AudioSFX::Init() {
    if (mInitialized) return;
    mInitialized = true;
    const std::vector<Ref<AudioClip>>& clips = AudioCollection::Instance().sfxClips;
    mIndexs.clear();
    // Repeated names stay repeated, and changing mClips after this point has no effect.
    for (const std::string& name : mClips) mIndexs.push_back(FirstNamed(clips, name));
}

void AudioSFX::PlaySFX() {
    Init();
    if (mIndexs.empty()) return;
    const int pick = mIndexs[static_cast<size_t>(SoundRandom().Range(0, static_cast<int>(mIndexs.size())))];
    // Limit 0 selects the manager's unlimited source unless the effect loops.
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySFX(pick, 0, mIsLoop, mPitchRandomMultiplier);
}

void AudioSFX::StopSFX() {
    Init();
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    for (int index : mIndexs) manager->StopSFX(index);
}

void HybirdAudioSFX::Init() {
    if (mInitialized) return;
    mInitialized = true;
    mIndexs.clear();
    for (const std::string& name : mIdStrings) {
        int position = -1;
        HybirdAudioCollection::Instance().GetClip(name, false, position);
        if (position < 0) Log::Error("Not found SFX id " + name);
        // An unknown name keeps its place as -1, so a draw can land on it and stay silent.
        mIndexs.push_back(position);
    }
}

void HybirdAudioSFX::PlaySFX() {
    Init();
    if (mIndexs.empty()) return;
    const int pick = mIndexs[static_cast<size_t>(SoundRandom().Range(0, static_cast<int>(mIndexs.size())))];
    if (HybirdAudioManager* manager = HybirdAudioManager::Instance()) {
        manager->PlaySFXByIndex(pick, mIsLoop, mPitchRandomMultiplier);
    }
}

void HybirdAudioSFX::StopSFX() {
    HybirdAudioManager* manager = HybirdAudioManager::Instance();
    if (!manager) return;
    for (int index : mIndexs) manager->StopSFXByIndex(index);
}

}  // namespace harrow
