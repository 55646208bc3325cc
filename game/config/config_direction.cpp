// Battle directions have taxicab length 1 (|x| + |y| = 1): units, actions and bullets compare and store them in
// that form, so a diagonal is (0.5, 0.5), not (0.707, 0.707).
#include <cmath>

#include "game/config/config.h"

namespace harrow {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

Vector2 Facing(bool isRight) {
    return isRight ? Vector2{1.0f, 0.0f} : Vector2{-1.0f, 0.0f};
}

// Reflects a component that left [-1, 1] back inside; true when it did.
bool Fold(float& v) {
    if (v > 1.0f) {
        v = 2.0f - v;
        return true;
    }
    if (v < -1.0f) {
        v = -2.0f - v;
        return true;
    }
    return false;
}

bool SignFlipped(float before, float after) {
    return (before < 0.0f && after > 0.0f) || (before > 0.0f && after < 0.0f);
}

Vector2 TaxicabUnit(float x, float y, bool isRight) {
    float s = std::fabs(x) + std::fabs(y);
    if (s == 0.0f) return Facing(isRight);
    return {x / s, y / s};
}

}  // namespace

Vector2 Config::GetDirection(Vector3 posStart, Vector3 posEnd, bool isRight) {
    float dx = posEnd.x - posStart.x;
    float dy = posEnd.y - posStart.y;
    float s = std::fabs(dx) + std::fabs(dy);
    if (s == 0.0f) return Facing(isRight);
    float inverse = 1.0f / s;
    return {dx * inverse, dy * inverse};
}

Vector2 Config::GetDirectionByDirection(Vector2 direction, float bonusX, bool isRight) {
    float dx = direction.x;
    float dy = direction.y;
    float x = dx + bonusX;
    bool folded = Fold(x);
    float y = dy - bonusX;
    folded = Fold(y) || folded;
    bool oppositeInput = (dx < 0.0f && dy > 0.0f) || (dx > 0.0f && dy < 0.0f);
    if (!folded && !SignFlipped(dx, x) && !SignFlipped(dy, y) && !oppositeInput) return {x, y};
    return TaxicabUnit(x, y, isRight);
}

float Config::GetAngleFromVectorFloat(Vector3 dir) {
    Vector3 n = dir.Normalized();
    float angle = std::atan2(n.y, n.x) * kDegreesPerRadian;
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

}  // namespace harrow
