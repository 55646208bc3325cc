// Area effects of the attack part on whole units: explosions by mask, the heal box, the fan blast with and
// without its random choice, and the taunt with its release. Packets land in the receivers' damage queues.
#include <memory>
#include <vector>

#include "game/battle/count_time_finish.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/info_skill_unit.h"
#include "game/units/motion/manager_collision.h"
#include "game/units/targeting/unit_find_target_system.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

using TM = TypeManager;

// Runs the attack part's area skills on registered units and reads the result straight from each
// receiver's damage queue, so no damage has to be worked out. SetUp points the battle's static
// layer masks at known layers, and Body puts each hit box on the layer of its group, so mask and
// layer together decide who can be struck. A test places a caster and the bodies around it, runs
// one frame, calls the skill, then counts packets. The masks are shared by the whole process, so
// TearDown has to put them back.
class SkillAreasTest : public UnitBattleSceneTest {
protected:
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        timers.Init();
        // The order matters: TearDown restores these by index, 0 to 4, so a mask added or moved
        // here must be added or moved there too.
        saved = {BattleMainGame::layerMaskDamageAll, BattleMainGame::layerMaskDamageAllUnit,
                 BattleMainGame::layerMaskOfBuffAlly, BattleMainGame::layerMaskOfDameAllyRange,
                 BattleMainGame::layerMaskOfDameAllyRangeNotArea};
        // Units only; the wider mask also reaches the own side.
        BattleMainGame::layerMaskDamageAllUnit = 1 << Config::LAYER_MASK_ZOMBIE;
        BattleMainGame::layerMaskDamageAll = (1 << Config::LAYER_MASK_ZOMBIE) | (1 << Config::LAYER_MASK_ALLY);
        BattleMainGame::layerMaskOfBuffAlly = 1 << Config::LAYER_MASK_ALLY;
        BattleMainGame::layerMaskOfDameAllyRange = 1 << Config::LAYER_MASK_ZOMBIE;
        BattleMainGame::layerMaskOfDameAllyRangeNotArea = 1 << Config::LAYER_MASK_ZOMBIE;
    }
    // Undoes SetUp in reverse: masks and timers go first, while the base scene still stands.
    void TearDown() override {
        BattleMainGame::layerMaskDamageAll = saved[0];
        BattleMainGame::layerMaskDamageAllUnit = saved[1];
        BattleMainGame::layerMaskOfBuffAlly = saved[2];
        BattleMainGame::layerMaskOfDameAllyRange = saved[3];
        BattleMainGame::layerMaskOfDameAllyRangeNotArea = saved[4];
        timers.Destroy();
        UnitBattleSceneTest::TearDown();
    }
    // The group picks the layer, but typeVatThe is set separately, so a body can sit on the zombie
    // layer without being a unit, as the barrier in the fan test does.
    BaseUnit& Body(float x, int group, int typeVatThe = TM::VATTHE_UNIT) {
        BaseUnit& unit = Registered(x, group);
        unit.infoMyself->basedata.typeVatThe = typeVatThe;
        unit.infoMyself->Owner().SetLayer(group == TM::TAG_INDEX_ZOMBIE ? Config::LAYER_MASK_ZOMBIE
                                                                        : Config::LAYER_MASK_ALLY);
        return unit;
    }
    // Builds an ally caster only. The power rate of 1.5 differs from a neutral 1.0, which lets the
    // fan test tell from a packet whether the rate was applied.
    OtherHelpUnit& Caster(float x = 0.0f) {
        BaseUnit& unit = Body(x, TM::TAG_INDEX_ALLY);
        unit.baseUnitData.facingRight = true;
        unit.infoUnit.ratePWDMG = 1.5f;
        OtherHelpUnit& help = unit.Owner().AddComponent<OtherHelpUnit>();
        unit.otherHelp = &help;
        return help;
    }
    // Returns a reference to the live queue, not a copy, so each call also sees packets added
    // since the last one.
    static const std::vector<DamageIntoUnit>& Queue(BaseUnit& unit) {
        return unit.infoMyself->quanLyVaCham->listVaChamDoiTuanTu;
    }
    static InfoAttackUnit Area(int typeAttack, Vector2 size) {
        InfoAttackUnit a;
        a.typeAttack = typeAttack;
        a.damRateAttack = 1.0f;
        a.sizeColl = size;
        return a;
    }

    CountTimeFinish timers;
    std::vector<int> saved;
};

