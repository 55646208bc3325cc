/*
 * Turns a recipe into the bytes of a WAV file. ReadSoundRecipe parses and checks the JSON,
 * RenderSound mixes the layers and tracks into one interleaved float buffer, and WavBytes packs
 * that as 16-bit samples. The echo, the fold or fade and the levelling each rework the same buffer
 * in place, so their order matters. Rendering divides by the tempo, the step and the number of
 * tokens without testing them, so a recipe must pass CheckSoundRecipe first.
 */
#include "tools/sound/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "engine/core/text/json.h"
#include "engine/storage/files.h"
#include "tools/sound/synth_voice.h"

namespace harrow {
namespace {

// Bounds the whole sound and the end of each voice. At 96000 Hz in stereo it means 46,080,000
// bytes of samples, well within the 32-bit sizes of a WAV header.
constexpr float kMaxSeconds = 120.0f;
// Long enough for the longest release and echo of a loop to be folded back onto its start.
constexpr float kLoopTailSeconds = 4.0f;

// Splits at white space and drops "|", which therefore takes no step: "A3 - | x" gives three
// tokens.
std::vector<std::string> Tokens(const std::string& notes) {
    std::vector<std::string> tokens;
    std::istringstream in(notes);
    for (std::string token; in >> token;) {
        if (token != "|") tokens.push_back(token);
    }
    return tokens;
}

// Pan, drive and lowpassEnd are not tested here: AddVoiceNote clamps the pan, and a drive or
// lowpassEnd of 0 or less means none.
bool CheckVoice(const SynthVoice& v, const std::string& where, std::string& error) {
    if (!IsKnownWave(v.wave)) {
        error = where + ": unknown wave \"" + v.wave + "\" (sine, triangle, saw, square or noise)";
        return false;
    }
    bool times = v.start >= 0 && v.length >= 0 && v.attack >= 0 && v.decay >= 0 && v.release >= 0 &&
                 v.start + v.length + v.release <= kMaxSeconds;
    // Resonance stops at 0.95 so that the filter keeps some damping, and duty excludes 0 and 1,
    // where a square wave would have no second half.
    bool levels = v.sustain >= 0 && v.sustain <= 1 && v.resonance >= 0 && v.resonance <= 0.95f && v.freq >= 0 &&
                  v.freqEnd >= 0 && v.lowpass >= 0 && v.highpass >= 0 && v.duty > 0 && v.duty < 1;
    if (!times || !levels) {
        error = where + ": a time, level or frequency is out of range";
        return false;
    }
    return true;
}

// Four bars of 4 beats at tempo 120 last 4 * 4 * 60 / 120 = 8 seconds. The tempo must not be 0.
double LoopSeconds(const SoundRecipe& r) {
    return static_cast<double>(r.bars) * r.beatsPerBar * 60.0 / r.tempo;
}

// Each track's line repeats until the loop is full; a note lasts its own step and the "-" steps after it.
void AddTrack(const SoundRecipe& r, const SynthTrack& track, uint32_t seed, int channels, std::vector<float>& out) {
    const std::vector<std::string> tokens = Tokens(track.notes);
    const double step = track.stepBeats * 60.0 / r.tempo;
    // A step of 0.25 beats at tempo 120 is 0.125 s, so an 8 s loop has 64 steps. Rounding keeps a
    // tiny error in the division from losing the last one.
    const int64_t steps = static_cast<int64_t>(std::llround(LoopSeconds(r) / step));
    for (int64_t k = 0; k < steps; ++k) {
        const std::string& token = tokens[static_cast<size_t>(k) % tokens.size()];
        float freq = token == "x" ? track.voice.freq : NoteFrequency(token);
        // A "." or "-" has no pitch and starts nothing; the time of a "-" is already counted in
        // the note it holds.
        if (freq <= 0.0f) continue;
        // Holding may run on into the next repeat of the line but stops at the loop's end. "A3 - -
        // ." holds 3 steps; at 0.125 s a step and a gate of 0.9 it sounds for 0.3375 s.
        int64_t held = 1;
        while (k + held < steps && tokens[static_cast<size_t>(k + held) % tokens.size()] == "-") ++held;
        VoiceNote note;
        note.startSeconds = static_cast<double>(k) * step;
        note.lengthSeconds = static_cast<float>(static_cast<double>(held) * step * track.gate);
        note.freq = freq;
        // The glide keeps its ratio at any pitch: a voice going from 440 to 220 takes a note at
        // 880 down to 440. With no glide the end is 0, which also avoids dividing by a zero freq.
        note.freqEnd =
            track.voice.freqEnd > 0 && track.voice.freq > 0 ? freq * track.voice.freqEnd / track.voice.freq : 0;
        // Differs from step to step, so repeated noise notes are not exact copies.
        note.seed = seed + static_cast<uint32_t>(k) * 7919u;
        AddVoiceNote(track.voice, note, r.sampleRate, channels, out);
    }
}

void AddEcho(const SoundRecipe& r, int channels, std::vector<float>& out) {
    if (r.echoDelay <= 0.0f || r.echoMix <= 0.0f) return;
    // Rounded to whole frames before the channels are counted, so left echoes into left and right
    // into right.
    const size_t delay = static_cast<size_t>(std::llround(r.echoDelay * r.sampleRate)) * channels;
    std::vector<float> wet(out.size(), 0.0f);
    // Must run upwards, since each wet sample feeds on an earlier one.
    for (size_t i = delay; i < out.size(); ++i) wet[i] = (out[i - delay] + wet[i - delay]) * r.echoFeedback;
    // Dividing by the feedback puts the first repeat at echoMix: with feedback 0.5 and mix 0.4, a
    // sample of 1 returns as 0.4, then 0.2. The floor of 0.01 avoids a division by zero.
    for (size_t i = 0; i < out.size(); ++i) out[i] += wet[i] * r.echoMix / std::max(r.echoFeedback, 0.01f);
}

// The loop's tail sounds again over its start, as it would when the loop repeats; the mean is taken out so
// that the repeat has no step.
void FoldLoop(size_t loopSamples, int channels, std::vector<float>& out) {
    // The modulo wraps a tail longer than the loop several times. loopSamples is a multiple of
    // channels, so samples stay in their own channel.
    for (size_t i = loopSamples; i < out.size(); ++i) out[i % loopSamples] += out[i];
    out.resize(loopSamples);
    for (int c = 0; c < channels; ++c) {
        double sum = 0.0;
        for (size_t i = static_cast<size_t>(c); i < out.size(); i += channels) sum += out[i];
        const float mean = static_cast<float>(sum / static_cast<double>(out.size() / channels));
        for (size_t i = static_cast<size_t>(c); i < out.size(); i += channels) out[i] -= mean;
    }
}

// A one-shot ends at silence even when a layer is cut by its length.
void FadeEnd(int sampleRate, int channels, std::vector<float>& out) {
    // A 200th of a second, 220 frames at 44100 Hz, or the whole sound if that is shorter. The loop
    // below counts back from the last frame, which gets a gain of 0.
    const size_t fade = std::min(out.size() / channels, static_cast<size_t>(sampleRate / 200));
    const size_t frames = out.size() / channels;
    for (size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < channels; ++c) out[(frames - 1 - i) * channels + c] *= gain;
    }
}

// One gain for all channels keeps the stereo balance. It also raises quiet sounds: a loudest
// sample of 0.4 with a peak of 0.8 doubles everything. Silence is left alone, as there is nothing
// to divide by.
void Level(float peak, std::vector<float>& out) {
    float loudest = 0.0f;
    for (float s : out) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    for (float& s : out) s *= peak / loudest;
}

void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// "F#4" gives semitone 5 + 1 = 6 and note number (4 + 1) * 12 + 6 = 66, three below A4 at 69, so
// about 370 Hz.
float NoteFrequency(const std::string& token) {
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return 0.0f;
    int semitone = kSemitones[token[0] - 'A'];
    size_t at = 1;
    if (token[at] == '#')
        ++semitone, ++at;
    else if (token[at] == 'b')
        --semitone, ++at;
    // Exactly one octave digit must be left. The length is tested first, so "A#" is refused before
    // the digit is read.
    if (at + 1 != token.size() || token[at] < '0' || token[at] > '8') return 0.0f;
    const int midi = (token[at] - '0' + 1) * 12 + semitone;
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

namespace {

// A loop's bars, beats and tempo, or a one-shot's seconds, within kMaxSeconds.
bool CheckLength(const SoundRecipe& r, std::string& error) {
    // The tempo is tested before LoopSeconds divides by it.
    if (r.loop ? (r.bars < 1 || r.beatsPerBar < 1 || r.tempo < 30 || r.tempo > 300 || LoopSeconds(r) > kMaxSeconds)
               : (r.seconds <= 0.0f || r.seconds > kMaxSeconds)) {
        error = r.loop ? "a loop needs bars, beats and a tempo of 30 to 300 for at most 120 s"
                       : "a one-shot needs seconds between 0 and 120";
        return false;
    }
    return true;
}

bool CheckTrack(const SynthTrack& track, const std::string& where, std::string& error) {
    if (!CheckVoice(track.voice, where, error)) return false;
    std::vector<std::string> tokens = Tokens(track.notes);
    if (tokens.empty() || track.stepBeats <= 0.0f || track.gate <= 0.0f || track.gate > 1.0f) {
        error = where + ": it needs notes, a step above 0 and a gate of at most 1";
        return false;
    }
    // Without this a mistyped note would play as silence, because AddTrack skips what has no
    // pitch.
    for (const std::string& token : tokens) {
        if (token != "x" && token != "." && token != "-" && NoteFrequency(token) <= 0.0f) {
            error = where + ": \"" + token + "\" is not a note (such as A3 or F#4), x, . or -";
            return false;
        }
    }
    return true;
}

}  // namespace

bool CheckSoundRecipe(const SoundRecipe& r, std::string& error) {
    if (r.sampleRate < 8000 || r.sampleRate > 96000 || r.peak <= 0.0f || r.peak > 0.99f) {
        error = "the sample rate or peak is out of range";
        return false;
    }
    if (!CheckLength(r, error)) return false;
    // Feedback of at most 0.9 makes each repeat quieter than the one before.
    if (r.echoDelay < 0 || r.echoFeedback < 0 || r.echoFeedback > 0.9f || r.echoMix < 0 || r.echoMix > 1) {
        error = "the echo is out of range";
        return false;
    }
    // Tracks take their timing from the tempo and bars, which are checked only for a loop.
    if (!r.loop && !r.tracks.empty()) {
        error = "tracks need a loop";
        return false;
    }
    for (size_t i = 0; i < r.layers.size(); ++i) {
        if (!CheckVoice(r.layers[i], "layer " + std::to_string(i + 1), error)) return false;
    }
    for (size_t i = 0; i < r.tracks.size(); ++i) {
        if (!CheckTrack(r.tracks[i], "track " + std::to_string(i + 1), error)) return false;
    }
    if (r.layers.empty() && r.tracks.empty()) {
        error = "the recipe has no layer and no track";
        return false;
    }
    return true;
}

// On a failed check the recipe already holds the values read, so the caller must go by the result.
bool ReadSoundRecipe(const std::string& path, SoundRecipe& recipe, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text, error)) return false;
    JsonError json;
    if (!JsonRead(text, recipe, &json, path)) {
        error = "cannot read " + json.ToString();
        return false;
    }
    if (!CheckSoundRecipe(recipe, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

RenderedSound RenderSound(const SoundRecipe& r) {
    RenderedSound sound;
    sound.channels = r.stereo ? 2 : 1;
    sound.sampleRate = r.sampleRate;
    const double seconds = r.loop ? LoopSeconds(r) : r.seconds;
    const size_t frames = static_cast<size_t>(std::llround(seconds * r.sampleRate));
    const size_t tail = r.loop ? static_cast<size_t>(kLoopTailSeconds * r.sampleRate) : 0;
    // Sized once, tail included; AddVoiceNote drops whatever would run past the end.
    sound.samples.assign((frames + tail) * sound.channels, 0.0f);
    uint32_t seed = static_cast<uint32_t>(r.seed);
    for (const SynthVoice& layer : r.layers) {
        VoiceNote note{layer.start, layer.length, layer.freq, layer.freqEnd, ++seed};
        AddVoiceNote(layer, note, r.sampleRate, sound.channels, sound.samples);
    }
    for (const SynthTrack& track : r.tracks) AddTrack(r, track, seed += 104729u, sound.channels, sound.samples);
    // Before the fold, so that echoes past the loop's end also return at its start.
    AddEcho(r, sound.channels, sound.samples);
    if (r.loop) {
        FoldLoop(frames * sound.channels, sound.channels, sound.samples);
    } else {
        FadeEnd(r.sampleRate, sound.channels, sound.samples);
    }
    // Last, because the echo, fold and fade all change the loudest sample.
    Level(r.peak, sound.samples);
    return sound;
}

std::string WavBytes(const RenderedSound& sound) {
    const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    const uint32_t channels = static_cast<uint32_t>(sound.channels);
    const uint32_t rate = static_cast<uint32_t>(sound.sampleRate);
    std::string bytes = "RIFF";
    // The size counts what follows this field: 36 header bytes and the data, so 88236 for one
    // second of mono at 44100 Hz.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate * channels * 2, 4);
    PutLittleEndian(bytes, channels * 2, 2);
    PutLittleEndian(bytes, 16, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (float s : sound.samples) {
        // Scaling by 32767 keeps a full 1.0 within 16 bits. A negative value then goes out as the
        // low two bytes of its two's complement.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutLittleEndian(bytes, static_cast<uint32_t>(static_cast<int32_t>(value)), 2);
    }
    return bytes;
}

}  // namespace harrow
