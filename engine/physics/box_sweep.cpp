#include "engine/physics/box_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace harrow {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// Below this a direction component is taken as no movement along that axis (a division would overflow).
constexpr float kStill = 1e-12f;

struct Interval {
    float low;
    float high;
};

struct Axes {
    Vector2 u;  // the mover's own x axis
    Vector2 v;  // its y axis
};

Axes AxesOf(float angleDegrees) {
    if (angleDegrees == 0.0f) return {{1.0f, 0.0f}, {0.0f, 1.0f}};
    float r = angleDegrees * kDegreesToRadians;
    float c = std::cos(r);
    float s = std::sin(r);
    return {{c, s}, {-s, c}};
}

Interval ProjectTarget(const WorldBox& b, Vector2 axis) {
    float c = Vector2::Dot(b.center, axis);
    float r = std::fabs(axis.x) * b.half.x + std::fabs(axis.y) * b.half.y;
    return {c - r, c + r};
}

Interval ProjectMover(const SweptBox& m, const Axes& axes, Vector2 axis) {
    float c = Vector2::Dot(m.center, axis);
    float r = m.half.x * std::fabs(Vector2::Dot(axes.u, axis)) + m.half.y * std::fabs(Vector2::Dot(axes.v, axis));
    return {c - r, c + r};
}

// Narrows [enter, exit] to the travel during which the projections on `axis` overlap; false when they never do.
bool ClipAxis(Vector2 axis, Interval mover, Interval target, float speed, float& enter, float& exit,
              Vector2& enterNormal) {
    if (std::fabs(speed) < kStill) {
        return mover.low <= target.high && mover.high >= target.low;
    }
    float a = (target.low - mover.high) / speed;
    float b = (target.high - mover.low) / speed;
    if (a > b) std::swap(a, b);
    if (a > enter) {
        enter = a;
        enterNormal = speed > 0.0f ? -axis : axis;
    }
    exit = std::min(exit, b);
    return enter <= exit;
}

Vector2 Clamp(Vector2 p, const WorldBox& b) {
    return {std::clamp(p.x, b.center.x - b.half.x, b.center.x + b.half.x),
            std::clamp(p.y, b.center.y - b.half.y, b.center.y + b.half.y)};
}

}  // namespace

WorldBox BoundsOf(const SweptBox& box) {
    Axes axes = AxesOf(box.angleDegrees);
    float hx = box.half.x * std::fabs(axes.u.x) + box.half.y * std::fabs(axes.v.x);
    float hy = box.half.x * std::fabs(axes.u.y) + box.half.y * std::fabs(axes.v.y);
    return {box.center, {hx, hy}};
}

SweepHit SweepAgainst(const SweptBox& mover, Vector2 direction, float maxDistance, const WorldBox& target) {
    Axes axes = AxesOf(mover.angleDegrees);
    const Vector2 candidates[4] = {{1.0f, 0.0f}, {0.0f, 1.0f}, axes.u, axes.v};
    const int count = mover.angleDegrees == 0.0f ? 2 : 4;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector2 normal = -direction;
    for (int i = 0; i < count; i++) {
        Vector2 axis = candidates[i];
        float speed = Vector2::Dot(direction, axis);
        if (!ClipAxis(axis, ProjectMover(mover, axes, axis), ProjectTarget(target, axis), speed, enter, exit, normal)) {
            return {};
        }
    }
    if (exit < 0.0f || enter > maxDistance) return {};
    SweepHit hit;
    hit.hit = true;
    hit.distance = std::max(enter, 0.0f);
    if (enter <= 0.0f) normal = -direction;
    hit.normal = normal;
    hit.point = Clamp(mover.center + direction * hit.distance, target);
    return hit;
}

}  // namespace harrow
