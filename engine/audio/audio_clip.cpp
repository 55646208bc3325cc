/*
 * Builds clips from sample arrays or WAV files, with FromSamples as the gate that keeps impossible
 * shapes out. Load reads a file whole and passes the bytes to FromWav, which ends in FromSamples,
 * so both routes meet the same checks. Failures come back as null with a message in the caller's
 * error string.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_device.h"

namespace harrow {
namespace {

// Above this a rate is a damaged header rather than a sound.
constexpr int kMaxSampleRate = 768000;

// "music/loop.v2.wav" gives "loop.v2", as only the last ending goes. A name whose only dot comes
// first, such as ".wav", stays whole.
std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

// Public so that make_unique can reach it; the private Checked argument keeps other code from
// naming what it needs to call it.
AudioClip::AudioClip(Checked, std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    // Not-a-number samples would poison the mixer; they become silence.
    for (float& s : samples_) {
        if (!std::isfinite(s)) s = 0.0f;
    }
}

// Runs while the Object base still exists, so the instance id the device knows the clip by can
// still be read.
AudioClip::~AudioClip() {
    AudioDevice::ForgetClip(GetInstanceId());
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int sampleRate, std::string& error) {
    // Must precede the division below, which would otherwise divide by zero for zero channels;
    // FrameCount divides by the channel count too.
    if (channels != 1 && channels != 2) {
        error = name + ": " + std::to_string(channels) + " channels; a clip is mono or stereo";
        return nullptr;
    }
    if (sampleRate <= 0 || sampleRate > kMaxSampleRate) {
        error = name + ": sample rate " + std::to_string(sampleRate) + " is out of range";
        return nullptr;
    }
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        error = name + ": " + std::to_string(samples.size()) + " samples do not split into " +
                std::to_string(channels) + " channels";
        return nullptr;
    }
    return std::make_unique<AudioClip>(Checked{}, std::move(name), std::move(samples), channels, sampleRate);
}

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return nullptr;
    }
    // Read whole: a music loop is megabytes, too many to take one byte at a time through the stream.
    std::error_code ec;
    uintmax_t size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    // A failed file_size returns the largest possible value, so the error code is tested before
    // the size is used to allocate.
    std::vector<uint8_t> bytes(ec ? 0 : static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (ec || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        error = path + ": cannot read the file";
        return nullptr;
    }
    std::unique_ptr<AudioClip> clip = FromWav(bytes, path, error);
    // FromWav received the full path so that its errors name the file; a finished clip takes the
    // short name instead.
    if (clip) clip->name_ = BaseName(path);
    return clip;
}

}  // namespace harrow
