// A unit's path request and the path it follows: the move actions ask, the battle step gathers the pending
// requests and the solver answers them all in one pass. One per unit on a path map, owned by the unit and
// shared with the step's request list. Main thread only.
#pragma once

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
    // walking back.
    void CatchUpTo(Vector2Int cell) {
        if (pathFollow.pathIndex >= static_cast<int>(pathPositions.size())) return;
        for (int k = pathFollow.pathIndex - 1; k >= 0; --k) {
            if (pathPositions[static_cast<size_t>(k)].position == cell) {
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
};

}  // namespace harrow
