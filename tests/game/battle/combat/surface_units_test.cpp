// Units on ground surfaces (entering and leaving each kind), and the small pieces that ride on surfaces and
// units: the water bomb, the homing arrow, status markers and the blinking value.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/ai/brain_unit.h"
#include "game/ai/planning/core_main_game_helper.h"
#include "game/battle/stage/control_stage.h"
#include "game/combat/guns/arrow_u41.h"
#include "game/combat/hits/efect_add_value.h"
#include "game/combat/hits/effect_on_unit.h"
#include "game/combat/skills/skill_boom_item.h"
#include "game/combat/surfaces/surface_join.h"
#include "game/combat/surfaces/water_boom.h"
#include "game/units/spawn/unit_factory.h"
#include "tests/game/battle/surface_scene.h"

namespace harrow {
namespace {

using TM = TypeManager;

// Units are put on surfaces and the effects of entering, staying and leaving are read from their
// data, then smaller objects are spawned and timed in the same scene. Join replays one round of
// the join check: reset, add the surfaces now underfoot, evaluate. Leaving is therefore shown by a
// later round whose list lacks the surface, and the evaluation compares it with what was active
// before. The spawning tests share the fixture's pools and battle, and need their templates set
// before the pools are used.
class SurfaceUnits : public SurfaceSceneTest {
protected:
    // The join check of one unit as area joining runs it.
    static void Join(BaseUnit& unit, std::initializer_list<BaseArea*> areas) {
        unit.RSEffectSurface();
        for (BaseArea* a : areas) unit.AddAreaJoin(*a);
        unit.CheckActiveSurfaceArea();
    }
};

TEST_F(SurfaceUnits, OilSlowsOnceForTwoPoolsAndLeavingTheLastOneStopsItsTick) {
    BaseUnit& unit = Registered(0.0f);
    BaseArea& a = Create(1, 0.0f);
    BaseArea& b = Create(1, 0.5f);
    Join(unit, {&a, &b});
    // Two oils still halve the speed once; stacking would give 0.25.
    EXPECT_FLOAT_EQ(unit.motitionData.tileSpeedChange, 0.5f);
    // A non-zero key means the walking tick's timer is running. Finding the same key after one oil
    // is left shows that it ran on, and 0 shows that it was stopped.
    int key = unit.ectSoundWalkOil;
    EXPECT_NE(key, 0);
    Join(unit, {&b});
    EXPECT_EQ(unit.ectSoundWalkOil, key) << "still on oil: the tick timer was not restarted";
    Join(unit, {});
    EXPECT_FLOAT_EQ(unit.motitionData.tileSpeedChange, 1.0f);
    EXPECT_EQ(unit.ectSoundWalkOil, 0);
}

TEST_F(SurfaceUnits, IceSlowsAttacksAndLeavingItRestoresExactlyOne) {
    BaseUnit& unit = Registered(0.0f);
    // A starting rate other than 1 shows that ice sets 1.8 outright and that leaving writes 1.0,
    // rather than bringing back the 0.7.
    unit.infoUnit.rateSpeedAttack = 0.7f;
    BaseArea& ice = Create(5, 0.0f);
    Join(unit, {&ice});
    EXPECT_FLOAT_EQ(unit.infoUnit.rateSpeedAttack, 1.8f);
    EXPECT_TRUE(unit.infoAreaJoinData.isTriggerSurfaceIce);
    Join(unit, {});
    EXPECT_FLOAT_EQ(unit.infoUnit.rateSpeedAttack, 1.0f);
}

TEST_F(SurfaceUnits, EachPeriodicSurfaceArmsItsTickOnEntryOnly) {
    struct Case {
        int kind;
        int group;
        bool standing;
    };
    for (Case c :
         {Case{2, TM::TAG_INDEX_ENEMY, true}, Case{3, TM::TAG_INDEX_ALLY, false}, Case{8, TM::TAG_INDEX_ALLY, true},
          Case{9, TM::TAG_INDEX_ALLY, true}, Case{9, TM::TAG_INDEX_ENEMY, false}}) {
        BaseUnit& unit = Registered(0.0f, c.group);
        // The group is set in both places, at registration and as myRace, so that kinds which tell
        // sides apart see the same side: a medkit serves an ally and not an enemy.
        unit.baseUnitData.myRace = c.group;
        // The unit stays at x 0, away from the surface. Join hands the area over directly, so no
        // overlap is needed.
        BaseArea& area = Create(c.kind, 40.0f + static_cast<float>(c.kind));
        // A small fire without damage must not mark the unit as standing in fire.
        if (c.kind == 3) area.infoSurfaceArea.basedata.infoAttack.damAttack = 0.0f;
        Join(unit, {&area});
        // A reference, so the checks further down see what later joins change.
        const InfoAreaJoinData& d = unit.infoAreaJoinData;
        // Fire and small fire share one flag; thunder and medkit have their own.
        bool standing = c.kind == 8   ? d.isTriggerSurfaceThunder
                        : c.kind == 9 ? d.isTriggerSurfaceMedkit
                                      : d.isTriggerSurfaceFire;
        EXPECT_EQ(standing, c.standing) << "kind " << c.kind << " group " << c.group;
        if (c.kind == 2) {
            EXPECT_FLOAT_EQ(d.timePerDamFire, 0.5f);
            // On entry the countdown starts at the full interval of 0.5 s.
            EXPECT_FLOAT_EQ(d.countTimePerDamFire, 0.5f);
            EXPECT_FLOAT_EQ(d.infoDamFirearea.damAttack, 4.0f);
            // A value that re-arming would overwrite: the second join must leave 0.1, not go back
            // to 0.5. Otherwise a unit joined again and again would never reach its next tick.
            unit.infoAreaJoinData.countTimePerDamFire = 0.1f;
            Join(unit, {&area});
            EXPECT_FLOAT_EQ(d.countTimePerDamFire, 0.1f) << "staying in the fire keeps its countdown";
        }
        if (c.kind == 8) {
            EXPECT_FLOAT_EQ(d.timePerDamThunder, 0.6f);
        }
    }
}

TEST_F(SurfaceUnits, TheJoinCheckHandsAUnitTheSurfacesItStandsInButSkipsBases) {
    BaseUnit& unit = Registered(0.0f);
    BaseArea& ice = Create(5, 0.5f);
    // This oil lies too far off to be joined, so a single entry in the list shows that position
    // was checked.
    Create(1, 6.0f);
    SurfaceJoin::CheckJoinArea(*battle, unit.keyDicMain);
    ASSERT_EQ(unit.listSurfaceAreaActive.size(), 1u);
    EXPECT_EQ(unit.listSurfaceAreaActive[0].TryGet(), &ice);
    EXPECT_TRUE(unit.infoAreaJoinData.isTriggerSurfaceIce);

    BaseUnit& base = Registered(0.0f);
    // The base stands on the same spot as the unit above, so its empty list comes from its id and
    // not from where it is.
    base.baseUnitData.idUnit = Config::ID_CB_BASE_ALLY;
    SurfaceJoin::CheckJoinArea(*battle, base.keyDicMain);
    EXPECT_TRUE(base.listSurfaceAreaActive.empty());
    EXPECT_FALSE(base.infoAreaJoinData.isTriggerSurfaceIce);
}

TEST_F(SurfaceUnits, AnAllyAvoidingFireLooksPastAFoeAcrossTheBurningGround) {
    BaseUnit& ally = Registered(0.0f);
    ally.baseUnitData.myRace = TM::TAG_INDEX_ALLY;
    ally.baseUnitData.isActiveAIFire = true;
    // No target yet, so the key read at the end must come from the search.
    ally.baseUnitData.keyDicMainTarget = -1;
    BaseUnit& across = Registered(2.5f, TM::TAG_INDEX_ENEMY);
    // The nearer foe stands one unit off the ally's line, while the farther one shares its y of 0.
    // By distance alone the nearer would win; the burning ground at x 2 is what makes the ally
    // pass it over.
    across.baseUnitData.position.y = 1.0f;
    BaseUnit& level = Registered(5.0f, TM::TAG_INDEX_ENEMY);
    Create(TM::ID_AREA_SURFACE_FIRE, 2.0f);
    BrainUnit& brain = ally.Owner().AddComponent<BrainUnit>();
    // The search reports its choice through the brain's unit, so this link is needed before it
    // runs.
    brain.baseUnit = &ally;

    // The step's target lists as the battle builds them: group 2 only, nearer foe first.
    std::vector<InfoUnitToFindTarget> units;
    for (BaseUnit* foe : {&across, &level}) {
        InfoUnitToFindTarget t;
        t.keyDicMain = foe->keyDicMain;
        t.myRace = TM::TAG_INDEX_ENEMY;
        t.position = foe->baseUnitData.position;
        t.widthHalf = 0.25f;
        t.zVatTheHalf = 0.1f;
        t.maxRangeUnitLook = -1;
        t.isShowInBattle = true;
        units.push_back(t);
    }
    // The lists belong together: one group, two units in it, and their indices in order of
    // distance. Adding a foe above means changing the count and the indices too.
    std::vector<int> races{TM::TAG_INDEX_ENEMY}, counts{2}, bySort{0, 1};
    std::vector<Vector2Int> allies;
    std::vector<Ref<BrainUnit>> brains{Ref<BrainUnit>(&brain)};
    CoreMainGameHelper helper;
    helper.Init();
    helper.FindTargetJob(allies, units, races, counts, bySort, brains, {}, battle->listSurface);
    EXPECT_EQ(ally.baseUnitData.keyDicMainTarget, level.keyDicMain);
    helper.Destroy();
}

TEST_F(SurfaceUnits, AStageStartsItsSurfacesAndOnlyItsLastLightningWeatherStrikes) {
    battle->unitFactory = &CreateObject("Factory").AddComponent<UnitFactory>();
    ControlStage& stage = CreateObject("Stage").AddComponent<ControlStage>();
    stage.infoStage = std::make_shared<InfoStage>();
    auto start = std::make_shared<InfoSurfaceStart>();
    start->id = 4;
    // Position 10 corresponds to posSpawn[0], where the water is looked up below.
    start->indexPosition = 10;
    stage.infoStage->infoArrSurfaceStart = {start};
    stage.infoStage->weatherStage = std::make_shared<WeatherStageInfo>();
    // Both entries are lightning weather with differing levels and intervals, so the checks can
    // tell which entry supplies the timer and which the level.
    for (auto [level, seconds] : {std::pair{2, 3.0f}, std::pair{3, 0.5f}}) {
        auto weather = std::make_shared<WeatherInfo>();
        weather->id = 1;
        weather->level = level;
        // Equal limits take the chance out of the interval, making the strike times predictable.
        weather->minTime = weather->maxTime = seconds;
        stage.infoStage->weatherStage->weatherInfo.push_back(weather);
    }
    stage.StartSetupStage();
    BaseArea* water = ActiveAt(Config::posSpawn[0].x);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->id, 4);
    EXPECT_FLOAT_EQ(water->GetTransform().Position().z, Config::posSpawn[0].y + 800.0f) << "water lies at y + 800";
    auto strikes = [&] {
        int n = 0;
        // Strikes that have gone inert may still be in the list, so just the active ones are
        // counted.
        for (auto& a : battle->listSurface) n += a->id == 7 && a->isActive ? 1 : 0;
        return n;
    };
    Step(0.45f);
    EXPECT_EQ(strikes(), 0);
    Step(0.1f);
    ASSERT_EQ(strikes(), 1) << "the second entry's half-second timer";
    EXPECT_EQ(battle->listSurface.back()->infoSurfaceArea.level, 2) << "at the first lightning entry's level";
    // About 1.05 s in, the second strike has come at 1.0 s and the first has run out, so the count
    // stays at one rather than rising to two.
    Step(0.5f);
    EXPECT_EQ(strikes(), 1) << "the first strike is spent, inert, as the next one lands";
}

TEST_F(SurfaceUnits, ABombDropsFromTenAboveWhereItWillLand) {
    SceneObject& o = CreateObject("Bomb", &Scenes::Templates());
    pools->mBoomSkill = &o.AddComponent<SkillBoomItem>();
    pools->mSkillBoomItemPools = std::make_unique<PoolsContainer<SkillBoomItem>>("PoolsSkillBoomItem", 1, nullptr);
    pools->CreateSkillBoom({3.0f, -1.0f, 499.0f});
    const auto& shown = pools->mSkillBoomItemPools->Get(*pools->mBoomSkill).ActiveList();
    ASSERT_EQ(shown.size(), 1u);
    Vector3 at = shown[0]->GetTransform().Position();
    // The bomb is asked to land at y -1 and starts ten higher, at 9. Its depth moves from 499 to
    // 498.95, and yStart records the same starting height.
    EXPECT_FLOAT_EQ(at.y, 9.0f);
    EXPECT_FLOAT_EQ(at.z, 498.95f);
    EXPECT_FLOAT_EQ(shown[0]->yStart, 9.0f);
    EXPECT_TRUE(shown[0]->isDrop);
}

TEST_F(SurfaceUnits, AWaterBombOfTheWaterUnitLeavesWater) {
    for (int id : {WaterBoom::kWaterBombUnit, 10001}) {
        SceneObject& o = CreateObject("WaterBomb");
        o.AddComponent<BoxCollider>().SetSize({2.0f, 1.0f});
        WaterBoom& bomb = o.AddComponent<WaterBoom>();
        bomb.boxColl = o.GetComponent<BoxCollider>();
        // Separate places keep the first bomb's water from being found when the second one is
        // checked.
        float x = id == WaterBoom::kWaterBombUnit ? 60.0f : 70.0f;
        o.GetTransform().SetPosition({x, 0.0f, 500.0f});
        bomb.SetInfoData(id);
        bomb.SetActiveBoom();
        BaseArea* water = ActiveAt(x);
        EXPECT_EQ(water != nullptr, id == WaterBoom::kWaterBombUnit) << id;
        if (water) {
            EXPECT_EQ(water->id, 4);
        }
        // Both bombs are switched off after use, whether or not they left water.
        EXPECT_FALSE(o.ActiveSelf()) << "the spent bomb goes";
    }
}

TEST_F(SurfaceUnits, ADroppedWaterBombLeavesWaterAndGoesBackToItsPoolForTheNextDrop) {
    pools->CreateSkillBoomWater({80.0f, 0.0f, 500.0f});
    // Without a template the call returns before even creating the pool, so setting the template
    // later still works.
    EXPECT_EQ(pools->poolWaterBoom, nullptr) << "no template: nothing is dropped";

    SceneObject& o = CreateObject("WaterBomb", &Scenes::Templates());
    o.AddComponent<BoxCollider>().SetSize({2.0f, 1.0f});
    WaterBoom& prefab = o.AddComponent<WaterBoom>();
    prefab.boxColl = o.GetComponent<BoxCollider>();
    // From here on the same call makes the pool and draws a bomb from it.
    pools->mWaterBoom = &prefab;
    pools->CreateSkillBoomWater({80.0f, 0.0f, 500.0f});
    ASSERT_NE(pools->poolWaterBoom, nullptr);
    ASSERT_EQ(pools->poolWaterBoom->ActiveList().size(), 1u);
    WaterBoom& bomb = *pools->poolWaterBoom->ActiveList()[0];
    EXPECT_EQ(bomb.idDefinition, WaterBoom::kWaterBombUnit);
    EXPECT_FLOAT_EQ(bomb.GetTransform().Position().x, 80.0f);
    // Setting it off leaves the water and also takes the bomb off the pool's active list, which
    // makes it available for the next drop.
    bomb.SetActiveBoom();
    EXPECT_NE(ActiveAt(80.0f), nullptr);
    EXPECT_TRUE(pools->poolWaterBoom->ActiveList().empty());
    EXPECT_FALSE(bomb.Owner().ActiveSelf());

    pools->CreateSkillBoomWater({90.0f, 0.0f, 500.0f});
    ASSERT_EQ(pools->poolWaterBoom->ActiveList().size(), 1u);
    EXPECT_EQ(pools->poolWaterBoom->ActiveList()[0].TryGet(), &bomb) << "the spent bomb is reused";
    // The reused bomb must be moved to the new drop point and not stay at 80.
    EXPECT_FLOAT_EQ(bomb.GetTransform().Position().x, 90.0f);
}

TEST_F(SurfaceUnits, AnArrowReachesAfterItsFlightAndMissesATargetThatDied) {
    BaseUnit& shooter = Registered(0.0f);
    BaseUnit& target = Registered(6.0f, TM::TAG_INDEX_ENEMY);
    auto& queue = target.infoMyself->quanLyVaCham->listVaChamDoiTuanTu;
    ArrowU41& arrow = CreateObject("Arrow").AddComponent<ArrowU41>();
    // Two keys with slope 1 make a straight line, so progress along the path equals the share of
    // the flight time gone by.
    arrow.animCurve.AddKey(Keyframe{0.0f, 0.0f, 1.0f, 1.0f});
    arrow.animCurve.AddKey(Keyframe{1.0f, 1.0f, 1.0f, 1.0f});
    InfoAttackUnit attack;
    attack.damAttack = 5.0f;
    arrow.SetInfo({0.0f, 1.0f, 500.0f}, attack, shooter, target, 2.0f, 12.0f);
    Step(0.45f);
    EXPECT_TRUE(queue.empty());
    // The target moves late in the flight. The arrow still arrives at 0.5 s, the time set by the
    // distance of 6 at launch.
    target.baseUnitData.position.x = 8.0f;
    Step(0.05f);
    EXPECT_EQ(queue.size(), 1u) << "a target 6 away at speed 12 is reached after 0.5 s";
    // The flight's timer key is cleared on arrival.
    EXPECT_EQ(arrow.mEct, 0);

    queue.clear();
    // At speed 12 the 8 units would take about 0.67 s, yet the arrow is at x 8 after 0.05 s: the
    // target's death ends the flight early, without queuing a hit.
    arrow.SetInfo({0.0f, 1.0f, 500.0f}, attack, shooter, target, 0.0f, 12.0f);
    target.trangThaiBeHitData.isDie = true;
    Step(0.05f);
    EXPECT_TRUE(queue.empty()) << "a target dead in flight takes nothing";
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().x, 8.0f) << "the arrow lands where the target last stood";
}

