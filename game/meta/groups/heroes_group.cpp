/*
 * Builds one node per row of the hero table and combines the current hero's row, the talents and
 * the worn equipment into one set of stats. Nodes and rows are tied by id alone: the constructor
 * gives each node its row's id, and Definition() looks the row up again with it. PostLoad replaces
 * an unknown saved choice, because GetCurHeroStats throws when there is no current hero.
 */
#include "game/meta/groups/heroes_group.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/talents_group.h"
#include "game/meta/meta_ids.h"

namespace harrow {

HeroData::HeroData(int id) : DataGroup(id) {
    m_Unlocked = AddData(std::make_shared<BoolData>(1, false));
}

const HeroDefinition& HeroData::Definition() const {
    return BuiltinData::Instance().GetHero(Id());
}

HeroesGroup::HeroesGroup() : DataGroup(7) {
    m_HeroesGroup = AddData(std::make_shared<DataGroup>(1));
    m_CurHeroId = AddData(std::make_shared<IntegerData>(2, 1));
    for (const HeroDefinition& row : BuiltinData::Instance().heroes)
        m_HeroesGroup->AddData(std::make_shared<HeroData>(row.id));
}

std::vector<std::shared_ptr<HeroData>> HeroesGroup::GetHeroes() const {
    std::vector<std::shared_ptr<HeroData>> heroes;
    // The cast is unchecked and relies on the constructor putting nothing but HeroData under this
    // node.
    for (const auto& child : *m_HeroesGroup->Children()) heroes.push_back(std::static_pointer_cast<HeroData>(child));
    return heroes;
}

// The current hero id picks a row of the hero table; one that names none falls back to the first hero.
void HeroesGroup::PostLoad() {
    DataGroup::PostLoad();
    const std::vector<HeroDefinition>& rows = BuiltinData::Instance().heroes;
    // An empty hero table has no first row to fall back on, so it ends here too.
    if (GetCurHero() || rows.empty()) return;
    Log::Error("The saved current hero " + m_CurHeroId->Key() + " is " + std::to_string(CurHeroId()) +
               ", which the hero table lacks; hero " + std::to_string(rows.front().id) + " is kept");
    m_CurHeroId->Value(rows.front().id);
}

HeroStats HeroesGroup::GetCurHeroStats() const {
    std::shared_ptr<HeroData> hero = GetCurHero();
    if (!hero) throw std::logic_error("No hero has the current hero id " + std::to_string(CurHeroId()));
    GameData* data = GameData::Instance();
    if (!data) throw std::logic_error("The player data is not set up");
    const HeroDefinition& row = hero->Definition();
    HeroStats stats;
    stats.AddMod(Mod(IDs::MOD_ATK, static_cast<float>(row.atk)), true, true);
    stats.AddMod(Mod(IDs::MOD_MAXIMUM_HP, static_cast<float>(row.hp)), true, true);
    stats.AddMod(Mod(IDs::MOD_MOVE_SPEED, static_cast<float>(row.moveSpeed)), true, true);
    stats.AddMods(data->TalentsGroup().GetMods());
    EquipmentsGroup& equipment = data->EquipmentsGroup();
    // Slot order affects the result, since each item's mods are computed with the equipment bonus
    // gathered so far: a bonus added by the item in slot 2 reaches slots 3 and up, but not slot 1.
    for (int slot = 1; slot <= EquipmentsGroup::SLOT_ENTRIES; slot++) {
        std::shared_ptr<EquipmentItem> item = equipment.GetEquipmentItemBySlot(slot);
        // The bonus is read as it stands after the items before this one.
        if (item) stats.AddMods(item->GetMods(0, 0, stats.baseEquipmentModInc));
    }
    return stats;
}

}  // namespace harrow
