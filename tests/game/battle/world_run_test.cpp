// The world run: the stage list drawn from the groups, the rewards split over the stages, the enemy bonus.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"

namespace harrow {
namespace {

constexpr int kNormal = Config::TYPE_MODE_SOLO_CLEAR_MAP;
constexpr int kBoss = Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS;
constexpr int kRest = Config::TYPE_MODE_REST;

int Sum(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

TEST(WorldRun, PoolsDrawDistinctStagesOfTheirGroupAndLogWhatIsMissing) {
    Random::InitState(3);
    auto world = std::make_shared<InfoWorldStage>();
    auto group = std::make_shared<InfoGroupStage>();
    group->idGroup = 1;
    group->listIdStage = {101, 102, 103};
    world->listInfoGroup = {group};
    // Two pools ask for two stages each from a group of three. The fourth draw finds nothing left,
    // which gives three distinct stages and one logged error.
    for (int amount : {2, 2}) {
        auto pool = std::make_shared<InfoPoolInWorldStage>();
        pool->idGroupGet = 1;
        pool->amountGet = amount;
        world->listInfoPoolInWorld.push_back(pool);
    }
    WorldControlStage::infoWorldStage = world;
    // Clears the counts so that the single error expected below belongs to this call.
    Log::ResetCounts();
    WorldControlStage::CreateListStage();
    std::vector<int> run = *WorldControlStage::listIdStageCreate;
    ASSERT_EQ(run.size(), 3u);
    // The draw order is random, so the list is sorted before the comparison. It is a copy; the
    // stored run keeps its order.
    std::sort(run.begin(), run.end());
    EXPECT_EQ(run, (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(Log::Count(LogType::Error), 1);
    EXPECT_EQ(group->listIdStage.size(), 3u) << "the world record keeps its groups";
}

TEST(WorldRun, GoldSplitsTwoThirdsToBossStagesAndAddsUpToTheTotal) {
    Random::InitState(11);
    std::vector<int> gold = WorldControlStage::SplitGold(1000, {kNormal, kBoss, kNormal, kBoss, kBoss});
    ASSERT_EQ(gold.size(), 5u);
    EXPECT_EQ(gold[1] + gold[3] + gold[4], 670);
    EXPECT_EQ(gold[0] + gold[2], 330);
    // Base 223 with spread 22 for the first boss stage, base 165 with spread 16 for the first normal one.
    EXPECT_GT(gold[1], 223 - 22);
    EXPECT_LE(gold[1], 223);
    // What the first boss stage falls short of the base is added to the second, and the last takes
    // the rest: with 210 for the first, the second gets 236 and the third 670 - 446 = 224.
    EXPECT_EQ(gold[3], 223 + (223 - gold[1]));
    EXPECT_GT(gold[0], 165 - 16);
    EXPECT_LE(gold[0], 165);
}

TEST(WorldRun, AKindOfStageThatIsAbsentPaysNothingAndOtherModesGetZero) {
    Random::InitState(5);
    // With no normal stage in the run its 330 is not handed to the bosses, so only 670 of the 1000
    // is paid out.
    std::vector<int> gold = WorldControlStage::SplitGold(1000, {kBoss, kRest, kBoss});
    EXPECT_EQ(gold[1], 0);
    EXPECT_EQ(Sum(gold), 670);
    std::vector<int> items = WorldControlStage::SplitItems(3.0f, {kNormal, kBoss});
    EXPECT_EQ(items, (std::vector<int>{1, 2}));
}

TEST(WorldRun, AFractionOfAnItemIsWonByChance) {
    int twos = 0;
    int threes = 0;
    // A total of 2.5 must come out as 2 or 3, never anything else. Over 200 seeds each should turn
    // up about 100 times, and the bound of 50 leaves ample room for chance.
    for (int seed = 0; seed < 200; ++seed) {
        Random::InitState(seed);
        int total = Sum(WorldControlStage::SplitItems(2.5f, {kNormal, kBoss, kBoss}));
        twos += total == 2 ? 1 : 0;
        threes += total == 3 ? 1 : 0;
    }
    EXPECT_EQ(twos + threes, 200);
    EXPECT_GT(twos, 50);
    EXPECT_GT(threes, 50);
}

TEST(WorldRun, TheLastStageIsPlayedWhileTheRunIsFinishingAndTheBonusFollowsTheStage) {
    auto world = std::make_shared<InfoWorldStage>();
    for (int index : {0, 1}) {
        auto row = std::make_shared<InfoBonusByStageWin>();
        row->index = index;
        row->statsBonusHpEnemy = 0.2f * static_cast<float>(index);
        world->listStatsBonusByStageWin.push_back(row);
    }
    WorldControlStage::infoWorldStage = world;
    *WorldControlStage::listIdStageCreate = {101, 102};
    // The run state is static and outlives a test, so both indexes are set here and not assumed to
    // be 0.
    WorldControlStage::indexStageInWorld = 0;
    WorldControlStage::indexBonusEnemy = 0;
    EXPECT_FALSE(WorldControlStage::IsFinishWorld());
    WorldControlStage::CompleteStage(kNormal);
    // True already with stage 102 still to be played: finishing means being on the last stage,
    // while HasStageLeft tells whether one remains.
    EXPECT_TRUE(WorldControlStage::IsFinishWorld());
    EXPECT_EQ(WorldControlStage::GetStageInWorldNow(), 102);
    EXPECT_FLOAT_EQ(WorldControlStage::GetStatsBonusHpEnemy(), 0.2f);
    // The second win moves past the end of the run, where there is neither a stage nor a bonus
    // row, and the bonus reads as 0.
    WorldControlStage::CompleteStage(kNormal);
    EXPECT_FALSE(WorldControlStage::HasStageLeft());
    EXPECT_EQ(WorldControlStage::GetStatsBonusAtkEnemy(), 0.0f);
    // Back at index 0 a stage would be left if the list still had entries, so the check below
    // shows that the reset empties the list.
    WorldControlStage::indexStageInWorld = 0;
    WorldControlStage::ResetWorld();
    EXPECT_FALSE(WorldControlStage::HasStageLeft());
    EXPECT_EQ(WorldControlStage::indexBonusEnemy, 2) << "a reset leaves the indexes";
}

}  // namespace
}  // namespace harrow
