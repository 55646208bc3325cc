// Rendering one voice note into a sample buffer: oscillator or noise, pitch glide and vibrato, envelope, drive
// and filters. Private to the synthesiser.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound/sound_recipe.h"

namespace harrow {

struct VoiceNote {
    double startSeconds = 0.0;
    float lengthSeconds = 0.0f;  // before the release
    float freq = 0.0f;
    float freqEnd = 0.0f;
    uint32_t seed = 1;
};

// Adds the note to `out` (interleaved, `channels` 1 or 2) from its start on; what would fall past the end is
// dropped.
void AddVoiceNote(const SynthVoice& voice, const VoiceNote& note, int sampleRate, int channels,
                  std::vector<float>& out);

// Seconds the voice sounds after its note's length: its release.
float VoiceTail(const SynthVoice& voice);

bool IsKnownWave(const std::string& wave);

}  // namespace harrow
