// Debug drawing of the battle's path grid: one half-transparent square per cell, coloured by its node type, shown
// through the gizmo channel (so only while gizmos are painted). The squares are rebuilt when the grid is handed
// over and, after a cell change, at the end of the frame. Sits on the grid object, set on
// PathfindingGridSetup::pathfindingVisual; the grid itself belongs to PathfindingGridSetup. Main thread only.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/ai/pathfinding/grid_node.h"

namespace harrow {

class PathfindingVisual : public Component {
public:
    FIELDS(kcWidthImg)

    // One cell's square: centre and side in world units, and its band of the node-type strip, (u, v) corners
    // in texture units along the diagonal.
    struct Square {
        Vector3 center;
        float side = 0.0f;
        Vector2 uvMin;
        Vector2 uvMax;
        Color color;
    };

    // Draws that grid from now on (none stops the drawing); redraws at once.
    void SetGrid(Grid<GridNode>* pGrid);
    const Grid<GridNode>* GetGrid() const { return grid; }
    // Square x * height + y is cell (x, y).
    const std::vector<Square>& Mesh() const { return mesh; }

    // Not owned: PathfindingGridSetup drops it before replacing the grid.
    Grid<GridNode>* grid = nullptr;
    std::vector<Square> mesh;
    bool updateMesh = false;
    float kcWidthImg = 0.25f;
    // The whole drawing's colour, multiplied into each type's.
    Color color{1.0f, 1.0f, 1.0f, 0.5f};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnGridChanged(Grid<GridNode>* changed, Grid<GridNode>::OnGridObjectChangedEventArgs args);
    void Redraw();
    void Paint();
    void Unsubscribe();
};

}  // namespace harrow
