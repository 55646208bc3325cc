// Debug geometry for developers at work on a scene: lines, rectangles, grids and their nodes, a field-of-view
// fan, and wire outlines of 3D shapes, drawn into the engine's two debug channels (timed lines, and gizmos that
// show only while gizmos are painted). Some operations first consult the developer switch `enableDraw` and
// draw nothing while it is off; the 3D shapes and the grids always draw. Stateless; main thread only.
//
// Positions are 3D with y up; a 2D vector is (x, y, 0). Rectangles are (xMin, yMin, width, height); boxes are
// a centre and extents (half sizes).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace harrow {

class BoxCollider;
class Component;
class Transform;

// A box by centre and extents (half sizes).
struct Bounds {
    FIELDS(center, extents)
    Vector3 center;
    Vector3 extents;
};

class DebugDraw {
public:
    struct FOVInfo {
        // The viewer: the apex, and its world Euler Y the base heading.
        Ref<Transform> root;
        // Full opening, degrees.
        float viewAngle = 0.0f;
        // World units.
        float range = 0.0f;
        Color color{0.0f, 0.0f, 0.0f, 0.0f};
        int obstacleLayer = 0;
        // Degrees added to the viewer's heading.
        float directionAngle = 0.0f;
        bool usingGizmos = false;
        float druration = 0.0f;
    };

    // A 3D ray against the layers of a mask: the hit point, if any. The world here is flat, so the fan's
    // obstacles come from whoever installs a caster (tests, a 3D layer); with none every ray runs its range.
    using RayCaster = std::function<std::optional<Vector3>(Vector3 origin, Vector3 direction, float range, int mask)>;
    static void SetRayCaster(RayCaster caster);

    DebugDraw() = default;

    static void DrawLine(Vector3 start, Vector3 end, Color color, float duration = 0.5f);
    static void DrawLine(Vector3 start, Vector3 dir, float length, Color color, float duration = 0.1f);
    static void DrawRectangle(Rect pRect, Color color, float duration = 10.0f);
    static void DrawRectangle(Vector2 pCenter, Vector2 pSize, Color color, float duration = 1.0f);
    static void DrawColoredRectangle(const Bounds& bounds, Color color, float duration);
    static void DrawColoredRectangle(Rect rect, Color color, float duration);
    static void DrawColoredRectangle(Vector3 center, float width, float height, Color color, float time = 0.5f);
    static void DrawColoredRectangle(const BoxCollider& boxCollider2d, Color color, float duration);
    static void DrawEllipse(Vector3 center, Vector2 size, Color color, float duration = 0.5f);
    static void DrawEllipse(Vector3 center, float width, float height, Color color, float duration = 0.5f);
    static void DrawText(const std::string& text, Vector3 worldPos, std::optional<Color> colour = std::nullopt);

    static void DrawGridLinesGizmos(Vector3 rootPos, int width, int length, float pTileSize);
    static void DrawGridLines(Vector3 rootPos, int width, int length, float pTileSize,
                              Color pColor = Color{0.0f, 0.0f, 0.0f, 0.0f}, float pDuration = 0.1f);
    static void DrawGridLines(Vector2 rootPos, float width, float length, Vector2 cellSize, float rootCellSize = 0.0f,
                              float centerCellSize = 0.0f);
    static void DrawGridNodesGizmos(Vector3 rootPos, int width, int length, float tileSize, float pNodeSize);
    // Tile centres, x-major; the caller owns the list.
    static std::vector<Vector3> BuildGridNodes(Vector3 rootPos, int width, int length, float tileSize);

    static void DrawFOV(const FOVInfo& pFovInfo);

    // Each component rounded in double to pDecimal (0..15) digits, halves to even.
    static Vector3 RoundVector(Vector3 pVector, int pDecimal);
    // One line per named operation of the object's type, as data can call them.
    static std::string MethodsOfObject(const Component& obj, bool includeInfo = false);
    static std::string MethodsOfType(const std::string& type, bool includeInfo = false);

