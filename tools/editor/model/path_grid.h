// The editors' view of a path grid: the battle's own grid of GridNode cells (held by a PathfindingGridSetup, as
// in the battle), with what the editors add to it: a grid that covers four bound markers, painting and clearing
// cells, and the record a save writes. Free functions; the screens own the grid set-up.
#pragma once

#include <optional>
#include <string>

#include "engine/math/vector.h"
#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/config/info/pathfinding_in_bg_data.h"

namespace harrow {

struct GridMarkers {
    Vector3 left, right, top, bottom;
};

// Where a new grid stands and how many cells it has.
struct GridCover {
    Vector3 origin;
    int width = 0;
    int height = 0;
};

constexpr int kGroundNode = 1;
constexpr int kMaxGridSide = PathfindingGridSetup::MAX_GRID_SIDE;

// The grid of half-unit cells that covers the markers; none when left lies right of right, bottom above top, or
// the grid would be absurdly large.
std::optional<GridCover> CoverMarkers(const GridMarkers& markers);
// Builds the record's grid into `setup` the battle's way; a record of absurd size gives an empty grid and false
// with a message naming `fileName`.
bool BuildGridFromRecord(PathfindingGridSetup& setup, const PathfindingInBgData& record, const std::string& fileName,
                         std::string& message);
// Type of a cell; 0 outside the grid or without one.
int CellType(const Grid<GridNode>* grid, int x, int y);
// The cell the battle would put a unit standing at `world` in; false outside the grid.
bool CellAt(const Grid<GridNode>& grid, Vector2 world, int& x, int& y);
// Every cell back to ground, column by column, each change signalled.
void ClearGrid(Grid<GridNode>& grid);
// Markers plus every cell, column by column (the entry of (x, y) at x * height + y); the markers alone
// without a grid or for one of no cells.
PathfindingInBgData GridRecord(const Grid<GridNode>* grid, const GridMarkers& markers);

// The markers of a new background: one unit left, right, up and down of the origin.
GridMarkers DefaultGridMarkers();
PathfindingInBgData DefaultPathGridRecord();

}  // namespace harrow
