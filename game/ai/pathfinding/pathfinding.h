// The battle's path solver: answers every path request of a step together, one A* search per request
// (4-connected, every move costing 10) over who may enter each cell, read from the grid again only after it
// changed, then one path-writing pass per request. One per battle, made with the battle context. Each thread keeps its
// search space from call to call, put back in its fresh state after every search, so no answer depends on an earlier
// call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "game/ai/pathfinding/info_pathfinding_unit.h"

namespace harrow {

template <class T>
class Grid;
class GridNode;

class Pathfinding {
public:
    static constexpr int32_t MOVE_STRAIGHT_COST = 10;
    static constexpr int32_t MOVE_DIAGONAL_COST = 14;

    struct PathNode {
        void CalculateFCost() { fCost = gCost + hCost; }
        void SetTypeNode(int32_t pTypeNode) { typeNode = pTypeNode; }

        int32_t x = 0;
        int32_t y = 0;
        int32_t index = 0;
        int32_t gCost = 0;
        int32_t hCost = 0;
        int32_t fCost = 0;
        // The cell's unit count when the array was built; no cost reads it.
        int32_t amountCost = 0;
        int32_t typeNode = 0;
        int32_t cameFromNodeIndex = -1;
        int32_t countJump = 0;
    };

    // The search of one request over its own node array.
    struct FindPathJob {
        void Execute();
        static bool CheckCanMove(int typeMove, int typeNodeCheck);

        Vector2Int gridSize;
        std::vector<PathNode>* pathNodeArray = nullptr;
        Vector2Int startPosition;
        Vector2Int endPosition;
        int32_t typeUnitMove = 0;
    };

    // Walks the searched nodes back from the goal into the path list; the answer is the start's index, or -1.
    struct SetBufferPathJob {
        void Execute();

        Vector2Int gridSize;
        const std::vector<PathNode>* pathNodeArray = nullptr;
        Vector2Int endPosition;
        std::vector<PathPosition>* listPathPos = nullptr;
        PathFollow* resulfPathFollow = nullptr;
    };

    // Answers every request of the list against the current grid (PathfindingGridSetup::Instance).
    void OnUpdatePathFinding(std::vector<std::shared_ptr<InfoPathfindingUnit>>& requests);
    // The same against a given grid.
    void OnUpdatePathFinding(std::vector<std::shared_ptr<InfoPathfindingUnit>>& requests, const Grid<GridNode>& grid);
    static std::vector<PathNode> GetPathNodeArray(const Grid<GridNode>& grid);
    static int32_t CalculateIndex(int x, int y, int gridWidth) { return x + y * gridWidth; }
    static bool IsPositionInsideGrid(Vector2Int cell, Vector2Int gridSize) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < gridSize.x && cell.y < gridSize.y;
    }
    static int32_t CalculateDistanceCost(Vector2Int a, Vector2Int b);
    // The first node in open-list order with the smallest fCost.
    static int32_t GetLowestCostFNodeIndex(const std::vector<int32_t>& openList, const std::vector<PathNode>& nodes);
    // The path-writing walk from endNode; an empty list when it was never reached. The battle does not call it.
    static std::vector<PathPosition> CalculatePath(const std::vector<PathNode>& nodes, const PathNode& endNode);

private:
    void ReadTerrain(const Grid<GridNode>& grid);

    // Who may enter each of the grid's cells, in node order, as read at the grid stamp terrainStamp_ (a stamp
    // names one grid in one state).
    std::vector<uint8_t> terrain_;
    uint64_t terrainStamp_ = 0;
};

}  // namespace harrow
