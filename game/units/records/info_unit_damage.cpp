// The damage formula: the health a unit loses to one damage packet.
#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/math/mathf.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/type_manager.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

namespace {

// Every float product in the damage chain goes through here one step at a time, so fractions are
// dropped at each step and reordering the steps can change the result by a point.
int Trunc(float v) {
    return Mathf::TruncateToInt(v);
}

// (100 - p) percent of e in integers: the float form (100 - p) x 0.01 x e loses one point to rounding (80 % of
// 100 would give 79).
int PercentRule(int e, int resist) {
    // A negative resist raises the damage: e 50 with resist -20 gives 120 * 50 / 100 = 60. The
    // product is widened to 64 bits because it can pass the int range before the division.
    if (resist == 0) return e;
    int64_t scaled = static_cast<int64_t>(100 - resist) * e / 100;
    return static_cast<int>(std::clamp<int64_t>(scaled, INT32_MIN, INT32_MAX));
}

// Matches add up: a flying melee unit of the normal kind collects three bonuses. Each is truncated
// on its own, so 0.9 adds nothing, and negative values are ignored.
int FlatBonus(const InfoAttackUnitData& attack, const InfoUnit& target) {
    int bonus = 0;
    auto add = [&](float value, bool matches) {
        if (value > 0.0f && matches) bonus += Trunc(value);
    };
    add(attack.atkToBossUnit, target.typeInBattle == TypeManager::TYPE_UNIT_IN_BATTLE_BOSS);
    add(attack.atkToFlyUnit, target.typeMove == TypeManager::TYPE_UNIT_MOVE_FLY);
    add(attack.atkToMeleeUnit, target.combatType == TypeManager::TYPE_COMBAT_MELEE);
    add(attack.atkToNomralUnit, target.typeInBattle == TypeManager::TYPE_UNIT_IN_BATTLE_NORMAL);
    add(attack.atkToRangedUnit, target.combatType == TypeManager::TYPE_COMBAT_RANGE);
    return bonus;
}

}  // namespace

// The order decides what scales what. The flat bonus goes in before the attack and crit rates and
// is multiplied by both; the random roll comes after them and is multiplied only by the later
// rates. With base 100, flat 20, attack rate 1.5 and crit rate 2, d runs 120, 180, 360 before the
// roll.
int InfoUnitData::GetDamPhaiNhan(const DamageIntoUnit& infoDmg) const {
    const InfoAttackUnit& attack = infoDmg.infoAttack.baseData;
    int d = std::max(infoDmg.baseDmgAtkMelee, infoDmg.baseDmgAtkRange);
    d += FlatBonus(infoDmg.infoAttack, basedata);
    d = Trunc(attack.damRateAttack * static_cast<float>(d));
    if (infoDmg.isCrit) d = Trunc(infoDmg.mRateBonusCrit * static_cast<float>(d));
    // A zero at either end switches the roll off.
    if (attack.rdMinDam != 0 && attack.rdMaxDam != 0) d += Random::Range(attack.rdMinDam, attack.rdMaxDam);
    // A rate of 0 means no skill scaling, not zero damage.
    if (attack.rateDamBySkill > 0.0f) d = Trunc(attack.rateDamBySkill * static_cast<float>(d));
    d = Trunc(infoDmg.hesoDamXuyen * static_cast<float>(d));
    return GetDamPhaiNhan(d, attack.raceAttack, attack.typeAttack, infoDmg.infoAttack.rateDamBonus, infoDmg.damAddMore,
                          infoDmg.hesoMoreDam, infoDmg.hesoPWDMG, infoDmg.hesoBulletDmg);
}

int InfoUnitData::GetDamPhaiNhan(int indexDamage, int typeRaceDamage, int typeDamage, float bonusDamage,
                                 int pDamAddMore, float hesoMoreDam, float pRatePWDMG, float hesoBulletDmg) const {
    // pDamAddMore joins after bonusDamage, so that rate does not scale it, while the three rates
    // that follow do.
    float raw = (static_cast<float>(pDamAddMore) + static_cast<float>(indexDamage) * bonusDamage) * pRatePWDMG;
    raw = raw * hesoMoreDam;
    raw = raw * hesoBulletDmg;
    int e = Trunc(raw);
    if (typeRaceDamage == TypeManager::ATTACK_RACE_FIRE) {
        e = PercentRule(e, basedata.fireResist);
    } else if (typeRaceDamage == TypeManager::ATTACK_RACE_POISON) {
        e = PercentRule(e, basedata.poisonResist);
    } else if (typeRaceDamage != TypeManager::ATTACK_RACE_THUNDER) {
        if (typeDamage == TypeManager::ATTACK_TYPE_MELEE || typeDamage == TypeManager::ATTACK_TYPE_MELEE_KNOCKBACK) {
            e = PercentRule(e, basedata.meleeResist);
            // Armor comes off after the percentage: 200 with resist 50 and 30 armor in total
            // leaves 70, not 85.
            e -= basedata.armor + meleeArmor;
        } else if (typeDamage == TypeManager::ATTACK_TYPE_RANGE) {
            e = PercentRule(e, basedata.rangeResist);
            e -= basedata.armor;
        }
    }
    if (ratePWResDMG > 0.0f) e -= Trunc(ratePWResDMG * static_cast<float>(e));
    // Armor or a resist above 100 can push e below zero; the floor turns that into one point.
    return std::max(e, 1);
}

}  // namespace harrow
