// The wire shapes of DebugDraw. Each shape is one geometry drawn through a pen: timed lines, or gizmo lines in
// the call's colour with the gizmo colour put back afterwards.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/debug_lines.h"
#include "engine/scene/transform.h"
#include "framework/core/debug/debug_draw.h"

namespace harrow {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
constexpr int kCircleStepDegrees = 4;
constexpr int kSphereSegments = 36;
constexpr int kCapSegments = 25;
constexpr float kArrowHeadLength = 0.333f;
constexpr float kArrowHeadAngle = 15.0f;

bool Transparent(Color c) {
    return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f;
}

Color WhiteIfClear(Color c) {
    return Transparent(c) ? Color::White() : c;
}

// Turns a's direction toward b's by the fraction t of the angle between them and interpolates the length;
// exactly opposite vectors turn about a fixed perpendicular.
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    float la = a.Length();
    float lb = b.Length();
    if (la < 1e-6f || lb < 1e-6f) return Vector3::Lerp(a, b, t);
    Vector3 na = a / la;
    Vector3 nb = b / lb;
    float dot = std::clamp(Vector3::Dot(na, nb), -1.0f, 1.0f);
    float length = la + (lb - la) * t;
    if (dot > 0.99999f) return Vector3::Lerp(na, nb, t).Normalized() * length;
    Vector3 towards;
    if (dot < -0.99999f) {
        towards = Vector3::Cross(na, kForward);
        if (towards.Length() < 1e-4f) towards = Vector3::Cross(na, kRight);
        towards = towards.Normalized();
    } else {
        towards = (nb - na * dot).Normalized();
    }
    float angle = std::acos(dot) * t;
    return (na * std::cos(angle) + towards * std::sin(angle)) * length;
}

struct Frame {
    Vector3 up, forward, right;
};

Frame FrameOf(Vector3 axis, float length) {
    Frame f;
    f.up = axis.Normalized() * length;
    f.forward = Slerp(f.up, -f.up, 0.5f);
    f.right = Vector3::Cross(f.up, f.forward).Normalized() * length;
    return f;
}

struct Pen {
    bool gizmo = false;
    Color color;
    float duration = 0.0f;
    bool depthTest = true;

    void Line(Vector3 a, Vector3 b) const {
        if (gizmo) {
            DebugLines::GizmoLine(a, b);
        } else {
            DebugLines::Line(a, b, color, duration, depthTest);
        }
    }
    void Ray(Vector3 a, Vector3 d) const { Line(a, a + d); }
    void Circle(Vector3 position, Vector3 up, float radius) const {
        if (gizmo) {
            DebugDraw::DrawGizmosCircle(position, up, color, radius);
        } else {
            DebugDraw::DrawCircle(position, up, color, radius, duration, depthTest);
        }
    }
    void Cone(Vector3 position, Vector3 direction, float angle) const {
        if (gizmo) {
            DebugDraw::DrawGizmosCone(position, direction, color, angle);
        } else {
            DebugDraw::DrawCone(position, direction, color, angle, duration, depthTest);
        }
    }
};

// Gizmo forms draw in their own colour and put the one they found back.
class GizmoColour {
public:
    explicit GizmoColour(Color c) : saved_(DebugLines::GizmoColor()) { DebugLines::SetGizmoColor(c); }
    ~GizmoColour() { DebugLines::SetGizmoColor(saved_); }
    GizmoColour(const GizmoColour&) = delete;
    GizmoColour& operator=(const GizmoColour&) = delete;

private:
    Color saved_;
};

Pen Timed(Color c, float duration, bool depthTest) {
    return Pen{false, c, duration, depthTest};
}

Pen Gizmo(Color c) {
    return Pen{true, c, 0.0f, true};
}

void Point(const Pen& pen, Vector3 position, float scale) {
    for (Vector3 axis : {kUp, kRight, kForward}) pen.Ray(position + axis * (scale / 2.0f), -axis * scale);
}

