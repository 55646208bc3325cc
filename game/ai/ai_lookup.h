// Small lookups of the unit AI into the running battle: the unit under a registry key and the battle context
// itself. Both answer none outside a battle, so AI code never dereferences a missing context or unit.
#pragma once

namespace harrow {

class BaseUnit;
class MainGamePlay;

// None when no battle runs or the key names no registered unit (keys below 1 never do).
BaseUnit* FindUnit(int keyDicMain);
MainGamePlay* FindBattle();

}  // namespace harrow
