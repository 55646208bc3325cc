// The battle pools and the effect spawner with plain effects: where spawned effects stand, how they turn, and
// that a released effect is the next one handed out.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/pools/pooled_effects.h"
#include "game/config/config.h"

namespace harrow {
namespace {

class BattlePools : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        Scenes::SetKnownScenes([](std::string_view) { return true; });
        Scenes::Load("Battle");
        Loop::RunFrame(1.0f / 60.0f);
        pools = &CreateObject("Pools").AddComponent<ControlPoolsGP>();
        for (Ref<Transform>* field : {&pools->mExplosion1, &pools->mBulletHitArmor, &pools->mHitBloodMelee,
                                      &pools->mHitBloodRange, &pools->mExplosionVehicle, &pools->mBloodCrit}) {
            *field = &CreateObject("Effect", &Scenes::Templates()).GetTransform();
        }
        pools->mLineDirecAtk = &CreateObject("Line", &Scenes::Templates()).AddComponent<LineDirecAtk>();
        BulletShell& casing = CreateObject("Casing", &Scenes::Templates()).AddComponent<BulletShell>();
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
        Config::isOnBlood = 1;
        Loop::Reset();
        Log::SetConsole(true);
    }
    std::vector<Ref<Transform>> Shown() const { return pools->mTransformPools->GetActiveList(); }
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
    EXPECT_FLOAT_EQ(explosion->Position().y, 1.1f);
    EXPECT_FLOAT_EQ(explosion->Position().z, 499.95f);
    pools->CreateExplosionVehicle({4.0f, -2.0f, 498.0f});
    EXPECT_FLOAT_EQ(Shown()[1]->Position().z, -2.05f) << "the vehicle's depth comes from y";
    pools->Release(*explosion);
    EXPECT_FALSE(explosion->Owner().ActiveSelf());
    pools->ShowExplosion1({3.0f, 0.0f, 500.0f});
    EXPECT_EQ(Shown().front().TryGet(), explosion) << "pools list their effects in the order the pools were made";
}

TEST_F(BattlePools, BloodFollowsTheSwitchAndTheAttackType) {
    pools->ShowHitBlood({0, 0, 500}, 3, true);
    EXPECT_TRUE(Shown().empty()) << "no blood for an attack type other than 1, 2 or 4";
    pools->ShowHitBlood({0, 0, 500}, 1, true);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_LT(Shown()[0]->LocalScale().x, 0.0f) << "mirrored for a right-facing hit";
    Config::isOnBlood = 0;
    pools->ShowHitBloodCrit({0, 0, 500}, 2, true);
    ASSERT_EQ(Shown().size(), 2u);
    float y = Shown()[1]->Position().y;
    EXPECT_GE(y, 0.4f) << "the armour spark stands in, 0.4 to 0.8 up";
    EXPECT_LE(y, 0.8f);
}

TEST_F(BattlePools, TheDirectionLineTurnsWithItsDirectionAndStandsBehindTheUnit) {
    Transform& unit = CreateObject("Unit").GetTransform();
    LineDirecAtk& line = pools->ShowLineDirecAtk({1.0f, 2.0f, 502.0f}, {0.0f, 1.0f}, unit, false);
    EXPECT_FLOAT_EQ(line.GetTransform().Position().z, 702.0f);
    EXPECT_EQ(line.GetTransform().Parent(), &unit);
    EXPECT_NEAR(line.GetTransform().EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(BattlePools, ACasingFliesToTheSideOppositeItsFacingSpinsBouncesAndGoesBack) {
    BulletShell& shell = pools->spawnBulletShell({0.0f, 1.0f, 501.0f}, 0.0f, 0.0f, true);
    Run(0.6f);
    EXPECT_EQ(shell.countJump, 1);
    float first = shell.GetTransform().Position().x;
    EXPECT_LE(first, -0.1f);
    EXPECT_GE(first, -1.0f);
    // Two bounces at a half and a third of the throw, still away from the facing.
    Run(0.6f);
    EXPECT_EQ(shell.countJump, 3);
    Vector3 landed = shell.GetTransform().Position();
    EXPECT_NEAR(landed.x, first * (1.0f + 0.5f + 1.0f / 3.0f), 0.01f);
    EXPECT_GT(shell.GetTransform().EulerAngles().z, 0.0f);
    EXPECT_NEAR(landed.z, landed.y + 700.0f, 1e-3f) << "it lies on the ground line";
    Run(BulletShell::kLieSeconds + 0.1f);
    EXPECT_FALSE(shell.Owner().ActiveSelf()) << "after its wait on the ground it is put away";
}

TEST_F(BattlePools, UnknownGunsAndBulletsGiveNoneAndTheTwoAnimatorContainersShareAName) {
    EXPECT_EQ(pools->SpawmGun(20), nullptr);
    EXPECT_EQ(pools->SpawnBullet(1), nullptr);
    int holders = 0;
    for (Transform* child : pools->GetTransform().Children()) holders += child->Owner().Name() == "PoolsAnimPlay";
    EXPECT_EQ(holders, 2);
}

}  // namespace
}  // namespace harrow
