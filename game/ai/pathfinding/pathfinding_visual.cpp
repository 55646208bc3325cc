/*
 * Turns the path grid into a list of tinted squares and hands them to the gizmo painter. SetGrid
 * rebuilds the list at once and subscribes to the grid's change event; a later change just raises
 * updateMesh, and LateUpdate does the rebuild. Paint reads the finished list and never touches the
 * grid. The old grid must still be alive when SetGrid or OnDestroy runs, since both unsubscribe
 * from it.
 */
#include "game/ai/pathfinding/pathfinding_visual.h"

#include "engine/render/debug_lines.h"
#include "engine/scene/scene_object.h"
#include "game/config/type_manager.h"

namespace harrow {

namespace {

// Node types in strip order from 1: ground, wall, fire, water; any other type shows grey.
Color TypeColor(int typeNode) {
    switch (typeNode) {
        case TypeManager::NODE_FINDPATH_GROUND:
            return Color{0.35f, 0.8f, 0.35f, 1.0f};
        case TypeManager::NODE_FINDPATH_WALL:
            return Color{0.15f, 0.15f, 0.15f, 1.0f};
        case TypeManager::NODE_FINDPATH_FIRE:
            return Color{0.95f, 0.45f, 0.1f, 1.0f};
        case TypeManager::NODE_FINDPATH_WATER:
            return Color{0.2f, 0.5f, 0.95f, 1.0f};
        default:
            return Color{0.6f, 0.6f, 0.6f, 1.0f};
    }
}

}  // namespace

void PathfindingVisual::SetGrid(Grid<GridNode>* pGrid) {
    Unsubscribe();
    grid = pGrid;
    Redraw();
    if (grid) grid->OnGridObjectChanged.Add(this, &PathfindingVisual::OnGridChanged);
}

void PathfindingVisual::OnEnable() {
    DebugLines::GizmoPainters().Add(this, &PathfindingVisual::Paint);
}

void PathfindingVisual::OnDisable() {
    DebugLines::GizmoPainters().Remove(this, &PathfindingVisual::Paint);
}

void PathfindingVisual::OnDestroy() {
    Unsubscribe();
    grid = nullptr;
}

void PathfindingVisual::LateUpdate() {
    // The flag stays up while the object is inactive, so changes made meanwhile are drawn by the
    // first LateUpdate after it is active again.
    if (!updateMesh || !Owner().ActiveInHierarchy()) return;
    updateMesh = false;
    Redraw();
}

void PathfindingVisual::OnGridChanged(Grid<GridNode>* /*changed*/,
                                      Grid<GridNode>::OnGridObjectChangedEventArgs /*args*/) {
    // No rebuild here: fifty cell changes within one frame then cost one Redraw instead of fifty.
    updateMesh = true;
}

void PathfindingVisual::Unsubscribe() {
    if (grid) grid->OnGridObjectChanged.Remove(this, &PathfindingVisual::OnGridChanged);
}

void PathfindingVisual::Redraw() {
    mesh.clear();
    if (!grid) return;
    const int width = grid->GetWidth();
    const int height = grid->GetHeight();
    const float side = grid->GetCellSize();
    mesh.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    // x outside and y inside gives the order Mesh() promises: with height 10, cell (2, 3) is
    // square 23.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const GridNode* cell = grid->GetGridObject(x, y);
            // A missing cell counts as type 0 and comes out grey; it still gets a square, or the
            // indices after it would shift.
            const int type = cell ? cell->typeNode : 0;
            // Type 3 has band 2, so with a strip width of 0.25 its corners lie at 0.5 and 0.75.
            const float band = static_cast<float>(type - 1);
            Color tint = TypeColor(type);
            mesh.push_back(Square{grid->GetWorldPosition(x, y),
                                  side,
                                  {kcWidthImg * band, kcWidthImg * band},
                                  {kcWidthImg * static_cast<float>(type), kcWidthImg * static_cast<float>(type)},
                                  Color{tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a * color.a}});
        }
    }
}

void PathfindingVisual::Paint() {
    if (!Owner().ActiveInHierarchy()) return;
    for (const Square& square : mesh) {
        DebugLines::SetGizmoColor(square.color);
        DebugLines::GizmoCube(square.center, Vector3{square.side, square.side, 0.0f});
    }
}

}  // namespace harrow
