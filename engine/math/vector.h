// Plain float vectors of the game's world and screen: x right, y up, z depth (larger is farther).
#pragma once

#include <cmath>

namespace harrow {

// Starts as the zero vector. Operators work component by component and return new values; only the
// compound assignments change the vector itself.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no guard for zero: dividing by 0 gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares exactly, with no tolerance, so values computed in different ways may differ by
    // rounding.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where lengths are only compared: within 5 units means SqrLength() <=
    // 25.
    constexpr float SqrLength() const { return x * x + y * y; }
    // Zero stays zero instead of becoming NaN.
    Vector2 Normalized() const {
        float len = Length();
        return len > 1e-5f ? Vector2{x / len, y / len} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // Does not clamp t, unlike Mathf::Lerp: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    // The visitor gets references to the live fields, so it can write to them; the names are what
    // it knows them by.
    template <class V>
    void VisitFields(V& v) {
        v("x", x);
        v("y", y);
    }
};

// Lets the factor stand on the left as well.
inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is wanted and gets depth 0. The way
    // back loses z and therefore has to be written out.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Also the cheap test for the exact zero that Normalized returns, as Quaternion::AngleAxis
    // uses it.
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float len = Length();
        // The limit is an absolute length, so a vector of 1e-5 or shorter becomes zero even though
        // it has a direction.
        return len > 1e-5f ? Vector3{x / len, y / len, z / len} : Vector3{};
    }
    // Positive when the vectors are less than 90 degrees apart, 0 when perpendicular, negative
    // beyond.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Swapping them flips the sign:
    // x cross y is (0, 0, 1), y cross x is (0, 0, -1).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Depth counts: two points at the same x and y with z 0 and 3 are 3 apart. Take XY() of both
    // first for a flat distance.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Multiplies matching components and gives a vector, where Dot gives their sum.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    template <class V>
    void VisitFields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// Four floats without arithmetic of their own. w starts at 0, so a default one is not the identity
// rotation that a default Quaternion is.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    constexpr bool operator==(const Vector4&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("w", w);
    }
};

// A pair of whole numbers with exact equality. It has no conversion from Vector2, so the caller
// has to choose how to round.
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("x", x);
        v("y", y);
    }
};

}  // namespace harrow
