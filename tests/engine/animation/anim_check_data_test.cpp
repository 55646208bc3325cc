// The check scene's own rig and controller, read from resources/ with no window: the zombie walks and attacks
// with its key event, and the cut-out scout goes through idle, walk and attack.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/animation_components.h"
#include "engine/animation/sprite_animator.h"
#include "engine/assets/resources.h"
#include "engine/scene/transform.h"
#include "tests/engine/animation/skeleton_fixture.h"

namespace harrow {
namespace {

class AnimCheckDataTest : public SkeletonTest {
protected:
    // The assertion stops a run without a resources folder here: after a fatal failure in SetUp,
    // gtest skips the test body.
    void SetUp() override {
        SkeletonTest::SetUp();
        RegisterAnimationComponents();
        ASSERT_TRUE(Resources::FindRoot(nullptr));
    }
};

TEST_F(AnimCheckDataTest, TheZombieRigWalksAndAttacksWithItsKeyEvent) {
    Ref<Skeleton> walker = Resources::Load<Skeleton>("Anim/Walker/walker");
    ASSERT_TRUE(walker);
    SceneObject& o = CreateObject("zombie");
    auto& a = o.AddComponent<SkeletonAnimator>();
    // Time now moves by the explicit Advance calls below, which keeps the event counts exact.
    a.autoAdvance = false;
    a.SetSkeleton(walker);
    Record(a);
    a.SetAnimation(0, "walk", true);
    a.Advance(0.3f);
    // Read before the attack replaces the walk on track 0, since the pose changes with it.
    float legSwing = a.Pose().bones[walker->FindBone("legFront")].rotation;
    a.SetAnimation(0, "attack", false);
    // This one step has to deliver both the attack's key event and its completion, each exactly
    // once.
    a.Advance(1.067f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "walk:step"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "attack:attack"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "attack:complete"), 1);
    EXPECT_GT(std::abs(legSwing), 5.0f) << "the walk swings the legs";
    EXPECT_TRUE(a.SetSkin("runner"));
    EXPECT_EQ(a.AttachmentOf(walker->FindSlot("head"))->spritePath, "Art/AnimCheck/zombie_head_runner");
}

TEST_F(AnimCheckDataTest, TheScoutGoesThroughIdleWalkAndAttack) {
    SceneObject& scout = CreateObject("scout");
    // The object names form the paths by which parts are found, such as Body/Arm below.
    SceneObject& body = CreateObject("Body", &scout.GetTransform());
    CreateObject("Arm", &body.GetTransform());
    CreateObject("Head", &body.GetTransform());
    CreateObject("LegFront", &scout.GetTransform());
    CreateObject("LegBack", &scout.GetTransform());
    auto& animator = scout.AddComponent<SpriteAnimator>();
    animator.controller = Resources::Load<SpriteAnimatorData>("Anim/Scout/scout");
    ASSERT_TRUE(animator.controller);
    std::vector<std::string> states;
    float armSwing = 0.0f;
    // 320 frames of 1/64 s make five seconds; 1/64 is exact in a float, so the step adds no
    // rounding of its own.
    for (int frame = 0; frame < 64 * 5; frame++) {
        Frames(1, 1.0f / 64.0f);
        // Records changes, not frames: a state held for forty frames gives one entry.
        if (states.empty() || states.back() != animator.CurrentState()) states.push_back(animator.CurrentState());
        float z = scout.GetTransform().Find("Body/Arm")->LocalEulerAngles().z;
        // Angles above 180 are turned into negative ones before the size is taken: 350 becomes -10
        // and counts as 10. Unwrapped, a slight backward swing would pass the 40 degree check.
        armSwing = std::max(armSwing, std::abs(z > 180.0f ? z - 360.0f : z));
    }
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 4),
              (std::vector<std::string>{"idle", "walk", "attack", "idle"}));
    EXPECT_GT(armSwing, 40.0f) << "the attack swings the arm";
}

}  // namespace
}  // namespace harrow
