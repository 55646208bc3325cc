// UTF-8 case conversion of text.h, by tables of ranges so that no locale is consulted.
#include <cstdint>

#include "engine/core/text/text.h"

namespace harrow {
namespace {

// Code points first..last (only those of the given parity, or all when parity is -1) move by delta.
struct CaseRange {
    char32_t first;
    char32_t last;
    // For blocks where capital and small letters alternate: 0 picks the even code points, 1 the
    // odd ones.
    int parity;
    int delta;
};

// Code points in no range stay as they are, such as the multiplication sign 0xD7 between two
// ranges. Single-entry ranges hold letters whose partner lies far away: 0x178 - 0x79 is 0xFF, and
// 0x130 - 0xC7 is 0x69, plain 'i'.
constexpr CaseRange kToLower[] = {
    {0x41, 0x5A, -1, 32},      {0xC0, 0xD6, -1, 32},          {0xD8, 0xDE, -1, 32},   {0x100, 0x12F, 0, 1},
    {0x130, 0x130, -1, -0xC7}, {0x132, 0x137, 0, 1},          {0x139, 0x148, 1, 1},   {0x14A, 0x177, 0, 1},
    {0x178, 0x178, -1, -0x79}, {0x179, 0x17E, 1, 1},          {0x1A0, 0x1A5, 0, 1},   {0x1AF, 0x1AF, -1, 1},
    {0x1CD, 0x1DC, 1, 1},      {0x1DE, 0x1EF, 0, 1},          {0x1F8, 0x21F, 0, 1},   {0x222, 0x233, 0, 1},
    {0x1E00, 0x1E95, 0, 1},    {0x1E9E, 0x1E9E, -1, -0x1DBF}, {0x1EA0, 0x1EFF, 0, 1},
};

// Not an exact inverse of kToLower: dotless 0x131 goes to 'I' and long s 0x17F to 'S', which lower
// to 'i' and 's'. The sharp s 0xDF has no entry and stays.
constexpr CaseRange kToUpper[] = {
    {0x61, 0x7A, -1, -32},  {0xE0, 0xF6, -1, -32},     {0xF8, 0xFE, -1, -32},      {0xFF, 0xFF, -1, 0x79},
    {0x101, 0x12F, 1, -1},  {0x131, 0x131, -1, -0xE8}, {0x133, 0x137, 1, -1},      {0x13A, 0x148, 0, -1},
    {0x14B, 0x177, 1, -1},  {0x17A, 0x17E, 0, -1},     {0x17F, 0x17F, -1, -0x12C}, {0x1A1, 0x1A5, 1, -1},
    {0x1B0, 0x1B0, -1, -1}, {0x1CE, 0x1DC, 0, -1},     {0x1DF, 0x1EF, 1, -1},      {0x1F9, 0x21F, 1, -1},
    {0x223, 0x233, 1, -1},  {0x1E01, 0x1E95, 1, -1},   {0x1EA1, 0x1EFF, 1, -1},
};

template <size_t N>
char32_t Map(char32_t c, const CaseRange (&table)[N]) {
    // The first range that contains c decides, even when the parity does not match: 0x101 lies in
    // the range 0x100..0x12F of kToLower, is odd and comes back unchanged.
    for (const CaseRange& r : table) {
        if (c < r.first || c > r.last) continue;
        if (r.parity < 0 || static_cast<int>(c % 2) == r.parity) return static_cast<char32_t>(c + r.delta);
        return c;
    }
    return c;
}

// Decodes one well-formed sequence at text[i]; 0 bytes when it is broken.
size_t Decode(std::string_view text, size_t i, char32_t& out) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = byte(i);
    // The high bits of the lead byte give the length. A continuation byte (0x80..0xBF) or a byte
    // from 0xF8 up cannot start a character and gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; k++) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // The least code point that needs each length, indexed by length. It rejects overlong forms:
    // C0 80 decodes to 0, below 0x80. Surrogates and values above 0x10FFFF are refused as well.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return length;
}

// Expects a valid code point, as Decode delivers. 0x1EA1 takes three bytes: 0xE0 | 1, 0x80 | 0x3A
// and 0x80 | 0x21, that is E1 BA A1.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <size_t N>
std::string Convert(std::string_view text, const CaseRange (&table)[N]) {
    std::string out;
    // Only an estimate, as a mapping can change the byte count: 0x130 has two bytes, its lower
    // case 'i' one.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        size_t length = Decode(text, i, c);
        if (length == 0) {
            // Copies a single broken byte and tries again at the next, so a valid character right
            // behind it is still converted.
            out += text[i++];
            continue;
        }
        Encode(Map(c, table), out);
        i += length;
    }
    return out;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return Convert(text, kToLower);
}
std::string ToUpper(std::string_view text) {
    return Convert(text, kToUpper);
}
std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        size_t length = Decode(text, i, c);
        out += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(i, length);
        // Each undecodable byte gets its own U+FFFD: a three-byte character cut to E1 BA gives two
        // of them.
        i += length == 0 ? 1 : length;
    }
    return out;
}

// Broken bytes pass through ToLower unchanged, so they have to match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace harrow
