// A unit's path request and the path it follows: the move actions ask, the battle step gathers the pending
// requests and the solver answers them all in one pass. One per unit on a path map, owned by the unit and
// shared with the step's request list. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"

namespace harrow {

struct PathfindingParams {
    Vector2Int startPosition;
    Vector2Int endPosition;
};

struct PathPosition {
    Vector2Int position;
};

struct PathFollow {
    // Index of the cell to reach next; -1 no path is being followed.
    int pathIndex = -1;
};

class InfoPathfindingUnit {
public:
    void SetActiveFindPath(Vector2Int posStart, Vector2Int posEnd) {
        isActiveFindPath = true;
        pathfindingParams.startPosition = posStart;
        pathfindingParams.endPosition = posEnd;
    }
    // Stops following; a pending request stays pending.
    void SetStopFindPath() { pathFollow.pathIndex = -1; }
    void SetTypeUnitMove(int pTypeUnitMove) { typeUnitMove = pTypeUnitMove; }
    void ResetValue() { isActiveFindPath = false; }
    void ResetPool() { pathFollow.pathIndex = -1; }
    // An answer starts at the cell the unit asked from, which it may have left before the answer came: when
    // it stands on a later cell of the path than the one it heads for, it goes on from there rather than
    // walking back. A unit off its path (pushed by a crowd, or gone on before the answer came) heads for the
    // furthest later cell next to it instead of back to the one it left, when it can step there straight:
    // `open` tells whether a cell may be entered, and a corner is cut only with both cells beside it open.
    // Walking back, it would keep its x on a cell of its own column and press into whatever stands there.
    void CatchUpTo(Vector2Int cell, const std::function<bool(Vector2Int)>& open = {}) {
        const int index = pathFollow.pathIndex;
        if (index < 0 || index >= static_cast<int>(pathPositions.size())) return;
        for (int k = index - 1; k >= 0; --k) {
            if (pathPositions[static_cast<size_t>(k)].position == cell) {
                pathFollow.pathIndex = k;
                return;
            }
        }
        if (!open || OnPathAt(index, cell) || OnPathAt(index + 1, cell)) return;
        for (int k = 0; k < index; ++k) {
            if (StepsStraight(cell, pathPositions[static_cast<size_t>(k)].position, open)) {
                pathFollow.pathIndex = k;
                return;
            }
        }
    }

    bool isActiveFindPath = false;
    PathfindingParams pathfindingParams;
    // Goal first, start last; empty when the last request found no route.
    std::vector<PathPosition> pathPositions;
    PathFollow pathFollow;
    // TypeManager TYPE_UNIT_MOVE_; 0 for requests that set none.
    int typeUnitMove = 0;

private:
    bool OnPathAt(int k, Vector2Int cell) const {
        return k >= 0 && k < static_cast<int>(pathPositions.size()) &&
               pathPositions[static_cast<size_t>(k)].position == cell;
    }
    // A neighbour of `from`, side by side or corner to corner.
    static bool StepsStraight(Vector2Int from, Vector2Int to, const std::function<bool(Vector2Int)>& open) {
        const int dx = to.x - from.x;
        const int dy = to.y - from.y;
        if (dx < -1 || dx > 1 || dy < -1 || dy > 1 || (dx == 0 && dy == 0)) return false;
        if (dx == 0 || dy == 0) return true;
        return open(Vector2Int{to.x, from.y}) && open(Vector2Int{from.x, to.y});
    }
};

}  // namespace harrow
