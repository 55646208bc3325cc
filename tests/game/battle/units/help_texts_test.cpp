// Help shouts: the lean and drift to either side, the swell and the fade on the battle's timers, and the
// release at the end of the move.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/count_time_finish.h"
#include "game/units/display/text_help_unit.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

// Plays a TextHelpUnit by hand: MakeShout builds one, SetInfo picks its side and puts back its
// starting look, StartMove sets its timers, and Steps feeds them time in fixed slices. The timers
// run on the fixture's CountTimeFinish, so a shout's swell, fade and move advance as Steps is
// called. The drift is checked without timers, by calling UpdateMove for one point of it.
class HelpTextTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        timers.Init();
    }
    void TearDown() override {
        timers.Destroy();
        SceneTest::TearDown();
    }
    TextHelpUnit& MakeShout() {
        SceneObject& o = CreateObject("shout");
        TextHelpUnit& shout = o.AddComponent<TextHelpUnit>();
        shout.txt = &o.AddComponent<TextRenderer>();
        // Straight curves keep the expected numbers simple: at rate 0.5 they give 0.5, whichever
        // way the rate runs.
        shout.animCurveX = AnimationCurve::Linear(0, 0, 1, 1);
        shout.animCurveY = AnimationCurve::Linear(0, 0, 1, 1);
        o.GetTransform().SetPosition({2.0f, 1.0f, 3.0f});
        return shout;
    }
    float Scale(const TextHelpUnit& s) const { return s.GetTransform().LocalScale().x; }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) timers.UpdateMe(dt);
    }

    CountTimeFinish timers;
};

TEST_F(HelpTextTest, AShoutLeansAndDriftsToItsSide) {
    struct Case {
        bool right;
        float tilt, x;
    };
    for (Case c : {Case{true, -16.5f, 2.6f}, Case{false, 16.5f, 1.4f}}) {
        TextHelpUnit& s = MakeShout();
        s.SetInfo(c.right);
        float z = s.GetTransform().Rotation().EulerAngles().z;
        // The angle may come back a full turn away, such as 343.5 for -16.5; the remainder of the
        // difference by 360 is then still 0.
        EXPECT_NEAR(std::remainder(z - c.tilt, 360.0f), 0.0f, 1e-3f) << c.right;
        s.UpdateMove(0, 0.5f);
        EXPECT_NEAR(s.GetTransform().Position().x, c.x, 1e-5f) << c.right;
        EXPECT_NEAR(s.GetTransform().Position().y, 1.4f, 1e-5f);
        EXPECT_FLOAT_EQ(s.GetTransform().Position().z, 3.0f);
    }
}

TEST_F(HelpTextTest, ItSwellsThenShrinksAndFadesAndIsGoneWhenTheMoveEnds) {
    TextHelpUnit& s = MakeShout();
    // Times in steps of 1/32 s that add up exactly.
    s.timeScaleOut = 0.25f;
    // In steps, the swell takes 8, the shrink 4 and the move 16, so the last 4 run with the text
    // already faded out.
    s.timeScaleIn = 0.125f;
    s.timeMove = 0.5f;
    s.SetInfo(true);
    s.StartMove();
    EXPECT_FLOAT_EQ(Scale(s), 0.15f);
    Steps(8, 0.03125f);
    EXPECT_NEAR(Scale(s), 0.40f, 1e-4f) << "the swell ends at its peak";
    EXPECT_GT(s.ectScale, 0) << "the fade has started";
    Steps(4, 0.03125f);
    EXPECT_NEAR(Scale(s), 0.05f, 1e-4f);
    EXPECT_NEAR(s.txt->color.a, 0.0f, 1e-4f);
    EXPECT_EQ(s.ectScale, 0);
    EXPECT_GT(s.ectMove, 0) << "still moving, unseen";
    Steps(4, 0.03125f);
    EXPECT_EQ(s.ectMove, 0);
    EXPECT_EQ(s.ectScale, 0);
}

TEST_F(HelpTextTest, AMoveShorterThanTheFadeCutsItOffAndAReuseStartsClean) {
    TextHelpUnit& s = MakeShout();
    // This is 12 steps of 1/32 s, shorter than the swell and the fade together at their default
    // times, which are left unchanged here.
    s.timeMove = 0.375f;
    s.SetInfo(false);
    s.StartMove();
    Steps(12, 0.03125f);
    EXPECT_EQ(s.ectScale, 0) << "the end of the move stopped the fade";
    EXPECT_EQ(s.ectMove, 0);
    float cut = Scale(s);
    // A scale timer left running would change the size during these further steps.
    Steps(12, 0.03125f);
    EXPECT_FLOAT_EQ(Scale(s), cut);
    s.SetInfo(true);
    EXPECT_FLOAT_EQ(Scale(s), 0.15f);
    EXPECT_FLOAT_EQ(s.txt->color.a, 1.0f);
}

}  // namespace
}  // namespace harrow
