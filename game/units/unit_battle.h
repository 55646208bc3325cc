// The units' small door into the battle they live in: the current battle context and its pools and timers,
// the path grid's cell counts, and the plan tests the unit logic asks its brain. Every lookup answers none when
// the battle or the part is gone, so a unit outside a battle (a test, a scene being closed) does nothing.
// Owned by the battle units; main thread only.
#pragma once

#include <functional>

#include "engine/math/vector.h"

namespace harrow {

class BaseUnit;
class ControlPlanAI;
class ControlPoolsGP;
class CountTimeFinish;
class MainGamePlay;
class TriggerCheckActionAI;

namespace UnitBattle {

MainGamePlay* Context();
ControlPoolsGP* Pools();
CountTimeFinish* Timers();
// Stops the timer under key (when any) and zeroes the key: timer keys are recycled.
void StopTimer(int& key);
ControlPlanAI* PlanOf(const BaseUnit& unit);
TriggerCheckActionAI* TriggersOf(const BaseUnit& unit);
// The running plan and its action allow an interruption of that kind.
enum class PlanGuard { BeHit, ClearTarget, AreaFireWaitHide };
bool PlanMayEnd(const BaseUnit& unit, PlanGuard guard);
// Forced end of the unit's own plan, as asked by being hit, a dropped target or death.
void ForcePlanEnd(BaseUnit& unit);

}  // namespace UnitBattle

// The path grid's unit counts, installed by the grid's owner when a battle builds its grid. A cell outside the
// grid (or any cell of the empty default grid of a trial) does not exist and is never counted.
struct UnitGridLink {
    // The cell under a position; false when there is none.
    static inline std::function<bool(Vector3 position, Vector2Int& cell)> cellAt;
    // Adds delta to the cell's unit count; false, counting nothing, when the cell does not exist.
    static inline std::function<bool(Vector2Int cell, int delta)> addUnitCount;

    static bool CellAt(Vector3 position, Vector2Int& cell) { return cellAt && cellAt(position, cell); }
    static bool AddUnitCount(Vector2Int cell, int delta) { return addUnitCount && addUnitCount(cell, delta); }
};

}  // namespace harrow
