/*
 * Turns a follow goal into the point a unit walks to next. GoalNearTarget works out where to stand
 * beside the target; SteerTowards records the goal it is given as the finish position, then either
 * sends the unit straight there or lets NextPathPoint pick a cell of its path. While a path index
 * is set, a goal that stays in the cell stored in girdPosTargetNow keeps the path in progress; a
 * different cell asks for a new one.
 */
#include "game/ai/actions/movement_actions.h"
#include "game/ai/ai_lookup.h"
#include "game/ai/pathfinding/info_pathfinding_unit.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/battle/main_game_play.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

Vector3 GoalNearTarget(Vector3 p, Vector3 t, float range, float depthHalf) {
    Vector3 goal;
    if (p.x > t.x) {
        // With the target at x 10 and range 3, a unit at 20 gets 13, one at 12 keeps 12 and one at
        // 4 gets 7.
        goal.x = t.x + range > p.x ? p.x : t.x + range;
    } else {
        goal.x = p.x > t.x - range ? p.x : t.x - range;
    }
    if (p.y > t.y) {
        // The 0.01 puts the goal just inside the band: target y 5 and depthHalf 1 give an edge of
        // 5.99.
        float edge = t.y + depthHalf - 0.01f;
        goal.y = edge > p.y ? p.y : edge;
    } else {
        float edge = t.y - depthHalf + 0.01f;
        goal.y = p.y > edge ? p.y : edge;
    }
    goal.z = t.z;
    return goal;
}

namespace {

// Where the unit walks next along its path: cells that share a row or column with the goal's or the unit's own
// cell keep the goal's or the current coordinate, so the unit does not zigzag through cell centres.
Vector3 NextPathPoint(BaseUnit& unit, BaseUnit& target, const Grid<GridNode>& grid, Vector3 goal, bool exact) {
    InfoPathfindingUnit& path = *unit.infoPathfindingUnit;
    const int index = path.pathFollow.pathIndex;
    // An index outside the path leaves no cell to walk to, so the unit heads for the goal itself.
    if (index < 0 || index >= static_cast<int>(path.pathPositions.size())) return goal;
    const Vector2Int n = path.pathPositions[static_cast<size_t>(index)].position;
    const Vector3 w = grid.GetWorldPosition(n.x, n.y);
    if (!exact) return w;
    const BaseUnitData& data = unit.baseUnitData;
    Vector3 point = w;
    point.x = n.x == data.girdPosTargetNow.x ? goal.x : n.x == data.girdPosNow.x ? data.position.x : w.x;
    point.y = n.y == data.girdPosTargetNow.y ? goal.y : n.y == data.girdPosNow.y ? data.position.y : w.y;
    if (n.x == data.girdPosTargetNow.x || n.x == data.girdPosNow.x) {
        if (MotionUnit* motion = unit.motionUnit.TryGet()) motion->DoiMatTarget(target.baseUnitData.positionOld);
    }
    return point;
}

}  // namespace

void SteerTowards(BaseUnit& unit, BaseUnit& target, Vector3 goal, bool exactCellTargets) {
    // Recorded before the goal may be replaced below, so the finish position stays the requested
    // one.
    unit.motitionData.SetPosMoveFinish(goal);
    MainGamePlay* battle = FindBattle();
    PathfindingGridSetup* setup = PathfindingGridSetup::Instance.TryGet();
    const Grid<GridNode>* grid = setup ? setup->pathfindingGrid.get() : nullptr;
    if (!unit.baseUnitData.isActiveMovePathfinding || !unit.infoPathfindingUnit || !battle || !grid) {
        unit.motitionData.ChangePosMoveTo(unit.baseUnitData, goal, true);
        return;
    }
    if (!BattleMainGame::CheckCanMove(unit.infoUnit.typeMoveUnit, battle->GetTypeNodeFindingpath(goal))) {
        goal = target.baseUnitData.positionOld;
    }
    Vector2Int cell;
    grid->GetXY(goal, cell.x, cell.y);
    BaseUnitData& data = unit.baseUnitData;
    InfoPathfindingUnit& path = *unit.infoPathfindingUnit;
    if (path.pathFollow.pathIndex < 0 || !(cell == data.girdPosTargetNow)) {
        // The cell must be stored before NextPathPoint runs, which compares path cells with it.
        data.SetGirdPosTargetNow(cell);
        path.SetActiveFindPath(data.girdPosNow, cell);
    }
    Vector3 point = NextPathPoint(unit, target, *grid, goal, exactCellTargets);
    unit.motitionData.ChangePosMoveTo(data, point, true);
}

}  // namespace harrow
