// DebugDraw's wire shapes: each entry point picks a pen (timed lines, or gizmo lines in the call's colour with the
// gizmo colour put back afterwards) and draws one shape's geometry with it.
#include "engine/scene/transform.h"
#include "framework/core/debug/debug_draw.h"
#include "framework/core/debug/wire_pen.h"

namespace harrow {
namespace {

// Compares exactly and needs all four channels at zero: opaque black is not clear, and neither is
// white with zero alpha.
bool Transparent(Color c) {
    return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f;
}

// Lets an all-zero colour stand for no choice and draw as white. Timed points, timed matrix cubes
// and both kinds of circle use it; the other shapes pass their colour on as given.
Color WhiteIfClear(Color c) {
    return Transparent(c) ? Color::White() : c;
}

// The affine part of the matrix: the projective row is ignored.
Vector3 AffinePoint(const Matrix4& m, Vector3 p) {
    // Treats the point as having w = 1, so column 3 is added as the translation, and no divide
    // follows. An identity matrix with 5 at (0, 3) takes (1, 2, 3) to (6, 2, 3).
    return {m.At(0, 0) * p.x + m.At(0, 1) * p.y + m.At(0, 2) * p.z + m.At(0, 3),
            m.At(1, 0) * p.x + m.At(1, 1) * p.y + m.At(1, 2) * p.z + m.At(1, 3),
            m.At(2, 0) * p.x + m.At(2, 1) * p.y + m.At(2, 2) * p.z + m.At(2, 3)};
}

}  // namespace

// The form with the most arguments does the drawing and the shorter ones forward to it, a pattern
// the other shapes follow, so a change to the geometry or pen belongs in the full form.
void DebugDraw::DrawPoint(Vector3 position, Color color, float scale, float duration, bool depthTest) {
    WirePoint(WirePen::Timed(WhiteIfClear(color), duration, depthTest), position, scale);
}
void DebugDraw::DrawPoint(Vector3 position, float scale, float duration, bool depthTest) {
    DrawPoint(position, Color::White(), scale, duration, depthTest);
}
// The colour goes to the pen unchanged, so an all-zero one is not turned white as it is for a
// point.
void DebugDraw::DrawBounds(const Bounds& bounds, Color color, float duration, bool depthTest) {
    WireBox(WirePen::Timed(color, duration, depthTest), bounds);
}
void DebugDraw::DrawBounds(const Bounds& bounds, float duration, bool depthTest) {
    DrawBounds(bounds, Color::White(), duration, depthTest);
}
void DebugDraw::DrawLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center, float duration,
                              bool depthTest) {
    // Size and center are in the transform's local space, and the callback takes points from there
    // to the world. It holds the transform by reference, so it is valid only during this call.
    WireCube(WirePen::Timed(color, duration, depthTest), size, center,
             [&](Vector3 p) { return transform.TransformPoint(p); });
}
void DebugDraw::DrawLocalCube(const Transform& transform, Vector3 size, Vector3 center, float duration,
                              bool depthTest) {
    // The full form takes center after the colour, so the arguments change order here.
    DrawLocalCube(transform, size, Color::White(), center, duration, depthTest);
}
void DebugDraw::DrawLocalCube(const Matrix4& space, Vector3 size, Color color, Vector3 center, float duration,
                              bool depthTest) {
    // Same cube as the Transform form, but placed by a bare matrix through AffinePoint, and with a
    // clear colour replaced by white.
    WireCube(WirePen::Timed(WhiteIfClear(color), duration, depthTest), size, center,
             [&](Vector3 p) { return AffinePoint(space, p); });
}
void DebugDraw::DrawLocalCube(const Matrix4& space, Vector3 size, Vector3 center, float duration, bool depthTest) {
    DrawLocalCube(space, size, Color::White(), center, duration, depthTest);
}
// A zero up is handed to WireCircle as it is, whereas DrawGizmosCircle swaps it for kWireUp first.
void DebugDraw::DrawCircle(Vector3 position, Vector3 up, Color color, float radius, float duration, bool depthTest) {
    WireCircle(WirePen::Timed(WhiteIfClear(color), duration, depthTest), position, up, radius);
}
void DebugDraw::DrawCircle(Vector3 position, Color color, float radius, float duration, bool depthTest) {
    // kWireUp fills in for the missing axis; the clear-colour rule is applied once, in the full
    // form.
    DrawCircle(position, kWireUp, color, radius, duration, depthTest);
}
void DebugDraw::DrawCircle(Vector3 position, Vector3 up, float radius, float duration, bool depthTest) {
    DrawCircle(position, up, Color::White(), radius, duration, depthTest);
}
void DebugDraw::DrawCircle(Vector3 position, float radius, float duration, bool depthTest) {
    DrawCircle(position, kWireUp, Color::White(), radius, duration, depthTest);
}
void DebugDraw::DrawWireSphere(Vector3 position, Color color, float radius, float duration, bool depthTest) {
    WireSphere(WirePen::Timed(color, duration, depthTest), position, radius);
}
void DebugDraw::DrawWireSphere(Vector3 position, float radius, float duration, bool depthTest) {
    DrawWireSphere(position, Color::White(), radius, duration, depthTest);
}
void DebugDraw::DrawCylinder(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest) {
    WireCylinder(WirePen::Timed(color, duration, depthTest), start, end, radius);
}
void DebugDraw::DrawCylinder(Vector3 start, Vector3 end, float radius, float duration, bool depthTest) {
    DrawCylinder(start, end, Color::White(), radius, duration, depthTest);
}
// The direction is passed on without being normalised here.
void DebugDraw::DrawCone(Vector3 position, Vector3 direction, Color color, float angle, float duration,
                         bool depthTest) {
    WireCone(WirePen::Timed(color, duration, depthTest), position, direction, angle);
}
void DebugDraw::DrawCone(Vector3 position, Vector3 direction, float angle, float duration, bool depthTest) {
    DrawCone(position, direction, Color::White(), angle, duration, depthTest);
}
void DebugDraw::DrawCone(Vector3 position, Color color, float angle, float duration, bool depthTest) {
    DrawCone(position, kWireUp, color, angle, duration, depthTest);
}
void DebugDraw::DrawCone(Vector3 position, float angle, float duration, bool depthTest) {
    // The Color in third place selects the full form, so the call cannot land on the overload that
    // takes an angle there.
    DrawCone(position, kWireUp, Color::White(), angle, duration, depthTest);
}
// The direction keeps its length on the way to WireArrow; nothing here scales it.
void DebugDraw::DrawArrow(Vector3 position, Vector3 direction, Color color, float duration, bool depthTest) {
    WireArrow(WirePen::Timed(color, duration, depthTest), position, direction);
}
void DebugDraw::DrawArrow(Vector3 position, Vector3 direction, float duration, bool depthTest) {
    DrawArrow(position, direction, Color::White(), duration, depthTest);
}
void DebugDraw::DrawCapsule(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest) {
    WireCapsule(WirePen::Timed(color, duration, depthTest), start, end, radius);
}
void DebugDraw::DrawCapsule(Vector3 start, Vector3 end, float radius, float duration, bool depthTest) {
    DrawCapsule(start, end, Color::White(), radius, duration, depthTest);
}

