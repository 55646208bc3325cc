// The damage packet: one blow, shot, explosion, surface tick or damage-over-time tick on its way to a target. A
// value record copied whole into damage queues, bullets and stored skill packets; only the arrays inside its
// attack records are shared. Built only through DmgUnitHelper. Owned by the combat mechanics.
#pragma once

#include "engine/math/vector.h"
#include "game/config/info/info_attack_unit.h"

namespace harrow {

struct InfoUnitData;

struct DamageIntoUnit {
    DamageIntoUnit() = default;
    // Fills every field from the attacker's values; the four factors start at 1 and damAddMore at 0.
    DamageIntoUnit(int pKeyDicUnit, int pIdUnit, int pTypeVatThe, int pTypeHit, Vector2 pDirectionHit,
                   Vector3 pPosStartHit, int pBaseDmgAtkMelee, int pBaseDmgAtkRange, const InfoAttackUnit& pInfoAttack,
                   int pIndexAttackDPS, InfoAttackUnit pInfoAttackDPS, int pIndexAttacExplosion,
                   InfoAttackUnit pInfoAttackExplosion, int pIndexAttacExplosionDPS,
                   InfoAttackUnit pInfoAttackExplosionDPS, bool isCrit, int tileCrit, bool isSkill,
                   float atkToMeleeUnit, float atkToRangedUnit, float atkToFlyUnit, float atkToNomralUnit,
                   float atkToBossUnit, float pRateDmgBonus, float pRateBonusCrit);

    // Every field zero, the four factors included: the record of an unfilled slot.
    static DamageIntoUnit defauntData() { return DamageIntoUnit{}; }

    // TypeManager VATTHE_ of the dealer.
    int typeVatThe = 0;
    // TypeManager HIT_: the dealer's side.
    int typeHit = 0;
    int damAddMore = 0;
    float hesoMoreDam = 0.0f;
    float hesoPWDMG = 0.0f;
    // Piercing fall-off.
    float hesoDamXuyen = 0.0f;
    float hesoBulletDmg = 0.0f;
    int baseDmgAtkMelee = 0;
    int baseDmgAtkRange = 0;
    InfoAttackUnitData infoAttack;
    // The all-zero record when the attack starts no damage over time.
    InfoAttackUnitData infoAttackDPS;
    InfoAttackUnit infoAttackExplosion;
    InfoAttackUnit infoAttackExplosionDPS;
    // -1 when no unit dealt it.
    int idUnit = 0;
    // Registry key of the unit credited with the damage.
    int mKeyDicUnit = 0;
    float mRateBonusCrit = 0.0f;
    bool isCrit = false;
    // Percent.
    int tileCrit = 0;
    // 1-based attack indexes in the dealer's list; 0 or less: none.
    int indexAttackDPS = 0;
    int indexAttackExplosion = 0;
    int indexAttacExplosionDPS = 0;
    int idGun = 0;
    bool isSkill = false;
};

// The three ways to build a packet. No state.
class DmgUnitHelper {
public:
    DmgUnitHelper() = delete;

    // From an attacking unit's live stats; damage over time and explosion are looked up in its attack list.
    static DamageIntoUnit GetDmgIntoUnit(int keyDicTarget, int typeHit, const InfoUnitData& infoUnit, int typeVatThe,
                                         const InfoAttackUnit& infoAttack, Vector2 pDirectionHit, Vector3 pPosStartHit,
                                         bool isSkill);
    // From explicit attacker values: the explosion that follows a melee hit.
    static DamageIntoUnit GetDmgIntoUnit(int keyDicTarget, int idUnit, int typeHit, int typeVatThe, int atkMelee,
                                         int atkRange, bool isWillCritAttack, float rateDamBonus,
                                         float rateBonusCritDmg, const InfoAttackUnit& infoAttack,
                                         const InfoAttackUnit& infoAttackDPS, Vector2 pDirectionHit,
                                         Vector3 pPosStartHit);
    // Without an attacking unit (surfaces, ticks): both base damages are damAttack truncated toward zero.
    static DamageIntoUnit GetDmgIntoUnit(int keyDicTarget, int typeHit, int typeVatThe,
                                         const InfoAttackUnit& infoAttack, Vector2 pDirectionHit, Vector3 pPosStartHit);
};

}  // namespace harrow
