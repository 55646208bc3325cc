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
        lowestPlace_ = FirstPlace(Slot(fMin_));
        return list_[static_cast<size_t>(lowestPlace_)];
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
    // Removes the node Lowest() returned; nothing may change the list in between.
    void RemoveLowest() {
        const size_t lowest = Slot(fMin_);
        const int32_t hole = lowestPlace_;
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
    // The list place Lowest() found.
    int32_t lowestPlace_ = 0;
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

// A node of a search: the cost of the best route found to it, its estimate to the goal, and the node that
// route came from. Fresh, it has no route. Twelve bytes, so that a search over a large arena reads few lines.
struct SearchNode {
    int32_t gCost = std::numeric_limits<int32_t>::max();
    int32_t hCost = 0;
    int32_t cameFrom = -1;
};

// The route back from node `end` along `parentOf`, goal first: empty when the end was never reached from
// anywhere. Bounded by the node count, so a broken chain cannot loop.
template <class ParentOf, class CellOf>
void WalkBack(int32_t end, size_t nodeCount, const ParentOf& parentOf, const CellOf& cellOf,
              std::vector<PathPosition>& out) {
    if (parentOf(end) == -1) return;
    out.push_back(PathPosition{cellOf(end)});
    int32_t next = parentOf(end);
    for (size_t guard = 0; next >= 0 && static_cast<size_t>(next) < nodeCount && guard < nodeCount; ++guard) {
        out.push_back(PathPosition{cellOf(next)});
        next = parentOf(next);
    }
}

// One thread's search space: a node array in its fresh state, kept from pass to pass and put back after each
// search by restoring the nodes that search wrote, and for each kind of mover the cells it may not enter, as
// read from one terrain. A search reaches a small part of a large arena, so the cost of a request stays with the
// cells it visits rather than the arena's size.
//
// The nodes cover the grid and a border one cell wide around it, which is shut to every mover, so a search
// steps to a neighbour by adding to the node's number and never tests the grid's edges.
struct Workspace {
    // The shut nodes of ground walkers and of every other mover, and the terrain stamp each was read at.
    struct Shut {
        std::vector<uint8_t> cells;
        uint64_t stamp = 0;
        bool read = false;
    };

    Vector2Int size{-1, -1};
    // Nodes in a row: the grid's width and the border on both sides.
    int32_t stride = 0;
    std::vector<SearchNode> nodes;
    // The cell of each node; the border's lie outside the grid.
    std::vector<Vector2Int> cells;
    OpenList open;
    Shut shut[2];
    std::vector<int32_t> touched;

    int32_t NodeOf(Vector2Int cell) const { return (cell.y + 1) * stride + cell.x + 1; }
    // The cell's number in the grid's own order (x + y * width); only for nodes inside the grid.
    size_t GridIndexOf(int32_t node) const {
        const Vector2Int cell = cells[static_cast<size_t>(node)];
        return static_cast<size_t>(Pathfinding::CalculateIndex(cell.x, cell.y, size.x));
    }

    // Fresh nodes for a grid of `gridSize`.
    void Size(Vector2Int gridSize) {
        if (size == gridSize) {
            // A search that stopped on an exception left its nodes written and its taken cells shut.
            if (!touched.empty()) {
                for (int32_t node : touched) nodes[static_cast<size_t>(node)] = SearchNode{};
                touched.clear();
                for (Shut& s : shut) s.read = false;
            }
        } else {
            size = gridSize;
            stride = gridSize.x + 2;
            nodes.assign(static_cast<size_t>(stride) * static_cast<size_t>(gridSize.y + 2), SearchNode{});
            cells.resize(nodes.size());
            for (size_t n = 0; n < cells.size(); ++n) {
                cells[n] = {static_cast<int>(n % static_cast<size_t>(stride)) - 1,
                            static_cast<int>(n / static_cast<size_t>(stride)) - 1};
            }
            touched.clear();
            for (Shut& s : shut) s.read = false;
        }
        open.Reset(nodes.size());
    }
    // Shut nodes with the border shut and each cell of the grid shut where `isShut(its grid index)`.
    template <class IsShut>
    void ReadShut(std::vector<uint8_t>& out, const IsShut& isShut) const {
        out.assign(nodes.size(), 1);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                out[static_cast<size_t>(NodeOf({x, y}))] =
                    isShut(static_cast<size_t>(Pathfinding::CalculateIndex(x, y, size.x))) ? 1 : 0;
            }
        }
    }
    // Fresh nodes, and the shut nodes for movers allowed by `may` on `terrain`, read at `stamp`.
    std::vector<uint8_t>& Begin(Vector2Int gridSize, const std::vector<uint8_t>& terrain, uint64_t stamp, uint8_t may) {
        Size(gridSize);
        Shut& s = shut[may == kGroundMay ? 0 : 1];
        if (!s.read || s.stamp != stamp) {
            ReadShut(s.cells, [&terrain, may](size_t i) { return (terrain[i] & may) == 0; });
            s.stamp = stamp;
            s.read = true;
        }
        return s.cells;
    }

    // The A* search over the fresh nodes; `touched` collects every node it writes. `shut[n]` is nonzero where
    // the searching unit may not enter node n; the search also shuts every node it takes, so one test per
    // neighbour tells both. The start is taken whatever its cell. A node's fCost is gCost + hCost.
    void Search(std::vector<uint8_t>& shutNodes, Vector2Int startPosition, Vector2Int endPosition) {
        // Cells outside the grid have no node: no route.
        if (!Pathfinding::IsPositionInsideGrid(startPosition, size) ||
            !Pathfinding::IsPositionInsideGrid(endPosition, size))
            return;
        const int32_t goal = NodeOf(endPosition);
        const int32_t first = NodeOf(startPosition);
        nodes[first].hCost = Pathfinding::CalculateDistanceCost(startPosition, endPosition);
        nodes[first].gCost = 0;
        touched.push_back(first);
        open.Append(first, nodes[first].hCost);
        while (!open.Empty()) {
            const int32_t c = open.Lowest();
            if (c == goal) break;
            open.RemoveLowest();
            shutNodes[c] = 1;
            // CalculateDistanceCost of two cells side by side: always one straight move.
            const int32_t tentative = nodes[c].gCost + Pathfinding::MOVE_STRAIGHT_COST;
            auto reach = [&](int32_t n) {
                if (shutNodes[n]) return;
                SearchNode& next = nodes[n];
                if (tentative >= next.gCost) return;
                if (next.gCost == std::numeric_limits<int32_t>::max()) {
                    next.hCost = Pathfinding::CalculateDistanceCost(cells[static_cast<size_t>(n)], endPosition);
                    touched.push_back(n);
                }
                next.gCost = tentative;
                next.cameFrom = c;
                if (open.Contains(n)) {
                    open.Decreased(n, tentative + next.hCost);
                } else {
                    open.Append(n, tentative + next.hCost);
                }
            };
            // The neighbours in a fixed order, which decides between routes of equal cost: left, right, up, down.
            reach(c - 1);
            reach(c + 1);
            reach(c + stride);
            reach(c - stride);
        }
    }
    // The route to `goal` found by the last search, goal first; the answer is the start's index, or -1.
    void WritePath(Vector2Int goal, std::vector<PathPosition>& path, PathFollow& answer) const {
        answer.pathIndex = -1;
        if (!Pathfinding::IsPositionInsideGrid(goal, size)) return;
        WalkBack(
            NodeOf(goal), nodes.size(), [this](int32_t n) { return nodes[static_cast<size_t>(n)].cameFrom; },
            [this](int32_t n) { return cells[static_cast<size_t>(n)]; }, path);
        if (!path.empty()) answer.pathIndex = static_cast<int>(path.size()) - 1;
    }
    // Puts the nodes and the shut nodes of the last search back; every node it wrote lies inside the grid.
    void Restore(std::vector<uint8_t>& shutNodes, const std::vector<uint8_t>& terrain, uint8_t may) {
        for (int32_t node : touched) {
            nodes[static_cast<size_t>(node)] = SearchNode{};
            shutNodes[static_cast<size_t>(node)] = (terrain[GridIndexOf(node)] & may) != 0 ? 0 : 1;
        }
        touched.clear();
    }
};

