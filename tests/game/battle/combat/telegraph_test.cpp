// Attack telegraphs: the line's turn with the facing, and the box drawn one unit larger than the hit box.
#include <gtest/gtest.h>

#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/combat/guns/line_direc_atk.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

// Each test builds its objects in the fixture's scene, calls the component's setter directly and
// reads the result straight back from a transform or renderer, so the setters must take effect
// without a frame being run.
class TelegraphTest : public SceneTest {};

TEST_F(TelegraphTest, ALineTurnsWithTheDirectionAndLosesHalfATurnFacingRight) {
    LineDirecAtk& line = CreateObject("line").AddComponent<LineDirecAtk>();
    line.ChangeDirection({0, 1}, false);
    EXPECT_NEAR(line.GetTransform().EulerAngles().z, 90.0f, 1e-3f);
    // Straight up is 90 degrees; facing right takes off 180, and the resulting -90 reads back as
    // 270.
    line.ChangeDirection({0, 1}, true);
    EXPECT_NEAR(line.GetTransform().EulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(TelegraphTest, ABoxIsDrawnOneUnitLargerThanTheHitBoxAroundItsOffset) {
    SceneObject& o = CreateObject("box");
    SceneObject& img = CreateObject("img", &o.GetTransform());
    RangeAtkCB& box = o.AddComponent<RangeAtkCB>();
    // Assigned before SetInfo, whose result is read back through this renderer.
    box.imgArea = &img.AddComponent<SpriteRenderer>();
    box.SetInfo(1.0f, {2, 1}, {0.5f, 0.5f});
    // One unit is added on each axis in total, not per side: 2 by 1 becomes 3 by 2.
    EXPECT_EQ(box.imgArea->size, (Vector2{3, 2}));
    EXPECT_EQ(img.GetTransform().LocalPosition(), (Vector3{1.5f, 1, 0}));
}

}  // namespace
}  // namespace harrow
