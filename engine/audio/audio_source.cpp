#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"

namespace harrow {

void AudioSource::Play() {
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
    AudioDevice::Start(*this, shot, volumeScale, true);
}

bool AudioSource::IsPlaying() const {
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
