// Plays real tones through the audio library's file-writing back end and reads back what it heard. The
// library chooses its back end once a process, so the playing happens in a child process of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "tests/engine/audio/audio_fixture.h"

namespace harrow {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kDirVariable = "HARROW_TEST_WAVE_DIR";
constexpr int kOutputRate = 48000;
constexpr float kQuietLevel = 0.05f;
constexpr float kCrossingLevel = 0.01f;
// Quiet for this long separates two sounds; a sine's own zero crossings are far shorter.
constexpr float kGapSeconds = 0.05f;

// Runs frames at the pace of real time, as the back end writes at that pace.
void RunRealTime(float seconds, const AudioSource* until = nullptr) {
    auto start = Clock::now(), last = start;
    while (std::chrono::duration<float>(Clock::now() - start).count() < seconds) {
        if (until && !until->IsPlaying()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto now = Clock::now();
        Loop::RunFrame(std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

// The child's whole life: two tones, a pause between, then the file is closed.
[[noreturn]] void PlayTonesIntoFile(const fs::path& dir) {
    fs::path conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[general]\nchannels=mono\nsample-type=int16\nfrequency=" << kOutputRate
                        << "\n[wave]\nfile=" << (dir / "out.wav").string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    if (!AudioDevice::Open()) std::_Exit(2);
    auto tone = Tone(440, 0.5f);
    AudioSource& s = CreateObject("speaker").AddComponent<AudioSource>();
    s.SetClip(tone.get());
    RunRealTime(0.1f);
    for (float pitch : {1.0f, 2.0f}) {
        s.SetPitch(pitch);
        s.Play();
        RunRealTime(2.0f, &s);
        RunRealTime(0.2f);
    }
    AudioDevice::Close();
    std::_Exit(0);
}

struct Burst {
    float seconds;
    float hertz;
};

// Half-waves of a sound, counted with a little hysteresis so that noise about zero does not count.
int CountCrossings(const std::vector<float>& s, size_t begin, size_t end) {
    int crossings = 0, side = 0;
    for (size_t i = begin; i <= end; i++) {
        int now = s[i] > kCrossingLevel ? 1 : s[i] < -kCrossingLevel ? -1 : side;
        if (side != 0 && now != side) crossings++;
        side = now;
    }
    return crossings;
}

// Each run of sound between quiet gaps, with its length and its pitch from the zero crossings.
std::vector<Burst> FindBursts(const AudioClip& heard) {
    const std::vector<float>& s = heard.Samples();
    const auto gap = static_cast<size_t>(kGapSeconds * static_cast<float>(heard.SampleRate()));
    std::vector<Burst> bursts;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::abs(s[i]) < kQuietLevel) i++;
        if (i == s.size()) break;
        size_t begin = i, end = i;
        for (; i < s.size() && i - end < gap; i++) {
            if (std::abs(s[i]) >= kQuietLevel) end = i;
        }
        float seconds = static_cast<float>(end + 1 - begin) / static_cast<float>(heard.SampleRate());
        bursts.push_back({seconds, static_cast<float>(CountCrossings(s, begin, end)) / 2.0f / seconds});
    }
    return bursts;
}

TEST_F(AudioTest, TonesComeOutWithTheirLengthAndPitch) {
    const char* inherited = getenv(kDirVariable);
    fs::path dir =
        inherited ? fs::path(inherited) : fs::temp_directory_path() / ("harrow-wave-" + std::to_string(getpid()));
    if (!inherited) {
        fs::create_directories(dir);
        setenv(kDirVariable, dir.c_str(), 1);
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayTonesIntoFile(dir), ::testing::ExitedWithCode(0), "");
    std::string error;
    auto heard = AudioClip::Load((dir / "out.wav").string(), error);
    fs::remove_all(dir);
    unsetenv(kDirVariable);
    ASSERT_TRUE(heard) << error;
    EXPECT_EQ(heard->SampleRate(), kOutputRate);
    std::vector<Burst> bursts = FindBursts(*heard);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_NEAR(bursts[0].seconds, 0.5f, 0.02f);
    EXPECT_NEAR(bursts[0].hertz, 440.0f, 10.0f);
    EXPECT_NEAR(bursts[1].seconds, 0.25f, 0.02f);
    EXPECT_NEAR(bursts[1].hertz, 880.0f, 20.0f);
}

}  // namespace
}  // namespace harrow
