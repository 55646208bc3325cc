#include "game/ai/pathfinding/pathfinding.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/parallel.h"
#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/config/type_manager.h"

namespace harrow {

namespace {

using PathNode = Pathfinding::PathNode;

constexpr Vector2Int kNeighbourOffsets[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

// The open list of the search, in the order a plain list would keep (appends at the end, removal by moving the
// last entry into the hole), with membership and position flags per node and a binary heap over
// (fCost, position in the list), so that the first entry with the smallest fCost comes out in O(log n).
class OpenList {
public:
    OpenList(const std::vector<PathNode>& nodes)
        : nodes_(nodes), listPos_(nodes.size(), -1), heapPos_(nodes.size(), -1) {}

    bool Empty() const { return list_.empty(); }
    bool Contains(int32_t node) const { return listPos_[node] >= 0; }
    int32_t Lowest() const { return heap_[0]; }
    void Append(int32_t node) {
        listPos_[node] = static_cast<int32_t>(list_.size());
        list_.push_back(node);
        heapPos_[node] = static_cast<int32_t>(heap_.size());
        heap_.push_back(node);
        SiftUp(heapPos_[node]);
    }
    // The node's fCost dropped; its place in the list stays.
    void Decreased(int32_t node) { SiftUp(heapPos_[node]); }
    void Remove(int32_t node) {
        RemoveFromHeap(node);
        int32_t hole = listPos_[node];
        int32_t last = list_.back();
        list_[hole] = last;
        list_.pop_back();
        listPos_[node] = -1;
        if (last != node) {
            listPos_[last] = hole;
            SiftUp(heapPos_[last]);
        }
    }

private:
    bool Less(int32_t a, int32_t b) const {
        int32_t fa = nodes_[a].fCost;
        int32_t fb = nodes_[b].fCost;
        return fa < fb || (fa == fb && listPos_[a] < listPos_[b]);
    }
    void Place(size_t slot, int32_t node) {
        heap_[slot] = node;
        heapPos_[node] = static_cast<int32_t>(slot);
    }
    void SiftUp(size_t slot) {
        int32_t node = heap_[slot];
        while (slot > 0) {
            size_t parent = (slot - 1) / 2;
            if (!Less(node, heap_[parent])) break;
            Place(slot, heap_[parent]);
            slot = parent;
        }
        Place(slot, node);
    }
    void SiftDown(size_t slot) {
        int32_t node = heap_[slot];
        for (;;) {
            size_t child = slot * 2 + 1;
            if (child >= heap_.size()) break;
            if (child + 1 < heap_.size() && Less(heap_[child + 1], heap_[child])) ++child;
            if (!Less(heap_[child], node)) break;
            Place(slot, heap_[child]);
            slot = child;
        }
        Place(slot, node);
    }
    void RemoveFromHeap(int32_t node) {
        size_t slot = static_cast<size_t>(heapPos_[node]);
        int32_t moved = heap_.back();
        heap_.pop_back();
        heapPos_[node] = -1;
        if (moved == node) return;
        Place(slot, moved);
        SiftDown(slot);
        SiftUp(static_cast<size_t>(heapPos_[moved]));
    }

    const std::vector<PathNode>& nodes_;
    std::vector<int32_t> list_;
    std::vector<int32_t> listPos_;
    std::vector<int32_t> heap_;
    std::vector<int32_t> heapPos_;
};

}  // namespace

bool Pathfinding::FindPathJob::CheckCanMove(int typeMove, int typeNodeCheck) {
    switch (typeNodeCheck) {
        case TypeManager::NODE_FINDPATH_GROUND:
        case TypeManager::NODE_FINDPATH_FIRE:
            return true;
        case TypeManager::NODE_FINDPATH_WATER:
            return typeMove != TypeManager::TYPE_UNIT_MOVE_GROUND;
        default:
            return false;
    }
}

int32_t Pathfinding::CalculateDistanceCost(Vector2Int a, Vector2Int b) {
    int32_t dx = std::abs(a.x - b.x);
    int32_t dy = std::abs(a.y - b.y);
    return MOVE_DIAGONAL_COST * std::min(dx, dy) + MOVE_STRAIGHT_COST * std::abs(dx - dy);
}

int32_t Pathfinding::GetLowestCostFNodeIndex(const std::vector<int32_t>& openList, const std::vector<PathNode>& nodes) {
    int32_t best = openList[0];
    for (int32_t index : openList) {
        if (nodes[index].fCost < nodes[best].fCost) best = index;
    }
    return nodes[best].index;
}

void Pathfinding::FindPathJob::Execute() {
    std::vector<PathNode>& nodes = *pathNodeArray;
    for (PathNode& node : nodes) {
        node.hCost = CalculateDistanceCost(Vector2Int{node.x, node.y}, endPosition);
        node.cameFromNodeIndex = -1;
        node.countJump = 0;
    }
    // Cells outside the grid have no node: no route.
    if (!IsPositionInsideGrid(startPosition, gridSize) || !IsPositionInsideGrid(endPosition, gridSize)) return;
    const int32_t goal = CalculateIndex(endPosition.x, endPosition.y, gridSize.x);
    PathNode& start = nodes[CalculateIndex(startPosition.x, startPosition.y, gridSize.x)];
    start.gCost = 0;
    start.CalculateFCost();
    start.countJump = 1;
    OpenList open(nodes);
    std::vector<bool> closed(nodes.size(), false);
    open.Append(start.index);
    while (!open.Empty()) {
        const int32_t c = open.Lowest();
        if (c == goal) break;
        open.Remove(c);
        closed[c] = true;
        for (Vector2Int offset : kNeighbourOffsets) {
            Vector2Int cell{nodes[c].x + offset.x, nodes[c].y + offset.y};
            if (!IsPositionInsideGrid(cell, gridSize)) continue;
            const int32_t n = CalculateIndex(cell.x, cell.y, gridSize.x);
            if (closed[n] || !CheckCanMove(typeUnitMove, nodes[n].typeNode)) continue;
            const int32_t tentative = nodes[c].gCost + CalculateDistanceCost(Vector2Int{nodes[c].x, nodes[c].y}, cell);
            if (tentative >= nodes[n].gCost) continue;
            nodes[n].gCost = tentative;
            nodes[n].CalculateFCost();
            nodes[n].cameFromNodeIndex = c;
            nodes[n].countJump = nodes[c].countJump + 1;
            if (open.Contains(n)) {
                open.Decreased(n);
            } else {
                open.Append(n);
            }
        }
    }
}

void Pathfinding::SetBufferPathJob::Execute() {
    resulfPathFollow->pathIndex = -1;
    if (!IsPositionInsideGrid(endPosition, gridSize)) return;
    const std::vector<PathNode>& nodes = *pathNodeArray;
    const PathNode& end = nodes[CalculateIndex(endPosition.x, endPosition.y, gridSize.x)];
    if (end.cameFromNodeIndex == -1) return;
    listPathPos->push_back(PathPosition{Vector2Int{end.x, end.y}});
    int32_t next = end.cameFromNodeIndex;
    // Bounded by the node count, so a broken chain cannot loop.
    for (size_t guard = 0; next != -1 && guard < nodes.size(); ++guard) {
        const PathNode& node = nodes[next];
        listPathPos->push_back(PathPosition{Vector2Int{node.x, node.y}});
        next = node.cameFromNodeIndex;
    }
    resulfPathFollow->pathIndex = static_cast<int>(listPathPos->size()) - 1;
}

std::vector<PathPosition> Pathfinding::CalculatePath(const std::vector<PathNode>& nodes, const PathNode& endNode) {
    std::vector<PathPosition> path;
    if (endNode.cameFromNodeIndex == -1) return path;
    path.push_back(PathPosition{Vector2Int{endNode.x, endNode.y}});
    int32_t next = endNode.cameFromNodeIndex;
    for (size_t guard = 0; next >= 0 && static_cast<size_t>(next) < nodes.size() && guard < nodes.size(); ++guard) {
        path.push_back(PathPosition{Vector2Int{nodes[next].x, nodes[next].y}});
        next = nodes[next].cameFromNodeIndex;
    }
    return path;
}

std::vector<Pathfinding::PathNode> Pathfinding::GetPathNodeArray(const Grid<GridNode>& grid) {
    const int w = grid.GetWidth();
    const int h = grid.GetHeight();
    std::vector<PathNode> nodes(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const GridNode* cell = grid.GetGridObject(x, y);
            PathNode& node = nodes[CalculateIndex(x, y, w)];
            node.x = x;
            node.y = y;
            node.index = CalculateIndex(x, y, w);
            node.gCost = std::numeric_limits<int32_t>::max();
            node.amountCost = cell ? cell->GetCountUnitInGrid() : 0;
            node.typeNode = cell ? cell->typeNode : 0;
        }
    }
    return nodes;
}

void Pathfinding::OnUpdatePathFinding(std::vector<std::shared_ptr<InfoPathfindingUnit>>& requests) {
    PathfindingGridSetup* setup = PathfindingGridSetup::Instance.TryGet();
    const Grid<GridNode>* grid = setup ? setup->pathfindingGrid.get() : nullptr;
    if (grid) {
        OnUpdatePathFinding(requests, *grid);
        return;
    }
    // No grid built: nobody has a route.
    for (auto& request : requests) {
        if (!request) continue;
        request->pathFollow.pathIndex = -1;
        request->pathPositions.clear();
    }
}

void Pathfinding::OnUpdatePathFinding(std::vector<std::shared_ptr<InfoPathfindingUnit>>& requests,
                                      const Grid<GridNode>& grid) {
    const Vector2Int size{grid.GetWidth(), grid.GetHeight()};
    const std::vector<PathNode> base = GetPathNodeArray(grid);
    const int count = static_cast<int>(requests.size());
    std::vector<std::vector<PathNode>> arrays(requests.size());
    std::vector<std::vector<PathPosition>> paths(requests.size());
    std::vector<PathFollow> answers(requests.size());
    ParallelFor(count, 1, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            if (!requests[i]) continue;
            arrays[i] = base;
            const PathfindingParams& params = requests[i]->pathfindingParams;
            FindPathJob{size, &arrays[i], params.startPosition, params.endPosition, requests[i]->typeUnitMove}
                .Execute();
        }
    });
    ParallelFor(count, 1, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            if (!requests[i]) continue;
            SetBufferPathJob{size, &arrays[i], requests[i]->pathfindingParams.endPosition, &paths[i], &answers[i]}
                .Execute();
            arrays[i] = {};
        }
    });
    for (int i = 0; i < count; ++i) {
        if (!requests[i]) continue;
        InfoPathfindingUnit& request = *requests[i];
        request.pathFollow.pathIndex = answers[i].pathIndex;
        request.pathPositions.clear();
        if (answers[i].pathIndex != -1) request.pathPositions = std::move(paths[i]);
    }
}

}  // namespace harrow
