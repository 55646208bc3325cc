// Packing of float colours into the 8-bit vertex colours that the drawing layer sends to the renderer.
#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace harrow {

inline uint8_t ColorByte(float v) {
    // Written as a compare so that NaN lands on 0.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

inline Color32 PackColor(Color c) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

}  // namespace harrow
