// A fresh loop and a silent sound device for each test, and a generated tone.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"

namespace harrow {

// Makes a mono sine at half of full scale. The frame count is rounded rather than cut, so 0.2 s at
// 48000 gives 9600 frames even if the float product falls slightly short. Time is kept in double
// so that the phase stays accurate in later samples.
inline std::unique_ptr<AudioClip> Tone(float hertz, float seconds, int rate = 48000) {
    auto frames = static_cast<size_t>(std::lround(seconds * static_cast<float>(rate)));
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; i++) {
        double t = static_cast<double>(i) / rate;
        samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * t));
    }
    std::string error;
    auto clip = AudioClip::FromSamples("tone", std::move(samples), 1, rate, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        // Tests compare the log's totals with exact numbers, so these must start from zero.
        Log::ResetCounts();
    }
    void TearDown() override {
        Loop::Reset();
        AudioDevice::Close();
        Log::SetConsole(true);
    }
    // Runs frames without waiting for real time: thirty at the default step are half a second to
    // the loop.
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; i++) Loop::RunFrame(dt);
    }
};

}  // namespace harrow
