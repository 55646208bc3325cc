// The periodic ground surfaces under a unit: fire, thunder and medkit ticks, their timing with the carried
// remainder, their order in one step, and a dead unit that stops ticking.
#include <vector>

#include "game/config/type_manager.h"
#include "game/units/targeting/unit_area_join_system.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {
namespace {

class AreaJoiningTest : public UnitSceneTest {
protected:
    BaseUnit& Standing() {
        BaseUnit& unit = MakeUnit(100);
        unit.actionUnit->ActiveEffectOnUnit.Add(
            &unit, [this](Ref<Transform>, int type, float, Vector2) { effects.push_back(type); });
        return unit;
    }
    static size_t Queued(const BaseUnit& unit) {
        return unit.infoMyself->Owner().GetComponent<ManagerCollision>()->listVaChamDoiTuanTu.size();
    }
    // Entering a surface starts its count at the period, so the first tick comes at once.
    static void EnterFire(InfoAreaJoinData& d, float period) {
        d.isTriggerSurfaceFire = true;
        d.timePerDamFire = d.countTimePerDamFire = period;
    }

    UnitAreaJoinSystem system;
    std::vector<int> effects;
};

TEST_F(AreaJoiningTest, FireTicksOnEntryThenOncePerPeriodCarryingTheRemainder) {
    BaseUnit& unit = Standing();
    InfoAreaJoinData& d = unit.infoAreaJoinData;
    EnterFire(d, 0.5f);
    struct Step {
        float dt;
        size_t queued;
    };
    // 0.25 s steps: a tick at entry, the next when the first step's remainder and one more make the period,
    // then every second step; a 1.5 s step still ticks once and keeps 1.0 s for the next two.
    const Step steps[] = {{0.25f, 1}, {0.25f, 2}, {0.25f, 2}, {0.25f, 3}, {1.5f, 4}, {0.0f, 5}, {0.0f, 6}, {0.0f, 6}};
    for (const Step& s : steps) {
        system.UpdateAllSurFace(unit, d, s.dt);
        EXPECT_EQ(Queued(unit), s.queued) << s.dt;
    }
    EXPECT_EQ(effects, (std::vector<int>(6, TypeManager::TYPE_EFFECT_BURN_FIRE)));
}

TEST_F(AreaJoiningTest, AllThreeTickInOneStepInTheirOrderAndADeadUnitStops) {
    BaseUnit& unit = Standing();
    InfoAreaJoinData& d = unit.infoAreaJoinData;
    EnterFire(d, 1.0f);
    d.isTriggerSurfaceThunder = d.isTriggerSurfaceMedkit = true;
    d.timePerDamThunder = d.countTimePerDamThunder = 1.0f;
    d.timePerDamMedkit = d.countTimePerDamMedkit = 1.0f;
    system.UpdateAllSurFace(unit, d, 0.1f);
    EXPECT_EQ(Queued(unit), 3u);
    EXPECT_EQ(effects, (std::vector<int>{TypeManager::TYPE_EFFECT_BURN_FIRE, TypeManager::TYPE_EFFECT_THUNDER,
                                         TypeManager::TYPE_EFFECT_REGEN_HP}));
    unit.trangThaiBeHitData.isDie = true;
    system.UpdateAllSurFace(unit, d, 5.0f);
    EXPECT_EQ(Queued(unit), 3u);
    // Leaving the fire stops its ticks at once.
    unit.trangThaiBeHitData.isDie = false;
    d.isTriggerSurfaceFire = d.isTriggerSurfaceThunder = d.isTriggerSurfaceMedkit = false;
    system.UpdateAllSurFace(unit, d, 5.0f);
    EXPECT_EQ(Queued(unit), 3u);
}

}  // namespace
}  // namespace harrow
