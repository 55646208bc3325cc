// The three packet builders: what each copies from the attacker, what it looks up in the attack list, and the
// factors every new packet starts with.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {
namespace {

// Builds attack records and an attacker, passes them to the three overloads of GetDmgIntoUnit and
// checks the packets that come back. Attack indices count from 1 and 0 means no follow-up, so a
// record can name a damage over time and an explosion, and the explosion can name its own damage
// over time. The overload that takes a whole unit resolves this chain through the unit's attack
// list. The one that takes plain values is handed its records, and the one without an attacker
// carries no damage over time.
InfoAttackUnit Attack(int index, int dps, int explosion, int idGun = 0) {
    InfoAttackUnit a;
    a.indexAttack = index;
    a.indexAttackDPS = dps;
    a.indexAttackExplosion = explosion;
    a.idGun = idGun;
    a.damAttack = static_cast<float>(index) * 10.0f;
    return a;
}

// Attacks 1..4: 1 starts damage over time 2 and explosion 3; 3 (the explosion) has damage over time 4.
InfoUnitData Attacker() {
    InfoUnitData u;
    u.basedata.id = 42;
    // Attack n sits at element n - 1, which leaves index 0 free to mean none.
    u.basedata.arrInfoAttackUnit = std::make_shared<std::vector<InfoAttackUnit>>(
        std::vector<InfoAttackUnit>{Attack(1, 2, 3, 17), Attack(2, 0, 0), Attack(3, 4, 0), Attack(4, 0, 0)});
    // Melee and range differ so that a swap of the two in the packet would show.
    u.atkMelee = 7;
    u.atkRange = 9;
    u.isWillCritAttack = true;
    u.tileCrit = 25;
    u.rateDamBonus = 1.5f;
    u.rateBonusCritDmg = 2.0f;
    u.atkToBossUnit = 3.0f;
    return u;
}

// Multipliers start at 1 and the added damage at 0, so a new packet leaves the damage unchanged
// until a later step sets them.
void ExpectFreshFactors(const DamageIntoUnit& p) {
    EXPECT_EQ(p.hesoMoreDam, 1.0f);
    EXPECT_EQ(p.hesoPWDMG, 1.0f);
    EXPECT_EQ(p.hesoDamXuyen, 1.0f);
    EXPECT_EQ(p.hesoBulletDmg, 1.0f);
    EXPECT_EQ(p.damAddMore, 0);
}

TEST(DamagePacketTest, AnAttackingUnitsPacketLooksUpItsDamageOverTimeAndExplosionChain) {
    InfoUnitData u = Attacker();
    InfoAttackUnit first = (*u.basedata.arrInfoAttackUnit)[0];
    DamageIntoUnit p = DmgUnitHelper::GetDmgIntoUnit(5, 2, u, 1, first, {1, 0}, {3, 4, 504}, true);
    ExpectFreshFactors(p);
    EXPECT_EQ(p.mKeyDicUnit, 5);
    EXPECT_EQ(p.idUnit, 42);
    EXPECT_EQ(p.typeHit, 2);
    EXPECT_EQ(p.baseDmgAtkMelee, 7);
    EXPECT_EQ(p.baseDmgAtkRange, 9);
    EXPECT_TRUE(p.isCrit);
    EXPECT_EQ(p.tileCrit, 25);
    EXPECT_TRUE(p.isSkill);
    EXPECT_EQ(p.mRateBonusCrit, 2.0f);
    // The bonuses come from the unit, not from the attack record, and the damage over time gets
    // the same 1.5 further down.
    EXPECT_EQ(p.infoAttack.rateDamBonus, 1.5f);
    EXPECT_EQ(p.infoAttack.atkToBossUnit, 3.0f);
    EXPECT_EQ(p.infoAttack.posStart, (Vector3{3, 4, 504}));
    EXPECT_EQ(p.indexAttackDPS, 2);
    EXPECT_EQ(p.infoAttackDPS.baseData.indexAttack, 2);
    EXPECT_EQ(p.infoAttackDPS.rateDamBonus, 1.5f);
    EXPECT_EQ(p.indexAttackExplosion, 3);
    EXPECT_EQ(p.infoAttackExplosion.indexAttack, 3);
    // Found in two steps: attack 1 names explosion 3, and the record of 3 names 4. The first
    // attack's own damage over time is 2, so a lookup from the wrong record would show.
    EXPECT_EQ(p.indexAttacExplosionDPS, 4);
    EXPECT_EQ(p.infoAttackExplosionDPS.indexAttack, 4);
    // The attack record's gun, not one the unit carries.
    EXPECT_EQ(p.idGun, 17);
}

TEST(DamagePacketTest, AnAttackWithoutFollowUpsCarriesAllZeroRecords) {
    InfoUnitData u = Attacker();
    DamageIntoUnit p = DmgUnitHelper::GetDmgIntoUnit(5, 2, u, 1, Attack(2, 0, 0), {}, {}, false);
    EXPECT_EQ(p.indexAttackDPS, 0);
    EXPECT_EQ(p.indexAttackExplosion, 0);
    EXPECT_EQ(p.indexAttacExplosionDPS, 0);
    EXPECT_EQ(p.infoAttackDPS.baseData.indexAttack, 0);
    // The empty record has a rate of 0, not the attacker's 1.5, so the zero index is what tells
    // that there is no follow-up.
    EXPECT_EQ(p.infoAttackDPS.rateDamBonus, 0.0f);
    EXPECT_EQ(p.infoAttackExplosion.indexAttack, 0);
    EXPECT_EQ(p.infoAttackExplosionDPS.indexAttack, 0);
}

TEST(DamagePacketTest, AnExplosionWithoutDamageOverTimeLeavesItsDpsIndexAtZero) {
    InfoUnitData u = Attacker();
    // Attack 4 is an explosion without damage over time.
    DamageIntoUnit p = DmgUnitHelper::GetDmgIntoUnit(5, 2, u, 1, Attack(9, 0, 4), {}, {}, false);
    // The attack itself has index 9, outside the list of four, and that does no harm: it is passed
    // in as a record, and only its follow-ups are looked up.
    EXPECT_EQ(p.infoAttackExplosion.indexAttack, 4);
    EXPECT_EQ(p.indexAttacExplosionDPS, 0);
    EXPECT_EQ(p.infoAttackExplosionDPS.indexAttack, 0);
}

TEST(DamagePacketTest, AnIndexPastTheAttackListMeansNoneAndIsLogged) {
    Log::SetConsole(false);
    // The counts are shared by the whole program, so they are cleared to count this test's errors
    // alone.
    Log::ResetCounts();
    InfoUnitData u = Attacker();
    DamageIntoUnit p = DmgUnitHelper::GetDmgIntoUnit(5, 2, u, 1, Attack(1, 9, 12), {}, {}, false);
    EXPECT_EQ(p.infoAttackDPS.baseData.indexAttack, 0);
    EXPECT_EQ(p.infoAttackExplosion.indexAttack, 0);
    // One error each for 9 and 12. The missing explosion yields an empty record whose damage index
    // is 0, so no third lookup fails.
    EXPECT_EQ(Log::Count(LogType::Error), 2);
    // The console setting outlives the test, so it is switched back on for those that follow.
    Log::SetConsole(true);
}

TEST(DamagePacketTest, ThePacketByAttackerValuesCarriesNoExplosionAndNoTargetBonuses) {
    InfoAttackUnit blast = Attack(3, 4, 0);
    // This record names damage over time 4, but there is no list to search here; the packet takes
    // the record passed beside it.
    InfoAttackUnit dps = Attack(4, 0, 0);
    DamageIntoUnit p = DmgUnitHelper::GetDmgIntoUnit(8, 42, 3, 1, 7, 9, true, 1.5f, 2.0f, blast, dps, {}, {1, 1, 1});
    ExpectFreshFactors(p);
    EXPECT_EQ(p.mKeyDicUnit, 8);
    EXPECT_EQ(p.idUnit, 42);
    EXPECT_TRUE(p.isCrit);
    // The crit is already decided by the caller, so the chance stays 0 even though isCrit is true.
    EXPECT_EQ(p.tileCrit, 0);
    EXPECT_FALSE(p.isSkill);
    EXPECT_EQ(p.infoAttackDPS.baseData.indexAttack, 4);
    EXPECT_EQ(p.indexAttackExplosion, 0);
    EXPECT_EQ(p.infoAttackExplosion.indexAttack, 0);
    EXPECT_EQ(p.infoAttack.atkToBossUnit, 0.0f);
    EXPECT_EQ(p.infoAttack.rateDamBonus, 1.5f);
}

TEST(DamagePacketTest, ThePacketWithoutAttackerTruncatesItsDamageTowardZero) {
    struct Case {
        float damAttack;
        int expected;
    };
    // The negative case tells truncation from rounding down: -3.7 becomes -3, not -4. The first
    // tells it from rounding to nearest, which would give 13.
    for (Case c : {Case{12.9f, 12}, Case{-3.7f, -3}, Case{0.5f, 0}}) {
        InfoAttackUnit a;
        a.damAttack = c.damAttack;
        // Set on purpose, to show that this builder ignores it.
        a.indexAttackDPS = 2;
        DamageIntoUnit p = DmgUnitHelper::GetDmgIntoUnit(3, 5, 9, a, {}, {});
        ExpectFreshFactors(p);
        EXPECT_EQ(p.baseDmgAtkMelee, c.expected) << c.damAttack;
        EXPECT_EQ(p.baseDmgAtkRange, c.expected) << c.damAttack;
        // -1 stands for no attacking unit; the rates below are 1, so the damage passes through
        // unscaled.
        EXPECT_EQ(p.idUnit, -1);
        EXPECT_EQ(p.mRateBonusCrit, 1.0f);
        EXPECT_EQ(p.infoAttack.rateDamBonus, 1.0f);
        // No damage over time, whatever the record names.
        EXPECT_EQ(p.indexAttackDPS, 0);
        EXPECT_EQ(p.infoAttackDPS.baseData.indexAttack, 0);
    }
}

}  // namespace
}  // namespace harrow
