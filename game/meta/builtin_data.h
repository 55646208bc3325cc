// The eighteen built-in definition tables, loaded from "Data/..." into typed rows, and the lookups
// by id, slot, map, stage and group. A designer data asset ("BuiltinData") loaded on first access; its rows are
// read-only once loaded and live for the process. Lookups by position throw std::out_of_range naming the table;
// lookups that scan answer none.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/meta/records/definitions.h"

namespace harrow {

class BuiltinData : public Object {
public:
    FIELDS(autoInit)

    static inline const std::vector<std::string> SLOT_NAMES = {"Weapon", "Helmet",  "Armor",  "Glover",
                                                               "Boot",   "Drone 1", "Drone 2"};
    static inline const std::vector<std::string> RARITY_NAMES = {"Common", "Great",     "Rare",
                                                                 "Epic",   "Legendary", "Relic"};
    static inline const std::vector<std::string> CURRENCY_NAMES = {
        "Coin", "Gem", "Stamina", "Money", "Armor Scraps", "Scrap Metals", "Weapon Scraps", "Drone Scraps"};
    // The highest equipment level by rarity - 1.
    static inline const std::vector<int> MAX_LEVELS = {20, 25, 30, 40, 50, 60};

    using TalentTable = std::vector<std::pair<int, std::vector<const TalentDefinition*>>>;

    static BuiltinData& Instance();
    // Forgets the instance and its tables, as a new process would.
    static void ResetInstance();

    void Init();
    void LoadData();
    bool Loaded() const { return m_Loaded; }

    const ModDefinition* GetMod(int id) const;
    const MapDefinition& GetMap(int id) const;
    const WeaponPerkDefinition& GetPerk(int id) const;
    const EnemyDefinition& GetEnemy(int id) const;
    const HeroDefinition& GetHero(int id) const;
    const ShopItemDefinition& GetShopItem(int id) const;
    const ChestDefinition& GetChest(int id) const;
    std::vector<const StageRewardDefinition*> GetStageRewards(int mapId) const;
    const StageRewardDefinition* GetStageReward(int mapId, int stage) const;
    const StageRewardDefinition* GetNextStageReward(int mapId, int stage) const;
    // An id above 0 gives that row whatever its slot and visibility; else a uniform draw among the rows that
    // pass the filter (slot 0 = any), none when no row does.
    const EquipmentDefinition* GetEquipment(int id, int slot, bool onlyVisible) const;
    const EquipmentDefinition* GetEquipmentRandomly(int slot, bool onlyVisible) const;
    const EquipmentUpgradeDefinition& GetEquipmentUpgrade(int slot, int level) const;
    // The number of level rows of the slot's upgrade table: the highest level an item of that slot can hold.
    int GetEquipmentUpgradeCount(int slot) const;
    std::vector<const WeaponPerkDefinition*> GetPerks(int weaponType, const std::vector<int>& groups, bool outside,
                                                      bool onlyVisible) const;
    // At most one perk a group, never of an avoided group; may be shorter than asked.
    std::vector<const WeaponPerkDefinition*> GetRandomPerks(int number, int weaponType,
                                                            std::vector<int> avoidedGroups) const;
    // Groups in the order they first appear, rows in file order.
    const TalentTable& GetTalents();
    std::vector<const TalentDefinition*> GetTalents(int group);
    const TalentGroupDefinition& GetTalentGroup(int group) const;
    const WeaponComparion* GetWeaponComparion(int weaponId) const;

    bool autoInit = false;
    std::vector<MapDefinition> maps;
    std::vector<StageRewardDefinition> stageRewards;
    std::vector<EquipmentDefinition> equipments;
    std::vector<EquipmentUpgradeDefinition> weaponStats;
    std::vector<EquipmentUpgradeDefinition> armorStats;
    std::vector<EquipmentUpgradeDefinition> armorPartStats;
    std::vector<EquipmentUpgradeDefinition> droneStats;
    std::vector<EnemyDefinition> enemies;
    std::vector<HeroDefinition> heroes;
    std::vector<ModDefinition> mods;
    std::vector<WeaponPerkDefinition> weaponPerks;
    std::vector<TalentDefinition> talents;
    std::vector<TalentGroupDefinition> talentGroups;
    std::vector<ShopItemDefinition> shopItems;
    std::vector<ChestDefinition> chests;
    std::vector<PlayerLevelDefinition> playerLevels;
    std::vector<WeaponComparion> weaponComparions;

private:
    std::vector<const EquipmentDefinition*> Filter(int slot, bool onlyVisible) const;
    // The upgrade table of a slot and its resource name.
    const std::vector<EquipmentUpgradeDefinition>& UpgradeTable(int slot, const char*& name) const;

    TalentTable dictOfTalents;
    bool m_TalentsBuilt = false;
    bool m_Loaded = false;
};

}  // namespace harrow