    // ---- 3D wire shapes; timed forms take the call's colour, duration and depth test ----
    static void DrawPoint(Vector3 position, Color color, float scale = 1.0f, float duration = 0.0f,
                          bool depthTest = true);
    static void DrawPoint(Vector3 position, float scale = 1.0f, float duration = 0.0f, bool depthTest = true);
    static void DrawBounds(const Bounds& bounds, Color color, float duration = 0.0f, bool depthTest = true);
    static void DrawBounds(const Bounds& bounds, float duration = 0.0f, bool depthTest = true);
    static void DrawLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center = {},
                              float duration = 0.0f, bool depthTest = true);
    static void DrawLocalCube(const Transform& transform, Vector3 size, Vector3 center = {}, float duration = 0.0f,
                              bool depthTest = true);
    static void DrawLocalCube(const Matrix4& space, Vector3 size, Color color, Vector3 center = {},
                              float duration = 0.0f, bool depthTest = true);
    static void DrawLocalCube(const Matrix4& space, Vector3 size, Vector3 center = {}, float duration = 0.0f,
                              bool depthTest = true);
    static void DrawCircle(Vector3 position, Vector3 up, Color color, float radius = 1.0f, float duration = 0.0f,
                           bool depthTest = true);
    static void DrawCircle(Vector3 position, Color color, float radius = 1.0f, float duration = 0.0f,
                           bool depthTest = true);
    static void DrawCircle(Vector3 position, Vector3 up, float radius = 1.0f, float duration = 0.0f,
                           bool depthTest = true);
    static void DrawCircle(Vector3 position, float radius = 1.0f, float duration = 0.0f, bool depthTest = true);
    static void DrawWireSphere(Vector3 position, Color color, float radius = 1.0f, float duration = 0.0f,
                               bool depthTest = true);
    static void DrawWireSphere(Vector3 position, float radius = 1.0f, float duration = 0.0f, bool depthTest = true);
    static void DrawCylinder(Vector3 start, Vector3 end, Color color, float radius = 1.0f, float duration = 0.0f,
                             bool depthTest = true);
    static void DrawCylinder(Vector3 start, Vector3 end, float radius = 1.0f, float duration = 0.0f,
                             bool depthTest = true);
    static void DrawCone(Vector3 position, Vector3 direction, Color color, float angle = 45.0f, float duration = 0.0f,
                         bool depthTest = true);
    static void DrawCone(Vector3 position, Vector3 direction, float angle = 45.0f, float duration = 0.0f,
                         bool depthTest = true);
    static void DrawCone(Vector3 position, Color color, float angle = 45.0f, float duration = 0.0f,
                         bool depthTest = true);
    static void DrawCone(Vector3 position, float angle = 45.0f, float duration = 0.0f, bool depthTest = true);
    static void DrawArrow(Vector3 position, Vector3 direction, Color color, float duration = 0.0f,
                          bool depthTest = true);
    static void DrawArrow(Vector3 position, Vector3 direction, float duration = 0.0f, bool depthTest = true);
    static void DrawCapsule(Vector3 start, Vector3 end, Color color, float radius = 1.0f, float duration = 0.0f,
                            bool depthTest = true);
    static void DrawCapsule(Vector3 start, Vector3 end, float radius = 1.0f, float duration = 0.0f,
                            bool depthTest = true);

    // ---- gizmo forms: drawn in `color`, leaving the gizmo colour as they found it ----
    static void DrawGizmosPoint(Vector3 position, Color color, float scale = 1.0f);
    static void DrawGizmosPoint(Vector3 position, float scale = 1.0f);
    static void DrawGizmosBounds(const Bounds& bounds, Color color);
    static void DrawGizmosBounds(const Bounds& bounds);
    static void DrawGizmosLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center = {});
    static void DrawGizmosLocalCube(const Transform& transform, Vector3 size, Vector3 center = {});
    static void DrawGizmosLocalCube(const Matrix4& space, Vector3 size, Color color, Vector3 center = {});
    static void DrawGizmosLocalCube(const Matrix4& space, Vector3 size, Vector3 center = {});
    static void DrawGizmosCircle(Vector3 position, Vector3 up, Color color, float radius = 1.0f);
    static void DrawGizmosCircle(Vector3 position, Color color, float radius = 1.0f);
    static void DrawGizmosCircle(Vector3 position, Vector3 up, float radius = 1.0f);
    static void DrawGizmosCircle(Vector3 position, float radius = 1.0f);
    static void DrawGizmosCylinder(Vector3 start, Vector3 end, Color color, float radius = 1.0f);
    static void DrawGizmosCylinder(Vector3 start, Vector3 end, float radius = 1.0f);
    static void DrawGizmosCone(Vector3 position, Vector3 direction, Color color, float angle = 45.0f);
    static void DrawGizmosCone(Vector3 position, Vector3 direction, float angle = 45.0f);
    static void DrawGizmosCone(Vector3 position, Color color, float angle = 45.0f);
    static void DrawGizmosCone(Vector3 position, float angle = 45.0f);
    static void DrawGizmosArrow(Vector3 position, Vector3 direction, Color color);
    static void DrawGizmosArrow(Vector3 position, Vector3 direction);
    static void DrawGizmosCapsule(Vector3 start, Vector3 end, Color color, float radius = 1.0f);
    static void DrawGizmosCapsule(Vector3 start, Vector3 end, float radius = 1.0f);
};

}  // namespace harrow
