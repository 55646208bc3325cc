// One cell of the battle's path grid (Grid<GridNode>): its node type and the number of units standing in it.
// Owned by its grid; main thread only.
#pragma once

#include "game/ai/pathfinding/grid.h"

namespace harrow {

// One cell of the path grid: its node type and how many units stand in it.
class GridNode {
public:
    GridNode(Grid<GridNode>& pGrid, int pX, int pY, int pTypeNode) : grid(&pGrid), x(pX), y(pY), typeNode(pTypeNode) {}

    void SetInfo(int pTypeNode) {
        typeNode = pTypeNode;
        grid->MarkChanged();
    }
    void SetTypeNode(int pTypeNode) {
        typeNode = pTypeNode;
        grid->TriggerGridObjectChanged(x, y);
    }
    void AddCountUnitInCell(int amountAdd) { countUnitInGrid += amountAdd; }
    int GetCountUnitInGrid() const { return countUnitInGrid; }

    // The owning grid, which outlives its cells.
    Grid<GridNode>* grid;
    int x = 0;
    int y = 0;
    // TypeManager NODE_FINDPATH_. Set only through SetInfo or SetTypeNode, which tell the grid: the path solver
    // reads the kinds again only after a change.
    int typeNode = 0;
    int countUnitInGrid = 0;
};

}  // namespace harrow
