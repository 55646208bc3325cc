// The hero's damage numbers as the shipped templates draw them: numbers that land together start above his
// health bar, keep clear of it through their pop and their drop, and stand apart from one another enough to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/ui/framework_ui_components.h"
#include "game/presentation/text_lost_hp.h"
#include "game/units/display/hp_bar_unit.h"
#include "tests/game/battle/content/unit_content_fixture.h"

namespace harrow {
namespace {

class DamageNumberContent : public UnitContentFixture {
protected:
    void SetUp() override {
        UnitContentFixture::SetUp();
        RegisterFrameworkUiComponents();  // the hero carries his sound player
    }
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The share of the smaller box that the other covers.
float Covered(const Rect& a, const Rect& b) {
    const float w = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    const float h = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    if (w <= 0.0f || h <= 0.0f) return 0.0f;
    return w * h / std::min(a.width * a.height, b.width * b.height);
}

TEST_F(DamageNumberContent, ThreeNumbersAtOnceLeaveTheHerosBarInSightAndStandApart) {
    Ref<SceneObject> hero = Resources::Load<SceneObject>("Unit/U3001");
    Ref<SceneObject> look = Resources::Load<SceneObject>("Templates/Battle/Fx/DamageNumber");
    ASSERT_TRUE(hero && look);
    SceneObject& unit = Instantiate(*hero, Vector3{}, Quaternion::Identity());
    Transform* frame = unit.GetTransform().Find("HpBar");
    ASSERT_TRUE(frame);
    const Rect bar = frame->Owner().GetComponent<SpriteRenderer>()->WorldBounds();
    ASSERT_GT(bar.width, 0.0f);
    HpBarUnit* source = frame->Find("Fill")->Owner().GetComponent<HpBarUnit>();
    const float startY = source->NumberStartY(frame->Position().y, look->GetComponent<TextLostHp>());
    for (bool fromTheRight : {true, false}) {
        SCOPED_TRACE(fromTheRight ? "hit from the left" : "hit from the right");
        TextLostHp::countLoop = 0;
        std::vector<Rect> popped;
        for (int amount : {100, 100, 19}) {
            // Full health: the fill's end is the bar's right end.
            SceneObject& shown = Instantiate(*look, Vector3{bar.XMax() - 0.05f, startY, 0.0f}, Quaternion::Identity());
            TextLostHp& number = *shown.GetComponent<TextLostHp>();
            TextRenderer& text = *number.txtHp;
            number.SetInfo(amount, fromTheRight, false, 0);
            EXPECT_FALSE(Overlap(text.WorldBounds(), bar)) << amount << " at its start";
            number.ScaleOutUpdate(0, 0.0f);
            popped.push_back(text.WorldBounds());
            EXPECT_FALSE(Overlap(popped.back(), bar)) << amount << " at its largest";
            number.UpdateMove(0, 0.0f);
            EXPECT_FALSE(Overlap(text.WorldBounds(), bar)) << amount << " at the end of its drop";
        }
        for (size_t i = 0; i < popped.size(); ++i) {
            for (size_t j = i + 1; j < popped.size(); ++j) {
                EXPECT_LT(Covered(popped[i], popped[j]), 0.25f) << "numbers " << i << " and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace harrow
