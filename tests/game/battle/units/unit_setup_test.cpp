// A unit's set-up from a definition outside a battle context, and the factory's spawn coordinates.
#include <memory>

#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/spawn/unit_factory.h"
#include "game/units/stats/manager_info_unit.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {
namespace {

// Sets units up without any battle. Define puts a stat record under id 7 into a manager's army
// cache, MakeUnit supplies a bare unit, and SetInfoUnitGetData joins the two, after which the
// tests read the outcome from the unit's own fields. The game mode is a static in Config and
// outlives a test, so TearDown puts it back to 0.
class UnitSetupTest : public UnitSceneTest {
protected:
    void TearDown() override {
        Config::typeModeInGame = 0;
        UnitSceneTest::TearDown();
    }
    // A definition of id 7 in the army cache of a fresh manager.
    static InfoUnit& Define(ManagerInfoUnit*& manager) {
        manager = &CreateObject("Context").AddComponent<ManagerInfoUnit>();
        InfoUnit d;
        d.id = 7;
        d.hp = 120;
        // An equal minimum and maximum leave one possible speed, which a test can compare exactly.
        d.speedMin = d.speedMax = 14.0f;
        d.typeVatThe = TypeManager::VATTHE_UNIT;
        d.zObjectSize = 0.4f;
        d.typeMove = TypeManager::TYPE_UNIT_MOVE_GROUND;
        d.timeStepMove = 0.3f;
        manager->hasInfoUnitArmyPlayer[7] = InfoUnitData(d);
        // The reference points into the cache entry, not at the local record, so a test can still
        // change a field before SetInfoUnitGetData reads it.
        return manager->hasInfoUnitArmyPlayer[7].basedata;
    }
};

// The unit is dirtied first, with an entry in each look list and the zero-health flag raised, so
// the expectations show that set-up clears old state and does not merely find it clean.
TEST_F(UnitSetupTest, SetUpStartsALifeWithFullHealthCleanLookListsAndATargetSearch) {
    ManagerInfoUnit* manager = nullptr;
    InfoUnit& d = Define(manager);
    d.isZombie = true;
    BaseUnit& unit = MakeUnit(1);
    InfoMySelf& body = *unit.infoMyself;
    body.AddIndexLook(true, 3);
    body.AddIndexLook(false, 4);
    unit.isHpZero = true;
    unit.SetInfoUnitGetData(7, TypeManager::TAG_INDEX_ZOMBIE);
    EXPECT_TRUE(unit.isSetInfoEnd);
    EXPECT_FALSE(unit.isHpZero);
    EXPECT_EQ(unit.unitHpData.maxHp, 120);
    EXPECT_EQ(unit.unitHpData.hp, 120);
    EXPECT_FLOAT_EQ(unit.unitHpData.inverseMaxHP, 1.0f / 120.0f);
    EXPECT_TRUE(body.baseUnitsMeleeLook.empty() && body.baseUnitsRangeLook.empty());
    EXPECT_EQ(body.indexMeleeLook + body.indexRangeLook, 0);
    EXPECT_EQ(body.maxMeleeLook, -1);
    EXPECT_EQ(body.basedata.typeHit, TypeManager::HIT_ATTACK_ZOMBIE);
    EXPECT_FLOAT_EQ(body.basedata.zObject, 0.4f);
    EXPECT_TRUE(unit.checkMoveColl.isActive);
    EXPECT_FLOAT_EQ(unit.checkMoveColl.width, 1.0f);
    EXPECT_TRUE(unit.triggerMethodBaseUnitData.findTarget);
    EXPECT_FALSE(unit.hpbar->IsShown());
    // A zombie walks in at its speed again on top of its stat.
    EXPECT_FLOAT_EQ(unit.motitionData.moveSpeed, 1.4f);
    // The definition's speed of 14 comes out as a tenth of that here.
    EXPECT_FLOAT_EQ(unit.motitionData.speedJoinBattle, 1.4f);
    EXPECT_FALSE(unit.mMoveJoinBattle);
    // This is timeStepMove of the definition.
    EXPECT_FLOAT_EQ(unit.motitionData.timeMoveActiveDust, 0.3f);
}

// Neither the group nor the personality decides alone. In the barrier mode personality 1 gives
// group 1 the defence goal but group 3 the nearest enemy, and personality 2 defends in group 3 but
// not in group 4.
TEST_F(UnitSetupTest, TheGoalDependsOnTheModeTheGroupAndThePersonality) {
    struct Case {
        int mode, group, personality, goal;
    };
    const Case cases[] = {
        {Config::TYPE_MODE_DESTROY_BARRIER, 1, 1, TypeManager::TYPE_GOAL_UNIT_DEFENSE_SKIP_PASS_X},
        {Config::TYPE_MODE_DESTROY_BARRIER, 3, 2, TypeManager::TYPE_GOAL_UNIT_DEFENSE_SKIP_PASS_X},
        {Config::TYPE_MODE_DESTROY_BARRIER_BONUS, 2, 3, TypeManager::TYPE_GOAL_UNIT_ATTACK_VEHICLE},
        {Config::TYPE_MODE_DESTROY_BARRIER, 3, 1, TypeManager::TYPE_GOAL_UNIT_ATTACK_ENEMY_NEAR},
        {Config::TYPE_MODE_DESTROY_BARRIER, 4, 2, TypeManager::TYPE_GOAL_UNIT_ATTACK_ENEMY_NEAR},
        {Config::TYPE_MODE_SOLO_CLEAR_MAP, 1, 2, TypeManager::TYPE_GOAL_UNIT_ATTACK_ENEMY_NEAR},
    };
    for (const Case& c : cases) {
        // Each pass defines id 7 again in a new manager, so the loop is reset first to keep the
        // cases apart.
        Loop::Reset();
        ManagerInfoUnit* manager = nullptr;
        // A list of one entry leaves a single personality to pick, which fixes the outcome.
        Define(manager).personalities = std::make_shared<std::vector<int>>(std::vector<int>{c.personality});
        // The mode has to be in place before the set-up call, because the goal is settled there.
        Config::typeModeInGame = c.mode;
        BaseUnit& unit = MakeUnit(1);
        unit.SetInfoUnitGetData(7, c.group);
        EXPECT_EQ(unit.baseUnitData.typeGoalUnit, c.goal) << c.mode << " " << c.group << " " << c.personality;
    }
}

// A resist of 100 already counts as full and 150 changes nothing more, while a negative resist
// behaves like none.
TEST_F(UnitSetupTest, AlliesAreFrightenedUnlessTheyFullyResist) {
    struct Case {
        int fearResist;
        bool frightenable;
    };
    for (const Case& c : {Case{0, true}, Case{-5, true}, Case{100, false}, Case{150, false}}) {
        Loop::Reset();
        ManagerInfoUnit* manager = nullptr;
        Define(manager).fearResist = c.fearResist;
        BaseUnit& unit = MakeUnit(1);
        unit.SetInfoUnitGetData(7, TypeManager::TAG_INDEX_ALLY);
        EXPECT_EQ(unit.isBeFear, c.frightenable) << c.fearResist;
    }
}

TEST_F(UnitSetupTest, SpawnPositionsFollowTheirTables) {
    UnitFactory& factory = CreateObject("Factory").AddComponent<UnitFactory>();
    // The bounded results may differ from call to call, so a single draw inside its range would
    // prove little.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(factory.GetXSpawm(2), Config::xSpawm);
        // The extra 1e-6 lets a value at the very edge of the 0.2 band pass in spite of float
        // rounding.
        EXPECT_NEAR(factory.GetYSpawm(2), Config::ySpawm[2], 0.2f + 1e-6f);
        float x = factory.GetXSpawm(8);
        EXPECT_GE(x, -1.89f);
        EXPECT_LE(x, 0.91f);
        float y = factory.GetYSpawm(6);
        EXPECT_GE(y, -60.0f);
        EXPECT_LE(y, 60.0f);
    }
    // These ids lie 10 above their index in posSpawn: 13 reads entry 3 and 17 reads entry 7.
    EXPECT_FLOAT_EQ(factory.GetXSpawm(13), Config::posSpawn[3].x);
    EXPECT_FLOAT_EQ(factory.GetYSpawm(17), Config::posSpawn[7].y);
    // Zeroed here so that the three errors counted below belong to the three lookups that follow.
    Log::ResetCounts();
    // An id outside its table answers 0 and logs one error, so a caller can't tell it from a real
    // 0 by the value alone.
    EXPECT_EQ(factory.GetXSpawm(18), 0.0f);
    EXPECT_EQ(factory.GetYSpawm(-1), 0.0f);
    EXPECT_EQ(factory.GetPosAlly(16).x, 0.0f);
    EXPECT_EQ(Log::Count(LogType::Error), 3);
    // Ally ids count from 1, so id 1 reads entry 0.
    Vector3 ally = factory.GetPosAlly(1);
    EXPECT_FLOAT_EQ(ally.x, Config::posAllySpawnBossMod[0].x);
    // The table's points are flat: their y ends up in the z of the returned vector.
    EXPECT_FLOAT_EQ(ally.z, Config::posAllySpawnBossMod[0].y);
}

}  // namespace
}  // namespace harrow
