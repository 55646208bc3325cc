// A sound asset: PCM samples as floats in [-1, 1], interleaved by channel, with a channel count and a sample
// rate. Loaded from WAV files (8- or 16-bit PCM, 32-bit float; mono or stereo) or made from generated samples.
// The asset store (or a test) owns a clip; sources keep it through Ref<AudioClip>, and a clip that goes away
// silences whatever was playing it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace harrow {

class AudioClip final : public Object {
    // Only the checked factories below make clips.
    struct Checked {
        explicit Checked() = default;
    };

public:
    AudioClip(Checked, std::string name, std::vector<float> samples, int channels, int sampleRate);
    ~AudioClip() override;

    // `samples` interleaved, `channels` 1 or 2; nullptr with `error` set when the shape is impossible.
    static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int sampleRate, std::string& error);
    // The clip is named after the file without folder and extension. nullptr with `error` naming the file.
    static std::unique_ptr<AudioClip> Load(const std::string& path, std::string& error);
    // `source` names the bytes in errors, as a path would.
    static std::unique_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, const std::string& source,
                                              std::string& error);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t FrameCount() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    // Seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace harrow