// The calling thread's search space, shared by the solver's passes and the job form.
Workspace& ThreadWorkspace() {
    thread_local Workspace space;
    return space;
}

}  // namespace

void Pathfinding::FindPathJob::Execute() {
    // A fresh array from GetPathNodeArray: no node has a cost, a parent or a jump count yet. The search runs on
    // this thread's own nodes; every node it reached then gets its costs, its parent and its jump count, the
    // number of cells from the start along its route.
    std::vector<PathNode>& nodes = *pathNodeArray;
    if (gridSize.x < 0 || gridSize.y < 0 ||
        nodes.size() != static_cast<size_t>(gridSize.x) * static_cast<size_t>(gridSize.y))
        return;
    Workspace& space = ThreadWorkspace();
    space.Size(gridSize);
    std::vector<uint8_t> shut;
    space.ReadShut(shut, [&nodes, this](size_t i) { return !CheckCanMove(typeUnitMove, nodes[i].typeNode); });
    space.Search(shut, startPosition, endPosition);
    for (int32_t n : space.touched) {
        const SearchNode& found = space.nodes[static_cast<size_t>(n)];
        PathNode& node = nodes[space.GridIndexOf(n)];
        node.gCost = found.gCost;
        node.hCost = found.hCost;
        node.CalculateFCost();
        node.cameFromNodeIndex = found.cameFrom == -1 ? -1 : static_cast<int32_t>(space.GridIndexOf(found.cameFrom));
    }
    // A taken node's route is final before anything is reached from it, so the jump count of a node is one more
    // than its parent's: count each node's chain up to a node already counted.
    std::vector<size_t> chain;
    for (int32_t n : space.touched) {
        for (int32_t at = static_cast<int32_t>(space.GridIndexOf(n));
             at != -1 && nodes[static_cast<size_t>(at)].countJump == 0;
             at = nodes[static_cast<size_t>(at)].cameFromNodeIndex) {
            chain.push_back(static_cast<size_t>(at));
        }
        while (!chain.empty()) {
            PathNode& node = nodes[chain.back()];
            node.countJump =
                node.cameFromNodeIndex == -1 ? 1 : nodes[static_cast<size_t>(node.cameFromNodeIndex)].countJump + 1;
            chain.pop_back();
        }
    }
    for (int32_t n : space.touched) space.nodes[static_cast<size_t>(n)] = SearchNode{};
    space.touched.clear();
}

