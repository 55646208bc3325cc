// Floating damage numbers: the sprite-digit text, the shared stagger and the three looks.
#include <gtest/gtest.h>

#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/config/type_manager.h"
#include "game/presentation/text_lost_hp.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

// The tests call the update methods directly instead of running frames; passing 0.0f as the second
// argument gives the end state of that phase.
class TextLostHpTest : public SceneTest {
protected:
    TextLostHp& MakeNumber() {
        SceneObject& o = CreateObject("number");
        // The object stays inactive until txtHp is set, so start-up code that runs on activation
        // finds the text in place.
        o.SetActive(false);
        TextRenderer& text = o.AddComponent<TextRenderer>();
        TextLostHp& n = o.AddComponent<TextLostHp>();
        n.txtHp = &text;
        o.SetActive(true);
        return n;
    }
};

TEST_F(TextLostHpTest, SpriteDigitsKeepTheSignPlain) {
    EXPECT_EQ(TextLostHp::GetTextUseSprite(-123), "-<sprite index=1><sprite index=2><sprite index=3>");
    EXPECT_EQ(TextLostHp::GetTextUseSprite(7), "<sprite index=7>");
}

TEST_F(TextLostHpTest, NumbersInARowAreStaggeredByASharedCounter) {
    // The counter is static, so numbers made by earlier tests would otherwise shift the sequence.
    TextLostHp::countLoop = 0;
    TextLostHp& n = MakeNumber();
    for (float expected : {0.0f, 0.2f, 0.4f, 0.0f}) {
        // SetInfo lifts the current position, so without this reset the offsets would pile up to
        // 0.6 by the third number. The fourth shows the cycle restarting after three.
        n.GetTransform().SetPosition({1, 2, 3});
        n.SetInfo(10, true, false, 0);
        EXPECT_NEAR(n.GetTransform().Position().y - 2.0f, expected, 1e-6f);
        EXPECT_EQ(n.posStart, n.GetTransform().Position());
    }
}

TEST_F(TextLostHpTest, ACriticalHitPopsHigherAndHealingIsNeverCritical) {
    struct Case {
        bool crit;
        int race;
        float peak;
    };
    TextLostHp& n = MakeNumber();
    for (Case c :
         {Case{false, 0, 0.25f}, Case{true, 0, 0.35f}, Case{true, TypeManager::ATTACK_RACE_REGEN_HEAL, 0.25f}}) {
        n.SetInfo(5, false, c.crit, c.race);
        // One number serves all three cases, so this also shows that SetInfo undoes the scale left
        // by the case before.
        EXPECT_FLOAT_EQ(n.GetTransform().LocalScale().x, 0.2f);
        n.ScaleOutUpdate(0, 0.0f);
        EXPECT_FLOAT_EQ(n.GetTransform().LocalScale().x, c.peak) << c.crit << " " << c.race;
        n.ScaleInUpdate(0, 0.0f);
        EXPECT_FLOAT_EQ(n.txtHp->color.a, 0.0f);
    }
}

TEST_F(TextLostHpTest, HealingRisesStraightWhileDamageDriftsTowardTheHit) {
    TextLostHp& n = MakeNumber();
    // Linear curves end at 1, so the end positions below equal the full travel distances.
    n.animCurve = AnimationCurve::Linear(0, 0, 1, 1);
    n.animCurveMoveX = AnimationCurve::Linear(0, 0, 1, 1);
    n.animCurveYHeal = AnimationCurve::Linear(0, 0, 1, 1);
    n.GetTransform().SetPosition({0, 0, 0});
    TextLostHp::countLoop = 0;
    n.SetInfo(5, true, false, TypeManager::ATTACK_RACE_REGEN_HEAL);
    n.UpdateMove(0, 0.0f);
    EXPECT_EQ(n.GetTransform().Position(), (Vector3{0, 0.25f, 0}));
    // The first SetInfo advanced the counter; without this reset the 0.2 stagger would put y at
    // -0.1 instead of -0.3.
    TextLostHp::countLoop = 0;
    n.GetTransform().SetPosition({0, 0, 0});
    n.SetInfo(5, false, false, 0);
    n.UpdateMove(0, 0.0f);
    EXPECT_EQ(n.GetTransform().Position(), (Vector3{-0.5f, -0.3f, 0}));
}

}  // namespace
}  // namespace harrow
