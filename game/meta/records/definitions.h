// The row classes of the eighteen built-in definition tables ("Data/Maps", "Data/Equipments", ...): plain
// records read from bare JSON arrays whose keys are the field names. BuiltinData owns the rows; everything else
// reads them and never changes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "framework/data/attributes/attributes_collection.h"

namespace harrow {

class Sprite;
struct Mod;
struct RewardInfo;
using RewardList = std::vector<std::shared_ptr<RewardInfo>>;

struct MapDefinition {
    FIELDS(id, name, description, totalStages, totalGold, totalParts, totalEquipment, expPlay)
    int id = 0;
    std::string name;
    std::string description;
    int totalStages = 0;
    int totalGold = 0;
    int totalParts = 0;
    int totalEquipment = 0;
    // Experience of a run.
    int expPlay = 0;
};

struct StageRewardDefinition {
    FIELDS(mapId, stage, rewardTypes, rewardIds, rewardValues)
    // One reward per index of rewardTypes, rarity 1 until the reward's own display rarity applies.
    RewardList GetRewards() const;

    int mapId = 0;
    int stage = 0;
    std::vector<int> rewardTypes;
    std::vector<int> rewardIds;
    std::vector<int> rewardValues;
};

struct EquipmentDefinition : AttributesCollection<AttributeParse> {
    FIELDS_WITH_BASE(AttributesCollection<AttributeParse>, id, slot, type, name, visible, description, baseMod,
                     baseValueMultiplier)
    Ref<Sprite> GetIcon() const;
    // One mod per attribute, rarity not considered: its values when it has them, else its single value.
    std::vector<Mod> GetMods() const;

    int id = 0;
    int slot = 0;
    // Weapon type or armour weight (IDs::EQ_W_* or IDs::EQ_A_*).
    int type = 0;
    std::string name;
    // May drop from chests and random rewards.
    bool visible = false;
    std::string description;
    int baseMod = 0;
    float baseValueMultiplier = 0.0f;
};

struct EquipmentUpgradeDefinition {
    FIELDS(level, common, great, rare, epic, legendary, relic, coinRequired, matRequired)
    // 0 for a rarity outside 1 to 6.
    int GetValue(int rarity) const;

    int level = 0;
    int common = 0;
    int great = 0;
    int rare = 0;
    int epic = 0;
    int legendary = 0;
    int relic = 0;
    int coinRequired = 0;
    // Scraps of the slot's material.
    int matRequired = 0;
};

struct EnemyDefinition {
    FIELDS(id, chapter, combatType, movementType, enemyType, description, hp, atk, moveSpeed, atkCooldown, atkRanges)
    int id = 0;
    int chapter = 0;
    int combatType = 0;
    int movementType = 0;
    int enemyType = 0;
    std::string description;
    int hp = 0;
    int atk = 0;
    float moveSpeed = 0.0f;
    float atkCooldown = 0.0f;
    std::vector<float> atkRanges;
};

struct HeroDefinition {
    FIELDS(id, name, levelUnlock, atk, hp, moveSpeed)
    int id = 0;
    std::string name;
    int levelUnlock = 0;
    int atk = 0;
    int hp = 0;
    int moveSpeed = 0;
};

struct ModDefinition {
    FIELDS(mod, description, addSign)
    int mod = 0;
    // "{0}", "{1}"... take the mod's values.
    std::string description;
    // Positive values are shown with "+".
    bool addSign = false;

    // "> " and the description with the values in whole numbers (halves to the even neighbour): a player reads a
    // stat line, and the fractions of a scaled main stat mean nothing to him.
    std::string Line(const std::vector<float>& values) const;
};

struct WeaponPerkDefinition : AttributesCollection<AttributeParse> {
    FIELDS_WITH_BASE(AttributesCollection<AttributeParse>, id, weaponType, group, description, visible)
    std::vector<Mod> GetMods() const;
    // "> " and the mod's description with its values, one line a mod.
    std::vector<std::string> GetModsInfo() const;

