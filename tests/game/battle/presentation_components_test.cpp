// The combat and presentation components read from template files: names, fields and inner references.
#include <gtest/gtest.h>

#include "engine/animation/animation_components.h"
#include "engine/assets/object_file.h"
#include "engine/core/log.h"
#include "engine/render/device/graphics.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/presentation/anim/animation2d_unit.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/presentation_components.h"

namespace harrow {
namespace {

// Reads a template from JSON text and checks the components that come out of it: fields the text
// sets, one it leaves out, and a reference to a child object by name. SetUp registers the
// component types first, because the template names them by string.
class PresentationComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        // Zeroed before the registrations, so an error logged by one of them also breaks the zero
        // count at the end of the test.
        Log::ResetCounts();
        RegisterSceneComponents();
        RegisterRenderComponents();
        RegisterAnimationComponents();
        RegisterCombatPresentationComponents();
        InstallObjectFiles();
    }
    void TearDown() override {
        Loop::Reset();
        Log::SetConsole(true);
    }
};

TEST_F(PresentationComponentsTest, AGunHeroTemplateReadsItsStatesAndItsHand) {
    SceneObject* o = ReadTemplateText(R"({"name": "anim", "children": [{"name": "hand"}],
        "components": [{"type": "AnimUnitH1", "hand": "hand", "hit": "hit", "triggerHit": "fxHit"},
                       {"type": "CameraShake", "isSetScreenChuan": true, "originalPos": {"x": 0, "y": 0, "z": -10}}]})",
                                      "hero.template.json");
    ASSERT_NE(o, nullptr);
    AnimUnitH1* hero = o->GetComponent<AnimUnitH1>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->hit, "hit");
    // The template sets no idle, so this value comes from the component itself.
    EXPECT_EQ(hero->idle, "idle");
    // The text holds just the string "hand"; reading has turned it into a reference to the child
    // of that name.
    ASSERT_TRUE(hero->hand);
    EXPECT_EQ(hero->hand->Owner().Name(), "hand");
    CameraShake* shake = o->GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->isSetScreenChuan);
    EXPECT_EQ(shake->originalPos.z, -10.0f);
    EXPECT_EQ(Log::Count(LogType::Error), 0);
}

}  // namespace
}  // namespace harrow
