// A battle that is only a registry, with the battle pools holding one template of each ground surface (a box
// with its hittable self on the surface layer), the timer service and a small definition table. Step() runs
// what the battle step runs for surfaces: timers, then each listed surface's hits and its own step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/render/device/renderer.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/pools/pooled_effects.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/combat/surfaces/area_kinds.h"
#include "game/presentation/anim/anim_spine_play.h"
#include "game/presentation/auto_destroy.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {

// Lifetimes and switch delays chosen apart, so a test can tell which one ended a surface.
inline constexpr const char* kSurfaceTable = R"({"arrInfoSurFace": [
 {"id": 1, "value1": 0.5, "arrTimeSwitch": [{"idArea": 0, "time": 9}, {"idArea": 2, "time": 0.4}],
  "infoAttackActive": {"raceAttack": 4}, "infoAttackDrop": {"raceAttack": 4, "sizeColl": {"x": 3, "y": 2}}},
 {"id": 2, "secondsPerDam": 0.5, "arrTimeSwitch": [{"idArea": 0, "time": 6}, {"idArea": 6, "time": 0.3}],
  "infoAttack": {"raceAttack": 1, "damAttack": 4}, "infoAttackActive": {"raceAttack": 1}},
 {"id": 3, "arrTimeSwitch": [{"idArea": 0, "time": 3}, {"idArea": 6, "time": 0.3}], "infoAttack": {"damAttack": 2}},
 {"id": 4, "arrTimeSwitch": [{"idArea": 0, "time": 8}, {"idArea": 6, "time": 0.3}, {"idArea": 1, "time": 0.3},
   {"idArea": 8, "time": 0.2}, {"idArea": 5, "time": 0.3}], "infoAttackActive": {"raceAttack": 5}},
 {"id": 5, "value1": 1.8, "arrTimeSwitch": [{"idArea": 0, "time": 7}, {"idArea": 4, "time": 0.3}],
  "infoAttackActive": {"raceAttack": 10}},
 {"id": 6, "arrTimeSwitch": [{"idArea": 0, "time": 2}], "infoAttackActive": {"raceAttack": 7}},
 {"id": 7, "arrTimeSwitch": [{"idArea": 0, "time": 0.5}], "infoAttackActive": {"raceAttack": 8, "damAttack": 9}},
 {"id": 8, "secondsPerDam": 0.6, "arrTimeSwitch": [{"idArea": 0, "time": 2}, {"idArea": 4, "time": 0.5}],
  "infoAttackActive": {"raceAttack": 9}},
 {"id": 9, "secondsPerDam": 0.5, "arrTimeSwitch": [{"idArea": 0, "time": 5}], "infoAttack": {"raceAttack": 14}}
]})";

