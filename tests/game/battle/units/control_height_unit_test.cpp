// The lift's arc: up along the rising curve in the first half of its time, then to the end along the falling one.
#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/units/motion/control_height_unit.h"

namespace harrow {
namespace {

TEST(ControlHeightUnitTest, AnArcRisesToItsTopAtHalfTimeAndFallsToItsEnd) {
    const AnimationCurve up = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve down = AnimationCurve::Linear(0, 0, 1, 1);
    // From 0 up by 1, ending at 0.5: the fall is 0.5 - (0 + 1).
    struct Case {
        float rate, value;
    } cases[] = {{1.0f, 0.0f}, {0.75f, 0.5f}, {0.5f, 1.0f}, {0.25f, 0.75f}, {0.0f, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ArcValue(up, down, 0.0f, 1.0f, -0.5f, 0.5f, c.rate), c.value) << c.rate;
    }
}

TEST(ControlHeightUnitTest, TheLiftMovesItsImageHolderAndEndsExactlyAtTheEndHeight) {
    Loop::Reset();
    SceneObject& image = CreateObject("image");
    image.GetTransform().SetLocalPosition(Vector3{0.3f, 0.0f, 2.0f});
    ControlHeightUnit lift;
    lift.trHeightUnit = &image.GetTransform();
    lift.animCurveY_1 = AnimationCurve::Linear(0, 0, 1, 1);
    lift.animCurveY_2 = AnimationCurve::Linear(0, 0, 1, 1);
    // No timer service here: the test plays the timer's calls itself.
    lift.SetInfo(0.0f, 0.0f, 1.0f, 0.4f);
    EXPECT_FLOAT_EQ(image.GetTransform().LocalPosition().y, 0.0f);
    lift.UpdateMove(lift.keyCountTime, 0.5f);
    EXPECT_FLOAT_EQ(image.GetTransform().LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(image.GetTransform().LocalPosition().x, 0.3f);
    lift.MoveComplete(lift.keyCountTime);
    EXPECT_FLOAT_EQ(image.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_EQ(lift.countJump, 1);
    lift.SetInfo(0.2f, 0.0f, 1.0f, 0.4f);
    EXPECT_FLOAT_EQ(image.GetTransform().LocalPosition().y, 0.2f);
    lift.ResetPool();
    EXPECT_FLOAT_EQ(image.GetTransform().LocalPosition().z, 0.0f);
    Loop::Reset();
}

}  // namespace
}  // namespace harrow
