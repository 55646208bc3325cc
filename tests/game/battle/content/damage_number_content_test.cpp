// The hero's damage numbers as the shipped templates draw them, placed by his own health bar through the battle's
// pools: numbers that land together start above the bar, keep clear of it through their pop and their drift, and
// stand apart from one another enough to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/ui/framework_ui_components.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/later_pooled_kinds.h"
#include "game/battle/pools/pooled_effects.h"
#include "game/battle/stage/control_stage.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/joystick.h"
#include "game/presentation/text_lost_hp.h"
#include "game/units/base_unit.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/records/unit_hp_data.h"
#include "game/units/spawn/unit_factory.h"
#include "tests/game/battle/content/unit_content_fixture.h"

namespace harrow {
namespace {

class DamageNumberContent : public UnitContentFixture {
protected:
    void SetUp() override {
        UnitContentFixture::SetUp();
        RegisterFrameworkUiComponents();  // the hero carries his sound player
    }
    void TearDown() override {
        MainGamePlay::Instance = nullptr;
        UnitContentFixture::TearDown();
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
    // The battle's pools of numbers, made from the shipped look, as the bar hands its numbers to them.
    SceneObject& battleObject = CreateObject("Battle");
    battleObject.SetActive(false);
    MainGamePlay& battle = battleObject.AddComponent<MainGamePlay>();
    ControlPoolsGP& pools = CreateObject("Pools").AddComponent<ControlPoolsGP>();
    pools.mTxtLostHPTemplate = look->GetComponent<TextLostHp>();
    pools.SetFirstInfo();
    battle.controlPoolsGP = &pools;
    MainGamePlay::Instance = &battle;
    SceneObject& unit = Instantiate(*hero, Vector3{}, Quaternion::Identity());
    HpBarUnit* source = unit.GetComponent<BaseUnit>()->HpBarForChange();
    ASSERT_TRUE(source && source->mainOb);
    source->mainOb->SetActive(true);
    const Rect bar = source->mainOb->GetComponent<SpriteRenderer>()->WorldBounds();
    ASSERT_GT(bar.width, 0.0f);
    struct Change {
        int amount, hpAfter, race;
    };
    // Two hits and a heal landing together, each shown at the health it leaves (the fill's end moves with it).
    const Change changes[] = {{100, 475, 0}, {100, 375, 0}, {19, 394, TypeManager::ATTACK_RACE_REGEN_HEAL}};
    for (bool fromTheRight : {true, false}) {
        SCOPED_TRACE(fromTheRight ? "hit from the left" : "hit from the right");
        TextLostHp::countLoop = 0;
        UnitHpData health;
        health.maxHp = 575;
        health.inverseMaxHP = 1.0f / 575.0f;
        std::vector<Rect> popped;
        for (const Change& c : changes) {
            health.hp = c.hpAfter;
            source->ChangeBarHp(health, c.amount, fromTheRight, false, c.race);
            ASSERT_TRUE(pools.txtLostHPPool && !pools.txtLostHPPool->ActiveList().empty());
            TextLostHp& number = *pools.txtLostHPPool->ActiveList().back();
            TextRenderer& text = *number.txtHp;
            EXPECT_EQ(text.PlainText(), std::to_string(c.amount));
            EXPECT_FALSE(Overlap(text.WorldBounds(), bar)) << c.amount << " at its start";
            number.ScaleOutUpdate(0, 0.0f);
            popped.push_back(text.WorldBounds());
            EXPECT_FALSE(Overlap(popped.back(), bar)) << c.amount << " at its largest";
            number.UpdateMove(0, 0.0f);
            EXPECT_FALSE(Overlap(text.WorldBounds(), bar)) << c.amount << " at the end of its drift";
        }
        for (size_t i = 0; i < popped.size(); ++i) {
            for (size_t j = i + 1; j < popped.size(); ++j) {
                EXPECT_LT(Covered(popped[i], popped[j]), 0.25f) << "numbers " << i << " and " << j;
            }
        }
        pools.txtLostHPPool->ReleaseAll();
    }
}

}  // namespace
}  // namespace harrow