TEST_F(SurfaceUnits, AMarkerReportsItsTypeAtTheEndOfItsTime) {
    EffectOnUnit& marker = CreateObject("Marker").AddComponent<EffectOnUnit>();
    int done = 0;
    marker.SetInfo(
        2.0f, TM::TYPE_EFFECT_POISION, [&done](int type) { done = type; }, nullptr);
    // Three updates make 1.5 s of the 2 s, so the callback has not run; the fourth reaches the end
    // and passes the marker's type.
    for (int step = 1; step <= 3; ++step) marker.UpdateMe(0.5f);
    EXPECT_EQ(done, 0);
    marker.UpdateMe(0.5f);
    EXPECT_EQ(done, TM::TYPE_EFFECT_POISION);
    EXPECT_FALSE(marker.isActive);
}

TEST_F(SurfaceUnits, AnAddedValueBlinksThreeTimesAndEndsWhite) {
    SceneObject& o = CreateObject("Value");
    EfectAddValue& blink = o.AddComponent<EfectAddValue>();
    blink.bg = &o.AddComponent<Image>();
    std::vector<bool> black;
    blink.SetActiveNhay();
    for (int phase = 0; phase < 7; ++phase) {
        // The colour is sampled before time moves on, so entry 0 is the state right after the
        // start. A red of 0 counts as black.
        black.push_back(blink.bg->GetColor().r == 0.0f);
        // If this second call restarted the blink, it would shift the pattern or the count checked
        // below.
        if (phase == 0) blink.SetActiveNhay();  // ignored in the first black phase
        // The blink runs on the battle's timer system, which is advanced here by one 0.1 s phase
        // at a time.
        battle->countTimeFinishSystem->UpdateMe(0.1f);
    }
    // Black and white alternate for three blinks; the seventh sample is white again where a fourth
    // blink would have been black.
    EXPECT_EQ(black, (std::vector<bool>{true, false, true, false, true, false, false}));
    EXPECT_EQ(blink.countNhay, 3);
}

}  // namespace
}  // namespace harrow
