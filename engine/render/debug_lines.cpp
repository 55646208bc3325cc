/*
 * Collects debug lines and boxes in one static state and adds them to the draw lists of cameras.
 * Timed lines wait in their own list, are marked when Submit adds them, and are dropped by an
 * end-of-frame hook. Gizmos live for one drawn frame: BeginFrame empties their lists and raises
 * the painters, Submit may then run for several cameras, and EndFrame empties them again.
 */
#include "engine/render/debug_lines.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/time/time.h"
#include "engine/render/device/draw_list.h"
#include "engine/scene/loop.h"

namespace harrow {
namespace {

constexpr float kLinePixels = 3.0f;
// In front of every sprite: gizmos and lines that ignore depth.
constexpr float kOnTop = -1.0e9f;
// Sorting order that puts debug shapes after sprites of equal depth, as long as those use smaller
// orders.
constexpr int kOverSprites = 1 << 20;

struct State {
    std::vector<DebugLine> timed;
    std::vector<DebugLine> gizmoLines;
    std::vector<GizmoBox> gizmoBoxes;
    Event<> painters;
    Color gizmoColor = Color::White();
    bool gizmosShown = false;
    int hook = 0;
};

State& S() {
    static State state;
    return state;
}

// Lines whose time has come are dropped at the end of each frame once they have shown, so a headless run
// that never draws keeps only what would still be on screen.
void Prune() {
    float now = Time::TimeSinceStart();
    auto& timed = S().timed;
    // A line whose time equals the present goes only if it was drawn. With duration 0 at time 5 it
    // has until = 5: undrawn at 5 it stays, and at 5.02 it goes either way.
    timed.erase(std::remove_if(timed.begin(), timed.end(),
                               [now](const DebugLine& l) { return l.until <= now && (l.shown || l.until < now); }),
                timed.end());
}

void EnsureHook() {
    // Zero means no hook yet, so Prune is registered once, by the first line.
    if (!S().hook) S().hook = Loop::AddHook(LoopPhase::EndOfFrame, Prune);
}

void AddBox(DrawList& list, const GizmoBox& box) {
    float hx = box.size.x * 0.5f;
    float hy = box.size.y * 0.5f;
    Vector2 c{box.center.x, box.center.y};
    // Two triangles sharing the diagonal from bottom left to top right; the box's z plays no part.
    std::array<Vector2, 6> points{Vector2{c.x - hx, c.y - hy}, Vector2{c.x + hx, c.y - hy},
                                  Vector2{c.x + hx, c.y + hy}, Vector2{c.x - hx, c.y - hy},
                                  Vector2{c.x + hx, c.y + hy}, Vector2{c.x - hx, c.y + hy}};
    list.AddTriangles(points, box.color, Affine2::Identity(), {kOnTop, kOverSprites});
}

}  // namespace

void DebugLines::Line(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) {
    EnsureHook();
    S().timed.push_back({from, to, color, Time::TimeSinceStart() + std::max(duration, 0.0f), depthTest, false});
}

bool DebugLines::GizmosShown() {
    return S().gizmosShown;
}

void DebugLines::ShowGizmos(bool shown) {
    S().gizmosShown = shown;
}

Event<>& DebugLines::GizmoPainters() {
    return S().painters;
}

Color DebugLines::GizmoColor() {
    return S().gizmoColor;
}

void DebugLines::SetGizmoColor(Color color) {
    S().gizmoColor = color;
}

void DebugLines::GizmoLine(Vector3 from, Vector3 to) {
    S().gizmoLines.push_back({from, to, S().gizmoColor, 0.0f, false, false});
}

void DebugLines::GizmoCube(Vector3 center, Vector3 size) {
    S().gizmoBoxes.push_back({center, size, S().gizmoColor});
}

const std::vector<DebugLine>& DebugLines::TimedLines() {
    return S().timed;
}

const std::vector<DebugLine>& DebugLines::GizmoLines() {
    return S().gizmoLines;
}

const std::vector<GizmoBox>& DebugLines::GizmoBoxes() {
    return S().gizmoBoxes;
}

void DebugLines::Clear() {
    S().timed.clear();
    S().gizmoLines.clear();
    S().gizmoBoxes.clear();
    // The painters, the shown flag and the hook survive a Clear.
    S().gizmoColor = Color::White();
}

void DebugLines::BeginFrame() {
    S().gizmoLines.clear();
    S().gizmoBoxes.clear();
    if (S().gizmosShown) S().painters.Raise();
}

void DebugLines::Submit(DrawList& list) {
    for (DebugLine& l : S().timed) {
        // The z of the start point orders the whole line, even when its end lies at another depth.
        DrawOrder order{l.depthTest ? l.from.z : kOnTop, kOverSprites};
        list.AddLine({l.from.x, l.from.y}, {l.to.x, l.to.y}, kLinePixels, l.color, Affine2::Identity(), order);
        // Prune reads this mark at the end of the frame.
        l.shown = true;
    }
    for (const DebugLine& l : S().gizmoLines) {
        list.AddLine({l.from.x, l.from.y}, {l.to.x, l.to.y}, kLinePixels, l.color, Affine2::Identity(),
                     {kOnTop, kOverSprites});
    }
    for (const GizmoBox& box : S().gizmoBoxes) AddBox(list, box);
}

void DebugLines::EndFrame() {
    S().gizmoLines.clear();
    S().gizmoBoxes.clear();
}

}  // namespace harrow
