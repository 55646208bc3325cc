// Unit stats: the derivation from a definition and a wave entry, the attack wait, crit, the death kind and the
// damage formula.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {
namespace {

// Derives stats with no scene or unit. A test takes Definition, changes the fields it cares about,
// wraps the record in InfoUnitData and then calls SetupInfo or a single method, and the results
// are compared with numbers worked out by hand. The console switch, the log counts, the random
// state and the game mode are shared by the whole program, so SetUp gives them known values before
// each test.
class UnitStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        Log::ResetCounts();
        // A fixed seed makes the random draws repeat from run to run.
        Random::InitState(7);
        Config::typeModeInGame = Config::TYPE_MODE_SOLO_CLEAR_MAP;
    }
    void TearDown() override {
        Config::typeModeInGame = 0;
        Log::SetConsole(true);
    }
};

// Fields not set here keep their defaults, so a test only has to name the stats that matter to it.
InfoUnit Definition() {
    InfoUnit d;
    d.id = 1;
    d.hp = 100;
    d.atkMeleeBase = 10;
    d.atkRangeBase = 20;
    d.speedMin = d.speedMax = 14.0f;
    d.speedAttack = 1.0f;
    d.speedAttackRange = 2.0f;
    d.critDmg = 1.8f;
    // One default attack. A new list is made on each call, so a test that edits its attack does
    // not touch another test's definition.
    d.arrInfoAttackUnit = std::make_shared<std::vector<InfoAttackUnit>>(1);
    return d;
}

// The wait is (speedAttack - atkSpeedAdd) / (1 + boost), with both the divisor and the result held
// at 0.05 or more. A boost of -2 would otherwise divide by -1 and give a negative wait; with the
// limit it is 1 / 0.05 = 20.
TEST_F(UnitStatsTest, AttackDelaysShrinkWithBoostsButNeverBelowTheFloor) {
    struct Case {
        float speedAttack, atkSpeedAdd, boost, expected;
    };
    const Case cases[] = {
        {0.3f, 0.1f, 0.0f, 0.2f},    // (0.3 - 0.1) / 1
        {0.3f, 0.1f, 4.0f, 0.05f},   // 0.04 is below the floor
        {1.0f, 0.0f, -2.0f, 20.0f},  // the divisor stops at 0.05
    };
    for (const Case& c : cases) {
        InfoUnit d = Definition();
        d.speedAttack = c.speedAttack;
        InfoUnitData stats(d);
        stats.atkSpeedAdd = c.atkSpeedAdd;
        stats.bonusAtkSpeedBoost = c.boost;
        // The wait is worked out in this call, so the additions and boosts have to be set before
        // it.
        stats.SetupInfo();
        EXPECT_NEAR(stats.atkSpeedMelee, c.expected, 1e-5f) << c.speedAttack << " " << c.boost;
    }
}

TEST_F(UnitStatsTest, CritChanceIsAQuarterOfLuckAndTheMultiplierDependsOnTheMode) {
    InfoUnit d = Definition();
    d.luck = 30;
    InfoUnitData stats(d);
    stats.SetupInfo();
    // 30 / 4 is 7.5 and the fraction is dropped.
    EXPECT_EQ(stats.tileCrit, 7);
    EXPECT_FLOAT_EQ(stats.rateBonusCritDmg, 1.8f);  // a solo mode uses the definition's multiplier
    Config::typeModeInGame = Config::TYPE_MODE_DESTROY_BARRIER;
    // The multiplier is a stored result, so a change of mode shows only after a refresh. Here it
    // becomes 1.25 + 0.3 = 1.55.
    stats.RefreshCrit();
    EXPECT_FLOAT_EQ(stats.rateBonusCritDmg, 1.25f + 30.0f * 0.01f);
}

TEST_F(UnitStatsTest, ZombiesKeepTheirExactReachOthersDrawUpToOneMore) {
    InfoUnit d = Definition();
    d.rangeAttackX = 2.0f;
    // The reach is drawn anew for each record, so twenty records test the range from 2 to 3.
    for (int i = 0; i < 20; ++i) {
        InfoUnitData stats(d);
        stats.SetupInfo();
        EXPECT_GE(stats.maxRange, 2.0f);
        EXPECT_LE(stats.maxRange, 3.0f);
    }
    // Only this flag differs from the records above, so the exact reach comes from it.
    d.isZombie = true;
    InfoUnitData zombie(d);
    zombie.SetupInfo();
    EXPECT_FLOAT_EQ(zombie.maxRange, 2.0f);
}

