// A unit revived by the battle step's revive request lives a whole new life: its next death is booked again.
#include "game/ai/brain_unit.h"
#include "game/config/type_manager.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

using UnitReviveTest = UnitBattleSceneTest;

TEST_F(UnitReviveTest, AUnitRevivedByTheStepIsTakenOutOfTheBattleAgainWhenItDiesAgain) {
    BaseUnit& unit = Registered(0.0f, TypeManager::TAG_INDEX_ENEMY);
    BrainUnit& brain = unit.Owner().AddComponent<BrainUnit>();
    // The unit and its brain must point at each other before the battle is given the brain.
    brain.baseUnit = &unit;
    unit.brainUnit = &brain;
    battle->AddBrainUnitIntoList(brain);
    battle->AddUnitInBattle(unit.keyDicMain, false, TypeManager::TAG_INDEX_ENEMY, unit.idUnit, false, false, false,
                            false);
    // The unit has to be shown first, so that its death has something to take back.
    unit.baseUnitData.SetShowInBattle(true);
    int lookersTold = 0;
    unit.actionRvMyTarget.Add(&unit, [&]() { ++lookersTold; });

    unit.HelpDieActive(0.0f);
    ASSERT_TRUE(unit.trangThaiBeHitData.isDie);
    ASSERT_FALSE(unit.baseUnitData.isShowInBattle);

    // HelpDieActive is called directly here without a hit, so the test itself puts the health into
    // the state of a dead unit.
    unit.unitHpData.hp = 0;
    unit.isHpZero = true;
    // This call only makes the request. The battle step on the next line carries it out, so the
    // checks have to follow that step.
    unit.HsUnit();
    battle->UpdateInBattle(0.02f);
    EXPECT_EQ(unit.unitHpData.hp, unit.unitHpData.maxHp);
    EXPECT_FALSE(unit.isHpZero);
    // A dead mark left standing would make the next death look already booked, and the counter
    // would stay at 1.
    EXPECT_FALSE(unit.trangThaiBeHitData.isDie);
    EXPECT_TRUE(unit.baseUnitData.isShowInBattle);

    unit.HelpDieActive(0.0f);
    EXPECT_TRUE(unit.trangThaiBeHitData.isDie);
    EXPECT_FALSE(unit.baseUnitData.isShowInBattle);
    EXPECT_EQ(lookersTold, 2);
}

}  // namespace
}  // namespace harrow
