// A component that plays clips: its own clip with Play (restartable, may loop) and any number of overlapping
// PlayOneShot sounds. Volume, pitch, mute and loop apply at once to everything it plays. It counts as playing
// while any of its sounds is heard; pausing it (or the application) holds every sound where it is. Owned by its
// scene object; the sounds themselves live in AudioDevice and stop when the source is disabled or destroyed.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace harrow {

class AudioSource : public Component {
public:
    FIELDS(clip, volume, pitch, loop, mute, playOnEnable)

    // Restarts the source's clip from the beginning; one-shots go on. Nothing without a clip; nothing but a
    // warning while the source is disabled or its object inactive.
    void Play();
    // Stops every sound of the source, one-shots included.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `shot` once over whatever the source plays, at volume * volumeScale; never loops.
    void PlayOneShot(const Ref<AudioClip>& shot, float volumeScale = 1.0f);
    bool IsPlaying() const;
    // Seconds into the source's own clip; 0 when it is not playing it.
    float Time() const;

    const Ref<AudioClip>& Clip() const { return clip; }
    // Takes effect at the next Play; what is playing goes on.
    void SetClip(const Ref<AudioClip>& c) { clip = c; }
    float Volume() const { return volume; }
    void SetVolume(float v) { volume = v; }
    // 1 is normal speed and key; 2 is twice as fast and an octave up. Below 0 counts as 0.
    float Pitch() const { return pitch; }
    void SetPitch(float p) { pitch = p; }
    bool Loop() const { return loop; }
    void SetLoop(bool l) { loop = l; }
    bool Mute() const { return mute; }
    void SetMute(bool m) { mute = m; }
    bool PlayOnEnable() const { return playOnEnable; }
    void SetPlayOnEnable(bool p) { playOnEnable = p; }
    bool Paused() const { return paused_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanPlay() const;

    Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = true;
    bool paused_ = false;
};

}  // namespace harrow