TEST_F(SkillAreasTest, AnExplosionReachesTheOwnSideOnlyForTypeSeven) {
    struct Case {
        int typeAttack;
        size_t onAlly;
    } cases[] = {{TM::ATTACK_TYPE_AREA, 0}, {TM::ATTACK_TYPE_EXPLOTION_ALL, 1}};
    // Nothing is torn down between cases, so each gets its own ground: the casters stand at 40 and
    // 80, and the first case's farthest body, at 46, is well clear of the second 3-wide box.
    float at = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeAttack);
        at += 40.0f;
        OtherHelpUnit& caster = Caster(at);
        BaseUnit& zombie = Body(at + 0.8f, TM::TAG_INDEX_ZOMBIE);
        BaseUnit& ally = Body(at - 0.8f, TM::TAG_INDEX_ALLY);
        BaseUnit& far = Body(at + 6.0f, TM::TAG_INDEX_ZOMBIE);
        Frames(1);
        caster.ActiveAllExplosion(Area(c.typeAttack, {3.0f, 2.0f}));
        // An assertion that stops the test, because the checks below index the first packet and an
        // empty queue has none.
        ASSERT_EQ(Queue(zombie).size(), 1u);
        EXPECT_EQ(Queue(ally).size(), c.onAlly);
        EXPECT_TRUE(Queue(far).empty());
        // An area packet pushes nobody and hits all.
        EXPECT_EQ(Queue(zombie)[0].typeVatThe, TM::VATTHE_EXPLOSION);
        EXPECT_EQ(Queue(zombie)[0].typeHit, TM::HIT_ATTACK_ALL);
        EXPECT_EQ(Queue(zombie)[0].infoAttack.directionHit, (Vector2{}));
    }
}

TEST_F(SkillAreasTest, AHealBoxQueuesItsHealOnAlliesAroundTheCasterOnly) {
    OtherHelpUnit& caster = Caster();
    BaseUnit& near = Body(1.0f, TM::TAG_INDEX_ALLY);
    BaseUnit& zombie = Body(0.5f, TM::TAG_INDEX_ZOMBIE);
    Frames(1);
    InfoAttackUnit heal = Area(TM::ATTACK_TYPE_AREA, {4.0f, 2.0f});
    heal.raceAttack = TM::ATTACK_RACE_REGEN_HEAL;
    caster.ActiveBuffHealArea(heal);
    ASSERT_EQ(Queue(near).size(), 1u);
    EXPECT_EQ(Queue(near)[0].infoAttack.baseData.raceAttack, TM::ATTACK_RACE_REGEN_HEAL);
    // The caster's own body is on the ally layer inside the box, so it heals itself as well.
    EXPECT_EQ(Queue(*caster.baseUnit).size(), 1u);
    EXPECT_TRUE(Queue(zombie).empty());
}

// The healer is a zombie here, so the heal cannot simply follow layerMaskOfBuffAlly: that mask
// holds the ally layer alone and would mend the hero while skipping both zombies.
TEST_F(SkillAreasTest, AnEnemyHealBoxMendsItsOwnSideAndNeverTheHero) {
    BaseUnit& healer = Body(0.0f, TM::TAG_INDEX_ZOMBIE);
    OtherHelpUnit& caster = healer.Owner().AddComponent<OtherHelpUnit>();
    healer.otherHelp = &caster;
    BaseUnit& friendOfHealer = Body(1.0f, TM::TAG_INDEX_ZOMBIE);
    BaseUnit& hero = Body(-1.0f, TM::TAG_INDEX_ALLY);
    Frames(1);
    InfoAttackUnit heal = Area(TM::ATTACK_TYPE_AREA, {4.0f, 2.0f});
    heal.raceAttack = TM::ATTACK_RACE_REGEN_HEAL;
    caster.ActiveBuffHealArea(heal);
    EXPECT_EQ(Queue(friendOfHealer).size(), 1u);
    EXPECT_EQ(Queue(healer).size(), 1u);
    EXPECT_TRUE(Queue(hero).empty());
}

