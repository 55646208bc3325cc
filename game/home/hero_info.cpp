/*
 * Reads the current hero's stats from the loaded game data, combined with the weapon in equipment
 * slot 1.
 */
#include "game/home/hero_info.h"

#include "game/meta/game_data.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/heroes_group.h"
#include "game/meta/records/definitions.h"
#include "game/meta/records/equipment_item.h"
#include "game/meta/records/stats.h"

namespace harrow {

HeroInfo CurrentHeroInfo() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) return {};
    HeroStats stats = data->HeroesGroup().GetCurHeroStats();
    std::shared_ptr<EquipmentItem> weapon = data->EquipmentsGroup().GetEquipmentItemBySlot(1);
    // Zero stands for an empty slot, so the attack is still worked out when no weapon is equipped.
    int weaponId = weapon ? weapon->Definition().id : 0;
    return {static_cast<int>(stats.GetTotalAtkToDisplay(weaponId)), static_cast<int>(stats.MaximumHPTotal())};
}

}  // namespace harrow
