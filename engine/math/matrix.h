// Column-major 4x4 matrix for the transform hierarchy and cameras.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace harrow {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }
    static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }
    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 Translation() const { return {m[12], m[13], m[14]}; }
    // General inverse; a singular matrix (a zero scale) gives the identity.
    Matrix4 Inverse() const;
};

}  // namespace harrow
