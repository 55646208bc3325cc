/*
 * Breaks debug shapes down into single lines and cubes for DebugLines, sent either as timed lines
 * with a colour and duration or as gizmos. The field-of-view fan also asks an installed ray caster
 * where each ray should stop. That caster is the one piece of state held here, so it has to be
 * installed before the first fan that should be cut short by obstacles. The remaining operations
 * compute values and draw nothing: grid node lists, rounded vectors and operation names as text.
 */
#include "framework/core/debug/debug_draw.h"

#include <cmath>

#include "engine/render/debug_lines.h"
#include "engine/scene/operations.h"
#include "engine/scene/transform.h"
#include "framework/core/dev_setting.h"
#include "framework/core/numbers/math_helper.h"

namespace harrow {
namespace {

// Fans narrower than one step of this many degrees get a single ray.
constexpr int kFovStepDegrees = 5;

// Built on the first call, so a caster can be installed during another file's static
// initialisation. It starts empty, which FovRay tests for, and comes back by reference so that
// SetRayCaster can replace it.
DebugDraw::RayCaster& Caster() {
    static DebugDraw::RayCaster caster;
    return caster;
}

bool DrawingOn() {
    return DevSetting::Instance().enableDraw();
}

// Casts and draws one ray of the fan. The end starts at full range and a hit pulls it in: with
// range 10 and a hit 4 units out, the line stops at 4.
void FovRay(const DebugDraw::FOVInfo& info, Vector3 apex, float heading) {
    Vector3 d = MathHelper::DirOfYAngle(heading);
    Vector3 end = apex + d * info.range;
    if (Caster()) {
        if (std::optional<Vector3> hit = Caster()(apex, d, info.range, info.obstacleLayer)) end = *hit;
    }
    if (info.usingGizmos) {
        // A gizmo line takes no colour, so DrawFOV must have set the gizmo colour before the first
        // ray.
        DebugLines::GizmoLine(apex, end);
    } else {
        DebugLines::Line(apex, end, info.color, info.druration);
    }
}

}  // namespace

// Replaces the earlier caster; passing an empty function brings back full-range rays.
void DebugDraw::SetRayCaster(RayCaster caster) {
    Caster() = std::move(caster);
}

void DebugDraw::DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
    if (!DrawingOn()) return;
    DebugLines::Line(start, end, color, duration);
}

// The operations below take what they would outline and draw nothing; the gated ones still ask the switch.
void DebugDraw::DrawLine(Vector3, Vector3, float, Color, float) {
    if (!DrawingOn()) return;
}
void DebugDraw::DrawRectangle(Rect, Color, float) {
    if (!DrawingOn()) return;
}
void DebugDraw::DrawRectangle(Vector2, Vector2, Color, float) {
    if (!DrawingOn()) return;
}
void DebugDraw::DrawColoredRectangle(const Bounds&, Color, float) {
    if (!DrawingOn()) return;
}
void DebugDraw::DrawColoredRectangle(Rect, Color, float) {}
void DebugDraw::DrawColoredRectangle(const BoxCollider&, Color, float) {
    if (!DrawingOn()) return;
}
void DebugDraw::DrawEllipse(Vector3, Vector2, Color, float) {
    if (!DrawingOn()) return;
}
void DebugDraw::DrawEllipse(Vector3, float, float, Color, float) {
    if (!DrawingOn()) return;
}
void DebugDraw::DrawText(const std::string&, Vector3, std::optional<Color>) {}

void DebugDraw::DrawColoredRectangle(Vector3 center, float width, float height, Color color, float time) {
    if (!DrawingOn()) return;
    // Centre (2, 3) with width 4 and height 2 gives half sizes 2 and 1, so the corners lie at x 0
    // and 4, y 2 and 4.
    float hw = width * 0.5f;
    float hh = height * 0.5f;
    // The centre's z is not used: the outline lies in z = 0.
    Vector3 topLeft{center.x - hw, center.y + hh, 0.0f};
    Vector3 bottomLeft{center.x - hw, center.y - hh, 0.0f};
    Vector3 bottomRight{center.x + hw, center.y - hh, 0.0f};
    Vector3 topRight{center.x + hw, center.y + hh, 0.0f};
    // Each edge starts where the last one ended, and the fourth closes the outline at the top
    // left.
    DebugLines::Line(topLeft, bottomLeft, color, time);
    DebugLines::Line(bottomLeft, bottomRight, color, time);
    DebugLines::Line(bottomRight, topRight, color, time);
    DebugLines::Line(topRight, topLeft, color, time);
}

