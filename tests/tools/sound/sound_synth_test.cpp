/*
 * Checks the sound synthesiser from recipe to playable clip. Every recipe in the source tree is
 * read, rendered, measured with the small helpers below, written as WAV bytes and loaded back
 * through the engine's own clip reader. The other tests spoil a valid recipe in one way at a time,
 * read a path that does not exist, and compare note names with known frequencies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "engine/audio/audio_clip.h"
#include "tools/sound/sound_synth.h"

namespace harrow {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ShippedRecipes() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::path(HARROWLINE_SOURCE_DIR) / "tools/sound/recipes")) {
        if (entry.path().extension() == ".json") found.push_back(entry.path());
    }
    // A directory iterator gives no fixed order, so sorting keeps the order of the checks the same
    // on every machine.
    std::sort(found.begin(), found.end());
    return found;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    // Takes the absolute value so that a negative swing counts as much as a positive one; no
    // samples give 0.
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// The largest jump between neighbouring frames of one channel, optionally across the loop's seam.
float LargestStep(const RenderedSound& sound, int channel, bool acrossSeam) {
    const auto& s = sound.samples;
    // Samples are interleaved by channel, so n counts frames, and sample i of a channel sits at i
    // * channels + channel.
    const size_t n = s.size() / sound.channels;
    float largest = 0.0f;
    for (size_t i = 1; i < n; ++i)
        largest = std::max(largest, std::abs(s[i * sound.channels + channel] - s[(i - 1) * sound.channels + channel]));
    if (!acrossSeam) return largest;
    // With the seam asked for, only the step from the last frame back to the first is returned,
    // not the larger of the two. Frames 0.1, 0.3, 0.2 give 0.2 inside and 0.1 across the seam.
    return std::abs(s[static_cast<size_t>(channel)] - s[(n - 1) * sound.channels + channel]);
}

TEST(SoundSynth, EveryShippedRecipeRendersAudibleUnclippedSoundThatLoadsBack) {
    std::vector<fs::path> recipes = ShippedRecipes();
    // An empty folder would let the loop below pass without rendering anything.
    ASSERT_FALSE(recipes.empty());
    for (const fs::path& path : recipes) {
        SCOPED_TRACE(path.filename().string());
        SoundRecipe recipe;
        std::string error;
        ASSERT_TRUE(ReadSoundRecipe(path.string(), recipe, error)) << error;
        RenderedSound sound = RenderSound(recipe);
        // The loudest sample has to land on the recipe's own peak, neither quieter nor louder.
        EXPECT_NEAR(Peak(sound.samples), recipe.peak, 1e-4f);
        if (recipe.loop) {
            for (int c = 0; c < sound.channels; ++c) {
                // A seam no larger than the loop's own steps is heard as nothing.
                EXPECT_LE(LargestStep(sound, c, true), LargestStep(sound, c, false) + 1e-4f);
            }
        } else {
            EXPECT_LT(std::abs(sound.samples.back()), 0.01f) << "a one-shot ends at silence";
        }
        std::string bytes = WavBytes(sound);
        auto clip = AudioClip::FromWav(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                                       path.string(), error);
        ASSERT_TRUE(clip) << error;
        // The sample count covers all channels: 2000 samples in 2 channels are 1000 frames.
        EXPECT_EQ(clip->FrameCount(), static_cast<int64_t>(sound.samples.size()) / sound.channels);
        EXPECT_EQ(clip->Channels(), sound.channels);
    }
}

TEST(SoundSynth, RecipesThatCannotBeRenderedAreRefusedWithTheirFault) {
    // The lambdas below capture nothing, which is what lets them convert to a plain function
    // pointer. The message is only a part of the expected error text.
    struct Case {
        const char* what;
        void (*spoil)(SoundRecipe&);
        const char* message;
    };
    const Case cases[] = {
        {"unknown wave", [](SoundRecipe& r) { r.layers[0].wave = "organ"; }, "unknown wave \"organ\""},
        {"bad note",
         [](SoundRecipe& r) {
             // Loop and bars are set too, so that the note is the only thing wrong; "C4" is valid
             // and "H2" is the one to be reported.
             r.loop = true, r.bars = 1, r.tracks = {{r.layers[0], "C4 H2", 0.25f, 0.9f}};
         },
         "\"H2\" is not a note"},
        {"loop without bars", [](SoundRecipe& r) { r.loop = true; }, "a loop needs bars"},
        {"tracks without a loop",
         [](SoundRecipe& r) {
             r.tracks = {{r.layers[0], "C4", 0.25f, 0.9f}};
         },
         "tracks need a loop"},
        {"peak that clips", [](SoundRecipe& r) { r.peak = 1.2f; }, "peak is out of range"},
        {"nothing to play", [](SoundRecipe& r) { r.layers.clear(); }, "no layer and no track"},
        {"negative length", [](SoundRecipe& r) { r.layers[0].length = -1; }, "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundRecipe recipe;
        recipe.layers.push_back(SynthVoice{});
        std::string error;
        // The recipe must pass before it is spoiled, otherwise the refusal below could have
        // another cause.
        ASSERT_TRUE(CheckSoundRecipe(recipe, error)) << error;
        c.spoil(recipe);
        EXPECT_FALSE(CheckSoundRecipe(recipe, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(SoundSynth, AMissingOrBrokenRecipeFileIsNamed) {
    SoundRecipe recipe;
    std::string error;
    EXPECT_FALSE(ReadSoundRecipe("/nonexistent/shot.json", recipe, error));
    EXPECT_NE(error.find("/nonexistent/shot.json"), std::string::npos) << error;
}

TEST(SoundSynth, NoteNamesGiveEqualTemperedFrequencies) {
    EXPECT_FLOAT_EQ(NoteFrequency("A4"), 440.0f);
    // C4 lies nine semitones below A4: 440 * 2^(-9/12) is about 261.63.
    EXPECT_NEAR(NoteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(NoteFrequency("A#3"), NoteFrequency("Bb3"));
    EXPECT_FLOAT_EQ(NoteFrequency("A5"), 2.0f * NoteFrequency("A4"));
    // Zero is the answer for text that is not a note: "A" and "C#" lack an octave, "H2" has no
    // such letter and "C10" has two octave digits.
    for (const char* token : {"H2", "A", "C10", "x", "C#", ""}) EXPECT_EQ(NoteFrequency(token), 0.0f) << token;
}

}  // namespace
}  // namespace harrow
