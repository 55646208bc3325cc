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
struct InfoUnitData;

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

private:
    static void SetInfoEnemy(InfoUnitData& infoData, int idUnit);
    static void SetInfoHero(InfoUnitData& infoData);
};

}  // namespace harrow
