// Installs the units' lookups into the battle's other parts: the path grid's cells and unit counts, and the
// world run's ability table. Called by the battle set-up; each install replaces the one before, and a lookup
// whose part is gone answers none. Owned by the battle units; main thread only.
#pragma once

#include "engine/core/object.h"

namespace harrow {

class PathfindingGridSetup;

namespace UnitBattleHooks {

// The grid object of the battle being set up; none uninstalls the cell lookups.
void InstallGrid(Ref<PathfindingGridSetup> gridSetup);
// The ability definitions of the world run's table (WorldControlStage::worldInfoGameplay).
void InstallWorldAbilities();

}  // namespace UnitBattleHooks

}  // namespace harrow
