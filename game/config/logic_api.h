// Pure formulas of the battle: weighted random picks (the abilities offered between stages, the boss box's
// reward) and the stat formulas that scale heroes and enemies when a unit is set up. All randomness comes from
// the engine's shared generator; float arithmetic is 32-bit in the written order. Owned by the battle
// configuration.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace harrow::CoreGameBase {

// The running battle's enemy factors, read by GetEnemyHP and GetEnemyAtk.
struct EnemyBonusFactors {
    float bonusHpEnemy = 0.0f;
    float bonusAtkEnemy = 0.0f;
};

class LogicAPI {
public:
    LogicAPI() = delete;

    // The battle context installs this when a battle is set up; the battle configuration cannot see it. Without
    // a source both factors are 0, as for a run position that has no bonus entry.
    static inline std::function<EnemyBonusFactors()> battleEnemyBonus;

    // A position drawn by weight; -1 when the weights sum to 0 or less.
    static int CalcRandomWithChances(const std::vector<int>& chances);
    static int CalcRandomWithChances(const std::vector<float>& chances);
    // amount distinct positions in the order drawn; every position, ascending, when amount reaches the count
    // (zero weights included); none for an empty list.
    static std::optional<std::vector<int>> CalcRandomWithChancesNotDuplicate(const std::vector<int>& chances,
                                                                             int amount);

    static float GetHeroHP(float baseHP, int level, int rank);
    static float GetHeroAtk(float baseAtk, int level, int rank);
    static int GetHeroLevelMax(int rank);
    // The amounts added to an enemy, not its total.
    static int GetEnemyHP(int baseHP);
    static int GetEnemyAtk(int baseAtk);
    static int GetEnemyHPModeBoss(int baseHP, int level);
    static int GetEnemyAtkModeBoss(int baseAtk, int level);
};

}  // namespace harrow::CoreGameBase
