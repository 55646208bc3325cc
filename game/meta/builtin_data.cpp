/*
 * Loads the definition tables from built-in JSON once and answers lookups on them. Instance finds
 * or creates the one shared object, and LoadData fills its tables when autoInit is set or it is
 * called directly. Most single-row lookups go through AtPosition, where an id is the row's
 * position counted from 1, while others scan the rows by their fields. Many results are references
 * or pointers into the table vectors, so those vectors must not be changed after loading. The
 * talent lookup by group is built on first use.
 */
#include "game/meta/builtin_data.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/assets/data_asset.h"
#include "engine/core/random.h"
#include "framework/core/debug.h"
#include "framework/core/helpers/json_helper.h"
#include "game/meta/game_data.h"

namespace harrow {

namespace {

// At most one of the two holders is filled by Instance, and the asset is looked at first.
struct InstanceState {
    Ref<BuiltinData> asset;
    // Stands in when the asset file is missing, so that lookups find nothing instead of failing.
    std::shared_ptr<BuiltinData> fallback;
};

// The function-local static is constructed on the first call, so it does not depend on the
// initialization order of other source files.
InstanceState& State() {
    static InstanceState m_Instance;
    return m_Instance;
}

// A resource that gives no rows leaves an empty table rather than an error, and earlier contents
// are replaced, never appended to.
template <class T>
void LoadTable(const std::string& path, std::vector<T>& list) {
    std::optional<std::vector<T>> rows = JsonHelper::GetJsonList<T>(GameData::LoadFile(path, false));
    list = rows ? std::move(*rows) : std::vector<T>{};
}

// Id 1 is table[0], and in a table of 12 rows id 12 is the last, while 0 and 13 throw. The row's
// own id field is not compared, so the files must list their rows in id order without gaps.
template <class T>
const T& AtPosition(const std::vector<T>& table, int id, const char* name) {
    if (id < 1 || id > static_cast<int>(table.size()))
        throw std::out_of_range("No row " + std::to_string(id) + " in the table " + name);
    return table[static_cast<size_t>(id - 1)];
}

}  // namespace

BuiltinData& BuiltinData::Instance() {
    InstanceState& s = State();
    if (s.asset) return *s.asset;
    if (s.fallback) return *s.fallback;
    // The loader for this type has to be registered before Load can produce it, and the check
    // avoids registering it twice.
    if (!Resources::HasLoader(typeid(BuiltinData))) RegisterDataAsset<BuiltinData>();
    s.asset = Resources::Load<BuiltinData>("BuiltinData");
    BuiltinData* data = s.asset.TryGet();
    if (!data) {
        Debug::LogError("The data asset BuiltinData is missing: no table is loaded");
        // The fallback keeps the default autoInit of false, so its tables stay empty: position
        // lookups on it throw, and scans find nothing. Keeping it also means the error is logged
        // once, not on every access.
        s.fallback = std::make_shared<BuiltinData>();
        data = s.fallback.get();
    }
    if (data->autoInit) data->LoadData();
    return *data;
}

// Assigning a fresh state frees the fallback, so references and row pointers taken earlier must
// not be used after this call.
void BuiltinData::ResetInstance() {
    State() = InstanceState{};
}

// Does nothing when autoInit is off; the tables then stay empty until LoadData is called directly.
// When Instance has already loaded them, the guard in LoadData makes this call harmless.
void BuiltinData::Init() {
    if (autoInit) LoadData();
}

void BuiltinData::LoadData() {
    // A second load would reallocate the vectors and leave row pointers already handed out
    // dangling.
    if (m_Loaded) return;
    LoadTable("Data/Maps", maps);
    LoadTable("Data/StageRewards", stageRewards);
    LoadTable("Data/Equipments", equipments);
    LoadTable("Data/WeaponStats", weaponStats);
    LoadTable("Data/ArmorStats", armorStats);
    LoadTable("Data/ArmorPartStats", armorPartStats);
    LoadTable("Data/DroneStats", droneStats);
    LoadTable("Data/Enemies", enemies);
    LoadTable("Data/Heroes", heroes);
    LoadTable("Data/Mods", mods);
    LoadTable("Data/WeaponPerks", weaponPerks);
    LoadTable("Data/Talents", talents);
    LoadTable("Data/TalentGroups", talentGroups);
    LoadTable("Data/Shop", shopItems);
    LoadTable("Data/Chests", chests);
    // The reward rows are only needed to fill the chests, so they live in a local table. Each
    // chest gets copies of the rows that carry its id, in file order, and a row whose chestId
    // matches no chest is dropped.
    std::vector<ChestReward> chestRewards;
    LoadTable("Data/ChestRewards", chestRewards);
    for (ChestDefinition& chest : chests) {
        chest.equipmentRewards.clear();
        for (const ChestReward& reward : chestRewards) {
            if (reward.chestId == chest.id) chest.equipmentRewards.push_back(reward);
        }
    }
    LoadTable("Data/PlayerLevels", playerLevels);
    LoadTable("Data/WeaponComparion", weaponComparions);
    // The talent index holds pointers into talents, so it is emptied and rebuilt from the new rows
    // on the next GetTalents.
    dictOfTalents.clear();
    m_TalentsBuilt = false;
    m_Loaded = true;
}

// Unlike the other position lookups this one answers null instead of throwing. Ids above 99 are
// refused even when the table is longer.
const ModDefinition* BuiltinData::GetMod(int id) const {
    if (id < 1 || id > 99 || id > static_cast<int>(mods.size())) return nullptr;
    return &mods[static_cast<size_t>(id - 1)];
}

const MapDefinition& BuiltinData::GetMap(int id) const {
    return AtPosition(maps, id, "Data/Maps");
}
const WeaponPerkDefinition& BuiltinData::GetPerk(int id) const {
    return AtPosition(weaponPerks, id, "Data/WeaponPerks");
}
const EnemyDefinition& BuiltinData::GetEnemy(int id) const {
    return AtPosition(enemies, id, "Data/Enemies");
}
const HeroDefinition& BuiltinData::GetHero(int id) const {
    return AtPosition(heroes, id, "Data/Heroes");
}
const ShopItemDefinition& BuiltinData::GetShopItem(int id) const {
    return AtPosition(shopItems, id, "Data/Shop");
}
const ChestDefinition& BuiltinData::GetChest(int id) const {
    return AtPosition(chests, id, "Data/Chests");
}

// Map 0 selects the rows of every map.
std::vector<const StageRewardDefinition*> BuiltinData::GetStageRewards(int mapId) const {
    std::vector<const StageRewardDefinition*> rows;
    for (const StageRewardDefinition& row : stageRewards) {
        if (mapId == 0 || row.mapId == mapId) rows.push_back(&row);
    }
    return rows;
}

const StageRewardDefinition* BuiltinData::GetStageReward(int mapId, int stage) const {
    for (const StageRewardDefinition& row : stageRewards) {
        if (row.mapId == mapId && row.stage == stage) return &row;
    }
    return nullptr;
}

// Takes the first match in file order, not the lowest stage, so a map's rows must be sorted by
// stage. With rows for stages 5, 10 and 15, asking after 5 gives 10, and asking after 15 gives
// null.
const StageRewardDefinition* BuiltinData::GetNextStageReward(int mapId, int stage) const {
    for (const StageRewardDefinition& row : stageRewards) {
        if (row.mapId == mapId && row.stage > stage) return &row;
    }
    return nullptr;
}

std::vector<const EquipmentDefinition*> BuiltinData::Filter(int slot, bool onlyVisible) const {
    std::vector<const EquipmentDefinition*> rows;
    for (const EquipmentDefinition& row : equipments) {
        if (onlyVisible && !row.visible) continue;
        if (slot != 0 && row.slot != slot) continue;
        rows.push_back(&row);
    }
    return rows;
}

// A positive id beyond the table throws, whereas a random draw with no candidates gives null, so
// callers have to allow for both.
const EquipmentDefinition* BuiltinData::GetEquipment(int id, int slot, bool onlyVisible) const {
    if (id > 0) return &AtPosition(equipments, id, "Data/Equipments");
    return GetEquipmentRandomly(slot, onlyVisible);
}

const EquipmentDefinition* BuiltinData::GetEquipmentRandomly(int slot, bool onlyVisible) const {
    std::vector<const EquipmentDefinition*> rows = Filter(slot, onlyVisible);
    // An empty list must leave before the draw, because there is no valid index to pick.
    if (rows.empty()) return nullptr;
    return rows[static_cast<size_t>(Random::Range(0, static_cast<int>(rows.size())))];
}

// Both drone slots share one table, and every slot without its own case, such as 2, 4 or 5, uses
// the armor part table. The name is handed back so that a failed level lookup can say which table
// it was.
const std::vector<EquipmentUpgradeDefinition>& BuiltinData::UpgradeTable(int slot, const char*& name) const {
    switch (slot) {
        case 6:
        case 7:
            name = "Data/DroneStats";
            return droneStats;
        case 3:
            name = "Data/ArmorStats";
            return armorStats;
        case 1:
            name = "Data/WeaponStats";
            return weaponStats;
        default:
            name = "Data/ArmorPartStats";
            return armorPartStats;
    }
}

// The level is the row position, so level 1 is the first row, and level 0 throws.
const EquipmentUpgradeDefinition& BuiltinData::GetEquipmentUpgrade(int slot, int level) const {
    const char* name = nullptr;
    const std::vector<EquipmentUpgradeDefinition>& table = UpgradeTable(slot, name);
    return AtPosition(table, level, name);
}

int BuiltinData::GetEquipmentUpgradeCount(int slot) const {
    const char* name = nullptr;
    return static_cast<int>(UpgradeTable(slot, name).size());
}

std::vector<const WeaponPerkDefinition*> BuiltinData::GetPerks(int weaponType, const std::vector<int>& groups,
                                                               bool outside, bool onlyVisible) const {
    std::vector<const WeaponPerkDefinition*> rows;
    for (const WeaponPerkDefinition& row : weaponPerks) {
        if (onlyVisible && !row.visible) continue;
        // A perk with weapon type 0 fits every weapon.
        if (row.weaponType != 0 && row.weaponType != weaponType) continue;
        bool inGroups = std::find(groups.begin(), groups.end(), row.group) != groups.end();
        // With outside set, rows whose group is listed are skipped; without it, rows whose group
        // is not listed are. An empty group list therefore passes every group when outside is true
        // and none when it is false.
        if (inGroups == outside) continue;
        rows.push_back(&row);
    }
    return rows;
}

// The avoided groups are taken by value because the list grows with each draw, and the caller's
// copy must stay as it was.
std::vector<const WeaponPerkDefinition*> BuiltinData::GetRandomPerks(int number, int weaponType,
                                                                     std::vector<int> avoidedGroups) const {
    std::vector<const WeaponPerkDefinition*> drawn;
    for (int i = 0; i < number; i++) {
        std::vector<const WeaponPerkDefinition*> candidates = GetPerks(weaponType, avoidedGroups, true, true);
        // Once no candidate is left the list of groups no longer changes, so the remaining rounds
        // add nothing and the result stays short.
        if (candidates.empty()) continue;
        const WeaponPerkDefinition* perk =
            candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        avoidedGroups.push_back(perk->group);
        drawn.push_back(perk);
    }
    return drawn;
}

// Not const, since the first call fills the index. A flag marks it as built, so an empty talent
// table is not scanned again.
const BuiltinData::TalentTable& BuiltinData::GetTalents() {
    if (m_TalentsBuilt) return dictOfTalents;
    for (const TalentDefinition& row : talents) {
        auto found = std::find_if(dictOfTalents.begin(), dictOfTalents.end(),
                                  [&](const auto& entry) { return entry.first == row.group; });
        // Inserting can move the entries, so the iterator is taken anew from the result of insert.
        if (found == dictOfTalents.end()) found = dictOfTalents.insert(dictOfTalents.end(), {row.group, {}});
        found->second.push_back(&row);
    }
    m_TalentsBuilt = true;
    return dictOfTalents;
}

// Returns a copy of the group's row pointers, or an empty list for an unknown group.
std::vector<const TalentDefinition*> BuiltinData::GetTalents(int group) {
    for (const auto& [id, rows] : GetTalents()) {
        if (id == group) return rows;
    }
    return {};
}

// Here the group number is a position in the group table, while GetTalents matches the group field
// of the talent rows.
const TalentGroupDefinition& BuiltinData::GetTalentGroup(int group) const {
    Debug::Log(std::to_string(group) + "    talent -----  " + std::to_string(talentGroups.size()));
    return AtPosition(talentGroups, group, "Data/TalentGroups");
}

const WeaponComparion* BuiltinData::GetWeaponComparion(int weaponId) const {
    for (const WeaponComparion& row : weaponComparions) {
        if (row.weaponId == weaponId) return &row;
    }
    return nullptr;
}

}  // namespace harrow
