// Draw depth from y for an object that is no unit: standing things at y + 500, ground things at 875 - y.
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/units/motion/update_z.h"

namespace harrow {
namespace {

TEST(UpdateZTest, AnObjectTakesItsDepthFromYAndFollowsOnlyWhenItMoves) {
    Loop::Reset();
    struct Case {
        bool ground, notFix;
        float z;
    } cases[] = {{false, false, 510.0f}, {true, false, 865.0f}, {false, true, 7.0f}};
    for (const Case& c : cases) {
        // Inactive, so the start that registers with the battle does not run.
        SceneObject& object = CreateObject("thing");
        object.SetActive(false);
        object.GetTransform().SetPosition(Vector3{2.0f, 10.0f, 7.0f});
        UpdateZ& depth = object.AddComponent<UpdateZ>();
        depth.isGround = c.ground;
        depth.isNotFixZ = c.notFix;
        depth.FixZ();
        EXPECT_FLOAT_EQ(object.GetTransform().Position().z, c.z);
        object.GetTransform().SetPosition(Vector3{2.0f, -20.0f, 0.0f});
        depth.UpdateMe(0.02f);
        EXPECT_FLOAT_EQ(object.GetTransform().Position().z, c.notFix ? 0.0f : UpdateZ::ZFromY(-20.0f, c.ground));
    }
    Loop::Reset();
}

}  // namespace
}  // namespace harrow
