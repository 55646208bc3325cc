// The two front ends of the sound layer, each a scene singleton: the first one created registers itself and a
// later one destroys its own object. AudioManager finds clips in AudioCollection by name or position;
// HybirdAudioManager finds records of HybirdAudioCollection by name, id or position and plays them with their
// record's limit. Both play effects only while the effects switch is on. Owned by their scene objects.
#pragma once

#include <string_view>

#include "framework/ui/audio/audio_collections.h"
#include "framework/ui/audio/base_audio_manager.h"

namespace harrow {

class AudioManager : public BaseAudioManager {
public:
    FIELDS_WITH_BASE(BaseAudioManager)

    static AudioManager* Instance() { return mInstance.TryGet(); }

    void PlaySFX(std::string_view fileName, int limitNumber, bool loop = false, float pitchRandomMultiplier = 1.0f);
    void PlaySFX(int index, int limitNumber, bool loop = false, float pitchRandomMultiplier = 1.0f);
    void StopSFX(int index);
    void PlayMusic(std::string_view fileName, bool loop = false, float fadeDuration = 0.0f);
    void PlayMusicById(int index, bool loop = false, float fadeDuration = 0.0f, float volume = 1.0f);

protected:
    void OnCreate() override;

private:
    static inline Ref<AudioManager> mInstance;
};

class HybirdAudioManager : public BaseAudioManager {
public:
    FIELDS_WITH_BASE(BaseAudioManager)

    static HybirdAudioManager* Instance() { return mInstance.TryGet(); }

    void PlaySFX(std::string_view fileName, bool loop = false, float pitchRandomMultiplier = 1.0f);
    void PlaySFXById(int id, bool loop = false, float pitchRandomMultiplier = 1.0f);
    void PlaySFXByIndex(int index, bool loop = false, float pitchRandomMultiplier = 1.0f);
    void StopSFXById(int id);
    void StopSFXByIndex(int index);
    void PlayMusic(std::string_view fileName, bool loop = false, float fadeDuration = 0.0f);
    void PlayMusicById(int id, bool loop = false, float fadeDuration = 0.0f, float volume = 1.0f);
    void PlayMusicByIndex(int index, bool loop = false, float fadeDuration = 0.0f, float volume = 1.0f);

protected:
    void OnCreate() override;

private:
    void PlayRecord(const HybirdAudioCollection::Clip* record, bool loop, float pitchRandomMultiplier);

    static inline Ref<HybirdAudioManager> mInstance;
};

}  // namespace harrow
