/*
 * Draws positions from weight lists and scales hero and enemy stats. Both single-pick overloads
 * share one template that walks a running total, while the pick without repetition keeps its own
 * list of positions still to be drawn. Hero formulas return the full stat and enemy formulas only
 * the addition. The normal enemy formulas ask the installed battleEnemyBonus source on every call,
 * so its current factors apply; the boss formulas depend on their arguments alone.
 */
#include "game/config/logic_api.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"

namespace harrow::CoreGameBase {

namespace {

constexpr float kHeroStepRate = 0.05f;
constexpr int kRankSteps = 9;
constexpr int kHeroLevelMax = 10;
constexpr float kBossLevelRate = 0.025f;

// A draw equal to the sum passes every running total; it then lands on the first weight that can be drawn
// at all, never on a zero weight.
template <class T>
int PickByWeight(const std::vector<T>& chances) {
    float sum = 0.0f;
    for (T c : chances) sum += static_cast<float>(c);
    if (sum <= 0.0f) return -1;
    float r = Random::Range(0.0f, sum);
    float total = 0.0f;
    for (size_t i = 0; i < chances.size(); i++) {
        total += static_cast<float>(chances[i]);
        // The strict comparison keeps a zero weight from winning on a draw of 0. With weights {2,
        // 0, 3}, a draw of 1.5 gives position 0 and a draw of 2 gives position 2.
        if (total > r) return static_cast<int>(i);
    }
    for (size_t i = 0; i < chances.size(); i++) {
        if (chances[i] > 0) return static_cast<int>(i);
    }
    return 0;
}

EnemyBonusFactors CurrentBonus() {
    // Calling an empty std::function throws, so the source is tested before each use.
    return LogicAPI::battleEnemyBonus ? LogicAPI::battleEnemyBonus() : EnemyBonusFactors{};
}

int FloorToInt(float v) {
    // Rounds toward negative infinity, where a bare cast would cut toward zero: -0.5 becomes -1.
    return static_cast<int>(std::floor(v));
}

// One rank is worth nine levels, and level 1 at rank 1 gives the base itself. Base 100 at level 3,
// rank 2 has a step of 5, so 100 + 10 + 45 = 155.
float HeroStat(float base, int level, int rank) {
    float step = base * kHeroStepRate;
    return base + step * static_cast<float>(level - 1) + step * static_cast<float>(kRankSteps * rank - kRankSteps);
}

// Level 1 adds nothing. Base 150 at level 4 gives 0.075 * 150 = 11.25, floored to 11.
int BossBonus(int base, int level) {
    return FloorToInt((static_cast<float>(level - 1) * kBossLevelRate) * static_cast<float>(base));
}

}  // namespace

int LogicAPI::CalcRandomWithChances(const std::vector<int>& chances) {
    return PickByWeight(chances);
}

int LogicAPI::CalcRandomWithChances(const std::vector<float>& chances) {
    return PickByWeight(chances);
}

std::optional<std::vector<int>> LogicAPI::CalcRandomWithChancesNotDuplicate(const std::vector<int>& chances,
                                                                            int amount) {
    int count = static_cast<int>(chances.size());
    if (count <= 0) return std::nullopt;
    // Holds original positions, so a result still indexes chances after earlier picks have been
    // erased.
    std::vector<int> remaining(chances.size());
    for (int i = 0; i < count; i++) remaining[static_cast<size_t>(i)] = i;
    if (amount >= count) return remaining;
    // 64-bit, so that large designer weights cannot overflow.
    int64_t sum = 0;
    for (int c : chances) sum += c;
    std::vector<int> result;
    // Here amount is below count, so remaining cannot run empty. An amount of 0 or less gives an
    // empty list, not nullopt.
    for (int n = 0; n < amount; n++) {
        int r = Random::Range(0, static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX)));
        // Stays at the front entry when no running total exceeds the draw, as happens once only
        // zero weights remain.
        size_t chosen = 0;
        float total = 0.0f;
        for (size_t i = 0; i < remaining.size(); i++) {
            total += static_cast<float>(chances[static_cast<size_t>(remaining[i])]);
            if (total > static_cast<float>(r)) {
                chosen = i;
                break;
            }
        }
        int position = remaining[chosen];
        result.push_back(position);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(chosen));
        // The sum must shrink with the list, or later draws could land beyond the weights that are
        // left.
        sum -= chances[static_cast<size_t>(position)];
    }
    return result;
}

float LogicAPI::GetHeroHP(float baseHP, int level, int rank) {
    return HeroStat(baseHP, level, rank);
}

float LogicAPI::GetHeroAtk(float baseAtk, int level, int rank) {
    return HeroStat(baseAtk, level, rank);
}

int LogicAPI::GetHeroLevelMax(int /*rank*/) {
    // The cap is the same for every rank, and HeroStat does not enforce it.
    return kHeroLevelMax;
}

int LogicAPI::GetEnemyHP(int baseHP) {
    return FloorToInt(CurrentBonus().bonusHpEnemy * static_cast<float>(baseHP));
}

int LogicAPI::GetEnemyAtk(int baseAtk) {
    return FloorToInt(CurrentBonus().bonusAtkEnemy * static_cast<float>(baseAtk));
}

int LogicAPI::GetEnemyHPModeBoss(int baseHP, int level) {
    return BossBonus(baseHP, level);
}

int LogicAPI::GetEnemyAtkModeBoss(int baseAtk, int level) {
    return BossBonus(baseAtk, level);
}

}  // namespace harrow::CoreGameBase
