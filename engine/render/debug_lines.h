// Two channels of debug geometry over the world view, drawn by every screen camera after its renderers, in a
// flat projection (x, y; z only orders them).
//
// Timed lines stay for a duration of game time (0: until the next drawn frame) and are depth-tested unless
// asked not to: sprites nearer than the line's z cover it. Gizmos are painted only while gizmos are shown:
// each drawn frame raises the painters, which draw lines, rays and solid boxes in the current gizmo colour;
// they last for that frame and lie over everything. Owned by the engine; main thread only.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace harrow {

class DrawList;

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
    // Game time after which the line goes; a line whose time has come still shows on one drawn frame.
    float until = 0.0f;
    bool depthTest = true;
    bool shown = false;
};

struct GizmoBox {
    Vector3 center;
    Vector3 size;
    Color color;
};

class DebugLines {
public:
    static void Line(Vector3 from, Vector3 to, Color color, float duration = 0.0f, bool depthTest = true);
    static void Ray(Vector3 start, Vector3 direction, Color color, float duration = 0.0f, bool depthTest = true) {
        Line(start, start + direction, color, duration, depthTest);
    }

    static bool GizmosShown();
    static void ShowGizmos(bool shown);
    // Raised once a drawn frame while gizmos are shown, before the frame's gizmos are drawn.
    static Event<>& GizmoPainters();
    static Color GizmoColor();
    static void SetGizmoColor(Color color);
    static void GizmoLine(Vector3 from, Vector3 to);
    static void GizmoRay(Vector3 from, Vector3 direction) { GizmoLine(from, from + direction); }
    static void GizmoCube(Vector3 center, Vector3 size);

    static const std::vector<DebugLine>& TimedLines();
    static const std::vector<DebugLine>& GizmoLines();
    static const std::vector<GizmoBox>& GizmoBoxes();
    // Forgets every line and box and resets the gizmo colour (between tests and scenes).
    static void Clear();

    // Called by the drawing: paints this frame's gizmos, adds everything to a camera's list, and after the
    // frame forgets what has had its time.
    static void BeginFrame();
    static void Submit(DrawList& list);
    static void EndFrame();
};

}  // namespace harrow