namespace {

// Lines of a horizontal grid at the root's height; the far x and far z lines are left out.
template <class Line>
void HorizontalGrid(Vector3 root, int width, int length, float t, Line line) {
    // Lines of constant x: width 3 and tile size 2 from x = 0 give lines at 0, 2 and 4, none at 6.
    // A width of zero or less gives none.
    for (int i = 0; i < width; ++i) {
        float x = root.x + static_cast<float>(i) * t;
        line(Vector3{x, root.y, root.z}, Vector3{x, root.y, root.z + static_cast<float>(length) * t});
    }
    // Lines of constant z still span the full width, so they run one tile past the last line of
    // constant x.
    for (int j = 0; j < length; ++j) {
        float z = root.z + static_cast<float>(j) * t;
        line(Vector3{root.x, root.y, z}, Vector3{root.x + static_cast<float>(width) * t, root.y, z});
    }
}

}  // namespace

void DebugDraw::DrawGridLinesGizmos(Vector3 rootPos, int width, int length, float pTileSize) {
    HorizontalGrid(rootPos, width, length, pTileSize, [](Vector3 a, Vector3 b) { DebugLines::GizmoLine(a, b); });
}

void DebugDraw::DrawGridLines(Vector3 rootPos, int width, int length, float pTileSize, Color pColor, float pDuration) {
    HorizontalGrid(rootPos, width, length, pTileSize,
                   [&](Vector3 a, Vector3 b) { DebugLines::Line(a, b, pColor, pDuration); });
}

// A grid in the xy plane, unlike the integer forms, which lie flat in xz. Width and length count
// cells and may be fractional.
void DebugDraw::DrawGridLines(Vector2 rootPos, float width, float length, Vector2 cellSize, float rootCellSize,
                              float centerCellSize) {
    float x0 = rootPos.x;
    float y0 = rootPos.y;
    auto f = [](int i) { return static_cast<float>(i); };
    if (width >= 0.0f) {
        // The test includes the end, so width 3 gives four lines and both borders are drawn. Width
        // 2.5 gives lines at 0, 1 and 2, while the crossing lines reach 2.5 cells.
        for (int i = 0; f(i) <= width; ++i) {
            DebugLines::GizmoLine({x0 + f(i) * cellSize.x, y0, 0.0f},
                                  {x0 + f(i) * cellSize.x, y0 + length * cellSize.y, 0.0f});
        }
    }
    if (length >= 0.0f) {
        for (int j = 0; f(j) <= length; ++j) {
            DebugLines::GizmoLine({x0, y0 + f(j) * cellSize.y, 0.0f},
                                  {x0 + width * cellSize.x, y0 + f(j) * cellSize.y, 0.0f});
        }
    }
    // Flat markers on the line crossings: a grid of 3 by 2 cells gets 4 * 3 = 12. The default size
    // of 0 turns them off.
    if (rootCellSize > 0.0f && width >= 0.0f) {
        for (int i = 0; f(i) <= width; ++i) {
            for (int j = 0; f(j) <= length; ++j) {
                DebugLines::GizmoCube({x0 + f(i) * cellSize.x, y0 + f(j) * cellSize.y, 0.0f},
                                      {rootCellSize, rootCellSize, 0.0f});
            }
        }
    }
    // Markers in the cell centres, half a cell in from each crossing. The strict test counts cells
    // instead of lines, so 3 by 2 gives 6.
    if (centerCellSize > 0.0f && width > 0.0f) {
        for (int i = 0; f(i) < width; ++i) {
            for (int j = 0; f(j) < length; ++j) {
                DebugLines::GizmoCube(
                    {x0 + f(i) * cellSize.x + cellSize.x / 2.0f, y0 + f(j) * cellSize.y + cellSize.y / 2.0f, 0.0f},
                    {centerCellSize, centerCellSize, 0.0f});
            }
        }
    }
}

