// The health bar: the fill's width and place, hiding after a while and the side's fill sprite.
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/records/unit_hp_data.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {
namespace {

using UnitHpBarTest = UnitSceneTest;

// The second field is the reciprocal of the maximum, 0.01 for 100, worked out once here. The
// maximum must not be zero, so the test with a zero maximum fills its record by hand.
UnitHpData Health(int max, int hp) {
    return UnitHpData{max, 1.0f / static_cast<float>(max), hp, false};
}

TEST_F(UnitHpBarTest, HalfHealthLeavesHalfAFillFlushWithItsStart) {
    SceneObject& root = CreateObject("Unit");
    HpBarUnit& bar = MakeBar(root.GetTransform());
    Frames(1);
    UnitHpData hp = Health(100, 50);
    bar.SetValueBarHP(hp);
    // Half of a full width of 0.74 is 0.37. The fill is drawn around its centre, so it moves by
    // half of the missing width, 0.37 / 2 = 0.185, to keep its start in place.
    EXPECT_FLOAT_EQ(bar.sHp->size.x, 0.37f);
    EXPECT_FLOAT_EQ(bar.sHp->size.y, 0.1f);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().x, -0.185f);
    EXPECT_TRUE(bar.IsShown());
    // A mirrored fill keeps to the other end.
    bar.GetTransform().SetLocalScale(Vector3{-1.0f, 1.0f, 1.0f});
    // The place is worked out inside this call, so the mirrored scale has to be set before it. The
    // health is unchanged and only the sign of the shift flips.
    bar.SetValueBarHP(hp);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().x, 0.185f);
}

TEST_F(UnitHpBarTest, NoHealthHidesTheBarAndAZeroMaximumBecomesOne) {
    SceneObject& root = CreateObject("Unit");
    HpBarUnit& bar = MakeBar(root.GetTransform());
    Frames(1);
    UnitHpData hp = Health(100, 50);
    // Showing the bar first makes sure that the zero health below is what hides it.
    bar.SetValueBarHP(hp);
    hp.hp = 0;
    bar.SetValueBarHP(hp);
    EXPECT_FALSE(bar.IsShown());
    UnitHpData broken{0, 1.0f, 1, false};
    // The record is passed by reference and corrected in place, so the caller's own maximum turns
    // from 0 into 1.
    bar.SetValueBarHP(broken);
    EXPECT_EQ(broken.maxHp, 1);
}

TEST_F(UnitHpBarTest, TheBarHidesAboutFortyStepsAfterItsLastChange) {
    SceneObject& root = CreateObject("Unit");
    HpBarUnit& bar = MakeBar(root.GetTransform());
    Frames(1);
    UnitHpData hp = Health(100, 80);
    bar.SetValueBarHP(hp);
    const float step = 3.0f / 60.0f;  // the unit passes three times its step
    // Thirty steps of 0.05 use up 1.5 of about 2 seconds. Without the restart below, the bar would
    // hide after some ten more steps instead of forty.
    for (int i = 0; i < 30; ++i) bar.UpdateMe(step);
    bar.SetValueBarHP(hp);  // a second change restarts the count
    int shown = 0;
    // The cap of 100 turns a bar that never hides into a failed range check instead of an endless
    // loop.
    while (bar.IsShown() && shown < 100) {
        bar.UpdateMe(step);
        ++shown;
    }
    EXPECT_GE(shown, 39);
    EXPECT_LE(shown, 41);
}

TEST_F(UnitHpBarTest, AlliesAndEveryOtherSideUseTheirOwnFill) {
    SceneObject& root = CreateObject("Unit");
    HpBarUnit& bar = MakeBar(root.GetTransform());
    // The bar takes raw pointers, so these shared pointers own the sprites and must outlive the
    // checks.
    auto ally = std::make_shared<Sprite>("ally", nullptr, Rect{}, SpriteSettings{});
    auto enemy = std::make_shared<Sprite>("enemy", nullptr, Rect{}, SpriteSettings{});
    bar.spriteBarAlly = ally.get();
    bar.spriteBarEnemy = enemy.get();
    Frames(1);
    bar.ActiveFirstSetInfoUnit(1);
    EXPECT_EQ(bar.sHp->sprite.TryGet(), ally.get());
    bar.ActiveFirstSetInfoUnit(3);
    EXPECT_EQ(bar.sHp->sprite.TryGet(), enemy.get());
}

}  // namespace
}  // namespace harrow
