// Scalar helpers of the game's 32-bit float arithmetic: clamping, interpolation, angles and rounding.
// Owned by the engine; every function is pure. Rounding to integers goes through TruncateToInt, because a C++
// float-to-int conversion of NaN or of an out-of-range value is undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace harrow::Mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
// The smallest positive subnormal float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// 0 when a equals b, instead of a division by zero.
inline constexpr float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline constexpr float Abs(float v) {
    return v < 0.0f ? -v : v;
}
inline constexpr int Abs(int v) {
    return v < 0 ? -v : v;
}
inline constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
inline constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
inline constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
inline constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
// Zero counts as positive.
inline constexpr float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Wraps v into [0, length).
inline float Repeat(float v, float length) {
    return Clamp(v - std::floor(v / length) * length, 0.0f, length);
}
inline float PingPong(float v, float length) {
    float t = Repeat(v, length * 2.0f);
    return length - Abs(t - length);
}
// The shortest signed turn from current to target, in degrees within [-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
inline bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Critically damped spring towards target; velocity is carried between calls by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// NaN gives 0; values beyond the int range saturate.
inline int TruncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Halves go to the even neighbour: Round(2.5) is 2, Round(3.5) is 4.
inline float Round(float v) {
    if (!std::isfinite(v)) return v;
    float lower = std::floor(v);
    float diff = v - lower;
    if (diff > 0.5f) return lower + 1.0f;
    if (diff < 0.5f) return lower;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}
inline float RoundHalfAwayFromZero(float v) {
    return std::round(v);
}
inline int RoundToInt(float v) {
    return TruncateToInt(Round(v));
}
inline int FloorToInt(float v) {
    return TruncateToInt(std::floor(v));
}
inline int CeilToInt(float v) {
    return TruncateToInt(std::ceil(v));
}

}  // namespace harrow::Mathf
