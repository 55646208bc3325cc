/*
 * Builds the grid that path searches run over and publishes its holder through a static reference.
 * BuildFromFile checks the size, has SetInfoFindpathGird swap in a fresh grid, then writes the
 * listed types into its cells. The debug drawing is handed a raw pointer to the grid, so
 * replacement and destruction both detach it first.
 */
#include "game/ai/pathfinding/pathfinding_grid_setup.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/config/info/pathfinding_in_bg_data.h"

namespace harrow {

void PathfindingGridSetup::OnCreate() {
    Instance = Ref<PathfindingGridSetup>(*this);
}

void PathfindingGridSetup::OnDestroy() {
    // Another component may have registered since, so the reference is cleared only while it still
    // names this one.
    if (Instance.TryGet() == this) Instance = nullptr;
    PathfindingVisual* visual = pathfindingVisual.TryGet();
    if (visual && pathfindingGrid && visual->GetGrid() == pathfindingGrid.get()) visual->SetGrid(nullptr);
}

Vector3 PathfindingGridSetup::GetMouseWorldPosition() const {
    const Camera* camera = cam.TryGet();
    if (!camera) return Vector3{};
    Vector3 point = GetMouseWorldPositionWithZ(Input::MousePosition(), *camera);
    point.z = 0.0f;
    return point;
}

Vector3 PathfindingGridSetup::GetMouseWorldPositionWithZ(Vector2 screenPosition, const Camera& camera) {
    return camera.ScreenToWorldPoint(screenPosition);
}

void PathfindingGridSetup::SetInfoFindpathGird(Vector3 originPosition, int sizeWidth, int sizeHeight) {
    PathfindingVisual* visual = pathfindingVisual.TryGet();
    // The old grid goes with this build: the drawing must not hold on to it.
    if (visual && pathfindingGrid && visual->GetGrid() == pathfindingGrid.get()) visual->SetGrid(nullptr);
    // The new grid is complete before the assignment frees the old one; pointers to earlier cells
    // dangle from here on.
    pathfindingGrid = std::make_unique<Grid<GridNode>>(
        sizeWidth, sizeHeight, SIZE_CELL_FINDPATH, originPosition,
        [](Grid<GridNode>& grid, int x, int y, int type) { return std::make_unique<GridNode>(grid, x, y, type); });
    if (visual && visual->Owner().ActiveInHierarchy() && isShowRennder) visual->SetGrid(pathfindingGrid.get());
}

bool PathfindingGridSetup::BuildFromFile(const PathfindingInBgData& data, const std::string& fileName,
                                         std::string& message) {
    // A side of exactly 4000 passes, giving at most 16,000,000 cells, which still fits an int
    // index.
    if (data.width < 0 || data.height < 0 || data.width > MAX_GRID_SIDE || data.height > MAX_GRID_SIDE) {
        // Replaces the earlier grid even on failure, so no search runs over the previous
        // background's cells.
        SetInfoFindpathGird(data.originPosition, 0, 0);
        message = fileName + ": a grid of " + std::to_string(data.width) + " x " + std::to_string(data.height) +
                  " cells is out of range; showing none";
        return false;
    }
    SetInfoFindpathGird(data.originPosition, data.width, data.height);
    int skipped = 0;
    for (const NodeGirdPathfindingData& entry : data.listNode) {
        if (GridNode* cell = pathfindingGrid->GetGridObject(entry.x, entry.y)) {
            cell->SetInfo(entry.typeNode);
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        Log::Error(fileName + ": " + std::to_string(skipped) + " cells lie outside the " + std::to_string(data.width) +
                   " x " + std::to_string(data.height) + " grid and were skipped");
    }
    pathfindingGrid->TriggerGridObjectChanged(0, 0);
    // Skipped entries do not fail the build, and `message` stays untouched.
    return true;
}

}  // namespace harrow
