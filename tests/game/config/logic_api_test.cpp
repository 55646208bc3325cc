/*
 * Checks LogicAPI with seeded random draws and with fixed inputs to its stat formulas. The
 * weighted picks return a position in the weight list, so the tests compare indices, not weights.
 * A fixed seed starts each random test, and loops of many rounds catch a rare wrong pick. The
 * enemy bonus test goes through a static hook, which it has to clear again at its end.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/config/logic_api.h"

namespace harrow {
namespace {

using CoreGameBase::LogicAPI;

TEST(LogicApi, WeightedPicksNeverLandOnAZeroWeight) {
    Random::InitState(5);
    // With no weight to draw from, be the list all zeros or empty, the pick is -1, so a caller has
    // to test the result before using it as an index.
    EXPECT_EQ(LogicAPI::CalcRandomWithChances(std::vector<int>{0, 0}), -1);
    EXPECT_EQ(LogicAPI::CalcRandomWithChances(std::vector<float>{0.0f, 0.0f}), -1);
    EXPECT_EQ(LogicAPI::CalcRandomWithChances(std::vector<int>{}), -1);
    for (int round = 0; round < 2000; round++) {
        EXPECT_EQ(LogicAPI::CalcRandomWithChances(std::vector<int>{0, 5}), 1);
        EXPECT_EQ(LogicAPI::CalcRandomWithChances(std::vector<float>{0.0f, 0.5f, 0.0f}), 1);
    }
}

TEST(LogicApi, WeightedPicksFollowTheWeights) {
    Random::InitState(9);
    int counts[3] = {};
    // The weights sum to 6, so 6000 draws should give about 1000, 2000 and 3000. The tolerances
    // are some five standard deviations wide, the first deviation being about 29.
    for (int round = 0; round < 6000; round++) counts[LogicAPI::CalcRandomWithChances(std::vector<int>{1, 2, 3})]++;
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[1], 2000, 200);
    EXPECT_NEAR(counts[2], 3000, 200);
}

TEST(LogicApi, DrawsWithoutRepetition) {
    Random::InitState(13);
    EXPECT_FALSE(LogicAPI::CalcRandomWithChancesNotDuplicate({}, 2).has_value());
    // Asking for every position returns all of them, zero weights included.
    EXPECT_EQ(*LogicAPI::CalcRandomWithChancesNotDuplicate({10, 20, 30}, 3), (std::vector<int>{0, 1, 2}));
    // Asking for 5 out of 3 positions is cut to the 3 that exist, in index order.
    EXPECT_EQ(*LogicAPI::CalcRandomWithChancesNotDuplicate({0, 0, 0}, 5), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(LogicAPI::CalcRandomWithChancesNotDuplicate({10, 20, 30}, 0)->empty());
    for (int round = 0; round < 200; round++) {
        EXPECT_EQ(*LogicAPI::CalcRandomWithChancesNotDuplicate({0, 0, 7}, 1), std::vector<int>{2});
        std::vector<int> two = *LogicAPI::CalcRandomWithChancesNotDuplicate({10, 20, 30}, 2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0], two[1]);
        // Two positive weights are enough for two draws, so position 1 with weight 0 must stay
        // out.
        std::vector<int> zeroLast = *LogicAPI::CalcRandomWithChancesNotDuplicate({4, 0, 6}, 2);
        EXPECT_EQ(std::count(zeroLast.begin(), zeroLast.end(), 1), 0);
    }
}

TEST(LogicApi, StatFormulas) {
    EXPECT_FLOAT_EQ(LogicAPI::GetHeroHP(100.0f, 1, 1), 100.0f);
    EXPECT_FLOAT_EQ(LogicAPI::GetHeroHP(100.0f, 3, 2), 155.0f);
    EXPECT_FLOAT_EQ(LogicAPI::GetHeroAtk(40.0f, 2, 1), 42.0f);
    EXPECT_EQ(LogicAPI::GetHeroLevelMax(5), 10);
    EXPECT_EQ(LogicAPI::GetEnemyHPModeBoss(1000, 1), 0);
    EXPECT_EQ(LogicAPI::GetEnemyHPModeBoss(1000, 11), 250);
    EXPECT_EQ(LogicAPI::GetEnemyAtkModeBoss(7, 3), 0);
}

TEST(LogicApi, EnemyBonusesComeFromTheRunningBattle) {
    // Needs the hook to be unset: without a running battle the bonus counts as zero.
    EXPECT_EQ(LogicAPI::GetEnemyHP(7), 0);
    LogicAPI::battleEnemyBonus = [] { return CoreGameBase::EnemyBonusFactors{0.5f, 0.2f}; };
    // 7 * 0.5 = 3.5 is floored to 3, and 100 * 0.2 below gives 20.
    EXPECT_EQ(LogicAPI::GetEnemyHP(7), 3);
    EXPECT_EQ(LogicAPI::GetEnemyAtk(100), 20);
    // 3 * -0.5 = -1.5 becomes -2, where truncation would give -1.
    LogicAPI::battleEnemyBonus = [] { return CoreGameBase::EnemyBonusFactors{-0.5f, 0.0f}; };
    // Floor, not truncation.
    EXPECT_EQ(LogicAPI::GetEnemyHP(3), -2);
    LogicAPI::battleEnemyBonus = nullptr;
}

}  // namespace
}  // namespace harrow
