/*
 * Renders one note of a voice and adds it to a shared sample buffer. For each sample AddVoiceNote
 * works out the gliding pitch, takes a value from the oscillator, and passes it through drive, the
 * filters and the envelope before panning it into the channels. Oscillator and filter state is
 * made anew for each note and carried from sample to sample, so the samples must be computed in
 * order. Notes are added to what is there, so they may overlap.
 */
#include "tools/sound/synth_voice.h"

#include <algorithm>
#include <cmath>

namespace harrow {
namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// Any other name falls through to a sine, so IsKnownWave must list the same names and be asked
// first.
Wave WaveOf(const std::string& name) {
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "square") return Wave::Square;
    if (name == "noise") return Wave::Noise;
    return Wave::Sine;
}

// Removes most of the aliasing of a jump in a saw or square wave; t is the phase, dt the phase step.
double PolyBlep(double t, double dt) {
    // Just after the jump the correction runs from -1 up to 0. At phase 0 a saw is -1 - (-1) = 0,
    // the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A xorshift generator: a state of 0 would stay 0 for good, so it must start from another value.
struct Random {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// A state-variable filter in the trapezoidal form, stable at any cut-off below half the sample rate.
struct Filter {
    double ic1 = 0.0, ic2 = 0.0;
    double Low(double x, double cutoff, double resonance, int rate, double& high) {
        // The cut-off is held to 0.45 of the rate, 19845 Hz at 44100, because the tangent grows
        // without bound towards half the rate.
        double g = std::tan(kPi * std::min(cutoff, 0.45 * rate) / rate);
        // Damping: 2 without resonance, 0.1 at 0.95.
        double k = 2.0 - 2.0 * resonance;
        double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        high = x - k * v1 - v2;
        return v2;
    }
};

struct Oscillator {
    Wave wave;
    float duty;
    Random random;
    double phase = 0.0;
    float held = 0.0f;

    double Next(double dt) {
        double value = 0.0;
        switch (wave) {
            case Wave::Sine:
                value = std::sin(2.0 * kPi * phase);
                break;
            case Wave::Triangle:
                value = 1.0 - 4.0 * std::abs(phase - 0.5);
                break;
            case Wave::Saw:
                value = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
                break;
            case Wave::Square:
                value = (phase < duty ? 1.0 : -1.0) + PolyBlep(phase, dt) -
                        PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
                break;
            case Wave::Noise:
                // With a frequency the value is held until the phase wraps: 441 Hz at a rate of
                // 44100 changes it every 100 samples.
                value = dt <= 0.0 ? random.Next() : held;
                break;
        }
        phase += dt;
        if (phase >= 1.0) {
            // The floor, not 1, is taken off because a step may be longer than a whole cycle.
            phase -= std::floor(phase);
            if (wave == Wave::Noise) held = random.Next();
        }
        return value;
    }
};

// The level at t seconds into a note that sounds for `length` seconds before its release.
double Envelope(const SynthVoice& v, double t, double length) {
    auto held = [&v](double at) {
        // With no attack this test fails at time 0, so nothing is divided by zero.
        if (at < v.attack) return at / v.attack;
        double x = v.decay > 0.0f ? std::min(1.0, (at - v.attack) / v.decay) : 1.0;
        // Falls fast, then slowly: halfway through the decay to a sustain of 0.2 the level is 0.2
        // + 0.8 * 0.25 = 0.4.
        return v.sustain + (1.0 - v.sustain) * (1.0 - x) * (1.0 - x);
    };
    if (t < length) return held(t);
    if (v.release <= 0.0f) return 0.0;
    double r = std::min(1.0, (t - length) / v.release);
    // The release starts from the level reached at length, even in mid-attack, so there is no
    // jump.
    return held(length) * (1.0 - r) * (1.0 - r);
}

// Glides by ratio, so halfway from 440 to 110 is 220.
double Glide(double from, double to, double x) {
    if (to <= 0.0 || from <= 0.0) return from;
    return from * std::pow(to / from, std::clamp(x, 0.0, 1.0));
}

// The division keeps an input of 1 at 1 while quieter input is raised.
double Drive(double x, float drive) {
    if (drive <= 0.0f) return x;
    return std::tanh(x * (1.0 + drive)) / std::tanh(1.0 + drive);
}

}  // namespace

bool IsKnownWave(const std::string& wave) {
    return wave == "sine" || wave == "triangle" || wave == "saw" || wave == "square" || wave == "noise";
}

float VoiceTail(const SynthVoice& voice) {
    return std::max(0.0f, voice.release);
}

void AddVoiceNote(const SynthVoice& v, const VoiceNote& note, int rate, int channels, std::vector<float>& out) {
    Oscillator osc{WaveOf(v.wave), v.duty, Random{note.seed * 2654435761u + 1u}};
    osc.held = osc.random.Next();
    // Each filter has its own memory, so the low and high pass do not disturb each other.
    Filter low, high;
    const double length = note.lengthSeconds;
    const int64_t first = static_cast<int64_t>(std::llround(note.startSeconds * rate));
    const int64_t count = static_cast<int64_t>(std::ceil((length + VoiceTail(v)) * rate));
    const int64_t frames = static_cast<int64_t>(out.size()) / channels;
    const double angle = (std::clamp(v.pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    // The squares of the two gains add up to 1, so loudness holds across the pan; the centre gives
    // about 0.707 each. Mono uses only the first gain.
    const double gains[2] = {channels == 2 ? std::cos(angle) : 1.0, std::sin(angle)};
    for (int64_t i = 0; i < count && first + i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double x = length > 0.0 ? t / length : 1.0;
        double freq = Glide(note.freq, note.freqEnd, x);
        if (v.vibratoDepth != 0.0f) freq *= std::exp2(v.vibratoDepth / 12.0 * std::sin(2.0 * kPi * v.vibratoRate * t));
        double s = Drive(osc.Next(freq / rate), v.drive);
        double highPart = 0.0;
        if (v.lowpass > 0.0f) s = low.Low(s, Glide(v.lowpass, v.lowpassEnd, x), v.resonance, rate, highPart);
        if (v.highpass > 0.0f) {
            high.Low(s, v.highpass, 0.0, rate, highPart);
            s = highPart;
        }
        s *= Envelope(v, t, length) * v.volume;
        // Skipped only after the oscillator and filters have advanced, so a note that begins
        // before the buffer enters in mid-course.
        if (first + i < 0) continue;
        for (int c = 0; c < channels; ++c)
            out[static_cast<size_t>((first + i) * channels + c)] += static_cast<float>(s * gains[c]);
    }
}

}  // namespace harrow
