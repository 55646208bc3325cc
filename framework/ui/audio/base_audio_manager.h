// The sound layer's manager: one music source with volume fades and a pool of effect sources with a limit on
// how many copies of one effect play at once; effects without a limit share one separate source. The front ends
// (AudioManager, HybirdAudioManager) look the clips up and check the effects switch. Fades run on real time and
// carry the faded source's instance id, so a new fade replaces the running one. Owned by its scene object; the
// sources are its own object's and its children's.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"

namespace harrow {

class BaseAudioManager : public Component {
public:
    FIELDS(mEnabledSFX, mEnabledMusic, mSFXSources, mSFXSourceUnlimited, mMusicSource, mStopPlaying)

    bool EnabledSFX() const { return mEnabledSFX; }
    bool EnabledMusic() const { return mEnabledMusic; }
    float MusicVolume() const { return mMusicSource ? mMusicSource->Volume() : 0.0f; }
    // Mutes the pool only: the unlimited source keeps playing.
    void EnableSFX(bool value);
    void EnableMusic(bool value);

    // A limit below 1 without loop plays on the shared unlimited source. A multiplier m other than 1 draws the
    // pitch from [1/m, m], half the draws below 1.
    void PlaySFX(const Ref<AudioClip>& clip, int limitNumber, bool loop, float pitchRandomMultiplier = 1.0f);
    void StopSFX(const Ref<AudioClip>& clip);
    void StopSFXs();

    void PlayMusic(const Ref<AudioClip>& clip, bool loop, float fadeDuration = 0.0f, float volume = 1.0f);
    // Restarts the current music clip, whatever the music switch says.
    void PlayMusic(float fadeDuration = 0.0f, float volume = 1.0f);
    // Ignored, callback included, while the music is being stopped.
    void SetMusicVolume(float value, float fadeDuration = 0.0f, std::function<void()> onComplete = {});
    // Only playing pool sources change; with a fade the callback runs on every step of it.
    void SetSFXVolume(float value, float fadeDuration = 0.0f, std::function<void()> onComplete = {});
    void StopMusic(float fadeDuration = 0.0f, std::function<void()> onComplete = {});

    // Designer set-up: the first source of the object (then its children, depth first) plays music, the others
    // form the pool, topped up to 16 when fewer than 5.
    void CreateAudioSources();
    AudioSource& CreateMoreSFXSource();

    bool mEnabledSFX = true;
    bool mEnabledMusic = true;
    std::vector<Ref<AudioSource>> mSFXSources;
    Ref<AudioSource> mSFXSourceUnlimited;
    Ref<AudioSource> mMusicSource;
    bool mStopPlaying = false;

private:
    AudioSource* SourceFor(const AudioClip& clip, int limitNumber, bool loop);
    AudioSource* LoopingSource(const AudioClip& clip);
    AudioSource* LimitedSource(const AudioClip& clip, int limitNumber);
    void FadeMusic(float to, float duration, std::function<void()> onComplete);
};

}  // namespace harrow
