/*
 * Overwrites the asset numbers of a stats record with those of the enemy table or of the current
 * hero, and stacks run abilities on top. For the hero the data flows one way: aggregated stats
 * become a HeroStatSheet in SheetOf, CurrentSheet fetches it, and SetInfoHero and SetGunFromSheet
 * copy it into the unit and the gun. Missing enemy rows or hero data are logged and leave the
 * record as it was. Abilities are added to running totals, so they are applied after a reset. The
 * world totals fall back to 0 without player data or map.
 */
#include "game/units/stats/set_info_into_unit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "game/config/info/info_gun.h"
#include "game/config/type_manager.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/heroes_group.h"
#include "game/meta/groups/maps_group.h"
#include "game/meta/records/stats.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

namespace {

constexpr int kIdEnemyEnd = 1000;
constexpr int kIdHeroFirst = 3001;
constexpr int kIdHeroLast = 3999;
constexpr int kBaseIdShotgun = 15;
constexpr int kBaseIdAssRifle = 14;
constexpr int kBaseIdRevolver = 13;

int Trunc(float v) {
    return Mathf::TruncateToInt(v);
}

// The bonus of the weapon against its kind; 0 for another row.
float WeaponBonus(const TotalStats& s, int weaponBaseId) {
    switch (weaponBaseId) {
        case kBaseIdShotgun:
            return s.atkPlusWithShotgun;
        case kBaseIdAssRifle:
            return s.atkPlusWithAssRifle;
        case kBaseIdRevolver:
            return s.atkPlusWithRevolver;
        default:
            return 0.0f;
    }
}

// The row id of the weapon in slot 1; 0 without one.
int EquippedWeaponRow(GameData& data) {
    // An id of 0 or less counts as an empty slot. The resulting row 0 matches no weapon kind, so
    // WeaponBonus adds nothing for it.
    const auto& ids = data.EquipmentsGroup().EquipmentEquippedIds();
    if (ids.Count() == 0 || ids.Item(0) <= 0) return 0;
    auto item = data.EquipmentsGroup().Inventory().GetItemById(ids.Item(0));
    return item ? item->BaseId() : 0;
}

}  // namespace

// Ids from 1000 to 3000 and those above 3999 match neither branch and keep the asset's numbers.
void SetInfoIntoUnit::SetInfoUnitFromDataUnit(InfoUnitData& infoData, int idUnit, bool /*isArmyPlayer*/) {
    if (idUnit < kIdEnemyEnd) {
        SetInfoEnemy(infoData, idUnit);
    } else if (idUnit >= kIdHeroFirst && idUnit <= kIdHeroLast) {
        SetInfoHero(infoData);
    }
}

void SetInfoIntoUnit::SetInfoEnemy(InfoUnitData& infoData, int idUnit) {
    const EnemyDefinition* row = nullptr;
    try {
        // The lookup throws for an unknown id. It runs before the first write, so a missing row
        // cannot leave the record half changed.
        row = &BuiltinData::Instance().GetEnemy(idUnit);
    } catch (const std::out_of_range&) {
        Log::Error("Chua co enemy trong bang Data/Enemies : " + std::to_string(idUnit));
        return;
    }
    InfoUnit& b = infoData.basedata;
    b.hp = row->hp;
    // Attack is held both in the base data and in the record itself; the two have to be set
    // together or they disagree.
    b.atkMeleeBase = b.atkRangeBase = infoData.atkMeleeBase = infoData.atkRangeBase = row->atk;
    b.speedAttack = row->atkCooldown;
    b.speedMin = b.speedMax = row->moveSpeed;
    // Only 1 and 2 are accepted for the movement and combat types; with another value the asset's
    // own type stays. The battle type below works the same way with its two known values.
    if (row->movementType == 1 || row->movementType == 2) b.typeMove = row->movementType;
    if (row->combatType == 1 || row->combatType == 2) b.combatType = row->combatType;
    if (row->enemyType == 2) {
        b.typeInBattle = TypeManager::TYPE_UNIT_IN_BATTLE_BOSS;
    } else if (row->enemyType == 1) {
        b.typeInBattle = TypeManager::TYPE_UNIT_IN_BATTLE_NORMAL;
    }
}

