// The battle pools and the effect spawner with plain effects: where spawned effects stand, how they turn, and
// that a released effect is the next one handed out.
#include <gtest/gtest.h>

#include "engine/animation/particle_emitter.h"
#include "engine/core/log.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/pooled_effects.h"
#include "game/battle/stage/control_stage.h"
#include "game/combat/hits/dmg_into_unit_data.h"
#include "game/config/config.h"
#include "game/presentation/auto_destroy.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/debris/drop_item_die.h"
#include "game/presentation/debris/info_item_die.h"
#include "game/presentation/joystick.h"
#include "game/units/base_unit.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/spawn/unit_factory.h"

namespace harrow {
namespace {

// Drives ControlPoolsGP without a real battle: the fixture makes bare objects under
// Scenes::Templates(), assigns them to the pools' template fields and then calls SetFirstInfo. A
// test asks the pools for an effect, finds it in the active list of mTransformPools or by the
// returned reference, and checks where it stands and whether it is switched on. Time passes
// through the CountTimeFinish in `timers`, so casings and dust puffs move or end when a test steps
// it. Tests that need the battle point MainGamePlay::Instance at a component on an inactive object
// and clear it at the end.
class BattlePools : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        // Any name counts as a known scene here, so "Battle" can be loaded by name alone, and a
        // frame runs before the pools are created.
        Scenes::SetKnownScenes([](std::string_view) { return true; });
        Scenes::Load("Battle");
        Loop::RunFrame(1.0f / 60.0f);
        pools = &CreateObject("Pools").AddComponent<ControlPoolsGP>();
        // The six effect templates are objects with nothing but a transform, so the position and
        // mirroring seen in a test come from the pools and not from the template.
        for (Ref<Transform>* field : {&pools->mExplosion1, &pools->mBulletHitArmor, &pools->mHitBloodMelee,
                                      &pools->mHitBloodRange, &pools->mExplosionVehicle, &pools->mBloodCrit}) {
            *field = &CreateObject("Effect", &Scenes::Templates()).GetTransform();
        }
        pools->mLineDirecAtk = &CreateObject("Line", &Scenes::Templates()).AddComponent<LineDirecAtk>();
        BulletShell& casing = CreateObject("Casing", &Scenes::Templates()).AddComponent<BulletShell>();
        // A straight line from (0, 0) to (1, 1) gives back its input, so the curves add no shape
        // of their own to the casing's flight.
        for (AnimationCurve* c :
             {&casing.animCurveX, &casing.animCurveY_1, &casing.animCurveY_2, &casing.animCurveAngle}) {
            *c = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        }
        pools->mBulletShell = &casing;
        pools->SetFirstInfo();
        timers.Init();
    }
    void TearDown() override {
        timers.Destroy();
        // The blood switch is a global setting and one test turns it off; without this the tests
        // after it would see sparks in place of blood.
        Config::isOnBlood = 1;
        Loop::Reset();
        Log::SetConsole(true);
    }
    std::vector<Ref<Transform>> Shown() const { return pools->mTransformPools->GetActiveList(); }
    // Runs whole steps of 0.05 s, 20 to the second, and the cast drops a part step: 0.6 s is 12
    // steps, while 0.62 s would also be 12.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20.0f); ++i) timers.UpdateMe(0.05f);
    }
    ControlPoolsGP* pools = nullptr;
    CountTimeFinish timers;
};

TEST_F(BattlePools, EffectsStandWhereTheirTableSaysAndAReleasedOneIsReused) {
    pools->ShowExplosion1({0.0f, 0.0f, 500.0f});
    ASSERT_EQ(Shown().size(), 1u);
    Transform* explosion = Shown()[0].TryGet();
    // The point asked for was y 0 and z 500, so the effect is raised by 1.1 and its z is lowered
    // by 0.05.
    EXPECT_FLOAT_EQ(explosion->Position().y, 1.1f);
    EXPECT_FLOAT_EQ(explosion->Position().z, 499.95f);
    pools->CreateExplosionVehicle({4.0f, -2.0f, 498.0f});
    // The y of -2 gives -2.05; the z of 498 that was passed in plays no part.
    EXPECT_FLOAT_EQ(Shown()[1]->Position().z, -2.05f) << "the vehicle's depth comes from y";
    pools->Release(*explosion);
    EXPECT_FALSE(explosion->Owner().ActiveSelf());
    pools->ShowExplosion1({3.0f, 0.0f, 500.0f});
    // The vehicle's explosion is still showing, so the list holds two effects. Finding the same
    // object at the front shows that the released one was taken again and no new copy was used.
    EXPECT_EQ(Shown().front().TryGet(), explosion) << "pools list their effects in the order the pools were made";
}

