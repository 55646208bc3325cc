// The motion part's own state on a unit object that has only its hub: forced moves, the timed time scale and
// stun with their countdowns, and the pool reset. (The unit itself is left out: commands that move the unit
// or flip it need the whole unit.)
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/motion/motion_update_system.h"
#include "game/units/records/action_unit.h"

namespace harrow {
namespace {

class MotionUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        // Left inactive so that the unit lookup of its creation does not run; the hub is wired by hand.
        SceneObject& object = CreateObject("unit");
        object.SetActive(false);
        hub = &object.AddComponent<ActionUnit>();
        motion = &object.AddComponent<MotionUnit>();
        motion->actionUnit = hub;
        hub->SetTimeScale.Add([this](float scale) { scales.push_back(scale); });
        hub->IdleAction.Add([this] { idles++; });
        hub->AttackAction.Add([this](int id, Ref<Transform>) { attacks.push_back(id); });
    }
    void TearDown() override { Loop::Reset(); }

    ActionUnit* hub = nullptr;
    MotionUnit* motion = nullptr;
    std::vector<float> scales;
    std::vector<int> attacks;
    int idles = 0;
};

TEST_F(MotionUnitTest, AKnockBackOfNoDistanceAddsNothingWhileAPushOfNoSpeedStillLasts) {
    motion->ActiveKnockBack(Vector2{1, 0}, 0.0f, 0.3f);
    EXPECT_TRUE(motion->listForeActive.empty());
    motion->ActiveKnockBack(Vector2{-1, 0}, 4.0f, 0.3f);
    motion->AddMoveMore(Vector2{0, 1}, 0.0f, 0.5f);
    ASSERT_EQ(motion->listForeActive.size(), 2u);
    // Distance per second, oldest first.
    EXPECT_FLOAT_EQ(motion->listForeActive[0].distanceOn1s, 4.0f);
    EXPECT_FLOAT_EQ(motion->listForeActive[1].timeActiveFore, 0.5f);
    EXPECT_FALSE(motion->listForeActive[1].isComplete);
}

TEST_F(MotionUnitTest, ATimedTimeScaleEndsWithScaleOneOnceItsUnscaledCountdownRunsOut) {
    MotionUpdateSystem system;
    motion->ActiveSetTimeScale(0.25f, 0.5f);
    EXPECT_EQ(scales, (std::vector<float>{0.25f}));
    system.UpdateMotion(*motion, 0.25f);
    EXPECT_TRUE(motion->isActiveTimeScale);
    system.UpdateMotion(*motion, 0.25f);
    EXPECT_FALSE(motion->isActiveTimeScale);
    EXPECT_EQ(scales, (std::vector<float>{0.25f, 1.0f}));
    system.UpdateMotion(*motion, 0.25f);
    EXPECT_EQ(scales.size(), 2u);
}

TEST_F(MotionUnitTest, AStunCountsDownAndARestartSetsItsFullTimeAgain) {
    MotionUpdateSystem system;
    motion->ActiveSetStun(0.5f);
    system.UpdateMotion(*motion, 0.375f);
    motion->ActiveSetStun(0.5f);
    system.UpdateMotion(*motion, 0.375f);
    EXPECT_TRUE(motion->isActiveStun);
    EXPECT_FLOAT_EQ(motion->countTimeActiveStun, 0.125f);
    system.UpdateMotion(*motion, 0.125f);
    EXPECT_FALSE(motion->isActiveStun);
}

TEST_F(MotionUnitTest, APoolResetIdlesAndDropsPushesAndTheTimeScaleButKeepsARunningStun) {
    motion->ActiveSetStun(2.0f);
    motion->ActiveSetTimeScale(0.0f, 3.0f);
    motion->AddMoveMore(Vector2{1, 0}, 1.0f, 1.0f);
    motion->ResetPool();
    EXPECT_EQ(idles, 1);
    EXPECT_TRUE(motion->listForeActive.empty());
    EXPECT_FALSE(motion->isActiveTimeScale);
    EXPECT_TRUE(motion->isActiveStun);
    EXPECT_FLOAT_EQ(motion->countTimeActiveStun, 2.0f);
}

TEST_F(MotionUnitTest, TheAutoAttackAlwaysPlaysAttackZero) {
    motion->AutoAttackActive(nullptr, Vector3{3, 1, 0});
    motion->AutoAttackActive(nullptr, Vector3{-3, 1, 0});
    EXPECT_EQ(attacks, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace harrow
