// Killing hits and their deaths, the status effects of a hit's race, and healing.
#include <utility>
#include <vector>

#include "game/combat/hits/dmg_into_unit_data.h"
#include "game/config/type_manager.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {
namespace {

class UnitDeathTest : public UnitSceneTest {
protected:
    // The callers give a single death kind, and with the one rate below the random choice has only
    // one outcome.
    static BaseUnit& MakeMortal(int hp, std::vector<int> deathKinds) {
        BaseUnit& unit = MakeUnit(hp);
        unit.baseUnitData.typeVatThe = TypeManager::VATTHE_UNIT;
        unit.infoUnit.basedata.arrTypeDie = std::make_shared<std::vector<int>>(std::move(deathKinds));
        // The inner vector holds one element of value 1. Passing a bare 1 to make_shared would
        // give a vector with one zero.
        unit.infoUnit.basedata.arrRateTypeDie = std::make_shared<std::vector<int>>(std::vector<int>{1});
        return unit;
    }
};

// A record of a hit that comes from the left and pushes right. The tests set hp by hand to what
// the hit leaves before they pass it on, so BeHitActive is not what subtracts the damage.
DmgIntoUnitData Hit(int damage, int race = 0) {
    DmgIntoUnitData dmg;
    dmg.idUnit = 1;
    dmg.keyDicDmg = 7;
    dmg.damageNhan = damage;
    dmg.raceAttack = race;
    dmg.timeActiveEffect = 2.0f;
    dmg.posStart = Vector3{-1.0f, 0.0f, 0.0f};
    dmg.directionKnockBack = Vector2{1.0f, 0.0f};
    return dmg;
}

TEST_F(UnitDeathTest, TheFirstKillingHitChoosesTheDeathLaterHitsOnlyShow) {
    BaseUnit& unit = MakeMortal(100, {TypeManager::TYPE_DIE_PUSH_SMALL});
    std::vector<std::pair<float, float>> pushes;
    // The handler keeps speed and time of each push, so the length of the list tells how often a
    // death was chosen.
    unit.actionUnit->AddMoreMove.Add(&unit,
                                     [&](Vector2, float speed, float time) { pushes.emplace_back(speed, time); });
    // 100 - 105. BeHitActive must bring this up to 0 and not take the 105 off again.
    unit.unitHpData.hp = -5;
    unit.BeHitActive(unit.controlPlanAIData, Hit(105));
    EXPECT_TRUE(unit.isHpZero);
    EXPECT_EQ(unit.unitHpData.hp, 0);
    EXPECT_TRUE(unit.controlPlanAIData.isCuongCheEndKH);
    EXPECT_FLOAT_EQ(unit.baseUnitData.directionVangItemDie.x, 1.0f);
    ASSERT_EQ(pushes.size(), 1u);
    // The speed is 3 times a random factor from 0.7 to 1.1, so it lies between 2.1 and 3.3; the
    // time is fixed.
    EXPECT_GE(pushes[0].first, 3.0f * 0.7f);
    EXPECT_LE(pushes[0].first, 3.0f * 1.1f);
    EXPECT_FLOAT_EQ(pushes[0].second, 0.4f);

    // The unit is at zero already, so this hit must not send a second push.
    unit.BeHitActive(unit.controlPlanAIData, Hit(3));
    EXPECT_EQ(pushes.size(), 1u) << "the death is chosen once per life";
}

TEST_F(UnitDeathTest, ARiddenMountAtZeroThrowsItsRiderInsteadOfDying) {
    BaseUnit& mount = MakeMortal(100, {TypeManager::TYPE_DIE_NORMAL_STAND});
    // Linked but not on a mount marks the mount itself; its rider would have both flags set.
    mount.baseUnitData.linkedMount = true;
    mount.baseUnitData.isOnMount = false;
    mount.unitHpData.hp = 0;
    mount.BeHitActive(mount.controlPlanAIData, Hit(100));
    EXPECT_FALSE(mount.isHpZero);
    // The current action is cut short as in a real death, but neither isHpZero nor isDie is set.
    EXPECT_TRUE(mount.controlPlanAIData.isCuongCheEndKH);
    EXPECT_FALSE(mount.trangThaiBeHitData.isDie);
}

TEST_F(UnitDeathTest, AWindKillTiltsTheUnitAndCarriesItOffWhileItRises) {
    BaseUnit& unit = MakeMortal(100, {TypeManager::TYPE_DIE_NORMAL_STAND});
    unit.baseUnitData.position = Vector3{2.0f, 1.0f, 501.0f};
    int lookersTold = 0;
    // Counts how often the units that target this one are told to let go. It has to happen once,
    // at the moment of death.
    unit.actionRvMyTarget.Add(&unit, [&]() { ++lookersTold; });
    unit.unitHpData.hp = 0;
    unit.BeHitActive(unit.controlPlanAIData, Hit(100, TypeManager::ATTACK_RACE_WIND));
    // The angle is read back in the range 0 to 360, so -15 appears as 345.
    EXPECT_NEAR(unit.GetTransform().LocalEulerAngles().z, 345.0f, 1e-3f) << "-15 degrees: hit from the left";
    EXPECT_EQ(unit.actionState, TypeManager::UNIT_STATE_DIE);
    EXPECT_TRUE(unit.trangThaiBeHitData.isDie);
    EXPECT_EQ(lookersTold, 1);
    // Half way through the flight x is 2 + 0.5 * 62 = 33 and y has risen by 2 to 3. The transform
    // has to agree with the unit's data.
    unit.UpdateMove(0, 0.5f);  // half of the flight's time is left
    EXPECT_FLOAT_EQ(unit.baseUnitData.position.x, 2.0f + 0.5f * (64.0f - 2.0f));
    EXPECT_FLOAT_EQ(unit.baseUnitData.position.y, 1.0f + 2.0f);
    EXPECT_FLOAT_EQ(unit.GetTransform().Position().x, unit.baseUnitData.position.x);
    // Removal takes two calls: DeleteUnit only raises the trigger, and DeleteUnitTrigger carries
    // it out and sets isDieAc.
    unit.DeleteUnit(0);
    EXPECT_TRUE(unit.triggerMethodBaseUnitData.deleteUnit);
    unit.DeleteUnitTrigger();
    EXPECT_TRUE(unit.isDieAc);
}

TEST_F(UnitDeathTest, EachRaceShowsItsStatusEffect) {
    // The effects are compared in order, so lightning must show its stun before its thunder.
    struct Case {
        int race;
        bool stunImmune;
        std::vector<std::pair<int, float>> shown;
    };
    // Immunity takes away the stun alone: an immune unit hit by lightning still shows the 0.3 s
    // thunder, whose time does not follow the hit's 2 s.
    const Case cases[] = {
        {TypeManager::ATTACK_RACE_FIRE, false, {{TypeManager::TYPE_EFFECT_BURN_FIRE, 2.0f}}},
        {TypeManager::ATTACK_RACE_POISON, false, {{TypeManager::TYPE_EFFECT_POISION, 2.0f}}},
        {TypeManager::ATTACK_RACE_LIGHTING,
         false,
         {{TypeManager::TYPE_EFFECT_STUN, 2.0f}, {TypeManager::TYPE_EFFECT_THUNDER, 0.3f}}},
        {TypeManager::ATTACK_RACE_LIGHTING, true, {{TypeManager::TYPE_EFFECT_THUNDER, 0.3f}}},
        {TypeManager::ATTACK_RACE_FREEZE, false, {{TypeManager::TYPE_EFFECT_FREEZE, 2.0f}}},
        {TypeManager::ATTACK_RACE_STUN, false, {{TypeManager::TYPE_EFFECT_STUN, 2.0f}}},
        {TypeManager::ATTACK_RACE_STUN, true, {}},
        {TypeManager::ATTACK_RACE_REGEN_HEAL, false, {{TypeManager::TYPE_EFFECT_REGEN_HP, 2.0f}}},
        {TypeManager::ATTACK_RACE_NORMAL, false, {}},
    };
    for (const Case& c : cases) {
        // A new unit for each case, so no effect or handler carries over from the one before.
        BaseUnit& unit = MakeUnit(100);
        unit.infoUnit.basedata.isNotBeStun = c.stunImmune;
        std::vector<std::pair<int, float>> shown;
        unit.actionUnit->ActiveEffectOnUnit.Add(
            &unit, [&](Ref<Transform>, int type, float time, Vector2) { shown.emplace_back(type, time); });
        unit.CheckAddEffectBeAttack(0, c.race, 2.0f);
        EXPECT_EQ(shown, c.shown) << "race " << c.race << (c.stunImmune ? " immune" : "");
    }
}

TEST_F(UnitDeathTest, HealsAreCappedAtTheMaximumAndShownAsHeals) {
    BaseUnit& unit = MakeUnit(100);
    unit.unitHpData.hp = 50;
    // Comes before the real heals, because the bar must still be hidden here.
    unit.RegenhpByValue(0);
    EXPECT_FALSE(unit.hpbar->IsShown()) << "a heal of nothing shows nothing";
    // An efficiency of 0.5 adds half on top: 10 becomes 15, and 50 goes to 65.
    unit.infoUnit.healingEffency = 0.5f;
    unit.RegenhpByValue(10);
    EXPECT_EQ(unit.unitHpData.hp, 65);
    EXPECT_TRUE(unit.hpbar->IsShown());
    // The argument is a share and not points: half of 100 on top of 65 would pass the maximum and
    // is cut to 100.
    unit.RegenhpMyself(0.5f);
    EXPECT_EQ(unit.unitHpData.hp, 100);
    // Lowering the maximum pulls the current hp down with it, from 100 to 80.
    unit.infoUnit.hp = 80;
    unit.RefreshHP();
    EXPECT_EQ(unit.unitHpData.maxHp, 80);
    EXPECT_EQ(unit.unitHpData.hp, 80);
}

}  // namespace
}  // namespace harrow
