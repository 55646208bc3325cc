// A 2D affine transform for the drawing layer: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// Owned by whoever draws; the scene's Matrix4 converts to it with FromMatrix4 (the z row is dropped).
#pragma once

#include <cmath>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace harrow {

struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr bool operator==(const Affine2&) const = default;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in a y-up space, in degrees.
    static Affine2 Rotate(float degrees) {
        float r = degrees * 0.017453292f;
        float cs = std::cos(r);
        float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Scale, then rotate, then translate: the order a transform component applies them.
    static Affine2 TRS(Vector2 t, float degrees, Vector2 s) { return Translate(t) * Rotate(degrees) * Scale(s); }
    // The x/y part of a column-major 4x4 matrix.
    static constexpr Affine2 FromMatrix4(const Matrix4& m) {
        return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
    }

    // This after o: (A * B)(p) = A(B(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // A singular transform (a zero scale) gives the identity, as Matrix4::Inverse does.
    constexpr Affine2 Inverse() const {
        float det = Determinant();
        if (det == 0.0f) return {};
        float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
};

}  // namespace harrow
