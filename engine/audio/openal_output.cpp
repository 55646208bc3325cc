/*
 * Plays clips on a fixed pool of OpenAL sources, addressed by index as channels. Open creates the
 * sources, Acquire hands out an index, Play attaches the clip's buffer, and Release detaches it
 * and returns the index to the pool. Buffers are made at a clip's first Play and kept by instance
 * id until ForgetClip or Close. Until Open succeeds the pool is empty, so the index checks turn
 * channel calls into no-ops.
 */
#include "engine/audio/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"

namespace harrow {
namespace {

// Enough for the effects of a busy battle; a voice beyond these plays silently and still ends on time.
constexpr int kChannelCount = 32;

ALCdevice* AsDevice(void* p) {
    return static_cast<ALCdevice*>(p);
}

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); i++) {
        // Out-of-range samples would not fit 16 bits: 1.5 is clamped to 1 and becomes 32767, while
        // 0.5 gives 16383.5, rounded to 16384.
        float s = std::clamp(samples[i], -1.0f, 1.0f);
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return pcm;
}

}  // namespace

bool OpenAlOutput::Open() {
    if (device_) return true;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("no sound device could be opened; sounds play silently");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("the sound device gave no context; sounds play silently");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    // Stored only once both exist, so a failed attempt leaves nothing behind and Open can be tried
    // again.
    device_ = device;
    context_ = context;
    // Clears any earlier error, so that the first check in the loop sees only its own call.
    alGetError();
    for (int i = 0; i < kChannelCount; i++) {
        ALuint source = 0;
        alGenSources(1, &source);
        // The library may grant fewer sources than asked for; the pool is then just those it gave.
        if (alGetError() != AL_NO_ERROR) break;
        // Not placed in the world: every sound is heard straight, at its own volume.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        sources_.push_back(source);
    }
    busy_.assign(sources_.size(), false);
    return true;
}

void OpenAlOutput::Close() {
    if (!device_) return;
    for (ALuint s : sources_) alSourceStop(s);
    // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still uses;
    // the context must stay current until both are gone.
    if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (const auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    sources_.clear();
    busy_.clear();
    buffers_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(AsDevice(device_));
    device_ = nullptr;
    context_ = nullptr;
}

int OpenAlOutput::Acquire() {
    for (size_t i = 0; i < busy_.size(); i++) {
        if (!busy_[i]) {
            busy_[i] = true;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void OpenAlOutput::Release(int channel) {
    if (channel < 0 || static_cast<size_t>(channel) >= sources_.size()) return;
    ALuint s = sources_[static_cast<size_t>(channel)];
    alSourceStop(s);
    // Detaching the buffer is what allows ForgetClip to delete it later.
    alSourcei(s, AL_BUFFER, 0);
    busy_[static_cast<size_t>(channel)] = false;
}

unsigned OpenAlOutput::BufferFor(const AudioClip& clip) {
    auto found = buffers_.find(clip.GetInstanceId());
    if (found != buffers_.end()) return found->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    std::vector<int16_t> pcm = ToPcm16(clip.Samples());
    ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.SampleRate());
    buffers_[clip.GetInstanceId()] = buffer;
    return buffer;
}

void OpenAlOutput::Play(int channel, const AudioClip& clip) {
    if (channel < 0 || static_cast<size_t>(channel) >= sources_.size()) return;
    ALuint s = sources_[static_cast<size_t>(channel)];
    // OpenAL does not accept a new buffer on a source that is playing or paused, so it is stopped
    // first.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcePlay(s);
}

void OpenAlOutput::Set(int channel, float gain, float pitch, bool loop) {
    if (channel < 0 || static_cast<size_t>(channel) >= sources_.size()) return;
    ALuint s = sources_[static_cast<size_t>(channel)];
    alSourcef(s, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(s, AL_PITCH, std::max(pitch, 0.0f));
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::SetPaused(int channel, bool paused) {
    if (channel < 0 || static_cast<size_t>(channel) >= sources_.size()) return;
    ALuint s = sources_[static_cast<size_t>(channel)];
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    // Both tests go by the source's actual state: alSourcePlay on a stopped source would start the
    // clip over, so only a paused one is resumed.
    if (paused && state == AL_PLAYING) alSourcePause(s);
    if (!paused && state == AL_PAUSED) alSourcePlay(s);
}

bool OpenAlOutput::IsSounding(int channel) const {
    if (channel < 0 || static_cast<size_t>(channel) >= sources_.size()) return false;
    ALint state = 0;
    alGetSourcei(sources_[static_cast<size_t>(channel)], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlOutput::SetMasterGain(float gain) {
    if (device_) alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

void OpenAlOutput::ForgetClip(int clipId) {
    auto found = buffers_.find(clipId);
    if (found == buffers_.end()) return;
    alDeleteBuffers(1, &found->second);
    buffers_.erase(found);
}

}  // namespace harrow
