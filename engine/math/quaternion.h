// Rotation as a unit quaternion. The battle turns only about z; the samples use the full form.
#pragma once

#include "engine/math/vector.h"

namespace harrow {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion Identity() { return {}; }
    // Angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);

    template <class V>
    void VisitFields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("w", w);
    }
};

}  // namespace harrow
