/*
 * Builds rotations from angles, composes and applies them, and reads the angles back. Angles are
 * degrees outside and half-angle radians inside. Applying a rotation and reading its angles assume
 * unit length, which Slerp restores but the product does not. Euler and EulerAngles rely on the
 * same turning order, so a change to one needs the matching change in the other.
 */
#include "engine/math/quaternion.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace harrow {
namespace {

// Degrees into [0, 360).
float WrapDegrees(float deg) {
    float wrapped = Mathf::Repeat(deg, 360.0f);
    // A tiny negative angle can round up to the full turn: -1e-6 + 360 is exactly 360 in a float,
    // which must read as 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Quaternion Normalize(Quaternion q) {
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (len < 1e-12f) return Quaternion::Identity();
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // z is applied first, so it stands rightmost.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // Normalized returns zero for an axis too short to have a usable direction, which here means
    // no turn.
    if (n.SqrLength() == 0.0f) return Identity();
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Vector3 Quaternion::EulerAngles() const {
    // Entries of the rotation matrix that the z-x-y order leaves easy to read; x comes from atan2, which stays
    // exact near the poles where asin does not.
    float sinX = -2.0f * (y * z - w * x);
    // r10 and r11 are cos x times sin z and cos z, so their combined length is the size of cos x.
    // That keeps x within [-90, 90] before wrapping, and -30 comes out as 330.
    float r10 = 2.0f * (x * y + w * z);
    float r11 = 1.0f - 2.0f * (x * x + z * z);
    float cosX = std::sqrt(r10 * r10 + r11 * r11);
    float ex = std::atan2(sinX, cosX);
    float ey = 0.0f;
    float ez = 0.0f;
    if (cosX > 1e-4f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: z folds into y.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

// Order matters: a * b turns by b first, then by a.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives the same as q * v * inverse(q) with two cross products, but only for a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Take the short way round.
    if (dot < 0.0f) {
        // q and -q are the same rotation, so negating b changes only the path taken.
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1.0f - t;
    float wb = t;
    // For nearly equal rotations s approaches 0 and the division loses precision, so the linear
    // weights stay. This also keeps a dot rounded above 1 away from acos.
    if (dot < 0.9995f) {
        float angle = std::acos(dot);
        float s = std::sin(angle);
        wa = std::sin(wa * angle) / s;
        wb = std::sin(wb * angle) / s;
    }
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

}  // namespace harrow
