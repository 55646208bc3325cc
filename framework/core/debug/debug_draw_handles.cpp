/*
 * Gives the handle calls neutral results: rectangles, bounds and sizes come back as passed, and
 * the drawing calls leave their arguments alone. The grid node builder does real work, with an
 * optional shift that centres the grid.
 */
#include "framework/core/debug/debug_draw_handles.h"

namespace harrow {

// With no editor view to draw into, the handles leave what they were given as it was.
Rect DebugDrawHandles::DrawHandlesRectangleXY(Vector3, Rect pRect, Color) {
    return pRect;
}

void DebugDrawHandles::DrawHandlesRectangleXZ(Vector3&, Vector3&, Color) {}

Bounds DebugDrawHandles::DrawHandlesRectangleXY(Vector3, const Bounds& pBounds, Color) {
    return pBounds;
}

Vector3 DebugDrawHandles::DrawHandlesCube(const Transform&, Vector3 pSize, Color) {
    return pSize;
}

void DebugDrawHandles::DrawText(const std::string&, Vector3, std::optional<Color>) {}

void DebugDrawHandles::DrawGirdLines(Vector3, int, int, float, bool) {}

void DebugDrawHandles::DrawGridNodes(Vector3, int, int, float, float, EditorEventType) {}

Vector3 DebugDrawHandles::MouseWolrdPosition(const EditorEvent&) {
    return {0.0f, 0.0f, 0.0f};
}

std::vector<Vector3> DebugDrawHandles::BuildGridNodes(Vector3 rootPos, int width, int length, float tileSize,
                                                      bool pRootIsCenter) {
    std::vector<Vector3> nodes;
    float t = tileSize;
    // Half the grid's whole extent: width 4 and tile size 2 shift by 4, so nodes lie at -3, -1, 1
    // and 3 from the root. Without centring the shift is 0 and the nodes equal those of
    // DebugDraw::BuildGridNodes.
    float shiftX = pRootIsCenter ? static_cast<float>(width) * t / 2.0f : 0.0f;
    float shiftZ = pRootIsCenter ? static_cast<float>(length) * t / 2.0f : 0.0f;
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < length; ++j) {
            nodes.push_back({rootPos.x + static_cast<float>(i) * t + t / 2.0f - shiftX, rootPos.y,
                             rootPos.z + static_cast<float>(j) * t + t / 2.0f - shiftZ});
        }
    }
    return nodes;
}

}  // namespace harrow
