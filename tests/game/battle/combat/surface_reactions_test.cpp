// Ground surfaces and their element reactions: which packet races turn which surface into which kind, how
// switches share and restart their times, what an activation reaches, and that a surface back from its pool
// starts clean.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "tests/game/battle/surface_scene.h"

namespace harrow {
namespace {

using TM = TypeManager;

// Surfaces are spawned, hit with element packets and stepped through time, and the outcome is read
// by asking which live surface stands at a given x. A switch replaces one pooled object with
// another, so many checks compare addresses as well as ids. Times are chosen just before and just
// after a limit, which ties them to the lifetimes and switch times of the surface definitions. The
// closing SurfaceDefinitions tests need no scene and check the definition table those times come
// from.
class SurfaceReactions : public SurfaceSceneTest {};

// A surface far from every other one, hit by one packet, after more than every switch time.
TEST_F(SurfaceReactions, EveryElementReactionGivesItsProduct) {
    struct Case {
        int surface;
        int race;
        int product;  // 0: the surface is still itself
    };
    // Ids as the tests below use them: 1 oil, 2 fire, 3 small fire, 4 water, 5 ice, 6 smoke, 7
    // lightning, 8 thunder, 9 medkit. So fire on oil gives fire, and water on fire gives smoke.
    // Lightning turns water into thunder, but a thunder packet alone leaves it as it is.
    const Case cases[] = {
        {1, TM::ATTACK_RACE_FIRE, 2},    {1, TM::ATTACK_RACE_WATER, 0},    {2, TM::ATTACK_RACE_WATER, 6},
        {2, TM::ATTACK_RACE_ICE, 6},     {2, TM::ATTACK_RACE_FREEZE, 6},   {2, TM::ATTACK_RACE_FIRE, 0},
        {3, TM::ATTACK_RACE_WATER, 6},   {3, TM::ATTACK_RACE_FREEZE, 6},   {4, TM::ATTACK_RACE_FIRE, 6},
        {4, TM::ATTACK_RACE_OIL, 1},     {4, TM::ATTACK_RACE_LIGHTING, 8}, {4, TM::ATTACK_RACE_FREEZE, 5},
        {4, TM::ATTACK_RACE_THUNDER, 0}, {4, TM::ATTACK_RACE_ICE, 0},      {5, TM::ATTACK_RACE_FIRE, 4},
        {5, TM::ATTACK_RACE_WATER, 0},   {6, TM::ATTACK_RACE_FIRE, 0},     {8, TM::ATTACK_RACE_FIRE, 0},
        {8, TM::ATTACK_RACE_FREEZE, 0},  {9, TM::ATTACK_RACE_FIRE, 0},     {7, TM::ATTACK_RACE_WATER, 0},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        // Ten units between cases keep one case's surfaces out of reach of the next, since earlier
        // ones are not removed.
        x += 10.0f;
        BaseArea& area = Create(c.surface, x);
        Hit(area, c.race);
        // The wait must outlast the switches yet end before a lightning goes inert, which has
        // happened by 0.55 s; otherwise the last row would find nothing at its place.
        Step(0.45f);
        BaseArea* now = ActiveAt(x);
        int expected = c.product ? c.product : c.surface;
        // An empty place reads as id 0, which matches no expected id, so a surface that vanished
        // fails too.
        ASSERT_EQ(now ? now->id : 0, expected) << "surface " << c.surface << " hit by race " << c.race;
        if (c.product) {
            EXPECT_FALSE(area.isActive) << "the old surface is no longer live";
        }
    }
}

TEST_F(SurfaceReactions, ThunderElectrifiesOnlyWaterThatSharesALiveThunder) {
    BaseArea& water = Create(4, 0.0f);
    Hit(water, TM::ATTACK_RACE_THUNDER);
    Step(0.3f);
    ASSERT_EQ(ActiveAt(0.0f), &water) << "a thunder packet alone does not spread";
    // Placed on the same spot, the thunder reaches the water as it activates. That contact, not
    // the earlier packet, is what marks the water.
    BaseArea& thunder = Create(8, 0.0f);
    EXPECT_TRUE(water.isActiveThunder) << "the thunder's activation reached the water";
    EXPECT_FLOAT_EQ(water.timeSwichAreaDongBoSave, 2.0f) << "it shares the thunder's lifetime";
    Step(0.3f);
    EXPECT_FALSE(water.isActive);
    EXPECT_FALSE(water.isActiveThunder);
    BaseArea* now = ActiveAt(0.0f);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->id, 8);
    // Both would read as id 8, so the address is what tells the converted water from the thunder
    // that was already there.
    EXPECT_NE(now, &thunder) << "the water itself became a second thunder";
}

TEST_F(SurfaceReactions, EachReactingPacketRestartsThePendingSwitch) {
    BaseArea& fire = Create(2, 0.0f);
    Hit(fire, TM::ATTACK_RACE_WATER);
    Step(0.2f);
    Hit(fire, TM::ATTACK_RACE_WATER);
    // This is 0.45 s after the first packet, by which time an undisturbed switch is done, as the
    // reaction table shows. The fire still being there proves that the second packet set the time
    // back.
    Step(0.25f);
    EXPECT_EQ(ActiveAt(0.0f), &fire) << "0.45 s after the first packet, 0.25 s after the second";
    // Now 0.35 s have passed since the second packet, enough for the restarted switch to finish.
    Step(0.1f);
    ASSERT_NE(ActiveAt(0.0f), nullptr);
    EXPECT_EQ(ActiveAt(0.0f)->id, 6);
}

TEST_F(SurfaceReactions, OilUnderAFireStaysInertAndGoesWithIt) {
    BaseArea& oil = Create(1, 0.0f);
    Hit(oil, TM::ATTACK_RACE_FIRE);
    Step(0.45f);
    BaseArea* fire = ActiveAt(0.0f);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->id, 2);
    EXPECT_FLOAT_EQ(fire->GetTransform().Position().z, 800.0f) << "fire lies at y + 800";
    // Inactive and hidden are separate states: the oil no longer counts as a live surface, but its
    // object stays visible until the fire hides.
    EXPECT_FALSE(oil.isActive);
    EXPECT_TRUE(oil.Owner().ActiveSelf()) << "the oil is still shown under the flames";
    fire->HideNow();
    EXPECT_FALSE(oil.Owner().ActiveSelf()) << "the fire took its oil along";
}

