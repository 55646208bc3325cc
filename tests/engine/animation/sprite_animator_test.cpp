#include "engine/animation/sprite_animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/device/renderer.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

// Receives the clip events of the animator on its object.
class HitLog : public Component {
public:
    void Hit(int index) { hits.push_back(index); }
    void Done() { done++; }
    std::vector<int> hits;
    int done = 0;
};

// A cut-out character: a body with an arm; idle (loop 0.5 s), walk (loop 0.4 s), attack (0.4 s, a hit at 0.2).
class SpriteAnimatorTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RegisterSpriteAnimation();
        RegisterOperation<HitLog>("HitLog", "Hit", &HitLog::Hit);
        RegisterOperation<HitLog>("HitLog", "Done", &HitLog::Done);
        idle = Clip(0.5f, true, {{0, 0}, {0.5f, 10}});
        walk = Clip(0.4f, true, {{0, -20}, {0.2f, 20}, {0.4f, -20}});
        attack = Clip(0.4f, false, {{0, 0}, {0.2f, 90}});
        attack->events = {{0.2f, "Hit", "3"}, {0.4f, "Done", ""}};
        data = std::make_shared<SpriteAnimatorData>();
        data->defaultState = "idle";
        data->parameters = {{"attack", "trigger", 0}, {"speed", "float", 0}, {"kind", "int", 2}};
        data->states = {{"idle", idle.get(), 1, {{"walk", {{"speed", "greater", 0.1f}}, false, 1}}},
                        {"walk", walk.get(), 1, {{"idle", {{"speed", "less", 0.1f}}, false, 1}}},
                        {"attack", attack.get(), 2, {{"idle", {}, true, 1}}}};
        data->anyState = {{"attack", {{"attack", "if", 0}}, false, 1}};
        SceneObject& body = CreateObject("hero");
        arm = &CreateObject("Arm", &body.GetTransform()).GetTransform();
        log = &body.AddComponent<HitLog>();
        animator = &body.AddComponent<SpriteAnimator>();
        animator->controller = data.get();
    }

    static std::shared_ptr<SpriteClip> Clip(float length, bool loop, std::vector<std::vector<float>> keys) {
        auto c = std::make_shared<SpriteClip>();
        c->length = length;
        c->loop = loop;
        c->curves = {{"Arm", "rotation", std::move(keys), false}};
        return c;
    }
    float ArmAngle() const { return arm->LocalEulerAngles().z; }

    std::shared_ptr<SpriteClip> idle, walk, attack;
    std::shared_ptr<SpriteAnimatorData> data;
    Transform* arm = nullptr;
    HitLog* log = nullptr;
    SpriteAnimator* animator = nullptr;
};

TEST_F(SpriteAnimatorTest, ACharacterWalksAttacksOnceAndGoesBackToIdle) {
    Frames(8, 1.0f / 32.0f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_NEAR(ArmAngle(), 5.0f, 1e-3f) << "the child's rotation follows the clip";
    animator->SetFloat("speed", 1.0f);
    Frames(1, 1.0f / 32.0f);
    EXPECT_EQ(animator->CurrentState(), "walk");
    animator->SetTrigger("attack");
    Frames(1, 1.0f / 32.0f);
    EXPECT_EQ(animator->CurrentState(), "attack");
    EXPECT_FALSE(animator->GetBool("attack")) << "the transition consumed its trigger";
    EXPECT_FLOAT_EQ(animator->StateLength(), 0.2f) << "0.4 s at double speed";
    Frames(3, 1.0f / 32.0f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.46875f, 1e-5f);
    animator->SetFloat("speed", 0.0f);
    Frames(4, 1.0f / 32.0f);  // past the end: the hit and the end each once, then back to idle
    EXPECT_EQ(log->hits, std::vector<int>{3});
    EXPECT_EQ(log->done, 1);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(animator->GetInteger("kind"), 2);
}

TEST_F(SpriteAnimatorTest, PlayingTheCurrentStateKeepsALoopButReplaysAFinishedOneShot) {
    data->states[2].transitions.clear();  // the attack holds its last frame
    animator->Advance(0.3f);
    animator->Play("idle");
    EXPECT_NEAR(animator->NormalizedTime(), 0.6f, 1e-5f) << "the loop was not restarted";
    animator->Play("attack");
    animator->Advance(0.1f);
    animator->Play("attack");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-5f) << "still running: not restarted";
    animator->Advance(0.5f);
    EXPECT_EQ(log->hits.size(), 1u);
    animator->Play("attack");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f) << "finished: replayed";
    animator->Advance(0.15f);
    EXPECT_EQ(log->hits.size(), 2u);
    EXPECT_FALSE(animator->Play("fly"));
}

// A hit flash keys the arm's green down and back up over 0.16 s; the states it hands over to key no colour. Left
// early by a play, or at its end by its exit transition, the arm must show its rest colour again. The flash keys
// no rotation, so while it plays the arm holds its rest angle, not the last one idle gave it.
TEST_F(SpriteAnimatorTest, AStateThatDoesNotKeyAPropertyShowsItsRestValue) {
    auto flash = std::make_shared<SpriteClip>();
    flash->length = 0.16f;
    flash->loop = false;
    flash->curves = {{"Arm", "color.g", {{0, 1}, {0.04f, 0.35f}, {0.16f, 1}}, false}};
    data->states.push_back({"flash", flash.get(), 1, {{"idle", {}, true, 1}}});
    SpriteRenderer& armPicture = arm->Owner().AddComponent<SpriteRenderer>();
    armPicture.color = {1.0f, 0.9f, 1.0f, 1.0f};
    arm->SetLocalEulerAngles({0, 0, 30});
    auto angle = [this] { return std::fmod(ArmAngle() + 360.0f, 360.0f); };
    struct Case {
        const char* name;
        float before;      // seconds into the flash
        const char* next;  // played then; none lets the flash end by itself
        float angle;       // what the next state keys at its start
    };
    const Case cases[] = {{"a walk cuts it short", 0.04f, "walk", 340.0f}, {"it ends into idle", 0.2f, nullptr, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        animator->Play("idle", 0.5f);
        animator->Play("flash", 0.0f);
        EXPECT_NEAR(angle(), 30.0f, 1e-3f) << "the flash keys no rotation: the rest angle";
        animator->Advance(c.before);
        if (c.next) animator->Play(c.next, 0.0f);
        EXPECT_NE(animator->CurrentState(), "flash");
        EXPECT_FLOAT_EQ(armPicture.color.g, 0.9f) << "the rest colour, not the flash's";
        EXPECT_NEAR(angle(), c.angle, 1e-3f) << "the next state's own key";
    }
}

}  // namespace
}  // namespace harrow
