/*
 * Turns one unit's queued damage packets into health changes and resolved-hit records.
 * CheckVaChamAll walks the queue, DetectVaCham picks a test by the receiver's kind and group, and
 * packets that pass IsHitAccepted reach CheckHit, which applies resistances and dodges before it
 * touches health. The results live in the records passed in by reference, so packets of one pass
 * affect each other through the shared health value. The change flag is cleared once at the start
 * and set by each hit that lands, so afterwards it tells whether at least one did.
 */
#include "game/combat/hits/check_be_hit_system.h"

#include <algorithm>
#include <initializer_list>

#include "game/battle/main_game_play.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/base_unit_data.h"
#include "game/units/records/info_my_self.h"
#include "game/units/records/info_unit_data.h"
#include "game/units/records/unit_hp_data.h"

namespace harrow {

namespace {

bool OneOf(int value, std::initializer_list<int> accepted) {
    return std::find(accepted.begin(), accepted.end(), value) != accepted.end();
}

}  // namespace

// A packet that is refused leaves the record at its index as it was, so the filled records can
// have gaps between them.
void CheckBeHitSystem::CheckVaChamAll(std::vector<DmgIntoUnitData>& dmgIntoUnitData,
                                      std::vector<DamageIntoUnit>& listVaChamDoiTuanTu, InfoMySelf& motaChinhMinh,
                                      UnitHpData& hpData, TrangThaiBeHitData& /*trangThaiBeHit*/,
                                      InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData) {
    hpData.isChangeHp = false;
    // Newest first: the last packet queued changes health first.
    size_t n = std::min(listVaChamDoiTuanTu.size(), dmgIntoUnitData.size());
    // Order matters because healing is capped. At 90 of 100 health, a heal of 20 followed by a hit
    // of 30 ends at 70, while the reverse order ends at 80. Testing before the decrement keeps the
    // unsigned index from wrapping, and an empty queue skips the loop.
    for (size_t i = n; i-- > 0;) {
        DetectVaCham(dmgIntoUnitData[i], listVaChamDoiTuanTu[i], motaChinhMinh, hpData, infoUnit, myBaseUnitData);
    }
    listVaChamDoiTuanTu.clear();
}

// Takes the packet by value, so whatever the tests do to it stays out of the queue. A kind or
// group not named here drops the packet without any effect.
void CheckBeHitSystem::DetectVaCham(DmgIntoUnitData& dmg, DamageIntoUnit damInfo, InfoMySelf& me, UnitHpData& hpData,
                                    InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData) {
    using TM = TypeManager;
    int kind = me.basedata.typeVatThe;
    int group = me.basedata.idGroup;
    if (kind == TM::VATTHE_UNIT) {
        if (group == TM::TAG_INDEX_ALLY) CheckHitCuaAlly(dmg, damInfo, me, hpData, infoUnit, myBaseUnitData);
        if (group == TM::TAG_INDEX_ENEMY) CheckHitCuaEnemy(dmg, damInfo, me, hpData, infoUnit, myBaseUnitData);
        if (group == TM::TAG_INDEX_ZOMBIE) CheckHitCuaZombie(dmg, damInfo, me, hpData, infoUnit, myBaseUnitData);
    } else if (kind == TM::VATTHE_BARRIER_MISSION) {
        if (group == TM::TAG_INDEX_ALLY) CheckHitCuaBarrierAlly(dmg, damInfo, me, hpData, infoUnit, myBaseUnitData);
        if (group == TM::TAG_INDEX_ENEMY) CheckHitCuaBarrierEnemy(dmg, damInfo, me, hpData, infoUnit, myBaseUnitData);
        if (group == TM::TAG_INDEX_ZOMBIE) {
            CheckHitCuaBarrierZombie(dmg, damInfo, me, hpData, infoUnit, myBaseUnitData);
        }
    }
}

// Each group refuses one of the hit types 1 to 3: ally refuses 2, enemy 1 and zombie 3. Units of
// all three groups also take 4, 5 and 6, while barriers take only 4 of those, so a hit of type 5
// hurts units but no barrier.
bool CheckBeHitSystem::IsHitAccepted(int typeVatThe, int idGroup, int typeHit) {
    using TM = TypeManager;
    if (typeVatThe == TM::VATTHE_UNIT) {
        if (idGroup == TM::TAG_INDEX_ALLY) return OneOf(typeHit, {1, 3, 4, 5, 6});
        if (idGroup == TM::TAG_INDEX_ENEMY) return OneOf(typeHit, {2, 3, 4, 5, 6});
        if (idGroup == TM::TAG_INDEX_ZOMBIE) return OneOf(typeHit, {1, 2, 4, 5, 6});
    } else if (typeVatThe == TM::VATTHE_BARRIER_MISSION) {
        if (idGroup == TM::TAG_INDEX_ALLY) return OneOf(typeHit, {1, 3, 4});
        if (idGroup == TM::TAG_INDEX_ENEMY) return OneOf(typeHit, {2, 3, 4});
        if (idGroup == TM::TAG_INDEX_ZOMBIE) return OneOf(typeHit, {1, 2, 4});
    }
    return false;
}

// The kind and group numbers given to this macro must match the TypeManager constants that
// IsHitAccepted compares with. A pair that matches none of them makes the generated test refuse
// each packet.
#define HARROW_HIT_TEST(Name, kind, group)                                                                             \
    void CheckBeHitSystem::Name(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me, UnitHpData& hpData,     \
                                InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData) {                                \
        if (IsHitAccepted(kind, group, damInfo.typeHit)) CheckHit(dmg, damInfo, me, hpData, infoUnit, myBaseUnitData); \
    }

HARROW_HIT_TEST(CheckHitCuaAlly, 1, 1)
HARROW_HIT_TEST(CheckHitCuaEnemy, 1, 2)
HARROW_HIT_TEST(CheckHitCuaZombie, 1, 3)
HARROW_HIT_TEST(CheckHitCuaBarrierAlly, 2, 1)
HARROW_HIT_TEST(CheckHitCuaBarrierEnemy, 2, 2)
HARROW_HIT_TEST(CheckHitCuaBarrierZombie, 2, 3)
#undef HARROW_HIT_TEST

// No receiver kind dispatches here.
void CheckBeHitSystem::CheckHitCuaArea(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& me,
                                       UnitHpData& hpData, InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData) {
    if (OneOf(damInfo.typeHit, {1, 2, 3, 4, 5})) CheckHit(dmg, damInfo, me, hpData, infoUnit, myBaseUnitData);
}

// Applies one accepted packet. Every early return comes before the first write to health or to the
// hit record, so a blocked hit leaves both untouched.
void CheckBeHitSystem::CheckHit(DmgIntoUnitData& dmg, DamageIntoUnit& damInfo, InfoMySelf& /*me*/, UnitHpData& hpData,
                                InfoUnitData& infoUnit, BaseUnitData& myBaseUnitData) {
    using TM = TypeManager;
    const InfoAttackUnit& attack = damInfo.infoAttack.baseData;
    int race = attack.raceAttack;
    // A resistance of 100 blocks its race outright. This comes before CheckSkillBeHit, so a
    // blocked hit neither updates the last-attack fields nor fires a be-hit skill.
    if (race == TM::ATTACK_RACE_THUNDER && infoUnit.basedata.thunderResist == 100) return;
    if (race == TM::ATTACK_RACE_FREEZE && infoUnit.basedata.freezeResist == 100) return;
    if (CheckSkillBeHit(myBaseUnitData, attack.typeAttack, race)) return;
    int amount = infoUnit.GetDamPhaiNhan(damInfo);
    hpData.isChangeHp = true;
    // Healing uses the same formula as damage but adds the amount, capped at maxHp: 95 plus 10
    // with a maximum of 100 gives 100. Damage has no floor here, so 10 minus 30 leaves -20.
    if (race == TM::ATTACK_RACE_REGEN_HEAL) {
        hpData.hp = std::min(hpData.hp + amount, hpData.maxHp);
    } else {
        hpData.hp = hpData.hp - amount;
    }
    dmg.idUnit = damInfo.idUnit;
    dmg.keyDicDmg = damInfo.mKeyDicUnit;
    dmg.damageNhan = amount;
    dmg.posStart = damInfo.infoAttack.posStart;
    dmg.typeAttack = attack.typeAttack;
    dmg.raceAttack = race;
    dmg.distanceKnockBack = attack.distanceKnockBack;
    dmg.idGun = attack.idGun;
    dmg.isSkill = damInfo.isSkill;
    dmg.timeActiveEffect = attack.timeActiveEffect;
    // Zero or negative knock-back times become 0.3; a positive one, such as 0.5, is kept.
    dmg.timeKnockBack = attack.timeKnockBack > 0.0f ? attack.timeKnockBack : 0.3f;
    dmg.directionKnockBack = damInfo.infoAttack.directionHit;
    dmg.isCrit = damInfo.isCrit;
    dmg.indexAttackDPS = attack.indexAttackDPS;
    dmg.distanceForeHeight = attack.distanceForeHeight;
    dmg.timeForeHeight = attack.timeForeHeight;
    // Only the plain attack is passed on; the start position and direction held beside it in the
    // packet are not.
    dmg.infoAttackDPS = damInfo.infoAttackDPS.baseData;
    dmg.idAttackOfUnit = attack.indexAttack;
}

// Returns true when the hit must be dropped. The attack's type and race are stored first, so they
// are up to date even for an immune unit, and immunity returns before a skill is asked, so it
// spends none.
bool CheckBeHitSystem::CheckSkillBeHit(BaseUnitData& myBaseUnitData, int typeAttack, int raceAttack) {
    // The record is the unit's own (the battle passes the registered unit's state by reference).
    myBaseUnitData.typeAttackBeHitNow = typeAttack;
    myBaseUnitData.raceAttackBeHitNow = raceAttack;
    if (myBaseUnitData.isImmDmg) return true;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    BaseUnit* unit = battle ? battle->GetUnitDic(myBaseUnitData.keyDicMain) : nullptr;
    ControlSkillUnit* skills = unit ? unit->controlSkillUnit.TryGet() : nullptr;
    // Without a battle, a registered unit or a skill controller there is nothing to dodge with,
    // and the hit lands.
    if (!skills || !skills->CheckSKillActive(unit->controlPlanAIData, TypeManager::SKILL_TYPE_PASS_BE_ATTACK,
                                             typeAttack, raceAttack))
        return false;
    // Only these be-hit skills dodge the hit that fired them; any other fires and the hit still lands.
    int index = unit->baseUnitData.indexSkillUse;
    const auto& all = skills->allSkillUnitData.arrInfoSkillUnitData;
    // The index is read only after a skill has reported active, and one outside the list counts as
    // no dodge.
    if (index < 0 || index >= static_cast<int>(all.size())) return false;
    int id = all[static_cast<size_t>(index)].basedata.idSkill;
    return id == TypeManager::IDSKILL_DONT_BE_HIT || id == TypeManager::IDSKILL_IMM_EXPLOSION ||
           id == TypeManager::IDSKILL_EVADE_MELEE || id == TypeManager::IDSKILL_BLINK_TARGET_BACK;
}

}  // namespace harrow