    int id = 0;
    // 0 = any weapon.
    int weaponType = 0;
    // Perks of one group exclude each other.
    int group = 0;
    std::string description;
    bool visible = false;
};

struct TalentDefinition {
    FIELDS(group, upgrade, cost, mod, value, requiredLevel, requiredChapter)
    std::string GroupName() const;

    int group = 0;
    int upgrade = 0;
    // Coin.
    int cost = 0;
    int mod = 0;
    // The mod's total value at this level, not an increment.
    int value = 0;
    // Player level; 0 none.
    int requiredLevel = 0;
    // A map that must be completed; 0 none.
    int requiredChapter = 0;
};

struct TalentGroupDefinition {
    FIELDS(group, name)
    int group = 0;
    std::string name;
};

struct ShopItemDefinition {
    FIELDS(id, name, description, price, currency, sku, visible, group, rewardTypes, rewardIds, rewardValues,
           rewardValues1st, sessionDuration, sessionStartTime, sessionGroup, maxBuyPerSession, maxBuy, maxOwned,
           freeAtStartSession)
    virtual ~ShopItemDefinition() = default;

    bool IsIAP() const { return !sku.empty(); }
    bool HasLimitedSession() const { return sessionDuration > 0; }
    bool IsFree() const { return currency == 0; }
    bool IsLimited() const { return maxBuy > 0 || maxBuyPerSession > 0; }
    // The price as the offer's card shows it: a price in real money reads "$0.99".
    std::string CostText() const;
    virtual Ref<Sprite> Icon() const;

    int id = 0;
    std::string name;
    std::string description;
    float price = 0.0f;
    // A currency id; 0 free.
    int currency = 0;
    // The store's product id; empty for offers paid in game.
    std::string sku;
    bool visible = false;
    int group = 0;
    std::vector<int> rewardTypes;
    std::vector<int> rewardIds;
    std::vector<int> rewardValues;
    // Values of the first use, when as long as rewardValues.
    std::vector<int> rewardValues1st;
    // Seconds; 0 = always on sale.
    int sessionDuration = 0;
    // Seconds after midnight.
    int sessionStartTime = 0;
    int sessionGroup = 0;
    int maxBuyPerSession = 0;
    int maxBuy = 0;
    int maxOwned = 0;
    int freeAtStartSession = 0;
};

struct ChestReward {
    FIELDS(chestId, rarity, chance, guaranteed, equipmentRatios)
    int chestId = 0;
    int rarity = 0;
    // A weight.
    int chance = 0;
    bool guaranteed = false;
    // Weights of the slots 1, 2, ... for this entry.
    std::vector<int> equipmentRatios;
};

struct ChestDefinition : ShopItemDefinition {
    FIELDS_WITH_BASE(ShopItemDefinition, freeKeyAtStartOfSession, guaranteeNumber, guaranteeDescription, draw,
                     equipmentRewards)
    Ref<Sprite> Icon() const override;

    int freeKeyAtStartOfSession = 0;
    int guaranteeNumber = 0;
    // Holds "{0}" for the guarantee number.
    std::string guaranteeDescription;
    // Equipment draws per opening.
    int draw = 0;
    // Filled from "Data/ChestRewards" at load.
    std::vector<ChestReward> equipmentRewards;
};

struct PlayerLevelDefinition {
    FIELDS(level, exp)
    int level = 0;
    // Experience needed to pass this level.
    int exp = 0;
};

struct WeaponComparion {
    FIELDS(weaponId, damage, range, fireRate, accuracy, reloadSpeed, magazine)
    int weaponId = 0;
    int damage = 0;
    int range = 0;
    int fireRate = 0;
    int accuracy = 0;
    int reloadSpeed = 0;
    int magazine = 0;
};

// No table loads it and nothing reads it; kept for the designers' tools.
struct EquipmentChestOpenRate {
    FIELDS(rarity, chance, draw, slotRates)
    int rarity = 0;
    int chance = 0;
    int draw = 0;
    std::vector<int> slotRates;
};

}  // namespace harrow
