// The pen that DebugDraw's wire shapes draw with, and the geometry of those shapes. A pen draws timed lines, or
// gizmo lines in the gizmo colour; DebugDraw's entry points choose the pen and its colour. Stateless; main
// thread only.
#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "framework/core/debug/debug_draw.h"

namespace harrow {

// The axis a shape stands on when the caller gives none.
inline constexpr Vector3 kWireUp{0.0f, 1.0f, 0.0f};

struct WirePen {
    bool gizmo = false;
    Color color;
    float duration = 0.0f;
    bool depthTest = true;

    static WirePen Timed(Color c, float duration, bool depthTest) { return WirePen{false, c, duration, depthTest}; }
    static WirePen Gizmo(Color c) { return WirePen{true, c, 0.0f, true}; }

    void Line(Vector3 a, Vector3 b) const;
    void Ray(Vector3 a, Vector3 d) const { Line(a, a + d); }
    void Circle(Vector3 position, Vector3 up, float radius) const;
    void Cone(Vector3 position, Vector3 direction, float angle) const;
};

// Gizmo forms draw in their own colour and put the one they found back.
class GizmoColour {
public:
    explicit GizmoColour(Color c);
    ~GizmoColour();
    GizmoColour(const GizmoColour&) = delete;
    GizmoColour& operator=(const GizmoColour&) = delete;

private:
    Color saved_;
};

// Three crossed lines of length `scale`.
void WirePoint(const WirePen& pen, Vector3 position, float scale);
void WireBox(const WirePen& pen, const Bounds& b);
// A box of `size` about `center`, each corner mapped by `toWorld`.
void WireCube(const WirePen& pen, Vector3 size, Vector3 center, const std::function<Vector3(Vector3)>& toWorld);
void WireCircle(const WirePen& pen, Vector3 position, Vector3 up, float radius);
void WireSphere(const WirePen& pen, Vector3 p, float r);
void WireCylinder(const WirePen& pen, Vector3 start, Vector3 end, float radius);
// `angle` in degrees from the axis; the axis's length is the cone's.
void WireCone(const WirePen& pen, Vector3 position, Vector3 direction, float angle);
void WireArrow(const WirePen& pen, Vector3 position, Vector3 direction);
void WireCapsule(const WirePen& pen, Vector3 start, Vector3 end, float r);

}  // namespace harrow
