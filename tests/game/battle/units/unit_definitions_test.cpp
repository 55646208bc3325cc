// Unit definitions: the shipped assets load, the definitions cache hands out fresh copies with the enemy
// table's numbers, and the run abilities add up from zero at every application.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/config/config_assets.h"
#include "game/config/info/info_gun.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/stats/manager_info_unit.h"
#include "game/units/stats/set_info_into_unit.h"
#include "game/units/unit_types.h"

namespace harrow {
namespace {

// These tests change state shared by the whole program: the loop, the log, the resource root and
// the ability lookup. TearDown puts it back for the tests that follow in the same run.
class UnitDefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        // Errors are counted from here, so the counts checked at the end of a test belong to that
        // test alone.
        Log::ResetCounts();
        // Read before the root is replaced, or TearDown would restore the wrong one.
        oldRoot = Resources::Root();
        Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
        RegisterConfigTypes();
        RegisterUnitTypes();
    }
    void TearDown() override {
        // The ability test installs a lambda that refers to its own local variables. It must not
        // stay callable once that test has returned.
        SetInfoIntoUnit::getAbilitySkill = nullptr;
        Resources::SetRoot(oldRoot);
        Loop::Reset();
        Log::SetConsole(true);
    }
    // Each call builds another host object and manager, so a test that needs one cache throughout
    // keeps the reference.
    ManagerInfoUnit& Manager() {
        SceneObject& host = CreateObject("Context");
        return host.AddComponent<ManagerInfoUnit>();
    }
    std::filesystem::path oldRoot;
};

TEST_F(UnitDefinitionsTest, TheShippedUnitsLoadWithTheirAttacksAndGuns) {
    ManagerInfoUnit& manager = Manager();
    struct Case {
        int id;
        bool isZombie;
        int typeAttack;
        size_t guns;
    };
    const Case cases[] = {
        {1, true, TypeManager::ATTACK_TYPE_MELEE, 0},
        {2, true, TypeManager::ATTACK_TYPE_RANGE, 1},
        {3001, false, TypeManager::ATTACK_TYPE_RANGE, 4},
    };
    for (const Case& c : cases) {
        InfoUnit unit;
        // Asserted, because the checks below read through the pointers of the loaded unit.
        ASSERT_TRUE(manager.LoadInfoUnit(c.id, unit)) << c.id;
        EXPECT_EQ(unit.id, c.id);
        EXPECT_EQ(unit.isZombie, c.isZombie);
        EXPECT_EQ(unit.typeVatThe, TypeManager::VATTHE_UNIT);
        // The pointer is tested before the list, and both before front() is called.
        ASSERT_TRUE(unit.arrInfoAttackUnit && !unit.arrInfoAttackUnit->empty()) << c.id;
        const InfoAttackUnit& attack = unit.arrInfoAttackUnit->front();
        EXPECT_EQ(attack.typeAttack, c.typeAttack) << c.id;
        EXPECT_GT(attack.damRateAttack, 0.0f) << c.id;
        // The gun list must exist even for unit 1, where it is empty.
        ASSERT_TRUE(unit.guns);
        EXPECT_EQ(unit.guns->size(), c.guns) << c.id;
        ASSERT_TRUE(unit.arrTypeDie && unit.arrRateTypeDie);
        // Each death kind needs a rate at the same index; spare rates do no harm.
        EXPECT_GE(unit.arrRateTypeDie->size(), unit.arrTypeDie->size());
        EXPECT_GT(unit.timeStepMove, 0.0f);
    }
    EXPECT_EQ(Log::Count(LogType::Error), 0);
}

TEST_F(UnitDefinitionsTest, TheRangedZombieNamesAGunItCarries) {
    InfoUnit unit;
    ASSERT_TRUE(Manager().LoadInfoUnit(2, unit));
    const InfoAttackUnit& attack = unit.arrInfoAttackUnit->front();
    // The attack has a single event, at index 0.
    ASSERT_EQ(attack.arrIndexEventAttack, std::vector<int>{0});
    ASSERT_EQ(unit.guns->size(), 1u);
    // The attack names its gun by id, so the id has to match a gun in the unit's own list.
    EXPECT_EQ(unit.guns->front().id, attack.idGun);
    EXPECT_EQ(unit.guns->front().typeGun, 3);
}