TEST_F(SkillAreasTest, AFanBlastDrawsItsCapOfUnitsOrHitsAllWithoutOne) {
    struct Case {
        int cap;
        // Exact when there is no cap, but only an upper limit when there is one.
        size_t hitUnits;
        float pw;
    } cases[] = {{2, 2, 1.5f}, {0, 4, 1.0f}};
    float at = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cap);
        at += 40.0f;
        OtherHelpUnit& caster = Caster(at);
        std::vector<BaseUnit*> zombies;
        for (float x : {-1.0f, -0.5f, 0.5f, 1.0f}) zombies.push_back(&Body(at + x, TM::TAG_INDEX_ZOMBIE));
        BaseUnit& barrier = Body(at + 1.4f, TM::TAG_INDEX_ZOMBIE, TM::VATTHE_BARRIER_MISSION);
        Frames(1);
        InfoAttackUnit fan = Area(TM::ATTACK_TYPE_AREA, {4.0f, 2.0f});
        fan.indexTargetGetDam = c.cap;
        caster.ActiveFanAttack(InfoAttackUnitData(fan, {}, 1.0f, {1, 0}, 0, 0, 0, 0, 0));
        size_t hit = 0;
        for (BaseUnit* z : zombies) {
            // Adds up packets rather than units, so a zombie struck twice would push the total
            // past its limit.
            hit += Queue(*z).size();
            for (const DamageIntoUnit& p : Queue(*z)) EXPECT_FLOAT_EQ(p.hesoPWDMG, c.pw);
        }
        // With a cap the draw may fall on the barrier, which is then left out.
        if (c.cap > 0) {
            // Five bodies are in reach and two are drawn: two zombies give 2 hits, a zombie and
            // the barrier give 1. The barrier is dropped after the draw and not replaced, so
            // demanding exactly 2 would fail at random.
            EXPECT_GE(hit, 1u);
            EXPECT_LE(hit, c.hitUnits);
            EXPECT_TRUE(Queue(barrier).empty());
        } else {
            EXPECT_EQ(hit, c.hitUnits);
            EXPECT_EQ(Queue(barrier).size(), 1u);
        }
    }
}

TEST_F(SkillAreasTest, ATauntLocksNearbyEnemyUnitsOntoTheTaunterUntilItLeaves) {
    battle->unitFindTargetSystem = std::make_unique<UnitFindTargetSystem>();
    OtherHelpUnit& caster = Caster();
    BaseUnit& near = Body(2.0f, TM::TAG_INDEX_ZOMBIE);
    BaseUnit& far = Body(5.0f, TM::TAG_INDEX_ZOMBIE);
    // A target set beforehand shows that the taunt overwrites an existing choice instead of only
    // filling an empty one.
    near.baseUnitData.keyDicMainTarget = 99;
    Frames(1);
    // Left at its defaults, with which the taunt takes in the body at 2 and leaves out the one at
    // 5.
    InfoSkillUnitData skill;
    caster.SkillTauntActive(skill);
    EXPECT_TRUE(near.baseUnitData.isLockTarget);
    EXPECT_EQ(near.baseUnitData.keyDicMainTarget, caster.baseUnit->keyDicMain);
    EXPECT_FALSE(far.baseUnitData.isLockTarget);
    // Hiding the taunter is the only step taken to end the taunt; the lock on the other unit must
    // go with it, or that unit would stay bound to a target that has left.
    caster.baseUnit->HideInBattle();
    EXPECT_FALSE(near.baseUnitData.isLockTarget);
}

}  // namespace
}  // namespace harrow
