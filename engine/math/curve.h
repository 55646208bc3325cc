// A curve of keys joined by cubic Hermite pieces, for tweens, spawn rates and other values that change over a
// time. Owned by whatever holds it (a component or a record); it reads from JSON through its field list.
#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace harrow {

struct Keyframe {
    FIELDS(time, value, inTangent, outTangent)

    float time = 0.0f;
    float value = 0.0f;
    // Slopes in value per unit of time; an infinite one holds the previous value (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    FIELDS(keys)

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    // Outside the key range the value of the nearest end key holds; no keys give 0.
    float Evaluate(float t) const;
    // Inserts in time order and returns the index of the new key.
    int AddKey(Keyframe key);
    int Length() const { return static_cast<int>(keys.size()); }

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Kept in time order by AddKey; a file may hold them unsorted, which Evaluate survives.
    std::vector<Keyframe> keys;
};

}  // namespace harrow
