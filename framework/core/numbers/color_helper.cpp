/*
 * Converts colours between hex text, a packed 32-bit integer and float channels, and defines the
 * named palette. Text is read two digits at a time by ByteAt, while Channel turns floats back into
 * bytes for packing. The integer form keeps red in the top byte and alpha in the lowest, and
 * ColorToInt and IntToColor must agree on that order. The palette goes through HexToColor as well.
 */
#include "framework/core/numbers/color_helper.h"

#include <cmath>

#include "engine/core/text/text.h"
#include "framework/core/numbers/math_helper.h"

namespace harrow {
namespace {

// Reads the two digits at `at` and at + 1, so the caller must have checked the length: "7D" is 7 *
// 16 + 13 = 125, about 0.49.
float ByteAt(const std::string& hex, size_t at) {
    return static_cast<float>(MathHelper::HexToDecimal(hex[at]) * 16 + MathHelper::HexToDecimal(hex[at + 1])) / 255.0f;
}

uint32_t Channel(float v) {
    // Goes through a signed integer because converting a negative float straight to unsigned is
    // undefined. Nothing is clamped: v has to lie in 0..1 for the result to fit its byte.
    return static_cast<uint32_t>(static_cast<int64_t>(std::rint(v * 255.0f)));
}

}  // namespace

Color ColorHelper::HexToColor(std::string_view hex) {
    std::string clean = Replace(Replace(hex, "0x", ""), "#", "");
    // Fewer than six digits cannot fill three channels, so the result is black. Alpha is read at
    // exactly eight digits; at other lengths the colour is opaque and extra characters are
    // ignored.
    if (clean.size() < 6) return Color::Black();
    float alpha = clean.size() == 8 ? ByteAt(clean, 6) : 1.0f;
    return {ByteAt(clean, 0), ByteAt(clean, 2), ByteAt(clean, 4), alpha};
}

int ColorHelper::ColorToInt(Color c) {
    // Packed as unsigned so that red can reach the top bit. The signed result is negative from red
    // 128 up: opaque red is 0xFF0000FF, or -16776961.
    uint32_t packed = (Channel(c.r) << 24) | (Channel(c.g) << 16) | (Channel(c.b) << 8) | Channel(c.a);
    return static_cast<int>(packed);
}

Color ColorHelper::IntToColor(int value) {
    // Unsigned, so the right shifts bring in zeros rather than copies of the sign bit. The shift
    // binds tighter than the mask, and kByte is 1/255.
    uint32_t v = static_cast<uint32_t>(value);
    constexpr float kByte = 0.003921569f;
    return {static_cast<float>(v >> 24 & 255u) * kByte, static_cast<float>(v >> 16 & 255u) * kByte,
            static_cast<float>(v >> 8 & 255u) * kByte, static_cast<float>(v & 255u) * kByte};
}

std::string ColorHelper::ToHex(Color c) {
    std::string text;
    for (float channel : {c.r, c.g, c.b}) {
        // Clamping keeps each channel within one byte; alpha is not written. A half rounds to the
        // even neighbour, so 0.5 gives 127.5 and then 128.
        float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
        text += MathHelper::DecimalToHex8(static_cast<int>(std::rint(clamped * 255.0f)));
    }
    return text;
}

// The palette is filled at start-up by running HexToColor, so static initialisers in other source
// files cannot rely on it being ready. Six digits are given each time, which makes every entry
// opaque.
const Color ColorHelper::ElectricBlue = HexToColor("#7DF9FF");
const Color ColorHelper::ElectricGreen = HexToColor("#00FF00");
const Color ColorHelper::ElectricIndigo = HexToColor("#6F00FF");
const Color ColorHelper::ElectricLime = HexToColor("#CCFF00");
const Color ColorHelper::ElectricPurple = HexToColor("#BF00FF");
const Color ColorHelper::ElectricViolet = HexToColor("#8F00FF");
const Color ColorHelper::CGBlue = HexToColor("#007AA5");
const Color ColorHelper::CGRed = HexToColor("#E03C31");
const Color ColorHelper::DarkBlueGray = HexToColor("#666699");
const Color ColorHelper::DarkBrown = HexToColor("#654321");
const Color ColorHelper::DarkByzantium = HexToColor("#5D3954");
const Color ColorHelper::DarkCornflowerBlue = HexToColor("#26428B");
const Color ColorHelper::DarkCyan = HexToColor("#008B8B");
const Color ColorHelper::DarkElectricBlue = HexToColor("#536878");
const Color ColorHelper::DarkGoldenrod = HexToColor("#B8860B");
const Color ColorHelper::DarkGreen = HexToColor("#013220");
// Not interchangeable with DarkGreen: this one is (0, 100, 0), the other (1, 50, 32).
const Color ColorHelper::DarkGreenX11 = HexToColor("#006400");
const Color ColorHelper::DarkJungleGreen = HexToColor("#1A2421");
const Color ColorHelper::DarkKhaki = HexToColor("#BDB76B");
const Color ColorHelper::DarkLava = HexToColor("#483C32");
const Color ColorHelper::DarkLiver = HexToColor("#534B4F");
const Color ColorHelper::DarkLiverHorses = HexToColor("#543D37");
const Color ColorHelper::DarkMagenta = HexToColor("#8B008B");
const Color ColorHelper::DarkMossGreen = HexToColor("#4A5D23");
const Color ColorHelper::DarkOliveGreen = HexToColor("#556B2F");
const Color ColorHelper::DarkOrange = HexToColor("#FF8C00");
const Color ColorHelper::DarkOrchid = HexToColor("#9932CC");
const Color ColorHelper::DarkPastelGreen = HexToColor("#03C03C");
const Color ColorHelper::DarkPurple = HexToColor("#301934");
const Color ColorHelper::DarkRed = HexToColor("#8B0000");
const Color ColorHelper::DarkSalmon = HexToColor("#E9967A");
const Color ColorHelper::DarkSeaGreen = HexToColor("#8FBC8F");
const Color ColorHelper::DarkSienna = HexToColor("#3C1414");
const Color ColorHelper::DarkSkyBlue = HexToColor("#8CBED6");
const Color ColorHelper::DarkSlateBlue = HexToColor("#483D8B");
const Color ColorHelper::DarkSlateGray = HexToColor("#2F4F4F");
const Color ColorHelper::DarkSpringGreen = HexToColor("#177245");

}  // namespace harrow