TEST_F(SurfaceReactions, AKeptOilThatWasReusedIsNotHiddenByTheOldFire) {
    BaseArea& oil = Create(1, 0.0f);
    Hit(oil, TM::ATTACK_RACE_FIRE);
    Step(0.45f);
    BaseArea* fire = ActiveAt(0.0f);
    ASSERT_NE(fire, nullptr);
    // Hiding the oil early returns it to its pool while the fire that came from it still burns.
    oil.HideNow();
    // The same object now lives at x 30 as a new oil. The old fire must not act on it merely
    // because it once kept that object.
    BaseArea& again = Create(1, 30.0f);
    ASSERT_EQ(&again, &oil) << "the pool hands the same oil out again";
    fire->HideNow();
    EXPECT_TRUE(again.isActive) << "the fire's end leaves the oil's new life alone";
}

TEST_F(SurfaceReactions, ThunderAtItsEndTurnsBackIntoWaterWithTheWatersTimeLeft) {
    BaseArea& water = Create(4, 0.0f);
    // Most of the water's 8 s are used up first, so that its remaining time can be told from a
    // fresh lifetime later.
    Step(5.0f);
    Hit(water, TM::ATTACK_RACE_LIGHTING);
    Step(0.25f);
    BaseArea* thunder = ActiveAt(0.0f);
    ASSERT_NE(thunder, nullptr);
    ASSERT_EQ(thunder->id, 8);
    float left = thunder->countTimeBeforeAreaSave;
    // The switch completes about 0.2 s after the hit, so 8 - 5.2 leaves 2.8 s. The tolerance
    // allows for the moment falling on a whole step.
    EXPECT_NEAR(left, 2.8f, 0.06f) << "water of 8 s, 5.2 s gone";
    // The thunder lives 2 s, so this passes its end, and it should be switching rather than gone.
    Step(2.1f);
    EXPECT_EQ(ActiveAt(0.0f), thunder) << "at its end the thunder does not vanish";
    EXPECT_TRUE(thunder->isSwitching);
    Step(0.5f);
    BaseArea* back = ActiveAt(0.0f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id, 4);
    // Stopping 0.2 s short of the saved time still finds the water; the 0.4 s after that carries
    // it past its end. With a full 8 s it would still be there.
    Step(left - 0.2f);
    EXPECT_EQ(ActiveAt(0.0f), back);
    Step(0.4f);
    EXPECT_EQ(ActiveAt(0.0f), nullptr) << "the water lived out the time it had left, not a fresh 8 s";
}