TEST_F(BattlePools, BloodFollowsTheSwitchAndTheAttackType) {
    pools->ShowHitBlood({0, 0, 500}, 3, true);
    EXPECT_TRUE(Shown().empty()) << "no blood for an attack type other than 1, 2 or 4";
    pools->ShowHitBlood({0, 0, 500}, 1, true);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_LT(Shown()[0]->LocalScale().x, 0.0f) << "mirrored for a right-facing hit";
    // With blood off the crit call still shows one effect, so the count alone cannot tell blood
    // from a spark; the height checked below does that.
    Config::isOnBlood = 0;
    pools->ShowHitBloodCrit({0, 0, 500}, 2, true);
    ASSERT_EQ(Shown().size(), 2u);
    float y = Shown()[1]->Position().y;
    EXPECT_GE(y, 0.4f) << "the armour spark stands in, 0.4 to 0.8 up";
    EXPECT_LE(y, 0.8f);
}

TEST_F(BattlePools, AUnitBleedsWithoutResistOrAtLowHealthAndSparksOnArmourOtherwise) {
    SceneObject& battleObject = CreateObject("Battle");
    battleObject.SetActive(false);
    MainGamePlay& battle = battleObject.AddComponent<MainGamePlay>();
    battle.controlPoolsGP = pools;
    MainGamePlay::Instance = &battle;
    struct Case {
        int typeAttack;
        int resist;
        int hp;  // of 100; the low-health line is a third
        size_t blood, sparks;
    };
    const Case cases[] = {
        {TypeManager::ATTACK_TYPE_MELEE, 0, 100, 1, 0},          {TypeManager::ATTACK_TYPE_MELEE, 5, 100, 0, 0},
        {TypeManager::ATTACK_TYPE_MELEE_KNOCKBACK, 5, 30, 1, 0}, {TypeManager::ATTACK_TYPE_RANGE, 5, 100, 0, 1},
        {TypeManager::ATTACK_TYPE_RANGE, 5, 30, 1, 0},
    };
    // Effects of earlier cases stay shown, so a case counts how far the active list has grown
    // since `before` and not its whole length.
    for (const Case& c : cases) {
        BaseUnit& unit = CreateObject("Unit").AddComponent<BaseUnit>();
        unit.unitHpData.hp = c.hp;
        // This is one over a full health of 100, so 30 health is a share of 0.30, just under the
        // third, and 100 health is a share of 1.
        unit.unitHpData.inverseMaxHP = 0.01f;
        // Both resists get the same number, so one column of the table serves the melee and the
        // ranged cases.
        unit.infoUnit.basedata.meleeResist = unit.infoUnit.basedata.rangeResist = c.resist;
        DmgIntoUnitData dmg;
        dmg.typeAttack = c.typeAttack;
        const size_t before = Shown().size();
        unit.CheckEffectHitBlood(dmg);
        EXPECT_EQ(Shown().size() - before, c.blood) << c.typeAttack << " resist " << c.resist << " hp " << c.hp;
        // The spark check runs second on the same hit, so its expected growth includes the blood.
        // A ranged hit on resist 5 goes from 0 to 1 at full health, but at 30 health it is 1 after
        // the blood and stays 1.
        unit.CheckEffectBulletHitArmor(dmg);
        EXPECT_EQ(Shown().size() - before, c.blood + c.sparks) << c.typeAttack << " hp " << c.hp;
    }
    // The pointer is static and would outlive the battle object, which goes when TearDown resets
    // the loop.
    MainGamePlay::Instance = nullptr;
}

