/*
 * Builds damage packets that carry everything about the attacker by value. The three
 * GetDmgIntoUnit overloads differ in where the numbers come from: a unit's live stats, explicit
 * arguments or the attack alone. All of them end in the one long constructor, which wraps the main
 * attack with its start, direction and bonuses. Follow-up attacks are resolved while the packet is
 * built, through AttackAt when a unit is given, so the attack list is not needed again to read
 * them.
 */
#include "game/combat/hits/damage_into_unit.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

// The four factors are set to 1 here because their member defaults are 0, which is kept for
// unfilled slots.
DamageIntoUnit::DamageIntoUnit(int pKeyDicUnit, int pIdUnit, int pTypeVatThe, int pTypeHit, Vector2 pDirectionHit,
                               Vector3 pPosStartHit, int pBaseDmgAtkMelee, int pBaseDmgAtkRange,
                               const InfoAttackUnit& pInfoAttack, int pIndexAttackDPS, InfoAttackUnit pInfoAttackDPS,
                               int pIndexAttacExplosion, InfoAttackUnit pInfoAttackExplosion,
                               int pIndexAttacExplosionDPS, InfoAttackUnit pInfoAttackExplosionDPS, bool pIsCrit,
                               int pTileCrit, bool pIsSkill, float atkToMeleeUnit, float atkToRangedUnit,
                               float atkToFlyUnit, float atkToNomralUnit, float atkToBossUnit, float pRateDmgBonus,
                               float pRateBonusCrit)
    : hesoMoreDam(1.0f), hesoPWDMG(1.0f), hesoDamXuyen(1.0f), hesoBulletDmg(1.0f) {
    isCrit = pIsCrit;
    isSkill = pIsSkill;
    tileCrit = pTileCrit;
    baseDmgAtkMelee = pBaseDmgAtkMelee;
    baseDmgAtkRange = pBaseDmgAtkRange;
    idUnit = pIdUnit;
    mKeyDicUnit = pKeyDicUnit;
    mRateBonusCrit = pRateBonusCrit;
    typeVatThe = pTypeVatThe;
    typeHit = pTypeHit;
    damAddMore = 0;
    infoAttack = InfoAttackUnitData(pInfoAttack, pPosStartHit, pRateDmgBonus, pDirectionHit, atkToMeleeUnit,
                                    atkToRangedUnit, atkToFlyUnit, atkToNomralUnit, atkToBossUnit);
    indexAttackDPS = pIndexAttackDPS;
    // The index decides, not the record: with an index of 0 or less, infoAttackDPS stays all zero
    // even if the caller passed a filled attack.
    if (indexAttackDPS >= 1) {
        infoAttackDPS = InfoAttackUnitData(pInfoAttackDPS, pPosStartHit, pRateDmgBonus, pDirectionHit, atkToMeleeUnit,
                                           atkToRangedUnit, atkToFlyUnit, atkToNomralUnit, atkToBossUnit);
    }
    // The explosion and its damage over time are kept as plain attacks, without start position,
    // direction or the bonuses against unit types.
    indexAttackExplosion = pIndexAttacExplosion;
    indexAttacExplosionDPS = pIndexAttacExplosionDPS;
    infoAttackExplosion = std::move(pInfoAttackExplosion);
    infoAttackExplosionDPS = std::move(pInfoAttackExplosionDPS);
    idGun = pInfoAttack.idGun;
}

namespace {

// The attack at a 1-based index of the unit's list; the all-zero record for none or an index out of range,
// which is logged: attack data must only name attacks that exist.
InfoAttackUnit AttackAt(const InfoUnitData& infoUnit, int index1) {
    // Tested before the subtraction is cast to size_t, where index 0 would become a huge position.
    // It is also the normal way to say no attack, so nothing is logged.
    if (index1 < 1) return InfoAttackUnit::defauntData();
    const auto& list = infoUnit.basedata.arrInfoAttackUnit;
    size_t pos = static_cast<size_t>(index1 - 1);
    // Index 1 reads position 0. In a list of two, index 3 gives position 2, which is logged and
    // answered with the zero record, as is a null list.
    if (!list || pos >= list->size()) {
        Log::Error("Ko co attack id : " + std::to_string(index1));
        return InfoAttackUnit::defauntData();
    }
    return (*list)[pos];
}

}  // namespace