// A test places surfaces with Create, queues damage on them with Hit and lets them respond with
// Step. The ids given to the templates in SetUp are the row ids of kSurfaceTable, so a new surface
// needs a row and a template with the same id.
class SurfaceSceneTest : public UnitBattleSceneTest {
protected:
    static constexpr float kStep = 0.05f;
    static constexpr int kSurfaceLayer = 17;
    static constexpr int kAllyLayer = 11;

    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        battle->countTimeFinishSystem = std::make_unique<CountTimeFinish>();
        battle->countTimeFinishSystem->Init();
        auto table = AllInfoSurfaceArea::FromJSONText(kSurfaceTable, "surface table");
        battle->allInfoSurfaceAreaData = std::make_shared<AllInfoSurfaceAreaData>(table);
        pools = &CreateObject("Pools").AddComponent<ControlPoolsGP>();
        pools->mAreaOil = &Template<AreaOil>("Oil", 1);
        pools->mAreaFire1 = &Template<AreaFire1>("Fire", 2);
        pools->mSmallFire1Template = &Template<SmallFire>("SmallFire", 3);
        pools->mAreaWater = &Sprited<AreaWater>("Water", 4);
        pools->mAreaIce = &Sprited<AreaIce>("Ice", 5);
        pools->mAreaSmoke = &Template<AreaSmoke>("Smoke", 6);
        pools->mLighting = &Template<Lighting>("Lighting", 7);
        pools->mAreaThunder = &Sprited<AreaThunder>("Thunder", 8);
        pools->mAreaMedkit = &Template<AreaMedkit>("Medkit", 9);
        // This runs after all nine templates are assigned; a new template belongs above it.
        pools->SetFirstInfo();
        battle->controlPoolsGP = pools;
    }
    void TearDown() override {
        // The timer service is closed while the battle is still registered, because the base
        // tear-down clears the instance and resets the loop.
        battle->countTimeFinishSystem->Destroy();
        UnitBattleSceneTest::TearDown();
    }

    // Builds a surface template under the template scene. The collider, damage queue and body are
    // added before T, so they already exist when the surface component arrives, and are then
    // linked to it by hand.
    template <class T>
    T& Template(const char* name, int id) {
        SceneObject& o = CreateObject(name, &Scenes::Templates());
        o.SetLayer(kSurfaceLayer);
        BoxCollider& box = o.AddComponent<BoxCollider>();
        box.SetSize({2.0f, 1.0f});
        o.AddComponent<ManagerCollision>();
        InfoMySelf& self = o.AddComponent<InfoMySelf>();
        T& area = o.AddComponent<T>();
        area.id = id;
        area.infoMyself = &self;
        area.boxColl = &box;
        return area;
    }
    template <class T>
    T& Sprited(const char* name, int id) {
        T& area = Template<T>(name, id);
        // The owner's type depends on T, so the template keyword is required; without it the
        // compiler would read the angle bracket as a comparison.
        area.Owner().template AddComponent<SpriteRenderer>();
        area.spriteBasic = &area.Owner().template AddComponent<SpriteListBasic>();
        return area;
    }

    // The newest active surface standing at x, or null.
    BaseArea* ActiveAt(float x) const {
        // Walking backwards finds the newest first. The test-then-decrement form visits size - 1
        // down to 0 without wrapping the unsigned index, and an empty list skips the loop.
        for (size_t i = battle->listSurface.size(); i-- > 0;) {
            BaseArea* a = battle->listSurface[i].TryGet();
            // Exact comparison works because Create looks for the same x it passed in. Surfaces
            // that differ only in y are not told apart, so give them different x values.
            if (a && a->isActive && a->GetTransform().Position().x == x) return a;
        }
        return nullptr;
    }
    BaseArea& Create(int kind, float x, float y = 0.0f) {
        // Depth follows height: y = 2 gives z = 502.
        pools->CreateSurface(kind, {x, y, y + 500.0f}, true, 1, 0, 0.0f, -1, -1.0f, -1.0f, nullptr);
        BaseArea* area = ActiveAt(x);
        // A gtest ASSERT needs a function returning void, so a missing surface is reported by an
        // exception, which fails the test.
        if (!area) throw std::runtime_error("no surface of kind " + std::to_string(kind));
        return *area;
    }
    // The hit is only handed over here; the first pass over the surfaces in Step is what works
    // through it.
    static void Hit(BaseArea& area, int race) {
        InfoAttackUnit attack;
        attack.raceAttack = race;
        area.infoMyself->AddDmgIntoVT(
            DmgUnitHelper::GetDmgIntoUnit(-1, TypeManager::HIT_ATTACK_ALL, 0, attack, Vector2{}, Vector3{}));
    }
    void Step(float seconds) {
        // Since 0.05 is not exact in binary, the margin keeps a rounded sum from adding a step:
        // 0.5 s gives 10 steps. Other lengths round up, so 0.12 s runs 3 steps.
        for (float t = 0.0f; t < seconds - 0.001f; t += kStep) {
            // The frame loop advances 1/60 s per step while the battle clock advances 0.05 s, so
            // anything driven by frames runs at a third of the surfaces' speed.
            Loop::RunFrame(1.0f / 60.0f);
            battle->countTimeFinishSystem->UpdateMe(kStep);
            // A copy is walked because updates may change the battle's list; a surface added
            // during a step gets its first update in the next one.
            std::vector<Ref<BaseArea>> list = battle->listBaseArea;
            for (auto& a : list) {
                if (a && a->Owner().ActiveInHierarchy()) a->UpdateCollArea(kStep);
            }
            // All hits are handled before any surface steps, so the result does not depend on list
            // order. The check is repeated because the first pass may have removed or switched off
            // a surface.
            for (auto& a : list) {
                if (a && a->Owner().ActiveInHierarchy()) a->UpdateMe(kStep);
            }
        }
    }

    ControlPoolsGP* pools = nullptr;
};

}  // namespace harrow
