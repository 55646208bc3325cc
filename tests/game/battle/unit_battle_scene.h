// Units of a test registered with a battle that is only a registry: the battle object stays inactive, so its
// set-up sequence never runs, and it is the battle instance for the units' lookups.
#pragma once

#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/later_pooled_kinds.h"
#include "game/battle/stage/control_stage.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/joystick.h"
#include "game/units/spawn/unit_factory.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {

class UnitBattleSceneTest : public UnitSceneTest {
protected:
    void SetUp() override {
        UnitSceneTest::SetUp();
        SceneObject& object = CreateObject("Battle");
        object.SetActive(false);
        battle = &object.AddComponent<MainGamePlay>();
        MainGamePlay::Instance = battle;
    }
    void TearDown() override {
        MainGamePlay::Instance = nullptr;
        UnitSceneTest::TearDown();
    }
    // A unit of the group with its key in the registry, standing at x.
    BaseUnit& Registered(float x = 0.0f, int group = TypeManager::TAG_INDEX_ALLY) {
        BaseUnit& unit = MakeUnit(100);
        battle->AddDicUnitAll(unit);
        unit.baseUnitData.keyDicMain = unit.keyDicMain;
        unit.baseUnitData.indexTag = group;
        unit.baseUnitData.position = Vector3{x, 0.0f, 0.0f};
        unit.GetTransform().SetPosition(unit.baseUnitData.position);
        InfoVatTheData& box = unit.infoMyself->basedata;
        box.keyDicMain = unit.keyDicMain;
        box.idGroup = group;
        box.typeVatThe = TypeManager::VATTHE_UNIT;
        return unit;
    }

    MainGamePlay* battle = nullptr;
};

}  // namespace harrow
