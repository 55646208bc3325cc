// Reading WAV files: RIFF chunks, a format chunk (plain or extensible) and a data chunk.
#include <cstring>
#include <optional>

#include "engine/audio/audio_clip.h"

namespace harrow {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kPlainFormatBytes = 16;
// The extensible format carries the real format tag at the start of its sub-format id.
constexpr size_t kExtensibleFormatBytes = 26;
// The two tag bytes at 24 and 25 are why an extensible chunk needs at least 26 bytes.
constexpr size_t kSubFormatOffset = 24;

// Puts the low byte first whatever the host's byte order: 0x44 0xAC gives 0xAC44, or 44100.
// Callers must know that both bytes exist.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | (static_cast<uint32_t>(U16(b, at + 2)) << 16);
}
// Compares exactly four bytes, so tags shorter than that carry their padding, as in "fmt ".
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct WavFormat {
    uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// The data span points into the caller's bytes and copies nothing. hasData tells an empty data
// chunk, which gives a clip of no frames, from a file with none.
struct WavChunks {
    std::optional<WavFormat> format;
    std::span<const uint8_t> data;
    bool hasData = false;
};

std::optional<WavFormat> ParseFormat(std::span<const uint8_t> c, std::string& why) {
    if (c.size() < kPlainFormatBytes) {
        why = "format chunk too short";
        return std::nullopt;
    }
    // Bits are read from offset 14 before the block size at 12 because the initializer follows the
    // field order of WavFormat. A rate too large for int turns negative and is refused by
    // CheckFormat.
    WavFormat f{U16(c, 0), U16(c, 2), static_cast<int>(U32(c, 4)), U16(c, 14), U16(c, 12)};
    if (f.tag == kFormatExtensible) {
        if (c.size() < kExtensibleFormatBytes) {
            why = "extensible format chunk too short";
            return std::nullopt;
        }
        f.tag = U16(c, kSubFormatOffset);
    }
    return f;
}

// Walks the chunks; a data chunk that claims more than the file holds keeps what is there, as writers that
// were cut short leave it.
bool ReadChunks(std::span<const uint8_t> b, WavChunks& out, std::string& why) {
    size_t at = kRiffHeaderBytes;
    while (at + kChunkHeaderBytes <= b.size()) {
        size_t size = U32(b, at + 4);
        size_t body = at + kChunkHeaderBytes;
        size_t available = b.size() - body;
        // Tested before the length check, since data is the one chunk allowed to be cut short. The
        // format chunk may come before or after it.
        if (Tag(b, at, "data")) {
            out.data = b.subspan(body, std::min(size, available));
            out.hasData = true;
        } else if (size > available) {
            why = "chunk runs past the end of the file";
            return false;
        } else if (Tag(b, at, "fmt ")) {
            out.format = ParseFormat(b.subspan(body, size), why);
            if (!out.format) return false;
        }
        if (size > available) break;
        // Chunks start at even offsets: a body of 5 bytes is followed by one padding byte, so the
        // next header lies 6 bytes after the body's start.
        at = body + size + (size & 1);
    }
    return true;
}

std::string CheckFormat(const WavFormat& f) {
    bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16);
    bool fl = f.tag == kFormatFloat && f.bits == 32;
    if (!pcm && !fl) {
        return "unsupported sample format (tag " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
               " bits); use 8- or 16-bit PCM or 32-bit float";
    }
    if (f.channels != 1 && f.channels != 2) return std::to_string(f.channels) + " channels; only mono and stereo";
    // Stereo 16-bit must give 2 * 16 / 8 = 4. Passing this also proves the block size nonzero,
    // which FromWav needs for its division.
    if (f.blockAlign != f.channels * f.bits / 8) return "frame size does not match channels and bits";
    if (f.rate <= 0) return "sample rate is out of range";
    return {};
}

// 8-bit samples are unsigned around 128, so 0 becomes -1 and 128 silence; 16-bit ones are signed,
// and -32768 becomes -1. Floats keep their bits unclamped, and the AudioClip constructor silences
// those that are not finite.
float Sample(std::span<const uint8_t> d, size_t at, const WavFormat& f) {
    if (f.bits == 8) return (static_cast<float>(d[at]) - 128.0f) / 128.0f;
    if (f.bits == 16) return static_cast<float>(static_cast<int16_t>(U16(d, at))) / 32768.0f;
    uint32_t raw = U32(d, at);
    float v;
    std::memcpy(&v, &raw, sizeof v);
    return v;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, const std::string& source,
                                              std::string& error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<AudioClip> {
        error = source + ": " + why;
        return nullptr;
    };
    if (bytes.size() < kRiffHeaderBytes || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        return fail("not a WAV file (no RIFF/WAVE header)");
    }
    WavChunks chunks;
    std::string why;
    if (!ReadChunks(bytes, chunks, why)) return fail(why);
    if (!chunks.format) return fail("no format chunk");
    if (!chunks.hasData) return fail("no data chunk");
    const WavFormat& f = *chunks.format;
    if (std::string bad = CheckFormat(f); !bad.empty()) return fail(bad);
    size_t sampleBytes = static_cast<size_t>(f.bits / 8);
    // Dividing first drops an incomplete last frame: 10 bytes of stereo 16-bit sound are 2 whole
    // frames, so 4 samples. The count therefore splits evenly into channels, as FromSamples
    // demands.
    size_t count = chunks.data.size() / static_cast<size_t>(f.blockAlign) * static_cast<size_t>(f.channels);
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; i++) samples[i] = Sample(chunks.data, i * sampleBytes, f);
    return FromSamples(source, std::move(samples), f.channels, f.rate, error);
}

}  // namespace harrow
