// The small synthesiser that renders sound recipes into the WAV files the game plays. Deterministic: one recipe
// gives the same bytes on every machine. Used by the sound_synth program, which the build runs.
#pragma once

#include <string>
#include <vector>

#include "tools/sound/sound_recipe.h"

namespace harrow {

struct RenderedSound {
    std::vector<float> samples;  // interleaved by channel, within [-peak, peak]
    int channels = 1;
    int sampleRate = 44100;
};

// Reads and checks a recipe file; false with a message naming the file and the fault.
bool ReadSoundRecipe(const std::string& path, SoundRecipe& recipe, std::string& error);
// False with the first fault of a recipe that cannot be rendered (unknown wave or note, impossible lengths).
bool CheckSoundRecipe(const SoundRecipe& recipe, std::string& error);
// The recipe must have passed the check.
RenderedSound RenderSound(const SoundRecipe& recipe);
// A 16-bit PCM WAV file.
std::string WavBytes(const RenderedSound& sound);

// The frequency of a note name such as "A4" (440 Hz) or "C#3"; 0 for a token that is not a note.
float NoteFrequency(const std::string& token);

}  // namespace harrow
