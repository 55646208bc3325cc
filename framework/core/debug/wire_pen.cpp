// The geometry of DebugDraw's wire shapes: each shape is one set of lines drawn through a pen.
#include "framework/core/debug/wire_pen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/debug_lines.h"

namespace harrow {
namespace {

constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
// Must divide 360, so that the last of the 90 chords ends exactly where the first began.
constexpr int kCircleStepDegrees = 4;
constexpr int kSphereSegments = 36;
constexpr int kCapSegments = 25;
// A fraction of the arrow's own length, not a world distance.
constexpr float kArrowHeadLength = 0.333f;
constexpr float kArrowHeadAngle = 15.0f;

// Turns a's direction toward b's by the fraction t of the angle between them and interpolates the length;
// exactly opposite vectors turn about a fixed perpendicular.
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    float la = a.Length();
    float lb = b.Length();
    // A vector this short has no usable direction, and dividing by its length would blow up, so
    // the two are blended directly.
    if (la < 1e-6f || lb < 1e-6f) return Vector3::Lerp(a, b, t);
    Vector3 na = a / la;
    Vector3 nb = b / lb;
    // Rounding can push the product of two unit vectors just past 1, where acos gives no number.
    float dot = std::clamp(Vector3::Dot(na, nb), -1.0f, 1.0f);
    float length = la + (lb - la) * t;
    // Nearly parallel vectors leave almost no perpendicular part to normalise below, and a
    // straight blend is close enough to the arc.
    if (dot > 0.99999f) return Vector3::Lerp(na, nb, t).Normalized() * length;
    Vector3 towards;
    if (dot < -0.99999f) {
        // Opposite vectors fix no plane to turn in, so one is picked; kRight steps in when the
        // vector itself lies along kForward and the product vanishes.
        towards = Vector3::Cross(na, kForward);
        if (towards.Length() < 1e-4f) towards = Vector3::Cross(na, kRight);
        towards = towards.Normalized();
    } else {
        // What is left of nb after removing its share along na; it is perpendicular to na, so the
        // cosine and sine below trace the arc between them.
        towards = (nb - na * dot).Normalized();
    }
    float angle = std::acos(dot) * t;
    return (na * std::cos(angle) + towards * std::sin(angle)) * length;
}

struct Frame {
    Vector3 up, forward, right;
};

// Builds three mutually perpendicular vectors of the given length. Halfway from up to its opposite
// is a quarter turn, which yields forward. An axis of (0,1,0) with length 2 gives forward (2,0,0)
// and right (0,0,-2).
Frame FrameOf(Vector3 axis, float length) {
    Frame f;
    f.up = axis.Normalized() * length;
    f.forward = Slerp(f.up, -f.up, 0.5f);
    f.right = Vector3::Cross(f.up, f.forward).Normalized() * length;
    return f;
}

void SideLines(const WirePen& pen, Vector3 a, Vector3 b, const Frame& f) {
    pen.Line(a + f.right, b + f.right);
    pen.Line(a - f.right, b - f.right);
    pen.Line(a + f.forward, b + f.forward);
    pen.Line(a - f.forward, b - f.forward);
}

// The distance along the ray from `origin` in `direction` to the plane through `point` with `normal`.
float RayToPlane(Vector3 origin, Vector3 direction, Vector3 normal, Vector3 point) {
    Vector3 d = direction.Normalized();
    float denom = Vector3::Dot(normal, d);
    // A ray parallel to the plane never meets it; 0 stands for that case.
    if (std::fabs(denom) < 1e-6f) return 0.0f;
    return Vector3::Dot(normal, point - origin) / denom;
}

}  // namespace

void WirePen::Line(Vector3 a, Vector3 b) const {
    if (gizmo) {
        // Gizmo lines take no colour argument, so the pen's colour has no effect here; the colour
        // held by DebugLines applies, which GizmoColour sets.
        DebugLines::GizmoLine(a, b);
    } else {
        DebugLines::Line(a, b, color, duration, depthTest);
    }
}

// Circles and cones inside other shapes go through DebugDraw's entry points, handing on this pen's
// colour and, for timed pens, its duration and depth test.
void WirePen::Circle(Vector3 position, Vector3 up, float radius) const {
    if (gizmo) {
        DebugDraw::DrawGizmosCircle(position, up, color, radius);
    } else {
        DebugDraw::DrawCircle(position, up, color, radius, duration, depthTest);
    }
}