void DebugDraw::DrawGizmosPoint(Vector3 position, Color color, float scale) {
    // Holds the gizmo colour until the function returns, then puts the old one back. It must be a
    // named variable declared before the drawing: an unnamed temporary would end at its own
    // semicolon, before any line is drawn.
    GizmoColour scope(color);
    WirePoint(WirePen::Gizmo(color), position, scale);
}
void DebugDraw::DrawGizmosPoint(Vector3 position, float scale) {
    // Goes through the colour form, so white too is set only for this shape and the earlier gizmo
    // colour returns.
    DrawGizmosPoint(position, Color::White(), scale);
}
void DebugDraw::DrawGizmosBounds(const Bounds& bounds, Color color) {
    GizmoColour scope(color);
    WireBox(WirePen::Gizmo(color), bounds);
}
void DebugDraw::DrawGizmosBounds(const Bounds& bounds) {
    DrawGizmosBounds(bounds, Color::White());
}
void DebugDraw::DrawGizmosLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center) {
    GizmoColour scope(color);
    // The callback does the same mapping as in the timed form; a gizmo pen takes no duration or
    // depth test.
    WireCube(WirePen::Gizmo(color), size, center, [&](Vector3 p) { return transform.TransformPoint(p); });
}
void DebugDraw::DrawGizmosLocalCube(const Transform& transform, Vector3 size, Vector3 center) {
    DrawGizmosLocalCube(transform, size, Color::White(), center);
}
// Unlike the timed matrix form, this one keeps an all-zero colour as it is.
void DebugDraw::DrawGizmosLocalCube(const Matrix4& space, Vector3 size, Color color, Vector3 center) {
    GizmoColour scope(color);
    WireCube(WirePen::Gizmo(color), size, center, [&](Vector3 p) { return AffinePoint(space, p); });
}
void DebugDraw::DrawGizmosLocalCube(const Matrix4& space, Vector3 size, Vector3 center) {
    DrawGizmosLocalCube(space, size, Color::White(), center);
}
void DebugDraw::DrawGizmosCircle(Vector3 position, Vector3 up, Color color, float radius) {
    // Matches the exact zero vector only; a very short up is passed on unchanged.
    if (up == Vector3{}) up = kWireUp;
    // Has to come before the scope and the pen, so that both receive the replaced colour.
    color = WhiteIfClear(color);
    GizmoColour scope(color);
    WireCircle(WirePen::Gizmo(color), position, up, radius);
}
void DebugDraw::DrawGizmosCircle(Vector3 position, Color color, float radius) {
    // The axis is given here, so the zero check in the full form has no effect on this path.
    DrawGizmosCircle(position, kWireUp, color, radius);
}
void DebugDraw::DrawGizmosCircle(Vector3 position, Vector3 up, float radius) {
    DrawGizmosCircle(position, up, Color::White(), radius);
}
void DebugDraw::DrawGizmosCircle(Vector3 position, float radius) {
    DrawGizmosCircle(position, kWireUp, Color::White(), radius);
}
void DebugDraw::DrawGizmosCylinder(Vector3 start, Vector3 end, Color color, float radius) {
    // The scope and the pen get the same colour; change them together.
    GizmoColour scope(color);
    WireCylinder(WirePen::Gizmo(color), start, end, radius);
}
void DebugDraw::DrawGizmosCylinder(Vector3 start, Vector3 end, float radius) {
    DrawGizmosCylinder(start, end, Color::White(), radius);
}
void DebugDraw::DrawGizmosCone(Vector3 position, Vector3 direction, Color color, float angle) {
    GizmoColour scope(color);
    WireCone(WirePen::Gizmo(color), position, direction, angle);
}
void DebugDraw::DrawGizmosCone(Vector3 position, Vector3 direction, float angle) {
    DrawGizmosCone(position, direction, Color::White(), angle);
}
void DebugDraw::DrawGizmosCone(Vector3 position, Color color, float angle) {
    // Supplies the direction only; the full form sets and restores the gizmo colour.
    DrawGizmosCone(position, kWireUp, color, angle);
}
void DebugDraw::DrawGizmosCone(Vector3 position, float angle) {
    // Both missing arguments are filled in at once, going straight to the full form instead of
    // through another short one.
    DrawGizmosCone(position, kWireUp, Color::White(), angle);
}
void DebugDraw::DrawGizmosArrow(Vector3 position, Vector3 direction, Color color) {
    // Outlives the WireArrow call, so every line of the arrow is drawn before the old colour
    // returns.
    GizmoColour scope(color);
    WireArrow(WirePen::Gizmo(color), position, direction);
}
void DebugDraw::DrawGizmosArrow(Vector3 position, Vector3 direction) {
    DrawGizmosArrow(position, direction, Color::White());
}
void DebugDraw::DrawGizmosCapsule(Vector3 start, Vector3 end, Color color, float radius) {
    GizmoColour scope(color);
    WireCapsule(WirePen::Gizmo(color), start, end, radius);
}
void DebugDraw::DrawGizmosCapsule(Vector3 start, Vector3 end, float radius) {
    // Radius comes after the colour in the full form, so white goes in between.
    DrawGizmosCapsule(start, end, Color::White(), radius);
}

}  // namespace harrow