void Box(const Pen& pen, const Bounds& b) {
    Vector3 c = b.center;
    Vector3 e = b.extents;
    auto at = [&](float sx, float sy, float sz) { return c + Vector3{e.x * sx, e.y * sy, e.z * sz}; };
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

template <class Map>
void Cube(const Pen& pen, Vector3 size, Vector3 center, Map toWorld) {
    auto corner = [&](float sx, float sy, float sz) {
        return toWorld(center + Vector3{size.x * sx, size.y * sy, size.z * sz} * 0.5f);
    };
    // Around the ring: (-,-), (+,-), (+,+), (-,+) in x and z.
    const std::array<std::array<float, 2>, 4> ring{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (size_t i = 0; i < ring.size(); ++i) {
        const auto& a = ring[i];
        const auto& b = ring[(i + 1) % ring.size()];
        pen.Line(corner(a[0], -1, a[1]), corner(b[0], -1, b[1]));
    }
    for (size_t i = 0; i < ring.size(); ++i) {
        const auto& a = ring[i];
        const auto& b = ring[(i + 1) % ring.size()];
        pen.Line(corner(a[0], 1, a[1]), corner(b[0], 1, b[1]));
    }
    for (const auto& a : ring) pen.Line(corner(a[0], -1, a[1]), corner(a[0], 1, a[1]));
}

// The affine part of the matrix: the projective row is ignored.
Vector3 AffinePoint(const Matrix4& m, Vector3 p) {
    return {m.At(0, 0) * p.x + m.At(0, 1) * p.y + m.At(0, 2) * p.z + m.At(0, 3),
            m.At(1, 0) * p.x + m.At(1, 1) * p.y + m.At(1, 2) * p.z + m.At(1, 3),
            m.At(2, 0) * p.x + m.At(2, 1) * p.y + m.At(2, 2) * p.z + m.At(2, 3)};
}

void CircleGeometry(const Pen& pen, Vector3 position, Vector3 up, float radius) {
    Frame f = FrameOf(up, radius);
    auto at = [&](int degrees) {
        float a = static_cast<float>(degrees) * kDegToRad;
        return position + f.right * std::cos(a) + f.forward * std::sin(a);
    };
    for (int d = kCircleStepDegrees; d <= 360; d += kCircleStepDegrees) pen.Line(at(d - kCircleStepDegrees), at(d));
}

void Sphere(const Pen& pen, Vector3 p, float r) {
    float step = 360.0f / static_cast<float>(kSphereSegments);
    for (int k = 1; k <= kSphereSegments; ++k) {
        float a = step * static_cast<float>(k) * kDegToRad;
        float b = step * static_cast<float>(k - 1) * kDegToRad;
        pen.Line({p.x, p.y + r * std::sin(b), p.z + r * std::cos(b)},
                 {p.x, p.y + r * std::sin(a), p.z + r * std::cos(a)});
        pen.Line({p.x + r * std::cos(b), p.y, p.z + r * std::sin(b)},
                 {p.x + r * std::cos(a), p.y, p.z + r * std::sin(a)});
        pen.Line({p.x + r * std::cos(b), p.y + r * std::sin(b), p.z},
                 {p.x + r * std::cos(a), p.y + r * std::sin(a), p.z});
    }
}

void SideLines(const Pen& pen, Vector3 a, Vector3 b, const Frame& f) {
    pen.Line(a + f.right, b + f.right);
    pen.Line(a - f.right, b - f.right);
    pen.Line(a + f.forward, b + f.forward);
    pen.Line(a - f.forward, b - f.forward);
}

void Cylinder(const Pen& pen, Vector3 start, Vector3 end, float radius) {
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

// The distance along the ray from `origin` in `direction` to the plane through `point` with `normal`.
float RayToPlane(Vector3 origin, Vector3 direction, Vector3 normal, Vector3 point) {
    Vector3 d = direction.Normalized();
    float denom = Vector3::Dot(normal, d);
    if (std::fabs(denom) < 1e-6f) return 0.0f;
    return Vector3::Dot(normal, point - origin) / denom;
}

void Cone(const Pen& pen, Vector3 position, Vector3 direction, float angle) {
    float length = direction.Length();
    Vector3 f = direction;
    Vector3 u = Slerp(f, -f, 0.5f);
    Vector3 w = Vector3::Cross(f, u).Normalized() * length;
    Vector3 n = direction.Normalized();
    Vector3 s = Slerp(f, u, angle / 90.0f);
    float dist = RayToPlane(position, s, -n, position + f);
    for (Vector3 v : {u, -u, w, -w}) pen.Ray(position, Slerp(f, v, angle / 90.0f).Normalized() * dist);
    Vector3 edge = s.Normalized() * dist;
    pen.Circle(position + f, n, (f - edge).Length());
    pen.Circle(position + f * 0.5f, n, (f * 0.5f - edge * 0.5f).Length());
}

void Arrow(const Pen& pen, Vector3 position, Vector3 direction) {
    pen.Ray(position, direction);
    pen.Cone(position + direction, -direction * kArrowHeadLength, kArrowHeadAngle);
}

void Capsule(const Pen& pen, Vector3 start, Vector3 end, float r) {
    Frame f = FrameOf(end - start, r);
    float height = (start - end).Length();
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
        for (Vector3 v : rims) pen.Line(s + Slerp(v, -f.up, t), s + Slerp(v, -f.up, t0));
        for (Vector3 v : rims) pen.Line(e + Slerp(v, f.up, t), e + Slerp(v, f.up, t0));
    }
}

}  // namespace

void DebugDraw::DrawPoint(Vector3 position, Color color, float scale, float duration, bool depthTest) {
    Point(Timed(WhiteIfClear(color), duration, depthTest), position, scale);
}
void DebugDraw::DrawPoint(Vector3 position, float scale, float duration, bool depthTest) {
    DrawPoint(position, Color::White(), scale, duration, depthTest);
}
void DebugDraw::DrawBounds(const Bounds& bounds, Color color, float duration, bool depthTest) {
    Box(Timed(color, duration, depthTest), bounds);
}
void DebugDraw::DrawBounds(const Bounds& bounds, float duration, bool depthTest) {
    DrawBounds(bounds, Color::White(), duration, depthTest);
}
void DebugDraw::DrawLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center, float duration,
                              bool depthTest) {
    Cube(Timed(color, duration, depthTest), size, center, [&](Vector3 p) { return transform.TransformPoint(p); });
}
void DebugDraw::DrawLocalCube(const Transform& transform, Vector3 size, Vector3 center, float duration,
                              bool depthTest) {
    DrawLocalCube(transform, size, Color::White(), center, duration, depthTest);
}
void DebugDraw::DrawLocalCube(const Matrix4& space, Vector3 size, Color color, Vector3 center, float duration,
                              bool depthTest) {
    Cube(Timed(WhiteIfClear(color), duration, depthTest), size, center,
         [&](Vector3 p) { return AffinePoint(space, p); });
}
void DebugDraw::DrawLocalCube(const Matrix4& space, Vector3 size, Vector3 center, float duration, bool depthTest) {
    DrawLocalCube(space, size, Color::White(), center, duration, depthTest);
}
void DebugDraw::DrawCircle(Vector3 position, Vector3 up, Color color, float radius, float duration, bool depthTest) {
    CircleGeometry(Timed(WhiteIfClear(color), duration, depthTest), position, up, radius);
}
void DebugDraw::DrawCircle(Vector3 position, Color color, float radius, float duration, bool depthTest) {
    DrawCircle(position, kUp, color, radius, duration, depthTest);
}
void DebugDraw::DrawCircle(Vector3 position, Vector3 up, float radius, float duration, bool depthTest) {
    DrawCircle(position, up, Color::White(), radius, duration, depthTest);
}
void DebugDraw::DrawCircle(Vector3 position, float radius, float duration, bool depthTest) {
    DrawCircle(position, kUp, Color::White(), radius, duration, depthTest);
}
void DebugDraw::DrawWireSphere(Vector3 position, Color color, float radius, float duration, bool depthTest) {
    Sphere(Timed(color, duration, depthTest), position, radius);
}
void DebugDraw::DrawWireSphere(Vector3 position, float radius, float duration, bool depthTest) {
    DrawWireSphere(position, Color::White(), radius, duration, depthTest);
}
void DebugDraw::DrawCylinder(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest) {
    Cylinder(Timed(color, duration, depthTest), start, end, radius);
}
void DebugDraw::DrawCylinder(Vector3 start, Vector3 end, float radius, float duration, bool depthTest) {
    DrawCylinder(start, end, Color::White(), radius, duration, depthTest);
}
void DebugDraw::DrawCone(Vector3 position, Vector3 direction, Color color, float angle, float duration,
                         bool depthTest) {
    Cone(Timed(color, duration, depthTest), position, direction, angle);
}
void DebugDraw::DrawCone(Vector3 position, Vector3 direction, float angle, float duration, bool depthTest) {
    DrawCone(position, direction, Color::White(), angle, duration, depthTest);
}
void DebugDraw::DrawCone(Vector3 position, Color color, float angle, float duration, bool depthTest) {
    DrawCone(position, kUp, color, angle, duration, depthTest);
}
void DebugDraw::DrawCone(Vector3 position, float angle, float duration, bool depthTest) {
    DrawCone(position, kUp, Color::White(), angle, duration, depthTest);
}
void DebugDraw::DrawArrow(Vector3 position, Vector3 direction, Color color, float duration, bool depthTest) {
    Arrow(Timed(color, duration, depthTest), position, direction);
}
void DebugDraw::DrawArrow(Vector3 position, Vector3 direction, float duration, bool depthTest) {
    DrawArrow(position, direction, Color::White(), duration, depthTest);
}
void DebugDraw::DrawCapsule(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest) {
    Capsule(Timed(color, duration, depthTest), start, end, radius);
}
void DebugDraw::DrawCapsule(Vector3 start, Vector3 end, float radius, float duration, bool depthTest) {
    DrawCapsule(start, end, Color::White(), radius, duration, depthTest);
}