TEST_F(UnitDefinitionsTest, TheGunTableHoldsTheHerosFourGuns) {
    Ref<SetInfoGunScriptable> table = Resources::Load<SetInfoGunScriptable>("Datas/DataInfoGuns/InfoGuns");
    ASSERT_TRUE(table);
    for (int id : {17, 18, 19, 24}) {
        InfoGun gun = table->allInfoGun.GetInfo(id);
        EXPECT_EQ(gun.id, id);
        EXPECT_EQ(gun.typeGun, 9);
        // The reserve must fill the clip at least once.
        EXPECT_GE(gun.bulletReload, gun.clipSize) << id;
        EXPECT_GT(gun.kcAutoFindX, 0.0f) << id;
    }
}

TEST_F(UnitDefinitionsTest, CachedEnemiesTakeTheTableButASpawnOnlyIdKeepsItsAsset) {
    ManagerInfoUnit& manager = Manager();
    // Fills the enemy cache for both ids ahead of the lookups; false picks the enemies and true
    // the player's army.
    manager.SetInfoList({1, 2}, false);
    InfoUnitData shambler = manager.GetInfoUnit(1, false);
    EXPECT_EQ(shambler.basedata.hp, 80);
    EXPECT_EQ(shambler.atkMeleeBase, 8);
    InfoUnitData spitter = manager.GetInfoUnit(2, false);
    EXPECT_EQ(spitter.basedata.hp, 60);
    // The table replaces hp and the melee attack, but this value has to come through from the
    // asset unchanged.
    EXPECT_FLOAT_EQ(spitter.basedata.speedAttackRange, 1.5f) << "the ranged delay stays the asset's";
    EXPECT_EQ(spitter.keyDicMainUnit, -1);

    // Asked for only at spawn, and in the other cache: the asset's own numbers.
    manager.hasInfoUnitArmyPlayer.clear();
    InfoUnitData army = manager.GetInfoUnit(1, true);
    EXPECT_EQ(army.basedata.hp, 80);
    EXPECT_EQ(manager.hasInfoUnitArmyPlayer.count(1), 1u);
}

TEST_F(UnitDefinitionsTest, AbilitiesAddUpFromZeroAtEveryApplication) {
    // One application gives 5 chance and 0.1 damage. The list names the ability twice, hence 10
    // and 0.2.
    SetInfoIntoUnit::AbilityDefinition crit;
    crit.Attributes.push_back(AttributeParse{});
    crit.Attributes.back().id = 7;
    crit.Attributes.back().value = 5.0f;
    crit.Attributes.back().increase = 0.1f;
    SetInfoIntoUnit::AbilityDefinition extraShot;
    extraShot.Attributes.push_back(AttributeParse{});
    extraShot.Attributes.back().id = 1;
    extraShot.Attributes.back().value = 1.0f;
    extraShot.Attributes.back().increase = 30.0f;
    // One entry for each level. At two levels the damage share is the second entry, 0.8, while the
    // rate stays at 30 and is not doubled.
    extraShot.Attributes.back().increases = {1.0f, 0.8f};
    // Hands out pointers to the two local definitions, and null for an id it does not know.
    SetInfoIntoUnit::getAbilitySkill = [&](int id) -> const SetInfoIntoUnit::AbilityDefinition* {
        if (id == TypeManager::ID_ABILITIES_SKILL_CRIT_BOOST_LV1) return &crit;
        if (id == TypeManager::ID_ABILITIES_SKILL_EXTRA_SHOT) return &extraShot;
        return nullptr;
    };
    SceneObject& host = CreateObject("Hero");
    BaseUnit& hero = host.AddComponent<BaseUnit>();
    // Declared outside the loop on purpose: the second application starts from the first one's
    // results, so bonuses that were not reset would come out doubled.
    InfoUnitData stats;
    for (int round = 0; round < 2; ++round) {
        // 9 and 1 appear twice and add up; 40 is unknown to the lookup and must not stop the
        // others.
        SetInfoIntoUnit::SetInfoAbilitiesSkill(hero, stats, {9, 9, 1, 1, 40});
        EXPECT_EQ(stats.bonusCritChanceBoost, 10);
        EXPECT_FLOAT_EQ(stats.bonusCritDmgBoost, 0.2f);
        EXPECT_EQ(stats.bonusExtraShot, 2);
        EXPECT_EQ(stats.rateExtraShot, 30);
        EXPECT_FLOAT_EQ(stats.rateDmgExtraShot, 0.8f);
    }
    // Two rounds with one unknown id each.
    EXPECT_EQ(Log::Count(LogType::Error), 2) << "the unknown ability is logged at each application";
}

}  // namespace
}  // namespace harrow
