/*
 * Turns the four markers around a background into the size and origin of a path grid, and turns a
 * grid back into the record that is saved. The steps work in half units: marker coordinates are
 * doubled and cut to whole numbers, then widened by a margin. The functions keep no state, and
 * those that take a grid pointer accept null as no grid.
 */
#include "tools/editor/model/path_grid.h"

#include <cmath>

#include "engine/core/text/text.h"

namespace harrow {
namespace {

// Cut toward zero, as the grid always was.
int HalfUnits(float v) {
    // 1.3 becomes 2 and -1.3 becomes -2, so both signs are cut toward the middle.
    return static_cast<int>(v * 2.0f);
}

// Whether a marker coordinate lies where a sane grid could reach it; beyond, its half units would not fit an int.
bool WithinReach(float v) {
    // Has to run before HalfUnits, since converting a float too large for an int is undefined. NaN
    // fails the comparison and is refused too.
    return std::fabs(v * 2.0f) < static_cast<float>(kMaxGridSide);
}

bool SaneSize(int width, int height) {
    return width >= 0 && height >= 0 && width <= kMaxGridSide && height <= kMaxGridSide;
}

}  // namespace

std::optional<GridCover> CoverMarkers(const GridMarkers& markers) {
    const float half = PathfindingGridSetup::SIZE_CELL_FINDPATH;
    for (float v : {markers.left.x, markers.right.x, markers.top.y, markers.bottom.y}) {
        if (!WithinReach(v)) return std::nullopt;
    }
    const int l = HalfUnits(markers.left.x);
    const int r = HalfUnits(markers.right.x);
    const int t = HalfUnits(markers.top.y);
    const int b = HalfUnits(markers.bottom.y);
    // Crossed markers are refused, but equal ones pass: with r equal to l the width is still 2.
    if (r < l || t < b) return std::nullopt;
    // The origin starts one step before the left and bottom markers, and the size gains 2. Markers
    // at -1 and 1 give l = -2 and r = 2, so the width is 6.
    const GridCover cover{
        Vector3{0.25f + static_cast<float>(l - 1) * half, 0.25f + static_cast<float>(b - 1) * half, 0.0f}, r - l + 2,
        t - b + 2};
    // Each marker may be within reach while the distance between two is not, so the size is
    // checked again.
    if (!SaneSize(cover.width, cover.height)) return std::nullopt;
    return cover;
}

bool BuildGridFromRecord(PathfindingGridSetup& setup, const PathfindingInBgData& record, const std::string& fileName,
                         std::string& message) {
    return setup.BuildFromFile(record, fileName, message);
}

int CellType(const Grid<GridNode>* grid, int x, int y) {
    const GridNode* cell = grid ? grid->GetGridObject(x, y) : nullptr;
    return cell ? cell->typeNode : 0;
}

bool CellAt(const Grid<GridNode>& grid, Vector2 world, int& x, int& y) {
    int cx = 0;
    int cy = 0;
    grid.GetXY({world.x, world.y, 0.0f}, cx, cy);
    // x and y are written only for a point inside the grid; outside it they keep their old values.
    if (!grid.Contains(cx, cy)) return false;
    x = cx;
    y = cy;
    return true;
}

void ClearGrid(Grid<GridNode>& grid) {
    for (int x = 0; x < grid.GetWidth(); ++x) {
        for (int y = 0; y < grid.GetHeight(); ++y) grid.GetGridObject(x, y)->SetTypeNode(kGroundNode);
    }
}

PathfindingInBgData GridRecord(const Grid<GridNode>* grid, const GridMarkers& markers) {
    PathfindingInBgData record;
    record.leftFindding = markers.left;
    record.rightFindding = markers.right;
    record.topFindding = markers.top;
    record.bottFindding = markers.bottom;
    // A grid of no cells, as a new background's file holds, saves as no grid at all.
    if (!grid || (grid->GetWidth() == 0 && grid->GetHeight() == 0)) return record;
    record.width = grid->GetWidth();
    record.height = grid->GetHeight();
    record.cellSize = grid->GetCellSize();
    record.originPosition = grid->originPosition;
    record.listNode.reserve(static_cast<size_t>(record.width) * static_cast<size_t>(record.height));
    // Cells are stored column by column, so cell (x, y) is entry x * height + y. A grid 2 wide and
    // 3 high starts (0,0), (0,1), (0,2), (1,0).
    for (int x = 0; x < record.width; ++x) {
        for (int y = 0; y < record.height; ++y) record.listNode.push_back({x, y, CellType(grid, x, y)});
    }
    return record;
}

GridMarkers DefaultGridMarkers() {
    return GridMarkers{Vector3{-1.0f, 0.0f, 0.0f}, Vector3{1.0f, 0.0f, 0.0f}, Vector3{0.0f, 1.0f, 0.0f},
                       Vector3{0.0f, -1.0f, 0.0f}};
}

// Holds markers only and sets no size or cells, the same record GridRecord gives for these markers
// without a grid.
PathfindingInBgData DefaultPathGridRecord() {
    const GridMarkers m = DefaultGridMarkers();
    PathfindingInBgData record;
    record.leftFindding = m.left;
    record.rightFindding = m.right;
    record.topFindding = m.top;
    record.bottFindding = m.bottom;
    return record;
}

}  // namespace harrow
