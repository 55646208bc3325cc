// Small calls of the unit logic into its attack part (colliders, guns, telegraphs): the attack part is optional
// on a template, so every call here tests for it. Owned by the battle units; main thread only.
#pragma once

#include "game/combat/helpers/other_help_unit.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"

namespace harrow {

// A unit that dies or stops in the middle of an attack takes the attack's telegraph down with it.
inline void HideAttackTelegraph(BaseUnit& unit) {
    if (unit.actionState != TypeManager::UNIT_STATE_ATTACK) return;
    if (OtherHelpUnit* attack = unit.otherHelp.TryGet()) attack->HideHelpAttack(unit.baseUnitData.indexAttackUse);
}

}  // namespace harrow