// Depends on nothing but its arguments, so the same stats and weapon give an equal sheet.
// Whole-number fields drop their fraction toward zero, and percentages become fractions here, so
// readers of the sheet must not divide by 100 again.
HeroStatSheet SetInfoIntoUnit::SheetOf(const TotalStats& s, int weaponBaseId) {
    HeroStatSheet h;
    h.hp = Trunc(s.maximumHPBase + s.MaximumHPBonus());
    // The weapon's multiplier covers the whole sum, its own bonus included: multiplier 1.5, weapon
    // bonus 10, attack bonus 5 and base 20 give 1.5 * 35 = 52.5, stored as 52.
    h.atk = Trunc(s.atkMultiplierFromWeapon * (WeaponBonus(s, weaponBaseId) + (s.AtkBonus() + s.atkBase)));
    // Luck is a quarter percent of crit chance.
    h.luck = Trunc((s.critChanceBase + s.CritChanceBonus()) * 4.0f);
    h.critDmg = (s.critMultiplierBase + s.CritMultiplierBonus()) / 100.0f;
    h.moveSpeed = s.moveSpeedBase + s.MoveSpeedBonus();
    h.range = s.attackRange + s.AttackRangeBonus();
    h.burst = s.burst;
    h.burstCooldown = s.burstCooldown;
    h.atkToMelee = s.atkPlusToMeleeUnit;
    h.atkToRanged = s.atkPlusToRangedUnit;
    h.atkToFly = s.atkPlusToFlyUnit;
    h.atkToNormal = s.atkPlusToNomralUnit;
    h.atkToBoss = s.atkPlusToBossUnit;
    h.healing = s.healingEffency / 100.0f;
    h.stageRegen = s.stageRecover;
    h.meleeArmor = Trunc(s.meleeArmor);
    h.clip = s.MagazineTotal();
    h.reloadTime = s.ReloadTimeTotal();
    // Turned round into the share missing from full accuracy: 70 plus a bonus of 10 gives 0.2, and
    // 100 or more gives 0. The cap keeps the result from going negative.
    h.accuracy = 1.0f - std::min(s.accuracy + s.AccuracyBonus(), 100.0f) / 100.0f;
    h.pellets = s.pellet + s.PeleetBonus();
    h.bulletSpeed = s.velocity;
    // Shots per unit of time become the time between shots: a total rate of 4 gives 0.25.
    h.attackDelay = 1.0f / (s.fireRate + s.FireRateBonus());
    h.goldBonus = s.coinDropInc / 100.0f;
    return h;
}

// The sheet is assigned only when every lookup succeeds, so on false the caller's sheet is
// unchanged.
bool SetInfoIntoUnit::CurrentSheet(HeroStatSheet& sheet) {
    GameData* data = GameData::Instance();
    if (!data) {
        Log::Error("SetInfoIntoUnit: no player data for the hero");
        return false;
    }
    try {
        // Group lookups may throw; std::logic_error also covers std::out_of_range, so a missing
        // entry ends in the log instead of stopping the battle.
        sheet = SheetOf(data->HeroesGroup().GetCurHeroStats(), EquippedWeaponRow(*data));
    } catch (const std::logic_error& e) {
        Log::Error(std::string("SetInfoIntoUnit: the hero keeps its asset's numbers: ") + e.what());
        return false;
    }
    return true;
}

void SetInfoIntoUnit::SetGunFromSheet(InfoGun& gun, const HeroStatSheet& h) {
    // Size, reload amount and current index all start from the same clip, so setting the sheet
    // also resets the count of a partly used gun.
    gun.clipSize = gun.bulletReload = gun.indexBullet = h.clip;
    gun.timeReload = h.reloadTime;
    gun.kcAutoFindX = gun.kcAutoFindY = h.range;
    gun.accuracy = h.accuracy;
    gun.amountBulletFire = h.pellets;
    gun.speedBullet = h.bulletSpeed;
}

