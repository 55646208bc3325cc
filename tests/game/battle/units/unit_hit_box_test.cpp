// Hit boxes and damage queues: attacker limits, scaling of the box and the queue's copies.
#include "engine/physics/collider.h"
#include "game/units/motion/manager_collision.h"
#include "game/units/records/info_my_self.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {
namespace {

using UnitHitBoxTest = UnitSceneTest;

TEST_F(UnitHitBoxTest, AFullTargetRefusesNewAttackersButKeepsItsOwn) {
    InfoMySelf& body = MakeBody("Body", nullptr);
    Frames(1);
    // The limit of two is filled by the keys 5 and 6, so the checks below run against a full list.
    body.maxMeleeLook = 2;
    body.AddIndexLook(true, 5);
    body.AddIndexLook(true, 6);
    body.AddIndexLook(true, 6);  // a key stands once
    EXPECT_EQ(body.indexMeleeLook, 2);
    EXPECT_TRUE(body.CheckMaxMeleeLook(7));
    // A full list turns away only newcomers. Key 5 already holds one of the two places, so it
    // passes where key 7 is refused.
    EXPECT_FALSE(body.CheckMaxMeleeLook(5));
    body.maxRangeLook = -1;
    EXPECT_FALSE(body.CheckMaxRangeLook(7)) << "the ranged side has its own limit";
    body.RemoveIndexLook(true, 9);  // not listed: nothing drifts
    body.RemoveIndexLook(true, 5);
    EXPECT_EQ(body.indexMeleeLook, 1);
    EXPECT_FALSE(body.CheckMaxMeleeLook(7));
    body.maxMeleeLook = -1;
    // The count is written by hand, with no keys behind it. At 50 it would exceed a real limit, so
    // only the -1 lets key 7 through.
    body.indexMeleeLook = 50;
    EXPECT_FALSE(body.CheckMaxMeleeLook(7)) << "-1 is no limit";
}

TEST_F(UnitHitBoxTest, AScaledBoxKeepsItsBottomEdgeAndCompoundsOnlyItsDepth) {
    InfoMySelf& body = MakeBody("Body", nullptr);
    Frames(1);
    body.SetInfo(4, 1, 2, false, 1, 0.5f);
    EXPECT_FLOAT_EQ(body.basedata.heightHalf, 1.0f);
    body.SetScaleSize(1.2f);
    body.SetScaleSize(1.2f);
    BoxCollider& box = *body.boxColl;
    EXPECT_FLOAT_EQ(box.Size().x, 1.2f);
    EXPECT_FLOAT_EQ(box.Size().y, 2.4f);
    // Both calls scale the designed size, so the height is 2.4 and not 2.88. The half height grew
    // from 1.0 to 1.2, and raising the centre by that 0.2 leaves the bottom edge at -1.0.
    EXPECT_FLOAT_EQ(box.Offset().y, 0.2f);
    // The depth is multiplied from its current value on each call, so two calls give 0.5 * 1.44 =
    // 0.72.
    EXPECT_FLOAT_EQ(body.basedata.zObject, 0.5f * 1.2f * 1.2f);
}

TEST_F(UnitHitBoxTest, ABoxDrawnFromTheFeetUpStaysAboveTheFeetWhenSetUpAndScaled) {
    SceneObject& object = CreateObject("Body");
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(Vector2{1.0f, 2.0f});
    // A box 2 high with its centre at 1 spans 0 to 2, so its bottom edge starts on the feet.
    box.SetOffset(Vector2{0.0f, 1.0f});
    object.AddComponent<ManagerCollision>();
    InfoMySelf& body = object.AddComponent<InfoMySelf>();
    Frames(1);
    body.SetInfo(4, 1, 2, false, 1, 0.5f);
    EXPECT_FLOAT_EQ(box.Bounds().center.y, 1.0f) << "the designed offset is kept";
    body.SetScaleSize(1.5f);
    // At 1.5 the box is 3 high with a half height of 1.5, so the centre has to rise from 1.0 to
    // 1.5.
    EXPECT_FLOAT_EQ(box.Bounds().center.y - box.Bounds().half.y, 0.0f) << "the bottom edge stays on the feet";
}

TEST_F(UnitHitBoxTest, TheQueueHoldsCopiesUntilItsConsumerEmptiesIt) {
    InfoMySelf& body = MakeBody("Body", nullptr);
    Frames(1);
    DamageIntoUnit packet;
    packet.baseDmgAtkMelee = 10;
    body.AddDmgIntoVT(packet);
    packet.baseDmgAtkMelee = 99;  // the attacker changes later
    body.AddDmgIntoVT(packet);
    ManagerCollision& queue = *body.quanLyVaCham;
    ASSERT_EQ(queue.listVaChamDoiTuanTu.size(), 2u);
    // The first entry still reads 10 although the same local packet now holds 99, which a queue of
    // references could not do.
    EXPECT_EQ(queue.listVaChamDoiTuanTu[0].baseDmgAtkMelee, 10);
    EXPECT_TRUE(queue.isRunCheck);
    queue.ResetPool();
    EXPECT_TRUE(queue.listVaChamDoiTuanTu.empty());
}

}  // namespace
}  // namespace harrow
