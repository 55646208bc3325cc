// Static rules that put the meta-game's numbers into unit stats: the built-in enemy table for enemies, the
// current hero's aggregated stats and weapon for the hero, and the run abilities picked between stages for the
// controlled unit; plus the world totals read when a run is made. No state besides the ability lookup that the
// battle core installs. Owned by the battle units; main thread only.
#pragma once

#include <functional>
#include <vector>

#include "framework/data/attributes/attribute_parse.h"
#include "framework/data/attributes/attributes_collection.h"

namespace harrow {

class BaseUnit;
class TotalStats;
struct InfoGun;
struct InfoUnitData;

// Every number a fight takes from the meta-game's stats of the hero: his unit's, his gun's and the gold bonus. The
// battle reads the stats only through this sheet, so that what gear, perks and talents may give is what changes it.
struct HeroStatSheet {
    int hp = 0, atk = 0, luck = 0;
    float critDmg = 0, moveSpeed = 0, range = 0;
    int burst = 0;
    float burstCooldown = 0;
    float atkToMelee = 0, atkToRanged = 0, atkToFly = 0, atkToNormal = 0, atkToBoss = 0;
    float healing = 0, stageRegen = 0;
    int meleeArmor = 0;
    int clip = 0;
    float reloadTime = 0, accuracy = 0;
    int pellets = 0;
    float bulletSpeed = 0, attackDelay = 0, goldBonus = 0;

    bool operator==(const HeroStatSheet&) const = default;
};

class SetInfoIntoUnit {
public:
    using AbilityDefinition = AttributesCollection<AttributeParse>;
    // The run table's definition of an ability id; null when it has none.
    using AbilityLookup = std::function<const AbilityDefinition*(int idAbility)>;

    static constexpr int idHeroStart = 3000;
    static constexpr int idPetStart = 2000;

    SetInfoIntoUnit() = delete;

    // Installed by the battle core over the world run's table; without it every ability is logged and skipped.
    static inline AbilityLookup getAbilitySkill;

    // Enemies (ids below 1000) take the enemy row's numbers, heroes (3001 to 3999) the hero's stats.
    static void SetInfoUnitFromDataUnit(InfoUnitData& infoData, int idUnit, bool isArmyPlayer);
    // Applies the whole pick list again from zero.
    static void SetInfoAbilitiesSkill(BaseUnit& baseUnit, InfoUnitData& infoUnitData,
                                      const std::vector<int>& listIdAbilitiesSkill);
    // One ability of the list.
    static void ApplyAbilitySkill(BaseUnit& baseUnit, InfoUnitData& infoUnitData, int idAbility,
                                  const AbilityDefinition& definition);
    static bool CheckUnlockUnit(int /*idUnit*/) { return false; }
    static int GetTotalGoldInWorld(int idWorld);
    static float GetTotalPartInWorld(int idWorld);
    static float GetTotalEquipCommonInWorld(int idWorld);
    static int GetGoldAfterBonus(int totalGold);
    // The sheet of stats with the weapon of that row id in hand (its own attack bonus; 0 for none).
    static HeroStatSheet SheetOf(const TotalStats& stats, int weaponBaseId);
    // The current hero's sheet; false, logged, without player data or hero.
    static bool CurrentSheet(HeroStatSheet& sheet);
    // The sheet's gun numbers on a gun of the equipped weapon.
    static void SetGunFromSheet(InfoGun& gun, const HeroStatSheet& sheet);

private:
    static void SetInfoEnemy(InfoUnitData& infoData, int idUnit);
    static void SetInfoHero(InfoUnitData& infoData);
};

}  // namespace harrow
