// A unit's life outside a battle context: groups and layers, being hit, the death bookkeeping, the pool reset,
// links, the touch skill, deferred guns, power-ups and damage over time.
#include <vector>

#include "game/battle/battle_main_game.h"
#include "game/combat/hits/dmg_into_unit_data.h"
#include "game/config/type_manager.h"
#include "game/units/damage/system_dam_per_s.h"
#include "game/units/records/base_unit_data.h"
#include "game/units/unit_layers.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {
namespace {

using UnitLifeTest = UnitSceneTest;

// A record filled in far enough to count as a real hit, starting one unit to the left of the
// origin. BeHitActive does not subtract this damage from the health, so the tests lower
// unitHpData.hp themselves before they pass the record on.
DmgIntoUnitData Hit(int damage) {
    DmgIntoUnitData dmg;
    dmg.idUnit = 1;
    dmg.keyDicDmg = 7;
    dmg.damageNhan = damage;
    dmg.posStart = Vector3{-1.0f, 0.0f, 0.0f};
    return dmg;
}

TEST_F(UnitLifeTest, EachGroupGetsItsTagsLayersAndHitSide) {
    struct Case {
        int group;
        const char* tag;
        int bodyLayer, attackLayer, hitType;
    };
    // Group 4 has a tag of its own but shares the layers and hit side of group 1. Group 5 uses one
    // layer for both its body and its attack collider.
    const Case cases[] = {
        {1, "Ally", Config::LAYER_MASK_ALLY, Config::LAYER_MASK_ATTACK_ALLY, TypeManager::HIT_ATTACK_ALLY},
        {2, "Enemy", Config::LAYER_MASK_ENEMY, Config::LAYER_MASK_ATTACK_ENEMY, TypeManager::HIT_ATTACK_ENEMY},
        {3, "Zombie", Config::LAYER_MASK_ZOMBIE, Config::LAYER_MASK_ATTACK_ZOMBIE, TypeManager::HIT_ATTACK_ZOMBIE},
        {4, "wild", Config::LAYER_MASK_ALLY, Config::LAYER_MASK_ATTACK_ALLY, TypeManager::HIT_ATTACK_ALLY},
        {5, "soul", Config::LAYER_MASK_SOUL, Config::LAYER_MASK_SOUL, TypeManager::HIT_ATTACK_SOUL},
    };
    for (const Case& c : cases) {
        // A new unit for each case keeps a layer left by the previous group from passing a check.
        BaseUnit& unit = MakeUnit(10);
        // The kind has to be set before the set-up call, which copies it into baseUnitData and
        // picks the body's layer by it.
        unit.infoUnit.basedata.typeVatThe = TypeManager::VATTHE_UNIT;
        unit.SetupInfoUnitNew(c.group);
        InfoMySelf* attack = UnitLayers::AttackColliderOf(unit);
        // An assertion rather than an expectation, because the lines below dereference the
        // pointer.
        ASSERT_NE(attack, nullptr);
        EXPECT_EQ(unit.Owner().Tag(), c.tag);
        EXPECT_EQ(unit.Owner().Layer(), c.bodyLayer) << c.group;
        EXPECT_EQ(unit.infoMyself->Owner().Layer(), c.bodyLayer) << c.group;
        EXPECT_EQ(attack->Owner().Layer(), c.attackLayer) << c.group;
        EXPECT_EQ(attack->basedata.typeHit, c.hitType) << c.group;
        EXPECT_EQ(unit.baseUnitData.myRace, c.group);
        EXPECT_EQ(unit.baseUnitData.typeVatThe, TypeManager::VATTHE_UNIT);
    }
}

TEST_F(UnitLifeTest, ABarrierBodyTakesTheBarrierLayerWhileItsObjectKeepsItsOwn) {
    BaseUnit& unit = MakeUnit(10);
    // A known starting layer makes it visible that set-up moves only the body of a barrier and not
    // the unit's own object.
    unit.Owner().SetLayer(0);
    unit.infoUnit.basedata.typeVatThe = TypeManager::VATTHE_BARRIER_MISSION;
    unit.SetupInfoUnitNew(TypeManager::TAG_INDEX_ZOMBIE);
    EXPECT_EQ(unit.infoMyself->Owner().Layer(), Config::LAYER_MASK_BARRIER_ZOMBIE);
    EXPECT_EQ(unit.Owner().Layer(), 0);
    // Group 9 has no entry. Set-up logs one error and leaves the body on the layer from the call
    // before, while the tag lookup answers with an empty string and the target layer with -1.
    unit.SetupInfoUnitNew(9);
    EXPECT_EQ(Log::Count(LogType::Error), 1) << "an unknown group is logged";
    EXPECT_EQ(unit.infoMyself->Owner().Layer(), Config::LAYER_MASK_BARRIER_ZOMBIE);
    EXPECT_EQ(BaseUnit::GetStringTag(9), "");
    EXPECT_EQ(unit.GetLayerTarget(true, false, true), -1);
}

TEST_F(UnitLifeTest, AnUnfilledRecordIsNoHitButARealOneShowsAndReacts) {
    BaseUnit& unit = MakeUnit(100);
    std::vector<float> reactions;
    unit.actionUnit->HitAction.Add(&unit, [&](float rate) { reactions.push_back(rate); });
    unit.unitHpData.hp = 100;
    // A default record must change nothing at all: no reaction, no bar and no zero-health mark.
    // The health stands at its full 100 here, so none of these could come from the health either.
    unit.BeHitActive(unit.controlPlanAIData, DmgIntoUnitData{});
    EXPECT_TRUE(reactions.empty());
    EXPECT_FALSE(unit.hpbar->IsShown());
    EXPECT_FALSE(unit.isHpZero);

    unit.unitHpData.hp = 90;  // hit resolution lowered it already
    unit.BeHitActive(unit.controlPlanAIData, Hit(10));
    ASSERT_EQ(reactions.size(), 1u);
    // Listeners receive the share of health that is left, 90 / 100 = 0.9, and not the share that
    // was lost.
    EXPECT_FLOAT_EQ(reactions[0], 0.9f);
    EXPECT_TRUE(unit.hpbar->IsShown());
    EXPECT_TRUE(unit.isHuongMinhSoVoiAttack) << "the hit came from the left";
}

// The unit's step counts a shown bar down to hiding and leaves a hidden one alone until a hit shows it again.
TEST_F(UnitLifeTest, TheStepHidesTheBarAfterEachHit) {
    BaseUnit& unit = MakeUnit(100);
    // The second round starts with a bar that the first one has hidden, so it proves that a hit
    // shows the bar again and that the count starts anew.
    for (int hit = 1; hit <= 2; ++hit) {
        unit.unitHpData.hp = 100 - 10 * hit;
        unit.BeHitActive(unit.controlPlanAIData, Hit(10));
        ASSERT_TRUE(unit.hpbar->IsShown()) << "hit " << hit;
        int steps = 0;
        while (unit.hpbar->IsShown() && steps < 100) {
            // The unit passes three times its step to the bar, so 1/60 arrives as 0.05 and about
            // 40 steps make up the bar's 2 seconds. The allowed step either way absorbs float
            // rounding.
            unit.UpdateMe(unit.controlPlanAIData, 1.0f / 60.0f);
            ++steps;
        }
        EXPECT_GE(steps, 39) << "hit " << hit;
        EXPECT_LE(steps, 41) << "hit " << hit;
    }
}

TEST_F(UnitLifeTest, AKnockBackDuringAnAttackReadsOnlyAttacksTheUnitHas) {
    BaseUnit& unit = MakeUnit(100);
    // With a single attack in the list only index 0 is valid. The loop tries one index below the
    // range, one just past its end and one far outside.
    unit.infoUnit.basedata.arrInfoAttackUnit = std::make_shared<std::vector<InfoAttackUnit>>(1);
    // The attack state matters, since it is during an attack that a knock back looks at the attack
    // in use.
    unit.actionState = TypeManager::UNIT_STATE_ATTACK;
    for (int index : {-1, 1, 5}) {
        unit.baseUnitData.indexAttackUse = index;
        DmgIntoUnitData dmg = Hit(1);
        dmg.distanceKnockBack = 1.0f;
        dmg.timeKnockBack = 0.2f;
        unit.unitHpData.hp -= 1;
        unit.BeHitActive(unit.controlPlanAIData, dmg);
    }
    // The three subtractions in the loop give 97. A lower value would mean that BeHitActive took
    // the damage a second time.
    EXPECT_EQ(unit.unitHpData.hp, 97);
    EXPECT_TRUE(unit.hpbar->IsShown());
}

TEST_F(UnitLifeTest, BasesIgnoreHitsOnceTheStageIsFinished) {
    BaseUnit& unit = MakeUnit(100);
    unit.idUnit = Config::ID_CB_BASE_ZOMBIE;
    Config::stageGamePlay = Config::STAGE_GAMEPLAY_FINISH;
    unit.unitHpData.hp = 90;
    unit.BeHitActive(unit.controlPlanAIData, Hit(10));
    // The record is filled and the health is lowered, which would show the bar on any ordinary
    // hit. A hidden bar therefore means that the hit was ignored.
    EXPECT_FALSE(unit.hpbar->IsShown());
}

TEST_F(UnitLifeTest, AHelpTriggerOnHealthFiresOnceAtTheFirstHitToHalf) {
    BaseUnit& unit = MakeUnit(100);
    auto trigger = std::make_shared<DKTriggerWave>();
    trigger->type = TypeManager::TYPE_TRIGGERWAVE_RATE_HP;
    // The value is a share of the maximum health. At 60 of 100 the unit is still above it, and at
    // exactly 50 of 100 the trigger fires, so the limit itself counts.
    trigger->value = 0.5f;
    unit.isHasTriggerHelp = true;
    unit.listDkTalkHelp = {trigger};
    unit.unitHpData.hp = 60;
    unit.BeHitActive(unit.controlPlanAIData, Hit(40));
    EXPECT_FALSE(unit.isTalkHelp);
    unit.unitHpData.hp = 50;
    unit.BeHitActive(unit.controlPlanAIData, Hit(10));
    EXPECT_TRUE(unit.isTalkHelp);
    // Firing removes the trigger from the list, which is what keeps a later hit from starting the
    // talk again. StopTalkHelp then only has to end the running talk.
    EXPECT_TRUE(unit.listDkTalkHelp.empty());
    unit.StopTalkHelp();
    EXPECT_FALSE(unit.isTalkHelp);
}

TEST_F(UnitLifeTest, ADyingUnitThatAlsoVanishesIsBookedOnce) {
    BaseUnit& unit = MakeUnit(100);
    int lookersTold = 0;
    // This action tells those who target the unit to let go. It is raised once per booked death,
    // so the counter shows how often a death was booked.
    unit.actionRvMyTarget.Add(&unit, [&]() { ++lookersTold; });
    unit.actionUnit->DieAction.Raise(1.0f);
    EXPECT_EQ(unit.actionState, TypeManager::UNIT_STATE_DIE);
    EXPECT_TRUE(unit.trangThaiBeHitData.isDie);
    unit.actionUnit->DieBienMatLuon.Raise();
    EXPECT_TRUE(unit.triggerMethodBaseUnitData.dieBienMatLuon);
    // This is the third death call in the same life. Each of the vanishing calls still sets its
    // own request flag, but the lookers must not be told again.
    unit.DieBienMatLuonActive(-1);
    EXPECT_TRUE(unit.triggerMethodBaseUnitData.deleteUnit);
    EXPECT_EQ(lookersTold, 1);
    // A revive starts a new death.
    unit.ActiveHsUnit();
    EXPECT_EQ(unit.unitHpData.hp, 100);
    EXPECT_FALSE(unit.trangThaiBeHitData.isDie);
    // The revive has cleared isDie, so this death counts as a new one and raises the counter to 2.
    unit.HelpDieActive(0.0f);
    EXPECT_EQ(lookersTold, 2);
}

TEST_F(UnitLifeTest, ThePoolResetLeavesEverySurfaceAndRestoresItsEffects) {
    BaseUnit& unit = MakeUnit(100);
    // A reference to the unit's own record, so the flags set here are the ones the reset works on
    // and the checks read.
    InfoAreaJoinData& d = unit.infoAreaJoinData;
    // Each surface has two flags, the current one and its New twin. Both are raised, because a
    // reset that cleared just one of them would leave a trace of the surface in the next life.
    d.isTriggerSurfaceOil = d.isTriggerSurfaceOilNew = true;
    d.isTriggerSurfaceIce = d.isTriggerSurfaceIceNew = true;
    d.isTriggerSurfaceThunder = d.isTriggerSurfaceThunderNew = true;
    d.isTriggerSurfaceWater = d.isTriggerSurfaceWaterNew = true;
    d.isTriggerSurfaceMedkit = d.isTriggerSurfaceMedkitNew = true;
    d.isTriggerSurfaceFire = d.isTriggerSurfaceFireNew = true;
    // Each value set from here on differs from its reset value, so a field that the reset skips
    // would show in the checks.
    unit.infoUnit.rateSpeedAttack = 1.7f;
    unit.motitionData.tileSpeedChange = 0.4f;
    unit.trangThaiBeHitData.isDie = true;
    unit.baseUnitData.keyDicMainTarget = 12;
    // The reset is raised through the action and not called directly, so the test also covers the
    // unit's subscription to it.
    unit.actionUnit->ResetPool.Raise();
    EXPECT_FALSE(d.isTriggerSurfaceIce || d.isTriggerSurfaceThunder || d.isTriggerSurfaceOil);
    EXPECT_FALSE(d.isTriggerSurfaceWater || d.isTriggerSurfaceMedkit || d.isTriggerSurfaceFire);
    EXPECT_FALSE(d.isTriggerSurfaceIceNew || d.isTriggerSurfaceThunderNew || d.isTriggerSurfaceMedkitNew);
    EXPECT_FLOAT_EQ(unit.infoUnit.rateSpeedAttack, 1.0f);
    EXPECT_EQ(unit.baseUnitData.keyDicMainTarget, -1);
    EXPECT_FALSE(unit.trangThaiBeHitData.isDie);
    EXPECT_TRUE(unit.isTouchSkill);
    EXPECT_FALSE(unit.triggerMethodBaseUnitData.setTargetNull) << "requests are cleared last";
}

TEST_F(UnitLifeTest, AMountLinkMarksBothEndsAndTheThrowKeepsTheOldKey) {
    BaseUnit& mount = MakeUnit(100);
    mount.AddLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT, TypeManager::TYPE_LINK_POS_MOUNT, 10.0f, 4);
    EXPECT_TRUE(mount.baseUnitData.linkedMount);
    // The unit is the mount itself and not the rider. linkedMount tells that a link exists, while
    // isOnMount stays false at this end.
    EXPECT_FALSE(mount.baseUnitData.isOnMount);
    EXPECT_EQ(mount.unitAllLinkUnitData.GetIndexListLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT), 0);
    // The unit's step also advances the time of its links, so one step of 0.5 shows up as 0.5 in
    // the first link.
    mount.UpdateMe(mount.controlPlanAIData, 0.5f);
    EXPECT_FLOAT_EQ((*mount.unitAllLinkUnitData.linkUnitDatas)[0].countTimeLink, 0.5f);
    mount.RemoveLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT);
    EXPECT_FALSE(mount.baseUnitData.linkedMount);
    // The key 4 outlives the link, so a valid keyDicMount does not prove that a link exists. Only
    // linkedMount tells that.
    EXPECT_EQ(mount.baseUnitData.keyDicMount, 4);
    EXPECT_EQ(mount.unitAllLinkUnitData.GetIndexListLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT), -1);
}

