/*
 * Turns a name, id or position into a clip through the matching collection and hands it to
 * BaseAudioManager, which picks the source and plays it. The effects switch is tested here, before
 * the lookup or before the base call, because the base PlaySFX does not test it. Stopping ignores
 * the switch, and music is passed on regardless, since the base looks at the music switch itself.
 */
#include "framework/ui/audio/audio_managers.h"

#include "engine/scene/scene.h"

namespace harrow {
namespace {

// Destroys the whole scene object of a latecomer, not just the component. Registering the same
// object again is harmless.
template <class T>
void Register(Ref<T>& instance, T& self) {
    if (instance && instance.TryGet() != &self) {
        Destroy(self.Owner());
        return;
    }
    instance = &self;
}

}  // namespace

void AudioManager::OnCreate() {
    Register(mInstance, *this);
}

void AudioManager::PlaySFX(std::string_view fileName, int limitNumber, bool loop, float pitchRandomMultiplier) {
    if (!mEnabledSFX) return;
    // The base name must be spelled out: the overloads of this class hide those of the base. An
    // unknown name arrives there as an empty clip, which the base ignores.
    BaseAudioManager::PlaySFX(AudioCollection::Instance().GetSFXClip(fileName), limitNumber, loop,
                              pitchRandomMultiplier);
}

void AudioManager::PlaySFX(int index, int limitNumber, bool loop, float pitchRandomMultiplier) {
    if (!mEnabledSFX) return;
    BaseAudioManager::PlaySFX(AudioCollection::Instance().GetSFXClip(index), limitNumber, loop, pitchRandomMultiplier);
}

void AudioManager::StopSFX(int index) {
    BaseAudioManager::StopSFX(AudioCollection::Instance().GetSFXClip(index));
}

void AudioManager::PlayMusic(std::string_view fileName, bool loop, float fadeDuration) {
    BaseAudioManager::PlayMusic(AudioCollection::Instance().GetMusicClip(fileName), loop, fadeDuration, 1.0f);
}

// Despite the name, the number is a position in musicClips; this collection has no ids.
void AudioManager::PlayMusicById(int index, bool loop, float fadeDuration, float volume) {
    BaseAudioManager::PlayMusic(AudioCollection::Instance().GetMusicClip(index), loop, fadeDuration, volume);
}

void HybirdAudioManager::OnCreate() {
    Register(mInstance, *this);
}

// Shared end of the three effect calls; a null record, meaning a failed lookup, plays nothing. The
// record's own limit is used, so a limit of 2 allows two plays at once, and 0 sends a non-looping
// effect to the unlimited source.
void HybirdAudioManager::PlayRecord(const HybirdAudioCollection::Clip* record, bool loop, float pitchRandomMultiplier) {
    if (!mEnabledSFX || !record) return;
    BaseAudioManager::PlaySFX(record->clip, record->limitNumber, loop, pitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFX(std::string_view fileName, bool loop, float pitchRandomMultiplier) {
    int position = -1;
    PlayRecord(HybirdAudioCollection::Instance().GetClip(fileName, false, position), loop, pitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFXById(int id, bool loop, float pitchRandomMultiplier) {
    int position = -1;
    PlayRecord(HybirdAudioCollection::Instance().GetClipById(id, false, position), loop, pitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFXByIndex(int index, bool loop, float pitchRandomMultiplier) {
    PlayRecord(HybirdAudioCollection::Instance().GetClipByIndex(index, false), loop, pitchRandomMultiplier);
}

void HybirdAudioManager::StopSFXById(int id) {
    int position = -1;
    if (auto* record = HybirdAudioCollection::Instance().GetClipById(id, false, position)) {
        BaseAudioManager::StopSFX(record->clip);
    }
}

void HybirdAudioManager::StopSFXByIndex(int index) {
    if (auto* record = HybirdAudioCollection::Instance().GetClipByIndex(index, false)) {
        BaseAudioManager::StopSFX(record->clip);
    }
}

void HybirdAudioManager::PlayMusic(std::string_view fileName, bool loop, float fadeDuration) {
    int position = -1;
    // An unknown name stops here and leaves the base untouched, whereas AudioManager passes its
    // empty clip on, and the base then still clears mStopPlaying.
    if (auto* record = HybirdAudioCollection::Instance().GetClip(fileName, true, position)) {
        BaseAudioManager::PlayMusic(record->clip, loop, fadeDuration, 1.0f);
    }
}

void HybirdAudioManager::PlayMusicById(int id, bool loop, float fadeDuration, float volume) {
    int position = -1;
    if (auto* record = HybirdAudioCollection::Instance().GetClipById(id, true, position)) {
        BaseAudioManager::PlayMusic(record->clip, loop, fadeDuration, volume);
    }
}

void HybirdAudioManager::PlayMusicByIndex(int index, bool loop, float fadeDuration, float volume) {
    if (auto* record = HybirdAudioCollection::Instance().GetClipByIndex(index, true)) {
        BaseAudioManager::PlayMusic(record->clip, loop, fadeDuration, volume);
    }
}

}  // namespace harrow
