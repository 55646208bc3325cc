// The battle context's registries and the race order of the target-finding inputs, on a context without a
// scene.
#include <gtest/gtest.h>

#include <random>

#include "game/battle/army/control_group_army.h"
#include "game/battle/battle_main_game.h"
#include "game/battle/stage/control_stage.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

// Exercises BattleMainGame with no scene: the fixture gives it a ControlGroupArmy, and the tests
// call its registry methods with plain ids and read its public lists directly. Where a lookup
// needs a stage, the test lends it one on the stack and takes it back. The race order is checked
// against a simple bubble sort written here, which settles the order of equal races as well as of
// different ones.
constexpr int kAlly = TypeManager::TAG_INDEX_ALLY;
constexpr int kZombie = TypeManager::TAG_INDEX_ZOMBIE;
constexpr int kWild = TypeManager::TAG_INDEX_WILD;

class Registry : public ::testing::Test {
protected:
    void SetUp() override { battle.controlGroupArmy = std::make_unique<ControlGroupArmy>(); }
    BattleMainGame battle;
};

TEST_F(Registry, CountsKeepAlliesApartAndIgnoreOtherGroups) {
    battle.AddUnitInBattle(1, false, kAlly, 3001, false, false, false, false);
    battle.AddUnitInBattle(2, false, kZombie, 1, false, false, false, false);
    battle.AddUnitInBattle(3, false, TypeManager::TAG_INDEX_ENEMY, 1, false, false, false, false);
    battle.AddUnitInBattle(4, false, kWild, 2001, false, true, false, false);
    EXPECT_EQ(battle.GetCountUnit(3001, kAlly), 1);
    // Units 2 and 3 carry the zombie and the enemy tag but the same number 1, and they are counted
    // together as 2. The ally has its own count, and the wild unit is not counted at all.
    EXPECT_EQ(battle.GetCountUnit(1, kZombie), 2);
    EXPECT_EQ(battle.GetCountUnit(2001, kWild), 0);
    // The wild unit 4 is added with its sixth argument true, which puts it on the mount list
    // although no count includes it.
    EXPECT_EQ(battle.listUnitMount, (std::vector<int>{4}));
    battle.RemoveBattle(2, kZombie, 1, false, false, false);
    battle.RemoveBattle(4, kWild, 2001, false, false, true);
    EXPECT_EQ(battle.GetCountUnit(1, kZombie), 1);
    EXPECT_TRUE(battle.listUnitMount.empty());
    battle.AddListEnemyInBattle(7, kZombie);
    battle.AddListEnemyInBattle(7, kZombie);
    battle.AddListEnemyInBattle(8, kWild);
    // Adding 7 twice leaves one entry, and the wild 8 is turned away.
    EXPECT_EQ(battle.listEnemyInBattle, (std::vector<int>{7}));
}

TEST_F(Registry, ALinkedMountIsNotFreeAndAbsentKeysGiveNone) {
    // Apart from its id, this unit differs from unit 4 of the test above in the seventh argument,
    // true here, and that keeps it off the mount list.
    battle.AddUnitInBattle(5, false, kWild, 2001, false, true, true, false);
    EXPECT_TRUE(battle.listUnitMount.empty());
    // Being added to the battle by number does not enter a unit in this lookup, so even a known id
    // gives null.
    EXPECT_EQ(battle.GetUnitDic(5), nullptr);
    EXPECT_EQ(battle.GetInfoVatThe(5), nullptr);
}

