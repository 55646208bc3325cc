#include "game/ai/pathfinding/pathfinding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "engine/core/parallel.h"
#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/config/type_manager.h"

namespace harrow {

namespace {

using PathNode = Pathfinding::PathNode;

constexpr Vector2Int kNeighbourOffsets[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
// The bits of a cell in the pass's terrain array: who may enter it (CheckCanMove tells movement apart only by
// ground or not).
constexpr uint8_t kGroundMay = 1;
constexpr uint8_t kOtherMay = 2;

// The open list of the search, in the order a plain list keeps it (appends at the end, removal by moving the
// last entry into the hole), with its places also marked in buckets by fCost, so that "the first entry with the
// smallest fCost" is the lowest marked place of the lowest bucket.
//
// Why a small ring of buckets suffices: the estimate changes by at most 10 between neighbouring cells, the cost
// of a move, so fCost never drops along a move and rises by at most 20. Taken nodes therefore come out in
// non-decreasing fCost, and every open node lies within 20 of the lowest.
//
// A bucket is a bit set over list places: marking, unmarking and moving an entry cost one bit each, and the list
// stays dense, so finding a bucket's first place reads at most one word per 64 open nodes.
class OpenList {
public:
    // Empties the list for another search over `nodeCount` nodes, touching only what the last search left.
    void Reset(size_t nodeCount) {
        if (listPos_.size() != nodeCount) {
            listPos_.assign(nodeCount, -1);
            fCost_.assign(nodeCount, 0);
            words_ = (nodeCount + 63) / 64;
            bits_.assign(words_ * kRing, 0);
        } else {
            for (int32_t node : list_) {
                Unmark(Slot(fCost_[node]), listPos_[node]);
                listPos_[node] = -1;
            }
        }
        list_.clear();
        std::fill(std::begin(count_), std::end(count_), 0);
        fMin_ = 0;
    }

    bool Empty() const { return list_.empty(); }
    bool Contains(int32_t node) const { return listPos_[node] >= 0; }
    int32_t Lowest() {
        while (count_[Slot(fMin_)] == 0) ++fMin_;
        return list_[static_cast<size_t>(FirstPlace(Slot(fMin_)))];
    }
    void Append(int32_t node, int32_t fCost) {
        const auto place = static_cast<int32_t>(list_.size());
        listPos_[node] = place;
        fCost_[node] = fCost;
        list_.push_back(node);
        Mark(Slot(fCost), place);
        if (list_.size() == 1 || fCost < fMin_) fMin_ = fCost;
    }
    // The node's fCost dropped; its place in the list stays.
    void Decreased(int32_t node, int32_t fCost) {
        Unmark(Slot(fCost_[node]), listPos_[node]);
        fCost_[node] = fCost;
        Mark(Slot(fCost), listPos_[node]);
        if (fCost < fMin_) fMin_ = fCost;
    }
    // Removes the node Lowest() returned.
    void RemoveLowest() {
        const size_t lowest = Slot(fMin_);
        const int32_t hole = FirstPlace(lowest);
        const int32_t node = list_[static_cast<size_t>(hole)];
        Unmark(lowest, hole);
        listPos_[node] = -1;
        const int32_t last = list_.back();
        list_.pop_back();
        if (last == node) return;
        // The last entry moves into the hole.
        const size_t bucket = Slot(fCost_[last]);
        Unmark(bucket, static_cast<int32_t>(list_.size()));
        Mark(bucket, hole);
        list_[static_cast<size_t>(hole)] = last;
        listPos_[last] = hole;
    }

private:
    static constexpr int32_t kRing = 64;

    static size_t Slot(int32_t fCost) { return static_cast<size_t>(fCost & (kRing - 1)); }
    uint64_t& Word(size_t bucket, int32_t place) { return bits_[bucket * words_ + static_cast<size_t>(place) / 64]; }
    void Mark(size_t bucket, int32_t place) {
        Word(bucket, place) |= uint64_t{1} << (place % 64);
        ++count_[bucket];
    }
    void Unmark(size_t bucket, int32_t place) {
        Word(bucket, place) &= ~(uint64_t{1} << (place % 64));
        --count_[bucket];
    }
    // The bucket's lowest marked place; the bucket is not empty.
    int32_t FirstPlace(size_t bucket) const {
        const uint64_t* word = bits_.data() + bucket * words_;
        size_t w = 0;
        while (word[w] == 0) ++w;
        return static_cast<int32_t>(w * 64 + static_cast<size_t>(std::countr_zero(word[w])));
    }

    std::vector<int32_t> list_;
    std::vector<int32_t> listPos_;
    std::vector<int32_t> fCost_;
    // kRing bit sets of `words_` words each, one after another.
    std::vector<uint64_t> bits_;
    size_t words_ = 0;
    int32_t count_[kRing] = {};
    int32_t fMin_ = 0;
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

namespace {

// The A* search over a node array whose nodes are fresh; `touched` collects every node the search wrote, so a
// reused array can be put back in its fresh state by restoring only those. `shut[n]` is nonzero where the
// searching unit may not enter cell n; the search also shuts every node it takes, so one test per neighbour
// tells both. The start is taken whatever its cell.
void Search(std::vector<PathNode>& nodes, OpenList& open, std::vector<uint8_t>& shut, std::vector<int32_t>& touched,
            Vector2Int gridSize, Vector2Int startPosition, Vector2Int endPosition) {
    // Cells outside the grid have no node: no route.
    if (!Pathfinding::IsPositionInsideGrid(startPosition, gridSize) ||
        !Pathfinding::IsPositionInsideGrid(endPosition, gridSize))
        return;
    const int32_t goal = Pathfinding::CalculateIndex(endPosition.x, endPosition.y, gridSize.x);
    PathNode& start = nodes[Pathfinding::CalculateIndex(startPosition.x, startPosition.y, gridSize.x)];
    start.hCost = Pathfinding::CalculateDistanceCost(Vector2Int{start.x, start.y}, endPosition);
    start.gCost = 0;
    start.CalculateFCost();
    start.countJump = 1;
    touched.push_back(start.index);
    open.Append(start.index, start.fCost);
    while (!open.Empty()) {
        const int32_t c = open.Lowest();
        if (c == goal) break;
        open.RemoveLowest();
        shut[c] = 1;
        for (Vector2Int offset : kNeighbourOffsets) {
            Vector2Int cell{nodes[c].x + offset.x, nodes[c].y + offset.y};
            if (!Pathfinding::IsPositionInsideGrid(cell, gridSize)) continue;
            const int32_t n = Pathfinding::CalculateIndex(cell.x, cell.y, gridSize.x);
            if (shut[n]) continue;
            // CalculateDistanceCost of two cells side by side: always one straight move.
            const int32_t tentative = nodes[c].gCost + Pathfinding::MOVE_STRAIGHT_COST;
            if (tentative >= nodes[n].gCost) continue;
            if (nodes[n].gCost == std::numeric_limits<int32_t>::max()) {
                nodes[n].hCost = Pathfinding::CalculateDistanceCost(cell, endPosition);
                touched.push_back(n);
            }
            nodes[n].gCost = tentative;
            nodes[n].CalculateFCost();
            nodes[n].cameFromNodeIndex = c;
            nodes[n].countJump = nodes[c].countJump + 1;
            if (open.Contains(n)) {
                open.Decreased(n, nodes[n].fCost);
            } else {
                open.Append(n, nodes[n].fCost);
            }
        }
    }
}

// Puts a node back in its fresh state: no cost, no parent, no jump count; its cell stays. The search reads the
// cells' kinds from the pass's own array, so a fresh node depends only on the grid's size.
void ClearSearch(PathNode& node) {
    node.gCost = std::numeric_limits<int32_t>::max();
    node.hCost = 0;
    node.fCost = 0;
    node.cameFromNodeIndex = -1;
    node.countJump = 0;
}

// One thread's search space: a node array in its fresh state, kept from pass to pass and put back after each
// search by restoring the nodes that search wrote, and for each kind of mover the cells it may not enter, as
// read from one terrain. A search reaches a small part of a large arena, so the cost of a request stays with the
// cells it visits rather than the arena's size.
struct Workspace {
    // The shut cells of ground walkers and of every other mover, and the terrain stamp each was read at.
    struct Shut {
        std::vector<uint8_t> cells;
        uint64_t stamp = 0;
        bool read = false;
    };

    Vector2Int size{-1, -1};
    std::vector<PathNode> nodes;
    OpenList open;
    Shut shut[2];
    std::vector<int32_t> touched;

    // The shut cells for movers allowed by `may` on `terrain`, read at `stamp`.
    std::vector<uint8_t>& Begin(Vector2Int gridSize, const std::vector<uint8_t>& terrain, uint64_t stamp, uint8_t may) {
        if (size != gridSize) {
            size = gridSize;
            nodes.assign(static_cast<size_t>(gridSize.x) * static_cast<size_t>(gridSize.y), PathNode{});
            for (int y = 0; y < gridSize.y; ++y) {
                for (int x = 0; x < gridSize.x; ++x) {
                    const int32_t index = Pathfinding::CalculateIndex(x, y, gridSize.x);
                    PathNode& node = nodes[static_cast<size_t>(index)];
                    node.x = x;
                    node.y = y;
                    node.index = index;
                    ClearSearch(node);
                }
            }
            touched.clear();
            for (Shut& s : shut) s.read = false;
        } else if (!touched.empty()) {
            // A search that stopped on an exception left its nodes written and its taken cells shut.
            for (int32_t node : touched) ClearSearch(nodes[static_cast<size_t>(node)]);
            touched.clear();
            for (Shut& s : shut) s.read = false;
        }
        open.Reset(nodes.size());
        Shut& s = shut[may == kGroundMay ? 0 : 1];
        if (!s.read || s.stamp != stamp) {
            s.cells.resize(nodes.size());
            for (size_t i = 0; i < nodes.size(); ++i) s.cells[i] = (terrain[i] & may) != 0 ? 0 : 1;
            s.stamp = stamp;
            s.read = true;
        }
        return s.cells;
    }
    // Puts the nodes and the shut cells of the last search back.
    void Restore(std::vector<uint8_t>& cells, const std::vector<uint8_t>& terrain, uint8_t may) {
        for (int32_t node : touched) {
            ClearSearch(nodes[static_cast<size_t>(node)]);
            cells[static_cast<size_t>(node)] = (terrain[static_cast<size_t>(node)] & may) != 0 ? 0 : 1;
        }
        touched.clear();
    }
};

}  // namespace

void Pathfinding::FindPathJob::Execute() {
    // A fresh array from GetPathNodeArray: no node has a cost, a parent or a jump count yet. The estimate of a
    // node is written when the search first reaches it: nothing reads it before.
    std::vector<PathNode>& nodes = *pathNodeArray;
    thread_local OpenList open;
    thread_local std::vector<uint8_t> shut;
    thread_local std::vector<int32_t> touched;
    open.Reset(nodes.size());
    shut.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) shut[i] = CheckCanMove(typeUnitMove, nodes[i].typeNode) ? 0 : 1;
    touched.clear();
    Search(nodes, open, shut, touched, gridSize, startPosition, endPosition);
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
            const GridNode* cell =
                grid.gridArray[static_cast<size_t>(x) * static_cast<size_t>(h) + static_cast<size_t>(y)].get();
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

void Pathfinding::ReadTerrain(const Grid<GridNode>& grid) {
    const int w = grid.GetWidth();
    const int h = grid.GetHeight();
    terrain_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const GridNode* cell = grid.GetGridObject(x, y);
            const int kind = cell ? cell->typeNode : 0;
            const bool ground = FindPathJob::CheckCanMove(TypeManager::TYPE_UNIT_MOVE_GROUND, kind);
            const bool other = FindPathJob::CheckCanMove(TypeManager::TYPE_UNIT_MOVE_FLY, kind);
            terrain_[static_cast<size_t>(CalculateIndex(x, y, w))] =
                static_cast<uint8_t>((ground ? kGroundMay : 0) | (other ? kOtherMay : 0));
        }
    }
    terrainStamp_ = grid.changeStamp;
}

void Pathfinding::OnUpdatePathFinding(std::vector<std::shared_ptr<InfoPathfindingUnit>>& requests,
                                      const Grid<GridNode>& grid) {
    const Vector2Int size{grid.GetWidth(), grid.GetHeight()};
    // Who may enter each cell, in node order: one bit for ground walkers, one for every other kind of movement,
    // so the searches read a small array. Read from the grid again only when it is another grid or has changed.
    if (grid.changeStamp != terrainStamp_) ReadTerrain(grid);
    const std::vector<uint8_t>& terrain = terrain_;
    const int count = static_cast<int>(requests.size());
    std::vector<std::vector<PathPosition>> paths(requests.size());
    std::vector<PathFollow> answers(requests.size());
    // Each search is long and their lengths differ: one task a search (a single one runs here).
    ParallelTasks(count, [&](int i) {
        if (!requests[i]) return;
        thread_local Workspace space;
        const PathfindingParams& params = requests[i]->pathfindingParams;
        const uint8_t may = requests[i]->typeUnitMove == TypeManager::TYPE_UNIT_MOVE_GROUND ? kGroundMay : kOtherMay;
        std::vector<uint8_t>& shut = space.Begin(size, terrain, terrainStamp_, may);
        Search(space.nodes, space.open, shut, space.touched, size, params.startPosition, params.endPosition);
        SetBufferPathJob{size, &space.nodes, params.endPosition, &paths[i], &answers[i]}.Execute();
        space.Restore(shut, terrain, may);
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