// The shared part is taken from the base plus the flat addition, not from the base alone. For
// health 0.15 of 110 is 16.5, cut to 16; from the base of 100 it would be 15 and the total 125.
TEST_F(UnitStatsTest, TheWaveEntryAddsFlatAndSharedStatsEachTruncatedOnItsOwn) {
    InfoUnitData stats(Definition());
    auto entry = std::make_shared<InfoEnemyWave>();
    entry->hpAdd = 10;
    entry->hpSizeAdd = 0.15f;
    entry->atkAdd = 5;
    entry->atkSizeAdd = 0.5f;
    stats.SetInfoUnit(entry, true, false);
    stats.SetupInfo();
    // h = 110: 110 + int(0.15 x 110) = 110 + 16; the level bonus of the world is 0 without a battle.
    EXPECT_EQ(stats.hp, 126);
    // m = 15: 15 + int(0.5 x 15) = 22.
    EXPECT_EQ(stats.atkMelee, 22);
    EXPECT_TRUE(stats.isStartUnit);
}

// The level is written into the wave entry itself, so other holders of the same shared entry see
// 16 as well.
TEST_F(UnitStatsTest, BossModeSetsWaveLevelsTo16AndAMissingEntryChangesNothing) {
    Config::typeModeInGame = Config::TYPE_MODE_BOSS;
    InfoUnitData stats(Definition());
    auto entry = std::make_shared<InfoEnemyWave>();
    entry->level = 3;
    stats.SetInfoUnit(entry, false, false);
    EXPECT_EQ(entry->level, 16);
    EXPECT_EQ(stats.level, 16);
    // 0.375 of the base health of 100 is 37.5, cut to 37.
    EXPECT_EQ(stats.hpLevelBonus, static_cast<int>(0.375f * 100.0f));

    InfoUnitData untouched(Definition());
    Log::ResetCounts();
    // A null entry is accepted: it costs one logged error and leaves the level and its bonus at 0.
    untouched.SetInfoUnit(nullptr, false, false);
    EXPECT_EQ(untouched.level, 0);
    EXPECT_EQ(untouched.hpLevelBonus, 0);
    EXPECT_EQ(Log::Count(LogType::Error), 1);
}

TEST_F(UnitStatsTest, BurstsStretchTheWaitAfterAnAttack) {
    InfoUnit d = Definition();
    d.speedAttackRange = 1.0f;
    (*d.arrInfoAttackUnit)[0].typeAttack = TypeManager::ATTACK_TYPE_RANGE;
    InfoUnitData stats(d);
    stats.SetupInfo();
    // The burst values are set after SetupInfo, so they act through ActiveDelayAttack and not
    // through the derived stats.
    stats.amountBurst = 3;
    stats.bonusAtkSpeedBurst = 1.0f;
    stats.ActiveDelayAttack(0);
    EXPECT_FLOAT_EQ(stats.timeWaitAttack, 4.0f);  // 3 + 0.5 x 2
    EXPECT_TRUE(stats.updateTimeSpeedAttack);

    // The attack list has one entry, so neither -1 nor 1 names an attack. Both calls are ignored
    // and no wait starts.
    InfoUnitData idle(d);
    idle.ActiveDelayAttack(-1);
    idle.ActiveDelayAttack(1);  // past the end of the list
    EXPECT_FALSE(idle.updateTimeSpeedAttack);
}

// Without a list the unit dies standing, a list of one needs no weights, and a longer list is
// drawn by the weights that run parallel to it.
TEST_F(UnitStatsTest, TheDeathKindFollowsTheWeights) {
    InfoUnit d = Definition();
    EXPECT_EQ(InfoUnitData(d).GetTypeDieNormal(), TypeManager::TYPE_DIE_NORMAL_STAND);
    d.arrTypeDie = std::make_shared<std::vector<int>>(std::vector<int>{3});
    EXPECT_EQ(InfoUnitData(d).GetTypeDieNormal(), 3);
    d.arrTypeDie = std::make_shared<std::vector<int>>(std::vector<int>{2, 4});
    d.arrRateTypeDie = std::make_shared<std::vector<int>>(std::vector<int>{0, 5});
    // A weight of 0 rules out kind 2, so all ten draws must give 4.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(InfoUnitData(d).GetTypeDieNormal(), 4);
}

