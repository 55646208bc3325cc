/*
 * Packs float colours into bytes by clamping, scaling to 255 and rounding: 0.5 gives 127.5, which
 * becomes 128.
 */
#include "engine/math/color.h"

#include "engine/math/mathf.h"

namespace harrow {
namespace {

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
}

}  // namespace

Color32 Color32::From(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace harrow