void WirePen::Cone(Vector3 position, Vector3 direction, float angle) const {
    if (gizmo) {
        DebugDraw::DrawGizmosCone(position, direction, color, angle);
    } else {
        DebugDraw::DrawCone(position, direction, color, angle, duration, depthTest);
    }
}

// The earlier colour is saved in the initialiser, before the body replaces it, so nested scopes
// unwind to the right colour.
GizmoColour::GizmoColour(Color c) : saved_(DebugLines::GizmoColor()) {
    DebugLines::SetGizmoColor(c);
}

GizmoColour::~GizmoColour() {
    DebugLines::SetGizmoColor(saved_);
}

void WirePoint(const WirePen& pen, Vector3 position, float scale) {
    for (Vector3 axis : {kWireUp, kRight, kForward}) {
        // Starts half the length out and runs back through the position: with scale 2 at the
        // origin, the upright goes from y = 1 to y = -1.
        pen.Ray(position + axis * (scale / 2.0f), -axis * scale);
    }
}

void WireBox(const WirePen& pen, const Bounds& b) {
    Vector3 c = b.center;
    Vector3 e = b.extents;
    auto at = [&](float sx, float sy, float sz) { return c + Vector3{e.x * sx, e.y * sy, e.z * sz}; };
    // Each row is one edge as two corners in signs of x, y and z, and the two differ in exactly
    // one sign. The extents are measured from the centre, so they are not halved as WireCube's
    // size is.
    const std::array<std::array<float, 6>, 12> edges{{{1, 1, 1, -1, 1, 1},
                                                      {1, 1, 1, 1, 1, -1},
                                                      {-1, 1, 1, -1, 1, -1},
                                                      {1, 1, -1, -1, 1, -1},
                                                      {1, 1, 1, 1, -1, 1},
                                                      {1, 1, -1, 1, -1, -1},
                                                      {-1, 1, 1, -1, -1, 1},
                                                      {-1, 1, -1, -1, -1, -1},
                                                      {1, -1, 1, -1, -1, 1},
                                                      {1, -1, 1, 1, -1, -1},
                                                      {-1, -1, 1, -1, -1, -1},
                                                      {-1, -1, -1, 1, -1, -1}}};
    for (const auto& s : edges) pen.Line(at(s[0], s[1], s[2]), at(s[3], s[4], s[5]));
}