TEST_F(BattlePools, TheDirectionLineTurnsWithItsDirectionAndStandsBehindTheUnit) {
    Transform& unit = CreateObject("Unit").GetTransform();
    LineDirecAtk& line = pools->ShowLineDirecAtk({1.0f, 2.0f, 502.0f}, {0.0f, 1.0f}, unit, false);
    // The line is put 200 deeper than the 502 passed in, and this is read as a world position
    // although the line hangs under the unit.
    EXPECT_FLOAT_EQ(line.GetTransform().Position().z, 702.0f);
    EXPECT_EQ(line.GetTransform().Parent(), &unit);
    // The direction (0, 1) points straight up, a quarter turn from the x axis.
    EXPECT_NEAR(line.GetTransform().EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(BattlePools, ACasingFliesToTheSideOppositeItsFacingSpinsBouncesAndGoesBack) {
    BulletShell& shell = pools->spawnBulletShell({0.0f, 1.0f, 501.0f}, 0.0f, 0.0f, true);
    Run(0.6f);
    EXPECT_EQ(shell.countJump, 1);
    // The length of the throw is known just as a range, 0.1 to 1.0, so the test keeps the measured
    // value and judges the later bounces against it.
    float first = shell.GetTransform().Position().x;
    EXPECT_LE(first, -0.1f);
    EXPECT_GE(first, -1.0f);
    // Two bounces at a half and a third of the throw, still away from the facing.
    Run(0.6f);
    EXPECT_EQ(shell.countJump, 3);
    Vector3 landed = shell.GetTransform().Position();
    // The three hops add up from one start: a first throw of -0.6 is followed by -0.3 and -0.2 and
    // ends at -1.1.
    EXPECT_NEAR(landed.x, first * (1.0f + 0.5f + 1.0f / 3.0f), 0.01f);
    EXPECT_GT(shell.GetTransform().EulerAngles().z, 0.0f);
    EXPECT_NEAR(landed.z, landed.y + 700.0f, 1e-3f) << "it lies on the ground line";
    // The extra 0.1 s is two more steps, which covers the part step that Run drops and the
    // rounding of many small additions.
    Run(BulletShell::kLieSeconds + 0.1f);
    EXPECT_FALSE(shell.Owner().ActiveSelf()) << "after its wait on the ground it is put away";
}

// A debris table may name a unit without listing any piece: its death throws nothing, and no copy is left
// standing unthrown.
TEST_F(BattlePools, ADebrisRecordWithoutPiecesThrowsNothing) {
    DropItemDie& piece = CreateObject("Piece", &Scenes::Templates()).AddComponent<DropItemDie>();
    // The fixture sets no debris template, so this test builds the pool itself before it can spawn
    // from it.
    pools->poolDropItemDie = std::make_unique<CustomPool<DropItemDie>>(piece, 1, &pools->GetTransform());
    InfoItemDieData empty;
    empty.id = 5;
    EXPECT_EQ(pools->spawnDropItemDie(empty, {1.0f, 0.0f}, {0.0f, 1.0f, 500.0f}, 0.0f, 0.0f, true), nullptr);
    EXPECT_TRUE(pools->poolDropItemDie->ActiveList().empty());
}

TEST_F(BattlePools, UnknownGunsAndBulletsGiveNoneAndTheTwoAnimatorContainersShareAName) {
    EXPECT_EQ(pools->SpawmGun(20), nullptr);
    EXPECT_EQ(pools->SpawnBullet(1), nullptr);
    int holders = 0;
    // Looks at direct children of the pools object by name; the comparison adds 1 for a match and
    // 0 otherwise.
    for (Transform* child : pools->GetTransform().Children()) holders += child->Owner().Name() == "PoolsAnimPlay";
    EXPECT_EQ(holders, 2);
}

TEST_F(BattlePools, EachDustPuffLastsHalfASecondFromItsOwnShowing) {
    SceneObject& battleObject = CreateObject("Battle");
    battleObject.SetActive(false);
    MainGamePlay& battle = battleObject.AddComponent<MainGamePlay>();
    MainGamePlay::Instance = &battle;
    battle.controlPoolsGP = pools;
    SceneObject& dust = CreateObject("Dust", &Scenes::Templates());
    AutoDestroy& end = dust.AddComponent<AutoDestroy>();
    // Half a second is 30 of the 1/60 s steps used below. The first puff starts at step 0 and the
    // second at step 18, so at step 32 the first is over and the second has had 14.
    end.timeDestroy = 0.5f;
    end.isHide = true;
    end.isPoolTransform = true;
    pools->mDustEffect = &dust.GetTransform();
    auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i) timers.UpdateMe(1.0f / 60.0f);
    };
    // The first puff makes the pool; the second is one of the copies made with it.
    pools->CreateDustEffect({0, 0, 500});
    Transform* first = Shown().back().TryGet();
    run(18);
    pools->CreateDustEffect({1, 0, 500});
    Transform* second = Shown().back().TryGet();
    ASSERT_NE(first, second);
    run(14);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_TRUE(second->Owner().ActiveSelf()) << "not ended by a timer its copy started when it was made";
    // Put away early, then shown again: only the new showing counts.
    pools->Release(*second);
    run(6);
    pools->CreateDustEffect({2, 0, 500});
    ASSERT_EQ(Shown().back().TryGet(), second);
    // The second puff was first shown at step 18 and again at step 38. At step 62 a timer left
    // from the first showing would have ended it at 48, while the new one has run 24 of its 30
    // steps; eight more finish it.
    run(24);
    EXPECT_TRUE(second->Owner().ActiveSelf());
    run(8);
    EXPECT_FALSE(second->Owner().ActiveSelf());
    EXPECT_TRUE(Shown().empty()) << "every puff went back to its pool";
    MainGamePlay::Instance = nullptr;
}

}  // namespace
}  // namespace harrow
