/*
 * Converts between positions and whole cells, and stores tiles and named integers per cell. Grid
 * does the arithmetic in its local space and goes through its transform for world positions.
 * Tilemap borrows that from the nearest Grid at or above its object. Its cell map is filled from
 * the serialized list at creation, and from then on edits go to the map alone and are announced
 * through an event.
 */
#include "engine/scene/tilemap.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

int FloorDiv(float value, float size) {
    // Floor rather than a plain cast, which rounds toward zero: with size 2, -0.5 gives cell -1,
    // not 0.
    return static_cast<int>(std::floor(value / size));
}

const std::string& NoTile() {
    // Static because GetTile returns a reference, which must outlive the call.
    static const std::string none;
    return none;
}

}  // namespace

Vector2Int Grid::LocalToCell(Vector3 local) const {
    return {FloorDiv(local.x, cellSize.x), FloorDiv(local.y, cellSize.y)};
}

Vector2Int Grid::WorldToCell(Vector3 world) const {
    return LocalToCell(GetTransform().InverseTransformPoint(world));
}

Vector3 Grid::CellToLocal(Vector2Int cell) const {
    return {static_cast<float>(cell.x) * cellSize.x, static_cast<float>(cell.y) * cellSize.y, 0.0f};
}

Vector3 Grid::GetCellCenterLocal(Vector2Int cell) const {
    return CellToLocal(cell) + Vector3{cellSize.x * 0.5f, cellSize.y * 0.5f, 0.0f};
}

Vector3 Grid::GetCellCenterWorld(Vector2Int cell) const {
    return GetTransform().TransformPoint(GetCellCenterLocal(cell));
}

Grid* Tilemap::LayoutGrid() const {
    return Owner().GetComponentInParent<Grid>();
}

Vector2Int Tilemap::WorldToCell(Vector3 world) const {
    const Grid* grid = LayoutGrid();
    // Without a grid the result is a default cell that looks like any other; LayoutGrid tells the
    // two cases apart.
    return grid ? grid->WorldToCell(world) : Vector2Int{};
}

void Tilemap::OnCreate() {
    for (const TileCell& c : tiles) {
        // When a cell is given twice the later tile wins. No change event is raised here.
        if (!c.tile.empty()) cells_[{c.y, c.x}] = c.tile;
    }
}

const std::string& Tilemap::GetTile(Vector2Int cell) const {
    auto found = cells_.find({cell.y, cell.x});
    return found == cells_.end() ? NoTile() : found->second;
}

void Tilemap::SetTile(Vector2Int cell, const std::string& tile) {
    // Setting the same tile again, or clearing an empty cell, raises no event.
    if (GetTile(cell) == tile) return;
    if (tile.empty()) {
        cells_.erase({cell.y, cell.x});
    } else {
        cells_[{cell.y, cell.x}] = tile;
    }
    changed.Raise(cell);
}

std::vector<std::pair<Vector2Int, std::string>> Tilemap::Cells() const {
    std::vector<std::pair<Vector2Int, std::string>> all;
    // The key is (y, x), so it is swapped back into a cell.
    for (const auto& [key, tile] : cells_) all.push_back({{key.second, key.first}, tile});
    return all;
}

int GridInformation::GetPositionProperty(Vector2Int cell, const std::string& name, int defaultValue) const {
    auto found = properties_.find({{cell.x, cell.y}, name});
    return found == properties_.end() ? defaultValue : found->second;
}

void GridInformation::SetPositionProperty(Vector2Int cell, const std::string& name, int value) {
    properties_[{{cell.x, cell.y}, name}] = value;
}

bool GridInformation::ErasePositionProperty(Vector2Int cell, const std::string& name) {
    return properties_.erase({{cell.x, cell.y}, name}) > 0;
}

void RegisterTilemapComponents() {
    RegisterComponent<Grid>("Grid");
    RegisterComponent<Tilemap>("Tilemap");
    RegisterComponent<GridInformation>("GridInformation");
}

}  // namespace harrow