void Pathfinding::SetBufferPathJob::Execute() {
    resulfPathFollow->pathIndex = -1;
    if (!IsPositionInsideGrid(endPosition, gridSize)) return;
    const std::vector<PathNode>& nodes = *pathNodeArray;
    const size_t before = listPathPos->size();
    WalkBack(
        CalculateIndex(endPosition.x, endPosition.y, gridSize.x), nodes.size(),
        [&nodes](int32_t n) { return nodes[static_cast<size_t>(n)].cameFromNodeIndex; },
        [&nodes](int32_t n) {
            return Vector2Int{nodes[static_cast<size_t>(n)].x, nodes[static_cast<size_t>(n)].y};
        },
        *listPathPos);
    if (listPathPos->size() > before) resulfPathFollow->pathIndex = static_cast<int>(listPathPos->size()) - 1;
}

std::vector<PathPosition> Pathfinding::CalculatePath(const std::vector<PathNode>& nodes, const PathNode& endNode) {
    std::vector<PathPosition> path;
    WalkBack(
        endNode.index, nodes.size(),
        [&nodes, &endNode](int32_t n) {
            return n == endNode.index ? endNode.cameFromNodeIndex : nodes[static_cast<size_t>(n)].cameFromNodeIndex;
        },
        [&nodes, &endNode](int32_t n) {
            return n == endNode.index ? Vector2Int{endNode.x, endNode.y}
                                      : Vector2Int{nodes[static_cast<size_t>(n)].x, nodes[static_cast<size_t>(n)].y};
        },
        path);
    return path;
}

std::vector<Pathfinding::PathNode> Pathfinding::GetPathNodeArray(const Grid<GridNode>& grid) {
    const int w = grid.GetWidth();
    const int h = grid.GetHeight();
    std::vector<PathNode> nodes(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const GridNode* cell = grid.gridArray[grid.Slot(x, y)].get();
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
        Workspace& space = ThreadWorkspace();
        const PathfindingParams& params = requests[i]->pathfindingParams;
        const uint8_t may = requests[i]->typeUnitMove == TypeManager::TYPE_UNIT_MOVE_GROUND ? kGroundMay : kOtherMay;
        std::vector<uint8_t>& shut = space.Begin(size, terrain, terrainStamp_, may);
        space.Search(shut, params.startPosition, params.endPosition);
        space.WritePath(params.endPosition, paths[i], answers[i]);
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
