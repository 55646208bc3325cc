// A sound recipe: the few numbers from which the build renders one of the game's sound files. A one-shot is a
// stack of voices (an oscillator or noise through an envelope and a filter); a music loop adds tracks of notes
// on a step grid. Read from tools/sound/recipes/<name>.json, which renders Sound/<name>.wav; owned by whoever
// renders it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace harrow {

// One sounding layer. Times in seconds, frequencies in hertz; 0 for an end value means "same as the start".
struct SynthVoice {
    FIELDS(wave, start, length, freq, freqEnd, duty, attack, decay, sustain, release, volume, lowpass, lowpassEnd,
           highpass, resonance, drive, vibratoRate, vibratoDepth, pan)
    std::string wave = "sine";  // sine, triangle, saw, square or noise
    float start = 0.0f;
    float length = 0.2f;  // from the start to the beginning of the release
    float freq = 440.0f;  // for noise: the rate at which it is resampled, 0 for plain white noise
    float freqEnd = 0.0f;
    float duty = 0.5f;  // square only
    float attack = 0.004f;
    float decay = 0.1f;
    float sustain = 0.0f;  // level held after the decay, 0 to 1
    float release = 0.05f;
    float volume = 1.0f;
    float lowpass = 0.0f;  // cut-off; 0 leaves the layer unfiltered
    float lowpassEnd = 0.0f;
    float highpass = 0.0f;
    float resonance = 0.0f;  // 0 to 0.95
    float drive = 0.0f;      // soft clipping before the filter; 0 for none
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;  // semitones
    float pan = 0.0f;           // -1 left to 1 right; used by stereo recipes
};

// A line of notes played by one voice. `notes` holds one token a step: a pitch such as "A3" or "F#4", "x" for the
// voice's own pitch, "." for silence and "-" to hold the note before.
struct SynthTrack {
    FIELDS(voice, notes, stepBeats, gate)
    SynthVoice voice;
    std::string notes;
    float stepBeats = 0.25f;
    float gate = 0.9f;  // share of the held steps that sound before the release
};

struct SoundRecipe {
    FIELDS(sampleRate, stereo, seconds, loop, peak, seed, layers, tempo, bars, beatsPerBar, tracks, echoDelay,
           echoFeedback, echoMix)
    int sampleRate = 44100;
    bool stereo = false;
    float seconds = 0.5f;  // length of a one-shot; a loop's length comes from its bars
    bool loop = false;     // a loop's tail is folded onto its start so that it repeats without a seam
    float peak = 0.8f;     // the loudest sample after levelling, below 1 so that nothing clips
    int seed = 1;
    std::vector<SynthVoice> layers;
    float tempo = 120.0f;  // beats a minute
    int bars = 0;
    int beatsPerBar = 4;
    std::vector<SynthTrack> tracks;
    float echoDelay = 0.0f;
    float echoFeedback = 0.0f;
    float echoMix = 0.0f;
};

}  // namespace harrow
