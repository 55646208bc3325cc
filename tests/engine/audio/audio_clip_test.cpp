/*
 * Builds WAV files byte by byte in memory and checks the samples, or the error, that AudioClip
 * makes of them. A WavShape describes a file, MakeWav turns it into bytes with the Put helpers,
 * and the tests hand those bytes to FromWav or write them to disk. Broken files come from unusual
 * shapes or from patching a finished one. The last test goes through Resources instead, to compare
 * reading ahead with loading one by one.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_resources.h"
#include "engine/core/log.h"

namespace harrow {
namespace {

using Bytes = std::vector<uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is written as 0x34, 0x12. Bits
// above the sixteenth are dropped by the casts.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters, so a shorter name needs its padding, as in "fmt " with its
// space.
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; i++) b.push_back(static_cast<uint8_t>(tag[i]));
}
void PutBytes(Bytes& b, const Bytes& more) {
    for (uint8_t x : more) b.push_back(x);
}

// The defaults describe a plain 16-bit mono file, so a test names only what it changes. Tag 1
// means integer samples and tag 3 floating point.
struct WavShape {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    bool extensible = false;
    Bytes data;
    bool withData = true;
};

// A WAV file as a writer would make it, with an unrelated chunk before the data to be skipped.
Bytes MakeWav(const WavShape& s) {
    Bytes fmt;
    // An extensible header puts a marker here and carries the real format tag further on, in the
    // extension.
    Put16(fmt, s.extensible ? 0xFFFE : s.tag);
    Put16(fmt, s.channels);
    Put32(fmt, s.rate);
    // Bytes per second, then bytes per frame: the defaults give 8000 * 1 * 16 / 8 = 16000 and 2.
    Put32(fmt, s.rate * s.channels * s.bits / 8);
    Put16(fmt, static_cast<uint16_t>(s.channels * s.bits / 8));
    Put16(fmt, s.bits);
    if (s.extensible) {
        // The extension's own length: 2 bytes of valid bits, 4 of channel mask and a 16-byte
        // format id. The id begins with the real tag, and the other 14 bytes stay zero here.
        Put16(fmt, 22);
        Put16(fmt, s.bits);
        Put32(fmt, 0);
        Put16(fmt, s.tag);
        fmt.resize(fmt.size() + 14, 0);
    }
    Bytes b;
    PutTag(b, "RIFF");
    // The overall size is left at zero, so these tests also hold the reader to finding its way by
    // the chunks alone.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, static_cast<uint32_t>(fmt.size()));
    PutBytes(b, fmt);
    PutTag(b, "LIST");
    // The length is odd and the chunk is padded to an even size with a byte that the length does
    // not count. A reader that skipped just three bytes would look for the next tag one byte too
    // early.
    Put32(b, 3);
    PutBytes(b, {'a', 'b', 'c', 0});
    if (s.withData) {
        PutTag(b, "data");
        Put32(b, static_cast<uint32_t>(s.data.size()));
        PutBytes(b, s.data);
    }
    return b;
}

Bytes FloatBytes(std::vector<float> values) {
    Bytes b(values.size() * 4);
    std::memcpy(b.data(), values.data(), b.size());
    return b;
}

TEST(AudioClipTest, ReadsEverySupportedSampleFormat) {
    struct Case {
        const char* story;
        WavShape shape;
        int channels;
        std::vector<float> samples;
    };
    // The expected samples are exact fractions, so they are compared without a tolerance. In 8
    // bits 192 is (192 - 128) / 128 = 0.5. In 16 bits the bytes 00 40 are 0x4000, or 16384 / 32768
    // = 0.5. The last case has five bytes for frames of four, and the odd byte is left out.
    const std::vector<Case> cases = {
        {"8-bit is unsigned around 128", {.bits = 8, .data = {128, 255, 0, 192}}, 1, {0.0f, 0.9921875f, -1.0f, 0.5f}},
        {"16-bit stereo", {.channels = 2, .data = {0x00, 0x40, 0x00, 0xC0}}, 2, {0.5f, -0.5f}},
        {"32-bit float", {.tag = 3, .bits = 32, .data = FloatBytes({0.25f, -0.75f})}, 1, {0.25f, -0.75f}},
        {"extensible header", {.bits = 16, .extensible = true, .data = {0x00, 0x20}}, 1, {0.25f}},
        {"a partial last frame is dropped", {.channels = 2, .data = {0x00, 0x40, 0x00, 0xC0, 0x00}}, 2, {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::FromWav(MakeWav(c.shape), "test.wav", error);
        ASSERT_TRUE(clip) << c.story << ": " << error;
        EXPECT_EQ(clip->Channels(), c.channels) << c.story;
        EXPECT_EQ(clip->SampleRate(), 8000) << c.story;
        EXPECT_EQ(clip->Samples(), c.samples) << c.story;
    }
}

TEST(AudioClipTest, BadFilesAreRefusedWithTheirNameAndReason) {
    Bytes noHeader = {'R', 'I', 'F', 'F'};
    Bytes shortFormat = MakeWav({});
    // The size of the format chunk starts at byte 16, after the 12-byte file header and the 4-byte
    // chunk name.
    shortFormat[16] = 8;  // the format chunk claims 8 bytes: too short, and the rest misparses
    struct Case {
        const char* story;
        Bytes bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"too short", noHeader, "not a WAV file"},
        {"24-bit", MakeWav({.bits = 24, .data = {0, 0, 0}}), "unsupported sample format"},
        {"float of 16 bits", MakeWav({.tag = 3, .bits = 16}), "unsupported sample format"},
        {"surround", MakeWav({.channels = 6}), "6 channels"},
        {"no samples chunk", MakeWav({.withData = false}), "no data chunk"},
        {"short format chunk", shortFormat, "format chunk too short"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav(c.bytes, "sounds/bad.wav", error)) << c.story;
        EXPECT_NE(error.find("sounds/bad.wav: "), std::string::npos) << c.story << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.story << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(AudioClip::Load("/nonexistent/boom.wav", error));
    EXPECT_EQ(error, "/nonexistent/boom.wav: cannot open the file");
}

TEST(AudioClipTest, GeneratedSamplesNeedAWholeNumberOfFrames) {
    std::string error;
    // 44100 samples in two channels are 22050 frames, one second at this rate.
    auto clip = AudioClip::FromSamples("beep", std::vector<float>(44100), 2, 22050, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    EXPECT_FALSE(AudioClip::FromSamples("odd", std::vector<float>(3), 2, 22050, error));
    EXPECT_NE(error.find("odd: 3 samples"), std::string::npos) << error;
    // Three samples would fill one whole frame of three channels, so it is the channel count
    // itself that is refused. The next call fails on its rate of zero.
    EXPECT_FALSE(AudioClip::FromSamples("wide", std::vector<float>(3), 3, 22050, error));
    EXPECT_FALSE(AudioClip::FromSamples("slow", std::vector<float>(3), 1, 0, error));
}

// A scene's sounds are read together on the workers; each must still come out as its own file, named after it,
// and a broken one must report itself when it is loaded, as it would unprepared.
TEST(AudioClipTest, SoundsReadAheadTogetherLoadAsTheyWouldOneByOne) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("harrow-sounds-" + std::to_string(::getpid()));
    fs::create_directories(root / "Sound");
    auto write = [&](const char* name, const Bytes& bytes) {
        std::ofstream(root / "Sound" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("low.wav", MakeWav({.data = {0, 0x10, 0, 0x20}}));
    write("high.wav", MakeWav({.rate = 22050, .data = {0, 0x40}}));
    write("broken.wav", {'R', 'I', 'F', 'F'});
    Resources::SetRoot(root);
    RegisterAudioResources();
    std::string errors;
    Log::SetConsole(false);
    int listener = Log::Listeners().Add([&](const LogEntry& e) { errors += e.message + "\n"; });

    // The paths are in a different order from the loads below, and the two good files differ in
    // rate and samples, so a result filed under the wrong name would show.
    Resources::Prepare(typeid(AudioClip), {"Sound/high", "Sound/broken", "Sound/low", "Sound/missing"});
    EXPECT_EQ(errors, "") << "reading ahead reports nothing";
    Ref<AudioClip> low = Resources::Load<AudioClip>("Sound/low");
    Ref<AudioClip> high = Resources::Load<AudioClip>("Sound/high");
    ASSERT_TRUE(low && high);
    EXPECT_EQ(low->Name(), "low");
    // The bytes 00 10 are 0x1000, or 4096 / 32768 = 0.125.
    EXPECT_EQ(low->Samples(), (std::vector<float>{0.125f, 0.25f}));
    EXPECT_EQ(high->SampleRate(), 22050);
    EXPECT_EQ(high->Samples(), (std::vector<float>{0.5f}));
    EXPECT_FALSE(Resources::Load<AudioClip>("Sound/broken"));
    EXPECT_NE(errors.find("broken.wav: not a WAV file"), std::string::npos) << errors;

    // The listener refers to a local string, so it has to go before the test returns.
    Log::Listeners().Remove(listener);
    Log::SetConsole(true);
    Resources::UnloadAll();
    fs::remove_all(root);
}

}  // namespace
}  // namespace harrow
