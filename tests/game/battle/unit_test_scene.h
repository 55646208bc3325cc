// A fresh scene for each unit test and a unit built the way a unit template is: the unit, its hub, a body
// with a hit box and a damage queue, an attack collider and a health bar.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/config/config.h"
#include "game/units/base_unit.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/motion/manager_collision.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

class UnitSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        Log::ResetCounts();
        Random::InitState(3);
        Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
    }
    void TearDown() override {
        Loop::Reset();
        Log::SetConsole(true);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; i++) Loop::RunFrame(1.0f / 60.0f);
    }

    // A body of the designed size 1 x 2 with its queue.
    static InfoMySelf& MakeBody(const char* name, Transform* parent) {
        SceneObject& body = parent ? CreateObject(name, parent) : CreateObject(name);
        body.AddComponent<BoxCollider>().SetSize(Vector2{1.0f, 2.0f});
        body.AddComponent<ManagerCollision>();
        return body.AddComponent<InfoMySelf>();
    }

    static HpBarUnit& MakeBar(Transform& parent) {
        SceneObject& bar = CreateObject("HpBar", &parent);
        SceneObject& fill = CreateObject("Fill", &bar.GetTransform());
        fill.AddComponent<SpriteRenderer>().size = Vector2{0.74f, 0.1f};
        return fill.AddComponent<HpBarUnit>();
    }

    static BaseUnit& MakeUnit(int hp) {
        SceneObject& root = CreateObject("Unit");
        root.AddComponent<ActionUnit>();
        BaseUnit& unit = root.AddComponent<BaseUnit>();
        unit.infoMyself = &MakeBody("Body", &root.GetTransform());
        MakeBody("Attack", &root.GetTransform());
        unit.hpbar = &MakeBar(root.GetTransform());
        unit.unitHpData.maxHp = unit.unitHpData.hp = hp;
        unit.unitHpData.inverseMaxHP = 1.0f / static_cast<float>(hp);
        Frames(1);
        unit.hpbar->Hide();  // as the set-up leaves it
        return unit;
    }
};

}  // namespace harrow