TEST_F(UnitLifeTest, TheMountBoxCountsItsCentreLinesButNotItsEdges) {
    BaseUnit& unit = MakeUnit(10);
    unit.baseUnitData.position = Vector3{1.0f, 2.0f, 0.0f};
    struct Case {
        Vector3 centre;
        bool inside;
    };
    // The box reaches 0.5 to each side and 1.0 up and down from (1, 2). A centre at 1.4 is 0.4
    // away and inside, while 1.5 and 3.0 lie exactly on an edge and count as outside.
    const Case cases[] = {
        {{1.0f, 2.0f, 0.0f}, true}, {{1.4f, 2.0f, 0.0f}, true},  {{1.5f, 2.0f, 0.0f}, false},
        {{1.0f, 2.9f, 0.0f}, true}, {{1.0f, 3.0f, 0.0f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(unit.CheckCollUnit(c.centre, 0.5f, 1.0f), c.inside) << c.centre.x;
}

TEST_F(UnitLifeTest, AGunChangeDuringSetUpWaitsForItAndHappensOnce) {
    BaseUnit& unit = MakeUnit(10);
    std::vector<int> shown;
    unit.actionUnit->UseGun.Add(&unit, [&](int id) { shown.push_back(id); });
    // With set-up marked as unfinished the request for gun 18 has to be kept, and frames that pass
    // meanwhile must not raise it.
    unit.isSetInfoEnd = false;
    unit.UseGun(18);
    Frames(3);
    EXPECT_TRUE(shown.empty());
    unit.isSetInfoEnd = true;
    Frames(3);
    // Three frames have run since set-up ended, so a single entry shows that the request was
    // dropped once it was carried out.
    EXPECT_EQ(shown, std::vector<int>{18});
}

TEST_F(UnitLifeTest, ATouchSkillWithoutCooldownWorksOncePerLife) {
    BaseUnit& unit = MakeUnit(10);
    unit.SetCountDownTouchSkill(0.0f);
    // A cooldown of zero means that the skill does not come back. Even 100 seconds of counting
    // leave it unavailable, and only the pool reset below returns it.
    for (int i = 0; i < 100; ++i) unit.UpdateCountDownTouchSkill(1.0f);
    EXPECT_FALSE(unit.isTouchSkill);
    unit.actionUnit->ResetPool.Raise();
    unit.SetCountDownTouchSkill(1.0f);
    unit.UpdateCountDownTouchSkill(0.5f);
    EXPECT_FALSE(unit.isTouchSkill);
    // The two halves add up to exactly 1.0, so reaching the cooldown is enough and it need not be
    // exceeded.
    unit.UpdateCountDownTouchSkill(0.5f);
    EXPECT_TRUE(unit.isTouchSkill);
}

TEST_F(UnitLifeTest, OnlyAlliesTakePowerUps) {
    BaseUnit& ally = MakeUnit(10);
    ally.baseUnitData.myRace = TypeManager::TAG_INDEX_ALLY;
    ally.BuffDMG();
    ally.BuffProtect();
    // The damage power-up is a factor, 1.15 against a neutral 1.0, while protection is held as a
    // plain share of 0.15.
    EXPECT_FLOAT_EQ(ally.infoUnit.ratePWDMG, 1.15f);
    EXPECT_FLOAT_EQ(ally.infoUnit.ratePWResDMG, 0.15f);
    ally.EndPWDMG(0);
    EXPECT_FLOAT_EQ(ally.infoUnit.ratePWDMG, 1.0f);
    EXPECT_FALSE(ally.isPWDMG);
    BaseUnit& enemy = MakeUnit(10);
    enemy.baseUnitData.myRace = TypeManager::TAG_INDEX_ZOMBIE;
    enemy.BuffDMG();
    enemy.BuffSpeedUp();
    EXPECT_FALSE(enemy.isPWDMG || enemy.isPWSpeed);
}

TEST_F(UnitLifeTest, AWalkingInZombieJoinsOnceInsideTheBattleAreaAndLosesItsWalkInSpeed) {
    struct Case {
        bool zombie;
        float x;
        bool joins;
    };
    // The zombie at 12 is still outside on the right, the one at 9 is inside and the one at -61 is
    // outside on the left. The last unit stands well inside but is no zombie, so this check leaves
    // it alone.
    const Case cases[] = {{true, 12.0f, false}, {true, 9.0f, true}, {true, -61.0f, false}, {false, 0.0f, false}};
    for (const Case& c : cases) {
        BaseUnit& unit = MakeUnit(10);
        unit.infoUnit.basedata.isZombie = c.zombie;
        unit.mMoveJoinBattle = false;
        unit.motitionData.ActiveMoveJoinBattle(0.4f);
        unit.GetTransform().SetPosition(Vector3{c.x, 0.0f, 0.0f});
        unit.UpdateMoveJoinBattle();
        EXPECT_EQ(unit.mMoveJoinBattle, c.joins) << c.x;
        // Joining sets the walk-in speed to zero. A unit that has not joined must keep its 0.4, or
        // it would stop short of the area.
        EXPECT_FLOAT_EQ(unit.motitionData.speedJoinBattle, c.joins ? 0.0f : 0.4f) << c.x;
    }
}

TEST_F(UnitLifeTest, AUnitBeyondItsSidesTargetLimitMakesItsLookersLetGo) {
    struct Case {
        int group;
        float x;
        int mode;
        bool raised;
    };
    // Half width 0.5: an ally is out once its right edge passes -7.88, an enemy once its left edge passes 7.36.
    const Case cases[] = {
        {TypeManager::TAG_INDEX_ALLY, -8.5f, 0, true},
        {TypeManager::TAG_INDEX_ALLY, -8.3f, 0, false},
        {TypeManager::TAG_INDEX_ZOMBIE, 7.9f, 0, true},
        {TypeManager::TAG_INDEX_ENEMY, 7.8f, 0, false},
        {TypeManager::TAG_INDEX_ZOMBIE, 20.0f, Config::TYPE_MODE_BOSS, false},
        {TypeManager::TAG_INDEX_ALLY, 20.0f, 0, false},
        {TypeManager::TAG_INDEX_WILD, 20.0f, 0, false},
    };
    // An ally at -8.5 has its right edge at -8.0 and is out, while at -8.3 the edge is at -7.8 and
    // still in. A zombie at 7.9 has its left edge at 7.4 and is out, and an enemy at 7.8 has it at
    // 7.3 and is in. The cases at 20 show that boss mode lifts the limit for a zombie and that
    // neither allies nor the wild group have one on the right.
    for (const Case& c : cases) {
        Config::typeModeInGame = c.mode;
        BaseUnit& unit = MakeUnit(10);
        unit.baseUnitData.myRace = c.group;
        unit.infoMyself->basedata.widthHalf = 0.5f;
        unit.GetTransform().SetPosition(Vector3{c.x, 0.0f, 0.0f});
        int raised = 0;
        unit.actionRvMyTarget.Add([&raised] { raised++; });
        unit.UpdateKnockBackFindTarget();
        EXPECT_EQ(raised, c.raised ? 1 : 0) << c.group << " at " << c.x;
    }
    // The mode is a static value shared with other tests, so it must not stay at the last case's
    // setting.
    Config::typeModeInGame = 0;
}

TEST_F(UnitLifeTest, ATargetOfZeroOrLessMeansNoneAndNoTargetTimeIsCapped) {
    BaseUnitData data = BaseUnitData::defaultNew();
    data.ResetValue();
    data.SetTarget(5);
    EXPECT_FALSE(data.isNotHasTarget);
    // Zero already means no target, so only keys from 1 upwards can name one.
    data.SetTarget(0);
    EXPECT_TRUE(data.isNotHasTarget);
    data.SetIdAttackNow(-1);
    // The value -1 is stored even though it is logged as an error, so code that reads
    // indexAttackUse has to expect it.
    EXPECT_EQ(data.indexAttackUse, -1);
    EXPECT_EQ(Log::Count(LogType::Error), 1);

    BaseUnit& unit = MakeUnit(10);
    unit.baseUnitData.countTimeNotHasTarget = 99999.5f;
    // Without the cap the sum would be 100000.5. The excess of 0.5 is far larger than the
    // tolerance of the float comparison, so a missing cap would be noticed.
    unit.UpdateMe(unit.controlPlanAIData, 1.0f);
    EXPECT_FLOAT_EQ(unit.baseUnitData.countTimeNotHasTarget, 100000.0f);
}

TEST_F(UnitLifeTest, DamageOverTimeTicksAtItsPeriodAndEndsWithItsTime) {
    BaseUnit& unit = MakeUnit(10);
    unit.infoMyself = nullptr;  // the ticks go nowhere; their times are what is watched
    InfoAttackUnit attack;
    // The first tick has its own delay of 0.45, later ones follow at the period of 1.0, and the
    // whole effect lasts 2.95.
    attack.firstTimeActiveDPS = 0.45f;
    attack.timeDPS = 1.0f;
    attack.timeActiveDPS = 2.95f;
    SystemDamPerS& dps = unit.systemDPS;
    ElementDamPerS& element = dps.SetInfoDMG(unit, attack, 0);
    std::vector<int> tickSteps;
    int endStep = 0;
    for (int step = 1; step <= 40 && endStep == 0; ++step) {
        float before = element.countTimeDPS;
        // A step of 0.125 is exact in binary, so no rounding builds up. The first delay ends
        // within step 4 (0.5 s), the period adds 8 steps each time, and 2.95 s is passed in step
        // 24, before a tick in step 28 could come.
        dps.UpdateSystem(0.125f);
        // The element's time counts down and a tick refills it, so a rise marks a tick. The list
        // is checked first, because an element that has just ended no longer counts.
        if (!dps.listCountTime.empty() && element.countTimeDPS > before) tickSteps.push_back(step);
        if (dps.listCountTime.empty()) endStep = step;
    }
    // Ticks in the steps ending at 0.5, 1.5 and 2.5 s; the end in the step ending at 3.0 s.
    EXPECT_EQ(tickSteps, (std::vector<int>{4, 12, 20}));
    EXPECT_EQ(endStep, 24);
    // An ended element moves from the running list to the spare one, and the next SetInfoDMG takes
    // it from there instead of making another.
    EXPECT_EQ(dps.listCountTimeUnActive.size(), 1u);
    dps.SetInfoDMG(unit, attack, 0);
    EXPECT_TRUE(dps.listCountTimeUnActive.empty()) << "the finished element is reused";
}

}  // namespace
}  // namespace harrow