TEST_F(SurfaceReactions, OnlyIceAndLightningReachUnitsAndTheCountCapsAnActivation) {
    BaseUnit& unit = Registered(0.0f);
    unit.infoMyself->Owner().SetLayer(kAllyLayer);
    auto queued = [&] { return unit.infoMyself->quanLyVaCham->listVaChamDoiTuanTu.size(); };
    for (int kind : {1, 2, 4, 6, 8, 9}) {
        // Each surface is hidden straight after its activation, so it cannot lie there and react
        // with the next kind created on the spot.
        Create(kind, 0.0f).HideNow();
    }
    EXPECT_EQ(queued(), 0u) << "oil, fire, water, smoke, thunder and medkit reach only surfaces";
    Create(5, 0.0f).HideNow();
    Create(7, 0.0f);
    // The ice and the lightning each queued one packet on the unit.
    EXPECT_EQ(queued(), 2u);

    // Entry 3 is the water's definition; the change caps its activation at two targets, one fewer
    // than the fires laid out next.
    battle->allInfoSurfaceAreaData->arrInfoSurFaceData[3].basedata.infoAttackActive.indexTargetGetDam = 2;
    for (float y : {0.1f, 0.2f, 0.3f}) Create(2, 20.0f, y);
    // The fires may have reached one another while being created, so the queues are emptied to
    // leave just the water's packets to count.
    for (auto& a : battle->listSurface) a->infoMyself->quanLyVaCham->listVaChamDoiTuanTu.clear();
    BaseArea& water = Create(4, 20.0f);
    int reached = 0;
    for (auto& a : battle->listSurface) {
        // The water itself is skipped, and a non-empty queue marks a surface as reached.
        if (a.TryGet() != &water && !a->infoMyself->quanLyVaCham->listVaChamDoiTuanTu.empty()) reached++;
    }
    EXPECT_EQ(reached, 2) << "three fires lie under the water, two are reached";
}

TEST_F(SurfaceReactions, AStandingUnitIsStrictlyInsideTheBox) {
    BaseArea& area = Create(2, 0.0f);
    BaseUnit& unit = Registered(0.0f);
    // With this half width the limit in x is 1.3, while in y it is 0.5. A unit at 1.29 or 0.49 is
    // in, and one exactly on 1.3 or -0.5 is out.
    unit.infoMyself->basedata.widthHalf = 0.3f;
    struct Case {
        float x, y;
        bool in;
    };
    for (Case c : {Case{0.0f, 0.0f, true}, Case{1.29f, 0.0f, true}, Case{1.3f, 0.0f, false}, Case{0.0f, 0.49f, true},
                   Case{0.0f, -0.5f, false}}) {
        unit.baseUnitData.position = {c.x, c.y, 0.0f};
        EXPECT_EQ(area.CheckCollUnit(unit), c.in) << c.x << ", " << c.y;
    }
}