// The half tile moves each node from the tile's corner to its centre: root x 10 and tile size 2
// give x 11, 13 and so on. Node (i, j) is at index i * length + j, and a width or length of zero
// or less gives an empty list.
std::vector<Vector3> DebugDraw::BuildGridNodes(Vector3 rootPos, int width, int length, float tileSize) {
    std::vector<Vector3> nodes;
    float t = tileSize;
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < length; ++j) {
            nodes.push_back({rootPos.x + static_cast<float>(i) * t + t / 2.0f, rootPos.y,
                             rootPos.z + static_cast<float>(j) * t + t / 2.0f});
        }
    }
    return nodes;
}

// Takes its positions from BuildGridNodes, so the cubes match that list. No colour is set here;
// the current gizmo colour applies.
void DebugDraw::DrawGridNodesGizmos(Vector3 rootPos, int width, int length, float tileSize, float pNodeSize) {
    for (Vector3 node : BuildGridNodes(rootPos, width, length, tileSize)) {
        DebugLines::GizmoCube(node, {pNodeSize, pNodeSize, pNodeSize});
    }
}

void DebugDraw::DrawFOV(const FOVInfo& pFovInfo) {
    if (!DrawingOn()) return;
    const FOVInfo& info = pFovInfo;
    // Set once for the whole fan, and it stays the gizmo colour after the call.
    if (info.usingGizmos) DebugLines::SetGizmoColor(info.color);
    // The angle is cut to whole degrees for counting steps only. 62.7 gives a = 62 and n = 12, yet
    // the step below is 62.7 / 12 = 5.225, so the fan still spans the full angle.
    int a = static_cast<int>(info.viewAngle);
    int n = a / kFovStepDegrees;
    // Integer division turns -4 to 4 into n = 0, which is the single ray below; -5 and less draw
    // nothing. Past this test n is never negative.
    if (a < -(kFovStepDegrees - 1)) return;
    Transform& root = *info.root;
    float base = root.EulerAngles().y + info.directionAngle;
    Vector3 apex = root.Position();
    // Under one step the fan has no width to divide: one ray along the heading.
    if (n == 0) {
        FovRay(info, apex, base);
        return;
    }
    // Here n is at least 1. The loop includes both ends, so 60 degrees gives step 5 and 13 rays,
    // from base - 30 to base + 30.
    float step = info.viewAngle / static_cast<float>(n);
    for (int i = 0; i <= n; ++i) FovRay(info, apex, base - info.viewAngle * 0.5f + step * static_cast<float>(i));
}

Vector3 DebugDraw::RoundVector(Vector3 pVector, int pDecimal) {
    auto round = [pDecimal](float v) {
        // With pDecimal 1, 1.25 becomes 12.5, rounds to 12 and returns as 1.2. Halves go to even
        // because that is the default floating-point rounding mode, which nearbyint follows.
        double scale = std::pow(10.0, pDecimal);
        return static_cast<float>(std::nearbyint(static_cast<double>(v) * scale) / scale);
    };
    return {round(pVector.x), round(pVector.y), round(pVector.z)};
}

std::string DebugDraw::MethodsOfObject(const Component& obj, bool includeInfo) {
    std::string text;
    for (const std::string& name : OperationNames(obj)) {
        // With includeInfo an operation Foo of type Bar reads Bar::Foo(), otherwise just Foo. Each
        // entry ends in a newline, the last included, so no names gives an empty string.
        text += includeInfo ? obj.Type().name + "::" + name + "()" : name;
        text += "\n";
    }
    return text;
}

std::string DebugDraw::MethodsOfType(const std::string& type, bool includeInfo) {
    std::string text;
    for (const std::string& name : OperationNames(type)) {
        text += includeInfo ? type + "::" + name + "()" : name;
        text += "\n";
    }
    return text;
}

}  // namespace harrow
