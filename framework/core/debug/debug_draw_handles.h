// The editor-handle companions of DebugDraw: rectangles, cubes, grids and labels for a development scene
// view. This program has no such view, so the handle operations hand their inputs back unchanged and draw
// nothing; the vector rounding and the grid-node builder (which can centre the grid on its root) work.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "framework/core/debug/custom_progress_bar.h"
#include "framework/core/debug/debug_draw.h"

namespace harrow {

class Transform;

// The kinds of pointer event an editor view passes to its handles.
enum class EditorEventType { MouseDown, MouseUp, MouseDrag, Repaint, Layout };

struct EditorEvent {
    EditorEventType type = EditorEventType::Repaint;
    Vector2 mousePosition;
};

class DebugDrawHandles {
public:
    static Rect DrawHandlesRectangleXY(Vector3 pRoot, Rect pRect, Color pWireColor);
    static void DrawHandlesRectangleXZ(Vector3& pBotLeft, Vector3& pTopRight,
                                       Color pWireColor = Color{0.0f, 0.0f, 0.0f, 0.0f});
    static Bounds DrawHandlesRectangleXY(Vector3 pRoot, const Bounds& pBounds, Color pWireColor);
    static Vector3 DrawHandlesCube(const Transform& pRoot, Vector3 pSize, Color pCubeColor);
    static Vector3 RoundVector(Vector3 pVector, int pDecimal) { return DebugDraw::RoundVector(pVector, pDecimal); }
    static void DrawText(const std::string& text, Vector3 worldPos, std::optional<Color> colour = std::nullopt);
    static void DrawGirdLines(Vector3 rootPos, int width, int length, float pTileSize, bool pRootIsCenter = false);
    static void DrawGridNodes(Vector3 rootPos, int width, int length, float tileSize, float pNodeSize,
                              EditorEventType pEventType);
    static Vector3 MouseWolrdPosition(const EditorEvent& e);
    // Tile centres, x-major; centred on the root when asked. The caller owns the list.
    static std::vector<Vector3> BuildGridNodes(Vector3 rootPos, int width, int length, float tileSize,
                                               bool pRootIsCenter = false);
};

// A rectangle, a box and a bar for such handles to show; nothing reads them here.
class DebugDrawHandlesExample : public Component {
public:
    FIELDS(rect, bounds, bar)

    Rect rect;
    Bounds bounds;
    CustomProgressBar bar;
};

}  // namespace harrow