void SetInfoIntoUnit::SetInfoHero(InfoUnitData& infoData) {
    HeroStatSheet h;
    // Leaving before the first write keeps the asset's numbers complete when there is no sheet.
    if (!CurrentSheet(h)) return;
    InfoUnit& b = infoData.basedata;
    b.hp = h.hp;
    b.atkMeleeBase = b.atkRangeBase = infoData.atkMeleeBase = infoData.atkRangeBase = h.atk;
    b.luck = h.luck;
    b.critDmg = infoData.critDmg = h.critDmg;
    b.speedMin = b.speedMax = h.moveSpeed;
    // One range serves both axes, and the attack range and the auto-find distance are kept equal.
    b.rangeAttackX = b.rangeAttackY = infoData.kcAutoFindX = infoData.kcAutoFindY = h.range;
    infoData.bonusAtkSpeedBurst = 1.0f;
    infoData.amountBurst = h.burst;
    infoData.countBurst = 0;
    infoData.delayBurst = h.burstCooldown;
    infoData.atkToMeleeUnit = h.atkToMelee;
    infoData.atkToRangedUnit = h.atkToRanged;
    infoData.atkToFlyUnit = h.atkToFly;
    infoData.atkToNomralUnit = h.atkToNormal;
    infoData.atkToBossUnit = h.atkToBoss;
    infoData.healingEffency = h.healing;
    infoData.valueRegenHpEndRound = h.stageRegen;
    infoData.meleeArmor = h.meleeArmor;
}

void SetInfoIntoUnit::SetInfoAbilitiesSkill(BaseUnit& baseUnit, InfoUnitData& infoUnitData,
                                            const std::vector<int>& listIdAbilitiesSkill) {
    // ApplyAbilitySkill mostly adds to what is there, so without this reset a second pass over the
    // same list would double the bonuses.
    infoUnitData.RefreshAbilitiesSkill();
    for (int id : listIdAbilitiesSkill) {
        // Calling an empty std::function throws, hence the test; an uninstalled lookup is treated
        // like an unknown id.
        const AbilityDefinition* definition = getAbilitySkill ? getAbilitySkill(id) : nullptr;
        if (!definition) {
            Log::Error("ERROR : Chua co id ability skill nay : " + std::to_string(id));
            continue;
        }
        ApplyAbilitySkill(baseUnit, infoUnitData, id, *definition);
    }
}