TEST_F(SurfaceReactions, ALightningStaysInertOneSecondAndAnEarlyHideStopsItsTimer) {
    BaseArea& strike = Create(7, 0.0f);
    EXPECT_FLOAT_EQ(strike.GetTransform().Position().z, 0.0f) << "a strike's depth is its y";
    // By 0.55 s the strike has stopped being active but is still shown. It remains so at 1.45 s
    // and is gone at 1.6 s.
    Step(0.55f);
    EXPECT_FALSE(strike.isActive);
    EXPECT_TRUE(strike.Owner().ActiveSelf());
    Step(0.9f);
    EXPECT_TRUE(strike.Owner().ActiveSelf());
    Step(0.15f);
    EXPECT_FALSE(strike.Owner().ActiveSelf());

    BaseArea& again = Create(7, 0.0f);
    // Hiding a strike at once must also cancel its running timer, because the same object is
    // handed out again on the next line.
    again.HideNow();
    BaseArea& third = Create(7, 0.0f);
    ASSERT_EQ(&third, &again);
    Step(0.3f);
    EXPECT_TRUE(third.isActive) << "the first use's timer was stopped with it";
}

TEST_F(SurfaceReactions, ASurfaceBackFromItsPoolCarriesNothingOver) {
    BaseArea& water = Create(4, 0.0f);
    // Its activation marks the water as sharing a thunder, the first of several leftovers that the
    // next use must not inherit.
    Create(8, 0.0f).HideNow();
    Hit(water, TM::ATTACK_RACE_FIRE);
    int called = 0;
    water.hideAction = [&called] { called++; };
    // One update takes in the fire packet and starts a switch. The oil packet that follows is not
    // processed, so the water goes back with both a pending switch and a queued packet.
    water.UpdateCollArea(kStep);
    Hit(water, TM::ATTACK_RACE_OIL);
    ASSERT_TRUE(water.isSwitching);
    water.HideNow();
    // The callback runs once on hiding; it must also be dropped, or the next life's end would call
    // it again.
    EXPECT_EQ(called, 1);
    BaseArea& again = Create(4, 5.0f);
    ASSERT_EQ(&again, &water);
    EXPECT_FALSE(again.isSwitching);
    EXPECT_FALSE(again.isActiveThunder);
    // -1 means no shared switch time is set.
    EXPECT_FLOAT_EQ(again.timeSwichAreaDongBoSave, -1.0f);
    EXPECT_FALSE(again.hideAction);
    EXPECT_TRUE(again.infoMyself->quanLyVaCham->listVaChamDoiTuanTu.empty());
    // Long enough for a left-over switch or packet to turn the water into something else.
    Step(0.45f);
    EXPECT_EQ(ActiveAt(5.0f), &again) << "the old packets and switch are gone";
}

TEST_F(SurfaceReactions, TheSpawnerPlacesEachKindAndStartsItAtOnce) {
    pools->CreateSurface(3, {5.0f, -1.0f, 499.0f}, false, 2, 7, 4.0f, -1, -1.0f, -1.0f, nullptr);
    BaseArea* small = ActiveAt(5.0f);
    ASSERT_NE(small, nullptr) << "a small fire starts whatever isNow says";
    EXPECT_EQ(small->infoSurfaceArea.level, 2);
    // A small fire is placed 0.05 nearer in depth than the position asked for, 499 to 498.95,
    // while the oil below keeps its 499 unchanged.
    EXPECT_FLOAT_EQ(small->GetTransform().Position().z, 498.95f);
    pools->CreateSurface(1, {6.0f, -1.0f, 499.0f}, true, 1, 0, 0.0f, -1, -1.0f, -1.0f, nullptr);
    EXPECT_FLOAT_EQ(ActiveAt(6.0f)->GetTransform().Position().z, 499.0f);
    size_t before = battle->listSurface.size();
    // Kind 12 adds nothing to the surface list.
    pools->CreateSurface(12, {7.0f, 0.0f, 0.0f}, true, 1, 0, 0.0f, -1, -1.0f, -1.0f, nullptr);
    EXPECT_EQ(battle->listSurface.size(), before);
    pools->CreateSurface(2, {8.0f, 0.0f, 0.0f}, false, 1, 0, 0.0f, -1, -1.0f, -1.0f, nullptr);
    EXPECT_EQ(battle->listSurface.size(), before) << "a fire not started now is only placed";
}

