// Small calls of the unit logic into its attack part (colliders, guns, telegraphs): the attack part is optional
// on a template, so every call here tests for it. Owned by the battle units; main thread only.
#pragma once

#include "game/battle/control_pools_gp.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

// A unit that dies takes its marks down with it: the telegraph of the attack in use, and whatever else it still
// shows, such as a skill's blast winding up or an earlier mark on its timer. None of those blows will come.
inline void HideAttackTelegraph(BaseUnit& unit) {
    if (unit.actionState == TypeManager::UNIT_STATE_ATTACK) {
        if (OtherHelpUnit* attack = unit.otherHelp.TryGet()) attack->HideHelpAttack(unit.baseUnitData.indexAttackUse);
    }
    if (ControlPoolsGP* pools = UnitBattle::Pools()) pools->HideTelegraphsOf(unit);
}

}  // namespace harrow