void DebugDraw::DrawGizmosPoint(Vector3 position, Color color, float scale) {
    GizmoColour scope(color);
    Point(Gizmo(color), position, scale);
}
void DebugDraw::DrawGizmosPoint(Vector3 position, float scale) {
    DrawGizmosPoint(position, Color::White(), scale);
}
void DebugDraw::DrawGizmosBounds(const Bounds& bounds, Color color) {
    GizmoColour scope(color);
    Box(Gizmo(color), bounds);
}
void DebugDraw::DrawGizmosBounds(const Bounds& bounds) {
    DrawGizmosBounds(bounds, Color::White());
}
void DebugDraw::DrawGizmosLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center) {
    GizmoColour scope(color);
    Cube(Gizmo(color), size, center, [&](Vector3 p) { return transform.TransformPoint(p); });
}
void DebugDraw::DrawGizmosLocalCube(const Transform& transform, Vector3 size, Vector3 center) {
    DrawGizmosLocalCube(transform, size, Color::White(), center);
}
void DebugDraw::DrawGizmosLocalCube(const Matrix4& space, Vector3 size, Color color, Vector3 center) {
    GizmoColour scope(color);
    Cube(Gizmo(color), size, center, [&](Vector3 p) { return AffinePoint(space, p); });
}
void DebugDraw::DrawGizmosLocalCube(const Matrix4& space, Vector3 size, Vector3 center) {
    DrawGizmosLocalCube(space, size, Color::White(), center);
}
void DebugDraw::DrawGizmosCircle(Vector3 position, Vector3 up, Color color, float radius) {
    if (up == Vector3{}) up = kUp;
    color = WhiteIfClear(color);
    GizmoColour scope(color);
    CircleGeometry(Gizmo(color), position, up, radius);
}
void DebugDraw::DrawGizmosCircle(Vector3 position, Color color, float radius) {
    DrawGizmosCircle(position, kUp, color, radius);
}
void DebugDraw::DrawGizmosCircle(Vector3 position, Vector3 up, float radius) {
    DrawGizmosCircle(position, up, Color::White(), radius);
}
void DebugDraw::DrawGizmosCircle(Vector3 position, float radius) {
    DrawGizmosCircle(position, kUp, Color::White(), radius);
}
void DebugDraw::DrawGizmosCylinder(Vector3 start, Vector3 end, Color color, float radius) {
    GizmoColour scope(color);
    Cylinder(Gizmo(color), start, end, radius);
}
void DebugDraw::DrawGizmosCylinder(Vector3 start, Vector3 end, float radius) {
    DrawGizmosCylinder(start, end, Color::White(), radius);
}
void DebugDraw::DrawGizmosCone(Vector3 position, Vector3 direction, Color color, float angle) {
    GizmoColour scope(color);
    Cone(Gizmo(color), position, direction, angle);
}
void DebugDraw::DrawGizmosCone(Vector3 position, Vector3 direction, float angle) {
    DrawGizmosCone(position, direction, Color::White(), angle);
}
void DebugDraw::DrawGizmosCone(Vector3 position, Color color, float angle) {
    DrawGizmosCone(position, kUp, color, angle);
}
void DebugDraw::DrawGizmosCone(Vector3 position, float angle) {
    DrawGizmosCone(position, kUp, Color::White(), angle);
}
void DebugDraw::DrawGizmosArrow(Vector3 position, Vector3 direction, Color color) {
    GizmoColour scope(color);
    Arrow(Gizmo(color), position, direction);
}
void DebugDraw::DrawGizmosArrow(Vector3 position, Vector3 direction) {
    DrawGizmosArrow(position, direction, Color::White());
}
void DebugDraw::DrawGizmosCapsule(Vector3 start, Vector3 end, Color color, float radius) {
    GizmoColour scope(color);
    Capsule(Gizmo(color), start, end, radius);
}
void DebugDraw::DrawGizmosCapsule(Vector3 start, Vector3 end, float radius) {
    DrawGizmosCapsule(start, end, Color::White(), radius);
}

}  // namespace harrow