TEST_F(Registry, SpawnPointsAreLookedUpByIdAndAMissingOneIsTheOrigin) {
    ControlStage stage;
    stage.infoStage = std::make_shared<InfoStage>();
    auto point = std::make_shared<InfoPosSpawn>();
    point->id = 4;
    point->type = TypeManager::TYPE_SPAWN_POS_RANDOM;
    point->pos = {9.0f, -2.0f, 498.0f};
    stage.infoStage->arrInfoPosSpawn = {point};
    battle.controlStage = &stage;
    EXPECT_EQ(battle.GetPosSpawnUnit(4), point->pos) << "a random point of half size zero is the point";
    EXPECT_EQ(battle.GetPosSpawnUnit(5), Vector3{});
    // The stage is a local variable and `battle` outlives it, so the pointer is cleared before the
    // function ends.
    battle.controlStage = nullptr;
}

TEST_F(Registry, WalkersOnlyOnGroundAndFire) {
    EXPECT_FALSE(BattleMainGame::CheckCanMove(TypeManager::TYPE_UNIT_MOVE_GROUND, TypeManager::NODE_FINDPATH_WATER));
    EXPECT_TRUE(BattleMainGame::CheckCanMove(2, TypeManager::NODE_FINDPATH_WATER));
    // Type 2 passes over water, as the line above shows, but a wall stops it too.
    EXPECT_FALSE(BattleMainGame::CheckCanMove(2, TypeManager::NODE_FINDPATH_WALL));
    EXPECT_TRUE(BattleMainGame::CheckCanMove(1, TypeManager::NODE_FINDPATH_FIRE));
}

// The order a bubble sort that swaps only on a smaller race gives, for comparison.
std::vector<Vector2Int> BubbleByRace(std::vector<Vector2Int> list) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            // The strict comparison leaves equal races in the order they came. The pairs (0, 2),
            // (1, 1), (2, 2) become (1, 1), (0, 2), (2, 2).
            if (list[i + 1].y < list[i].y) {
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
        }
    }
    return list;
}

TEST_F(Registry, RaceOrderIsTheBubbleSortsOrder) {
    // A fixed seed draws the same races on each run, so a failing round can be repeated.
    std::mt19937 draw(4);
    for (int round = 0; round < 20; ++round) {
        battle.listIndexRaceUnit.clear();
        battle.listInfoByRaceSort.clear();
        battle.listRaceCountUnitInfoUnitFindTarget.clear();
        battle.listCountUnitInRaceInfoUnitFindTarget.clear();
        // Forty units share four races, so at least one race is drawn ten times or more and the
        // order of ties is really tested.
        for (int i = 0; i < 40; ++i) {
            int race = 1 + static_cast<int>(draw() % 4);
            battle.listIndexRaceUnit.push_back({i, race});
            auto& races = battle.listRaceCountUnitInfoUnitFindTarget;
            auto found = std::find(races.begin(), races.end(), race);
            // Races are listed as they first appear, with their counts at the same positions. The
            // sort under test must therefore move both lists together, or a count ends up beside
            // the wrong race.
            if (found == races.end()) {
                races.push_back(race);
                battle.listCountUnitInRaceInfoUnitFindTarget.push_back(1);
            } else {
                battle.listCountUnitInRaceInfoUnitFindTarget[static_cast<size_t>(found - races.begin())] += 1;
            }
        }
        std::vector<Vector2Int> expected = BubbleByRace(battle.listIndexRaceUnit);
        // Five slots let races 1 to 4 be used as indexes directly; slot 0 stays at zero.
        std::vector<int> counts(5, 0);
        for (const Vector2Int& e : expected) counts[static_cast<size_t>(e.y)] += 1;
        battle.SetupIndexRaceUnitFindTarget();
        ASSERT_EQ(battle.listIndexRaceUnit, expected);
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(battle.listInfoByRaceSort[i], expected[i].x);
        const auto& races = battle.listRaceCountUnitInfoUnitFindTarget;
        EXPECT_TRUE(std::is_sorted(races.begin(), races.end()));
        for (size_t r = 0; r < races.size(); ++r)
            EXPECT_EQ(battle.listCountUnitInRaceInfoUnitFindTarget[r], counts[static_cast<size_t>(races[r])]);
    }
}

}  // namespace
}  // namespace harrow