void WireCube(const WirePen& pen, Vector3 size, Vector3 center, const std::function<Vector3(Vector3)>& toWorld) {
    auto corner = [&](float sx, float sy, float sz) {
        // The corner is worked out in local space first and mapped afterwards, so toWorld can
        // rotate or scale the box as a whole.
        return toWorld(center + Vector3{size.x * sx, size.y * sy, size.z * sz} * 0.5f);
    };
    // Around the ring: (-,-), (+,-), (+,+), (-,+) in x and z; the bottom ring, the top ring, then the uprights.
    const std::array<std::array<float, 2>, 4> ring{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (float y : {-1.0f, 1.0f}) {
        for (size_t i = 0; i < ring.size(); ++i) {
            const auto& a = ring[i];
            const auto& b = ring[(i + 1) % ring.size()];
            pen.Line(corner(a[0], y, a[1]), corner(b[0], y, b[1]));
        }
    }
    for (const auto& a : ring) pen.Line(corner(a[0], -1, a[1]), corner(a[0], 1, a[1]));
}

void WireCircle(const WirePen& pen, Vector3 position, Vector3 up, float radius) {
    Frame f = FrameOf(up, radius);
    auto at = [&](int degrees) {
        float a = static_cast<float>(degrees) * Mathf::Deg2Rad;
        // Both frame vectors already have the radius as their length, so no further scaling is
        // needed and the length of `up` does not matter.
        return position + f.right * std::cos(a) + f.forward * std::sin(a);
    };
    for (int d = kCircleStepDegrees; d <= 360; d += kCircleStepDegrees) pen.Line(at(d - kCircleStepDegrees), at(d));
}

// Draws three great circles, one in each plane of the world axes, from 36 chords of 10 degrees
// each.
void WireSphere(const WirePen& pen, Vector3 p, float r) {
    float step = 360.0f / static_cast<float>(kSphereSegments);
    for (int k = 1; k <= kSphereSegments; ++k) {
        float a = step * static_cast<float>(k) * Mathf::Deg2Rad;
        float b = step * static_cast<float>(k - 1) * Mathf::Deg2Rad;
        pen.Line({p.x, p.y + r * std::sin(b), p.z + r * std::cos(b)},
                 {p.x, p.y + r * std::sin(a), p.z + r * std::cos(a)});
        pen.Line({p.x + r * std::cos(b), p.y, p.z + r * std::sin(b)},
                 {p.x + r * std::cos(a), p.y, p.z + r * std::sin(a)});
        pen.Line({p.x + r * std::cos(b), p.y + r * std::sin(b), p.z},
                 {p.x + r * std::cos(a), p.y + r * std::sin(a), p.z});
    }
}

void WireCylinder(const WirePen& pen, Vector3 start, Vector3 end, float radius) {
    // The frame's vectors are as long as the radius, so they serve directly as offsets from the
    // axis to the side lines and the end crosses.
    Frame f = FrameOf(end - start, radius);
    pen.Circle(start, f.up, radius);
    pen.Circle(end, -f.up, radius);
    pen.Circle((start + end) * 0.5f, f.up, radius);
    SideLines(pen, start, end, f);
    for (Vector3 c : {start, end}) {
        pen.Line(c - f.right, c + f.right);
        pen.Line(c - f.forward, c + f.forward);
    }
}

void WireCone(const WirePen& pen, Vector3 position, Vector3 direction, float angle) {
    float length = direction.Length();
    Vector3 f = direction;
    Vector3 u = Slerp(f, -f, 0.5f);
    Vector3 w = Vector3::Cross(f, u).Normalized() * length;
    Vector3 n = direction.Normalized();
    // u is at right angles to the axis, so turning by angle / 90 of the way tilts by `angle`
    // degrees: 45 gives a fraction of 0.5.
    Vector3 s = Slerp(f, u, angle / 90.0f);
    // The slant length that reaches the base plane. For a length of 2 and an angle of 45 it is
    // about 2.83, which makes the base radius 2.
    float dist = RayToPlane(position, s, -n, position + f);
    for (Vector3 v : {u, -u, w, -w}) pen.Ray(position, Slerp(f, v, angle / 90.0f).Normalized() * dist);
    Vector3 edge = s.Normalized() * dist;
    // Both f and edge end in the base plane, so their difference is the base radius; halving both
    // gives the circle midway.
    pen.Circle(position + f, n, (f - edge).Length());
    pen.Circle(position + f * 0.5f, n, (f * 0.5f - edge * 0.5f).Length());
}

void WireArrow(const WirePen& pen, Vector3 position, Vector3 direction) {
    pen.Ray(position, direction);
    // The head is a cone with its apex at the tip, opening backwards along the shaft.
    pen.Cone(position + direction, -direction * kArrowHeadLength, kArrowHeadAngle);
}

void WireCapsule(const WirePen& pen, Vector3 start, Vector3 end, float r) {
    Frame f = FrameOf(end - start, r);
    float height = (start - end).Length();
    // start and end are the capsule's outermost tips, so the cap centres lie r further in. Height
    // 4 and r 1 put them 1 from the middle; a height below 2r puts both at the middle, leaving a
    // sphere.
    float side = std::max(0.0f, height * 0.5f - r);
    Vector3 mid = (start + end) * 0.5f;
    Vector3 s = mid + (start - mid).Normalized() * side;
    Vector3 e = mid + (end - mid).Normalized() * side;
    pen.Circle(s, f.up, r);
    pen.Circle(e, -f.up, r);
    SideLines(pen, s, e, f);
    const std::array<Vector3, 4> rims{f.right, -f.right, f.forward, -f.forward};
    for (int i = 1; i <= kCapSegments; ++i) {
        float t = static_cast<float>(i) / kCapSegments;
        float t0 = static_cast<float>(i - 1) / kCapSegments;
        // f.up points from start to end, so this cap bulges along -f.up and the other along f.up.
        // Each rim point is joined to the pole by a quarter arc.
        for (Vector3 v : rims) pen.Line(s + Slerp(v, -f.up, t), s + Slerp(v, -f.up, t0));
        for (Vector3 v : rims) pen.Line(e + Slerp(v, f.up, t), e + Slerp(v, f.up, t0));
    }
}

}  // namespace harrow