TEST_F(SurfaceReactions, AnExplosionLeavesALevelOneSmallFireWhereItWent) {
    // The explosion is cloned from this template, so it has to be set before the call.
    pools->mExplosion1 = &CreateObject("Explosion", &Scenes::Templates()).GetTransform();
    pools->ShowExplosion1({3.0f, 0.0f, 500.0f});
    BaseArea* fire = ActiveAt(3.0f);
    ASSERT_NE(fire, nullptr) << "the explosion burns on where it went off";
    EXPECT_EQ(fire->id, 3);
    EXPECT_EQ(fire->infoSurfaceArea.level, 1);
    EXPECT_FLOAT_EQ(fire->GetTransform().Position().z, 499.95f);
    ASSERT_EQ(pools->mTransformPools->GetActiveList().size(), 1u);
    // The explosion itself is drawn 1.1 above the point given, whereas the fire keeps that point
    // and is moved in depth alone.
    EXPECT_FLOAT_EQ(pools->mTransformPools->GetActiveList()[0]->Position().y, 1.1f);
}

TEST(SurfaceDefinitions, TheShippedFileHasALifetimeForEveryKindAndASwitchForEveryReaction) {
    Log::SetConsole(false);
    Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
    AllInfoSurfaceAreaData all(AllInfoSurfaceArea::CreateFromJSON("Datas/SurfaceArea/infoSurfaceArea"));
    Log::SetConsole(true);
    // Each id is paired with the switch targets its definition must hold; 0 stands for its own
    // lifetime. Water needs 6, 1, 8 and 5 for the reactions tested above, and thunder needs 4 to
    // turn back into water.
    const std::vector<std::pair<int, std::vector<int>>> needed = {
        {1, {0, 2}}, {2, {0, 6}}, {3, {0, 6}}, {4, {0, 6, 1, 8, 5}}, {5, {0, 4}}, {6, {0}},
        {7, {0}},    {8, {0, 4}}, {9, {0}}};
    for (const auto& [id, targets] : needed) {
        int index = all.GetIndexInfoSurfaceArea(id);
        // This has to stop the test, since -1 cast to size_t below would index far outside the
        // array.
        ASSERT_GE(index, 0) << "surface " << id;
        for (int target : targets) {
            EXPECT_GE(all.arrInfoSurFaceData[static_cast<size_t>(index)].basedata.GetIndexInfoSwitchArea(target), 0)
                << "surface " << id << " has no switch to " << target;
        }
    }
}

TEST(SurfaceDefinitions, LookupsFindTheFirstOfAnIdAndKeepFileOrder) {
    auto table = AllInfoSurfaceArea::FromJSONText(
        R"({"arrInfoSurFace": [{"id": 4, "value1": 1}, {"id": 2}, {"id": 4, "value1": 2}]})", "two waters");
    AllInfoSurfaceAreaData all(table);
    // The repeated id is kept as an entry of its own; lookups for 4 return index 0, whose value1
    // is 1, and never reach the second one.
    ASSERT_EQ(all.arrInfoSurFaceData.size(), 3u);
    EXPECT_EQ(all.arrInfoSurFaceData[1].basedata.id, 2);
    EXPECT_EQ(all.GetIndexInfoSurfaceArea(4), 0);
    EXPECT_FLOAT_EQ(all.GetInfoSurfaceAreaNew(4).basedata.value1, 1.0f);
    EXPECT_EQ(all.GetIndexInfoSurfaceArea(7), -1);
    Log::SetConsole(false);
    // A number where the array belongs yields an empty table instead of a failure. The console is
    // muted around the call because bad input is expected here.
    EXPECT_TRUE(AllInfoSurfaceArea::FromJSONText("{\"arrInfoSurFace\": 5}", "broken").empty());
    Log::SetConsole(true);
}

}  // namespace
}  // namespace harrow