// Follows the attack's indexes at most two steps. If the attack names explosion 3 and attack 3
// names damage over time 4, the packet carries both. An explosion named by the explosion itself is
// not followed, so the chain always ends.
DamageIntoUnit DmgUnitHelper::GetDmgIntoUnit(int keyDicTarget, int typeHit, const InfoUnitData& infoUnit,
                                             int typeVatThe, const InfoAttackUnit& infoAttack, Vector2 pDirectionHit,
                                             Vector3 pPosStartHit, bool isSkill) {
    InfoAttackUnit dps = AttackAt(infoUnit, infoAttack.indexAttackDPS);
    InfoAttackUnit explosion = InfoAttackUnit::defauntData();
    InfoAttackUnit explosionDps = InfoAttackUnit::defauntData();
    int explosionDpsIndex = 0;
    if (infoAttack.indexAttackExplosion >= 1) {
        explosion = AttackAt(infoUnit, infoAttack.indexAttackExplosion);
        explosionDpsIndex = explosion.indexAttackDPS;
        explosionDps = AttackAt(infoUnit, explosion.indexAttackDPS);
    }
    return DamageIntoUnit(
        keyDicTarget, infoUnit.basedata.id, typeVatThe, typeHit, pDirectionHit, pPosStartHit, infoUnit.atkMelee,
        infoUnit.atkRange, infoAttack, infoAttack.indexAttackDPS, std::move(dps), infoAttack.indexAttackExplosion,
        std::move(explosion), explosionDpsIndex, std::move(explosionDps), infoUnit.isWillCritAttack, infoUnit.tileCrit,
        isSkill, infoUnit.atkToMeleeUnit, infoUnit.atkToRangedUnit, infoUnit.atkToFlyUnit, infoUnit.atkToNomralUnit,
        infoUnit.atkToBossUnit, infoUnit.rateDamBonus, infoUnit.rateBonusCritDmg);
}

// The zeros for the explosion indexes mean that this packet cannot carry a further explosion. The
// crit chance and the bonuses against unit types are zero too; only the ready-made crit flag is
// passed on.
DamageIntoUnit DmgUnitHelper::GetDmgIntoUnit(int keyDicTarget, int idUnit, int typeHit, int typeVatThe, int atkMelee,
                                             int atkRange, bool isWillCritAttack, float rateDamBonus,
                                             float rateBonusCritDmg, const InfoAttackUnit& infoAttack,
                                             const InfoAttackUnit& infoAttackDPS, Vector2 pDirectionHit,
                                             Vector3 pPosStartHit) {
    return DamageIntoUnit(keyDicTarget, idUnit, typeVatThe, typeHit, pDirectionHit, pPosStartHit, atkMelee, atkRange,
                          infoAttack, infoAttack.indexAttackDPS, infoAttackDPS, 0, InfoAttackUnit::defauntData(), 0,
                          InfoAttackUnit::defauntData(), isWillCritAttack, 0, false, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                          rateDamBonus, rateBonusCritDmg);
}

DamageIntoUnit DmgUnitHelper::GetDmgIntoUnit(int keyDicTarget, int typeHit, int typeVatThe,
                                             const InfoAttackUnit& infoAttack, Vector2 pDirectionHit,
                                             Vector3 pPosStartHit) {
    // Truncation toward zero; NaN and values beyond int give 0 rather than undefined behaviour.
    float d = infoAttack.damAttack;
    // 12.9 becomes 12 and -3.7 becomes -3. The limit is the largest float below 2 to the power 31,
    // so the cast stays within int.
    int dam = std::isfinite(d) && std::fabs(d) < 2147483520.0f ? static_cast<int>(d) : 0;
    // The same amount serves as melee and ranged base damage, so the result does not depend on
    // which one is read. Both rates are 1, the dealer id is -1, and the packet's follow-up indexes
    // are 0, so its damage-over-time record stays empty.
    return DamageIntoUnit(keyDicTarget, -1, typeVatThe, typeHit, pDirectionHit, pPosStartHit, dam, dam, infoAttack, 0,
                          InfoAttackUnit::defauntData(), 0, InfoAttackUnit::defauntData(), 0,
                          InfoAttackUnit::defauntData(), false, 0, false, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace harrow
