// A Grid of cells of one size on an object, Tilemaps below it that hold one tile a cell, and a
// GridInformation beside the grid that keeps named integer properties per cell. A tile is named by the resource
// path of its picture ("Art/Samples/brick_red"); the empty name is no tile. Cells are whole (x, y) steps of the
// cell size from the grid's origin, in the grid's local space. Drawing and collision are other layers' (a
// TilemapRenderer, a TilemapCollider); they follow the `changed` event. Owned by their objects; main thread only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

struct TileCell {
    FIELDS(x, y, tile)
    int x = 0;
    int y = 0;
    std::string tile;
};

class Grid : public Component {
public:
    FIELDS(cellSize)

    Vector2Int LocalToCell(Vector3 local) const;
    Vector2Int WorldToCell(Vector3 world) const;
    // The cell's lower-left corner, and its centre, in the grid's local space.
    Vector3 CellToLocal(Vector2Int cell) const;
    Vector3 GetCellCenterLocal(Vector2Int cell) const;
    Vector3 GetCellCenterWorld(Vector2Int cell) const;

    Vector2 cellSize{1.0f, 1.0f};
};

class Tilemap : public Component {
public:
    FIELDS(tiles)

    // The grid of the nearest object above (this one included); nullptr when there is none.
    Grid* LayoutGrid() const;
    Vector2Int WorldToCell(Vector3 world) const;
    const std::string& GetTile(Vector2Int cell) const;
    bool HasTile(Vector2Int cell) const { return !GetTile(cell).empty(); }
    // The empty name removes the tile.
    void SetTile(Vector2Int cell, const std::string& tile);
    // Every cell with a tile, ordered by y, then x.
    std::vector<std::pair<Vector2Int, std::string>> Cells() const;
    int TileCount() const { return static_cast<int>(cells_.size()); }

    // Raised after each change of a cell.
    Event<Vector2Int> changed;

    // As read from the scene; the cells are built from it at creation.
    std::vector<TileCell> tiles;

protected:
    void OnCreate() override;

private:
    using Key = std::pair<int, int>;  // (y, x): rows in order
    std::map<Key, std::string> cells_;
};

class GridInformation : public Component {
public:
    int GetPositionProperty(Vector2Int cell, const std::string& name, int defaultValue) const;
    void SetPositionProperty(Vector2Int cell, const std::string& name, int value);
    // True when there was one.
    bool ErasePositionProperty(Vector2Int cell, const std::string& name);

private:
    std::map<std::pair<std::pair<int, int>, std::string>, int> properties_;
};

// Makes Grid, Tilemap and GridInformation known to scene files.
void RegisterTilemapComponents();

}  // namespace harrow
