/*
 * Builds, combines, applies and inverts column-major matrices, in which vectors are columns, so
 * the right factor of a product acts first. TRS and Ortho start from the identity that a new
 * Matrix4 holds and write only the entries they need. Positions go through MultiplyPoint, which
 * uses the translation and the bottom row, and directions through MultiplyVector, which ignores
 * both.
 */
#include "engine/math/matrix.h"

#include <cmath>

namespace harrow {

// Each of the first three columns is a scaled axis after rotation, so a point is scaled, then
// rotated, then moved. A scale of (2, 1, 1) with a turn of 90 degrees about z makes the first
// column (0, 2, 0), up to rounding.
Matrix4 Matrix4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Vector3 axes[3] = {r * Vector3{s.x, 0, 0}, r * Vector3{0, s.y, 0}, r * Vector3{0, 0, s.z}};
    Matrix4 out;
    for (int col = 0; col < 3; col++) {
        out.At(0, col) = axes[col].x;
        out.At(1, col) = axes[col].y;
        out.At(2, col) = axes[col].z;
    }
    out.At(0, 3) = t.x;
    out.At(1, 3) = t.y;
    out.At(2, 3) = t.z;
    return out;
}

// Maps the box to [-1, 1] on each axis, with the view looking down negative z: z = -nearZ goes to
// -1 and z = -farZ to 1. With left 0 and right 800, x = 200 gives 200 * 2 / 800 - 1 = -0.5. The
// two bounds of an axis must differ, or its entries are not finite.
Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Matrix4 out;
    out.At(0, 0) = 2.0f / (right - left);
    out.At(1, 1) = 2.0f / (top - bottom);
    out.At(2, 2) = -2.0f / (farZ - nearZ);
    out.At(0, 3) = -(right + left) / (right - left);
    out.At(1, 3) = -(top + bottom) / (top - bottom);
    out.At(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
    return out;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    // Column by column, each a sum of this matrix's columns, so that the four rows go through together; the sums
    // run in the order k = 0..3 from zero, as a row-times-column product does.
    Matrix4 out;
    for (int col = 0; col < 4; col++) {
        // The four entries of one column of o are the weights for this matrix's four columns.
        const float* b = &o.m[col * 4];
        for (int row = 0; row < 4; row++) {
            // The leading 0.0f is not idle: it turns a sum of negative zeros into plain zero, so
            // dropping it could change the result's bits.
            out.m[col * 4 + row] = 0.0f + m[row] * b[0] + m[4 + row] * b[1] + m[8 + row] * b[2] + m[12 + row] * b[3];
        }
    }
    return out;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    Vector3 v{At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
              At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
              At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
    float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // An affine matrix gives w = 1 and needs no division. A w of 0 would give infinities or NaN,
    // so the undivided vector is returned instead.
    return (w != 1.0f && w != 0.0f) ? v / w : v;
}

// Skips the fourth column, so moving an object does not change its directions. Scale still
// applies, so a unit vector may come back with another length.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4 Matrix4::Inverse() const {
    // Cofactor expansion over the column-major array.
    const float* a = m;
    float inv[16];
    // inv collects the signed 3x3 minors already transposed (the adjugate), so only the division
    // by the determinant remains. They go to a separate array because every entry still reads the
    // original values.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // The first column of the matrix times the first row of the adjugate is the determinant, so
    // four finished minors are reused.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    float scale = 1.0f / det;
    // The test on scale also catches a NaN determinant and one so small that its reciprocal
    // overflows. Small scales still invert: 0.001 on all three axes gives a determinant of 1e-9
    // and a scale of 1e9.
    if (det == 0.0f || !std::isfinite(scale)) return Identity();
    Matrix4 out;
    for (int i = 0; i < 16; i++) out.m[i] = inv[i] * scale;
    return out;
}

}  // namespace harrow
