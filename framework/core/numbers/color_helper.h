// Colour conversions (hex texts, packed integers) and a table of named colours built from their hex texts.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace harrow {

class ColorHelper {
public:
    // RRGGBB or RRGGBBAA after every "0x" and "#" is removed; alpha is full unless eight digits remain.
    // Fewer than six digits give black.
    static Color HexToColor(std::string_view hex);
    // (r << 24) | (g << 16) | (b << 8) | a, each channel x 255 rounded halves to even, not clamped.
    static int ColorToInt(Color c);
    static Color IntToColor(int value);
    // "RRGGBB", each channel x 255 rounded and clamped to a byte.
    static std::string ToHex(Color c);

    static const Color ElectricBlue, ElectricGreen, ElectricIndigo, ElectricLime, ElectricPurple, ElectricViolet;
    static const Color CGBlue, CGRed, DarkBlueGray, DarkBrown, DarkByzantium, DarkCornflowerBlue, DarkCyan;
    static const Color DarkElectricBlue, DarkGoldenrod, DarkGreen, DarkGreenX11, DarkJungleGreen, DarkKhaki;
    static const Color DarkLava, DarkLiver, DarkLiverHorses, DarkMagenta, DarkMossGreen, DarkOliveGreen;
    static const Color DarkOrange, DarkOrchid, DarkPastelGreen, DarkPurple, DarkRed, DarkSalmon, DarkSeaGreen;
    static const Color DarkSienna, DarkSkyBlue, DarkSlateBlue, DarkSlateGray, DarkSpringGreen;
};

}  // namespace harrow
