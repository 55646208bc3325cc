/*
 * Evaluates and builds keyframe curves. Evaluate handles the ends, finds the two keys around t and
 * leaves the cubic between them to Hermite; the factories only choose tangents, so one evaluator
 * yields lines, eases and constants.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>

namespace harrow {
namespace {

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    float dt = b.time - a.time;
    // Negated so that a NaN dt returns here too, along with equal or reversed times, before the
    // division by dt.
    if (!(dt > 0.0f)) return a.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, so dt rescales them.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // A plain scan: curves hold a handful of keys, and an unsorted list from a file stays safe.
    size_t later = 1;
    while (later + 1 < keys.size() && keys[later].time <= t) later++;
    return Hermite(keys[later - 1], keys[later], t);
}

int AnimationCurve::AddKey(Keyframe key) {
    // Among keys of equal time the new one goes last. The binary search needs keys already in time
    // order.
    auto at =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float v, const Keyframe& k) { return v < k.time; });
    auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both inner tangents equal to the slope, the cubic becomes a straight line: from (0, 0)
    // to (2, 6) the slope is 3, and t = 1 gives 0.75 + 3 - 0.75 = 3.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

}  // namespace harrow
