// The battle scene's grid object: holds the current path grid (cells of 0.5 world units, whatever the file
// says), built once per battle from the background's path-grid file. Reached through Instance and through the
// battle context. Owned by the unit AI; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/pathfinding_visual.h"

namespace harrow {

struct PathfindingInBgData;
class PathfindingVisual;

class PathfindingGridSetup : public Component {
public:
    FIELDS(pathfindingVisual, cam, isShowRennder)

    static constexpr float SIZE_CELL_FINDPATH = 0.5f;
    static constexpr const char* kPathPrefix = "Datas/Pathfinding/Pathfinding_";
    // Grids beyond this many cells a side are a slip of the markers or a broken file, not a battlefield.
    static constexpr int MAX_GRID_SIDE = 4000;

    // A new all-ground grid of that size at that origin, replacing any earlier one; the debug drawing, when its
    // object is active and isShowRennder is set, draws the new grid (it never keeps the old one).
    void SetInfoFindpathGird(Vector3 originPosition, int sizeWidth, int sizeHeight);
    // SetInfoFindpathGird from the file's size and origin, then the listed node types (later entries win) and
    // one change notice for cell (0, 0). Entries outside the grid are skipped and logged. A size below zero or
    // beyond MAX_GRID_SIDE builds an empty grid and gives false, with `message` naming `fileName`.
    bool BuildFromFile(const PathfindingInBgData& data, const std::string& fileName, std::string& message);

    // The ground point under the pointer as `cam` sees it, z 0; the origin without a camera.
    Vector3 GetMouseWorldPosition() const;
    // The world point of a screen position (y up from the bottom left) for that camera, at the camera's z.
    static Vector3 GetMouseWorldPositionWithZ(Vector2 screenPosition, const Camera& camera);

    static inline Ref<PathfindingGridSetup> Instance;

    // Debug drawing of the grid, set on the scene; may be none.
    Ref<PathfindingVisual> pathfindingVisual;
    // None until the first build.
    std::unique_ptr<Grid<GridNode>> pathfindingGrid;
    // For the pointer queries, set on the scene; the battle does not use them.
    Ref<Camera> cam;
    bool isShowRennder = true;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace harrow
