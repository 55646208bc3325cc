/*
 * Turns the component's calls into AudioDevice calls and keeps only its settings and a pause flag,
 * which the device reads back whenever it syncs a voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace harrow {

// A disabled source would never be told to stop, so it does not start.
bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("the audio source of \"" + Owner().Name() + "\" cannot play while it is disabled");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    // Cleared before Start, whose sync would otherwise hold the new voice at once; the Refresh
    // below also resumes one-shots held by an earlier Pause.
    paused_ = false;
    AudioDevice::Start(*this, clip, 1.0f, false);
    AudioDevice::Refresh(*this);
}

void AudioSource::Stop() {
    paused_ = false;
    AudioDevice::StopAll(*this);
}

void AudioSource::Pause() {
    paused_ = true;
    AudioDevice::Refresh(*this);
}

void AudioSource::UnPause() {
    paused_ = false;
    AudioDevice::Refresh(*this);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot, float volumeScale) {
    if (!CanPlay()) return;
    AudioDevice::Start(*this, shot, volumeScale, true);
}

bool AudioSource::IsPlaying() const {
    // A paused source reports false even though its voices still exist.
    return !paused_ && AudioDevice::HasVoices(*this);
}

float AudioSource::Time() const {
    return AudioDevice::MainTime(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace harrow