// Values gathered during a life, such as hpAdd, the attack boost and the unit key, go back to
// their defaults, while settings like kcAutoFindX and amountBurst carry over. Copying from a used
// record must give the same fresh start as copying from the cache.
TEST_F(UnitStatsTest, TheCopyForAUnitStartsEveryLifeFresh) {
    InfoUnitData cached(Definition());
    cached.kcAutoFindX = 4.5f;
    cached.amountBurst = 2;
    InfoUnitData used = InfoUnitData::CopyForUnit(cached);
    used.hpAdd = 50;
    used.bonusAtkBoost = 1.0f;
    used.keyDicMainUnit = 9;
    InfoUnitData next = InfoUnitData::CopyForUnit(used);
    EXPECT_EQ(next.hpAdd, 0);
    EXPECT_EQ(next.bonusAtkBoost, 0.0f);
    EXPECT_EQ(next.keyDicMainUnit, -1);
    EXPECT_EQ(next.kcAutoFindX, 4.5f);
    EXPECT_EQ(next.amountBurst, 2);
    EXPECT_EQ(next.personality, TypeManager::TYPE_PERSONALITY_UNIT_DEFENSE);
}

// The first case decides it: rounding halves up would turn 2.5 into 3, while 3.5 becomes 4 under
// either rule.
TEST_F(UnitStatsTest, KillRegenerationRoundsHalvesToEven) {
    InfoUnitData stats(Definition());
    stats.bonusPercentRegenHpKillBoost = 0.5f;
    EXPECT_EQ(stats.GetHpRegenKillEnemy(5), 2);  // 2.5
    EXPECT_EQ(stats.GetHpRegenKillEnemy(7), 4);  // 3.5
}

// A packet from an attacker whose effective attack is `atk`, every factor 1.
DamageIntoUnit Packet(int atk, int typeAttack, int raceAttack) {
    DamageIntoUnit p;
    // Both bases are equal, so the attack type changes only which resistance applies.
    p.baseDmgAtkMelee = p.baseDmgAtkRange = atk;
    p.hesoMoreDam = p.hesoPWDMG = p.hesoDamXuyen = p.hesoBulletDmg = 1.0f;
    p.infoAttack.rateDamBonus = 1.0f;
    p.infoAttack.baseData.damRateAttack = 1.0f;
    p.infoAttack.baseData.typeAttack = typeAttack;
    p.infoAttack.baseData.raceAttack = raceAttack;
    return p;
}

// The percentage resistance comes off first and the armour after it: 100 x 0.8 - 5 = 75, where the
// other order would give 76. A hit that would fall below 1 still does 1, as with 6 x 0.5 - 5.
// Thunder skips the melee resistance and the armour alike.
TEST_F(UnitStatsTest, TheDamageFormulaAppliesResistancesArmourAndProtection) {
    InfoUnit target = Definition();
    target.rangeResist = 20;
    target.meleeResist = 50;
    target.armor = 5;
    target.fireResist = 100;
    InfoUnitData t(target);
    struct Case {
        const char* name;
        int atk, typeAttack, race;
        int expected;
    };
    const Case cases[] = {
        {"ranged: 80 % of 100 less armour", 100, TypeManager::ATTACK_TYPE_RANGE, 0, 75},
        {"melee: half of 100 less armour", 100, TypeManager::ATTACK_TYPE_MELEE, 0, 45},
        {"armour above the damage", 6, TypeManager::ATTACK_TYPE_MELEE, 0, 1},
        {"full fire resistance", 100, TypeManager::ATTACK_TYPE_RANGE, TypeManager::ATTACK_RACE_FIRE, 1},
        {"thunder ignores it all", 100, TypeManager::ATTACK_TYPE_MELEE, TypeManager::ATTACK_RACE_THUNDER, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.GetDamPhaiNhan(Packet(c.atk, c.typeAttack, c.race)), c.expected) << c.name;
    }
    // Protection comes last, as a share of the 75 that the armour leaves. Taken from the full 100
    // it would remove 15 and leave 60.
    t.ratePWResDMG = 0.15f;
    EXPECT_EQ(t.GetDamPhaiNhan(Packet(100, TypeManager::ATTACK_TYPE_RANGE, 0)), 64);  // 75 - int(11.25)
}

TEST_F(UnitStatsTest, CritsTargetBonusesAndPiercingScaleTheBaseDamage) {
    InfoUnit target = Definition();
    target.typeInBattle = TypeManager::TYPE_UNIT_IN_BATTLE_BOSS;
    InfoUnitData t(target);
    DamageIntoUnit p = Packet(100, 0, 0);
    // The fraction of the bonus is dropped before it is added. With the whole 10.7 the sum would
    // end at 83.025 and the result would be 83.
    p.infoAttack.atkToBossUnit = 10.7f;
    p.infoAttack.atkToFlyUnit = 50.0f;  // the target does not fly
    p.isCrit = true;
    p.mRateBonusCrit = 1.5f;
    p.hesoDamXuyen = 0.5f;
    // (100 + 10) x 1.5 = 165, then half for the pierce.
    EXPECT_EQ(t.GetDamPhaiNhan(p), 82);
}

}  // namespace
}  // namespace harrow
