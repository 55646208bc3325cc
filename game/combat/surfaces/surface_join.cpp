/*
 * Works out afresh which surfaces one unit stands in: it resets the unit's surface effects, adds
 * each surface whose collision check succeeds, and then lets the unit act on the result.
 */
#include "game/combat/surfaces/surface_join.h"

#include "game/battle/battle_main_game.h"
#include "game/combat/surfaces/base_area.h"
#include "game/config/config.h"
#include "game/units/base_unit.h"

namespace harrow {

void SurfaceJoin::CheckJoinArea(BattleMainGame& battle, int keyBaseUnit) {
    BaseUnit* unit = battle.GetUnitDic(keyBaseUnit);
    if (!unit || unit->trangThaiBeHitData.isDie) return;
    int id = unit->baseUnitData.idUnit;
    if (id == Config::ID_CB_BASE_ALLY || id == Config::ID_CB_BASE_ZOMBIE) return;
    unit->RSEffectSurface();
    // The count is taken once, as the battle walks its lists.
    int length = static_cast<int>(battle.listSurface.size());
    for (int i = 0; i < length; ++i) {
        BaseArea* area = battle.listSurface[static_cast<size_t>(i)].TryGet();
        // Does not stop at the first match, so a unit in overlapping surfaces gets them all, in
        // list order.
        if (area && area->CheckCollUnit(*unit)) unit->AddAreaJoin(*area);
    }
    unit->CheckActiveSurfaceArea();
}

}  // namespace harrow
