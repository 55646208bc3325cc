// The path-grid editor's grid: half-unit cells over a background, each with a node type (1 ground, 2 wall,
// 3 fire, 4 water), built from four bound markers, painted by the designer and stored as the background's
// path-grid record. A plain value owned by the path-grid editor screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "game/config/pathfinding_in_bg_data.h"

namespace harrow {

struct GridMarkers {
    Vector3 left, right, top, bottom;
};

class EditorPathGrid {
public:
    static constexpr float kCellSize = 0.5f;
    static constexpr int kGround = 1;

    // A grid of ground cells that covers the markers; none when left lies right of right or bottom above top.
    static std::optional<EditorPathGrid> CoverMarkers(const GridMarkers& markers);
    // The record's grid at 0.5-unit cells; entries outside it are skipped, missing ones stay ground.
    static EditorPathGrid FromRecord(const PathfindingInBgData& record);

    EditorPathGrid() = default;
    EditorPathGrid(Vector3 origin, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector3 Origin() const { return origin_; }
    // Type of a cell; 0 outside the grid.
    int TypeAt(int x, int y) const;
    bool SetType(int x, int y, int type);
    void Clear();
    // The cell under a world point; false outside the grid.
    bool CellAt(Vector2 world, int& x, int& y) const;
    // Centre of a cell in world units.
    Vector2 CellCentre(int x, int y) const;

    // Markers plus every cell, column by column (the entry of (x, y) at x * height + y).
    PathfindingInBgData ToRecord(const GridMarkers& markers) const;

private:
    Vector3 origin_;
    int width_ = 0;
    int height_ = 0;
    std::vector<int> types_;
};

// The markers of a new background: one unit left, right, up and down of the origin.
GridMarkers DefaultGridMarkers();
PathfindingInBgData DefaultPathGridRecord();

}  // namespace harrow