void SetInfoIntoUnit::ApplyAbilitySkill(BaseUnit& baseUnit, InfoUnitData& d, int id, const AbilityDefinition& def) {
    // Attribute ids of abilities 1 to 15, in ability order.
    static constexpr int kAttributeOfAbility[] = {1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 11, 12};
    // Guards the table index below: id 1 reads entry 0 and id 15 entry 14. Some neighbours share
    // an attribute, for example abilities 5 and 6 both read attribute 5.
    if (id < 1 || id > 15) {
        Log::Error("ERROR : Chua co id ability skill nay : " + std::to_string(id));
        return;
    }
    const AttributeParse* att = def.GetAtt(kAttributeOfAbility[id - 1]);
    if (!att) {
        Log::Error("ERROR : ability skill khong co attribute : " + std::to_string(id));
        return;
    }
    switch (id) {
        case TypeManager::ID_ABILITIES_SKILL_EXTRA_SHOT: {
            // The shot count stacks while the rate is replaced. With value 1 and increases {0.8,
            // 0.7}, the first pick sets the damage factor to 0.8, the second to 0.7, and a third
            // finds no entry and stays at 0.7.
            d.bonusExtraShot += Trunc(att->value);
            d.rateExtraShot = Trunc(att->increase);
            int index = d.bonusExtraShot - 1;
            // A list shorter than the stacks keeps the last factor.
            if (index >= 0 && index < static_cast<int>(att->increases.size())) {
                d.rateDmgExtraShot = att->increases[static_cast<size_t>(index)];
            }
            break;
        }
        case TypeManager::ID_ABILITIES_SKILL_RICOCHET:
            // Only the number of bounces adds up; damage factor and search range are those of the
            // latest pick.
            d.bonusBounce += Trunc(att->value);
            d.rateDmgBounce = att->increase;
            d.rangeFindTargetBounce = att->max;
            break;
        case TypeManager::ID_ABILITIES_SKILL_BRUST_SHOT:
            d.bonusBrustShot += Trunc(att->value);
            break;
        case TypeManager::ID_ABILITIES_SKILL_PIERCING:
            d.bonusPiercing += Trunc(att->value);
            d.rateBaseDmgPiercing = att->increase;
            // Tested after the addition, so with value 1 the first pick adds nothing to this rate,
            // while the second and each later one add max.
            if (d.bonusPiercing >= 2) d.rateDmgPiercing += att->max;
            break;
        case 5:
        case 6:
            d.bonusAtkBoost += att->value;
            break;
        case 7:
        case 8:
            d.bonusAtkSpeedBoost += att->value;
            break;
        case 9:
        case 10:
            d.bonusCritChanceBoost += Trunc(att->value);
            d.bonusCritDmgBoost += att->increase;
            break;
        case TypeManager::ID_ABILITIES_SKILL_MAX_HP_BOOST:
            d.bonusPercentMaxHp += att->value;
            break;
        case TypeManager::ID_ABILITIES_SKILL_MEDKIT:
            // Acts on the unit at once instead of storing a bonus. The healing efficiency is
            // already a fraction, so it is added to the value directly.
            baseUnit.RegenhpMyself(att->value + d.healingEffency);
            break;
        case TypeManager::ID_ABILITIES_SKILL_HEALING_FACTOR:
            // A total still at zero marks the first pick, which adds value; later ones add
            // increase. With value 0.1 and increase 0.05, three picks give 0.2.
            d.bonusPercentRegenHpEndRoundBoost +=
                d.bonusPercentRegenHpEndRoundBoost == 0.0f ? att->value : att->increase;
            break;
        case TypeManager::ID_ABILITIES_SKILL_VAMPIRE:
            d.bonusPercentRegenHpKillBoost += att->value;
            break;
        // The range check above lets only ids 1 to 15 get this far, so this branch takes the one
        // among them without a case of its own.
        default:
            d.bonusTimeInvincibleShieldBoost += att->value;
            break;
    }
}

namespace {

// Null covers both absent player data and a map that was not found, so the callers need a single
// test.
std::shared_ptr<MapData> MapOf(int idWorld) {
    GameData* data = GameData::Instance();
    return data ? data->MapsGroup().GetMap(idWorld) : nullptr;
}

}  // namespace

int SetInfoIntoUnit::GetTotalGoldInWorld(int idWorld) {
    auto map = MapOf(idWorld);
    return map ? map->TotalGold() : 0;
}

float SetInfoIntoUnit::GetTotalPartInWorld(int idWorld) {
    auto map = MapOf(idWorld);
    return map ? map->TotalPats() : 0.0f;
}

float SetInfoIntoUnit::GetTotalEquipCommonInWorld(int idWorld) {
    auto map = MapOf(idWorld);
    return map ? map->TotalEquipment() : 0.0f;
}

int SetInfoIntoUnit::GetGoldAfterBonus(int totalGold) {
    HeroStatSheet h;
    // Testing the player data first keeps CurrentSheet from logging an error when there is simply
    // none; the gold is then returned unchanged.
    if (!GameData::Instance() || !CurrentSheet(h)) return totalGold;
    // The bonus is truncated before it is added: 250 gold at 0.15 gives 37.5, so 37 more and 287
    // in all. A bonus of zero or below changes nothing.
    return h.goldBonus > 0.0f ? totalGold + Trunc(h.goldBonus * static_cast<float>(totalGold)) : totalGold;
}

}  // namespace harrow
