// The plan-choice job: conditions ANDed into lists, lists ORed into candidates, then trigger priority, the
// weighted draw, the next action and the two end checks - for several units whose rows interleave.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/ai/planning/core_main_game_helper.h"
#include "game/ai/plans/plan_ai_system.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

using Job = PlanAISystem::JobCheckGetPlanAI;

// Condition rows, their results and the condition-less candidates of one step, and its unit rows.
struct Step {
    // The vectors run in two parallel groups: results[i] is the outcome of rows[i], and keys[i],
    // kinds[i] and seeds[i] together describe unit row i. The helpers below push to a whole group
    // at once, so a row added by hand must do the same or later entries pair up wrongly.
    std::vector<PlanAIGetData> rows;
    std::vector<BlittableBool> results;
    std::vector<PlanAIGetDataKoCondition> free;
    std::vector<int32_t> keys;
    std::vector<int32_t> kinds;
    std::vector<int32_t> seeds;

    // One condition: unit, row kind, plan kind, candidate, list, weight, code, passed.
    void Row(int key, int kind, int planKind, int candidate, int list, int weight, int code, bool passed) {
        // The record takes its members in another order than the parameters: the weight comes
        // second, straight after the key. All of them are integers, so a swapped pair would still
        // compile.
        rows.push_back(PlanAIGetData{key, weight, kind, planKind, candidate, list, 0, code});
        results.push_back(passed);
    }
    void Free(int key, int kind, int planKind, int candidate, int weight, int code) {
        // This record has no list index, because a candidate without conditions has nothing to
        // AND; it stands for one list that already holds.
        free.push_back(PlanAIGetDataKoCondition{key, weight, kind, planKind, candidate, code});
    }
    // The seed matters only where a weighted draw decides; tests settled by a trigger, an index or
    // an end check leave it at 0.
    void Unit(int key, int kind, int32_t seed = 0) {
        keys.push_back(key);
        kinds.push_back(kind);
        seeds.push_back(seed);
    }
    // (result, is trigger) per unit row.
    std::vector<std::pair<int, bool>> Run() {
        // The outputs start at -1 and false, so a unit row for which nothing is chosen reads back
        // as (-1, false).
        std::vector<int32_t> out(keys.size(), -1);
        std::vector<BlittableBool> trigger(keys.size(), false);
        PlanAISystem().CheckPlanAIGet(seeds, rows, results, free, trigger, keys, kinds, out);
        std::vector<std::pair<int, bool>> answers;
        for (size_t i = 0; i < out.size(); ++i) answers.emplace_back(out[i], static_cast<bool>(trigger[i]));
        return answers;
    }
};

// The first four constants are row kinds, matched against the kind a unit row asks for. The last
// two are plan kinds, which split the kPlan rows into triggers and weighted attack plans; rows of
// other kinds carry 0 there.
constexpr int kPlan = Job::TYPE_CONDITION_CHECK_GET_PLAN;
constexpr int kNext = Job::TYPE_CONDITION_CHECK_GET_NEXT_ACTION;
constexpr int kEndAction = Job::TYPE_CONDITION_CHECK_END_ACTION;
constexpr int kEndPlan = Job::TYPE_CONDITION_CHECK_END_PLAN;
constexpr int kAttack = Job::TYPE_PLAN_GET_ATTACK_TARGET;
constexpr int kTrigger = Job::TYPE_PLAN_GET_TRIGGER;

// Both triggers pass. KEHOACH_DIE has priority 30 and wins from second place, so the answer is its
// candidate number 1. The attack plan's weight of 5 plays no part once a trigger has passed.
TEST(UnitAiPlanChoice, TheLowestPriorityTriggerWinsWhateverItsPlace) {
    Step step;
    step.Row(1, kPlan, kTrigger, 0, 0, 1, TypeManager::KEHOACH_BE_HIT, true);
    step.Row(1, kPlan, kTrigger, 1, 0, 1, TypeManager::KEHOACH_DIE, true);
    step.Row(1, kPlan, kAttack, 0, 0, 5, TypeManager::KEHOACH_ATTACK, true);
    step.Unit(1, kPlan);
    EXPECT_EQ(step.Run()[0], std::make_pair(1, true));
}

TEST(UnitAiPlanChoice, TriggersWithoutPriorityTakeTheFirstAndStillBlockTheDraw) {
    Step step;
    // Candidate 3 is added before candidate 1 and is the expected answer, so the tie between equal
    // priorities goes to the order of the rows and not to the smaller candidate number. The attack
    // plan with weight 10 is not drawn either.
    step.Free(1, kPlan, kTrigger, 3, 1, TypeManager::KEHOACH_ACTIVE_DROP_OUT_MOUNT);
    step.Free(1, kPlan, kTrigger, 1, 1, TypeManager::KEHOACH_ACTIVE_RIDE_ON_MOUNT);
    step.Free(1, kPlan, kAttack, 0, 10, TypeManager::KEHOACH_ATTACK);
    step.Unit(1, kPlan);
    EXPECT_EQ(step.Run()[0], std::make_pair(3, true));
}

TEST(UnitAiPlanChoice, ListsAreAndedAndThenOred) {
    Step step;
    // Plan 0: one list with a failing condition. Plan 1: first list fails, second passes.
    step.Row(1, kPlan, kAttack, 0, 0, 4, 2, true);
    // This row shares candidate 0 and list 0 with the row above, so the list is true AND false,
    // and plan 0 drops out. Plan 1 has list 0 false and list 1 true, so it stays. With one
    // candidate left, the draw gives 1 for whatever seed.
    step.Row(1, kPlan, kAttack, 0, 0, 4, 2, false);
    step.Row(1, kPlan, kAttack, 1, 0, 4, 3, false);
    step.Row(1, kPlan, kAttack, 1, 1, 4, 3, true);
    step.Unit(1, kPlan, 12345);
    EXPECT_EQ(step.Run()[0], std::make_pair(1, false));
}

TEST(UnitAiPlanChoice, TheWeightedDrawSplitsByWeight) {
    // Candidates A (6), B (3), C (1): the draw r = (x * 10) >> 32 picks A for 0..5, B for 6..8, C for 9.
    int picks[3] = {0, 0, 0};
    // Each seed is a step of its own, so 3000 independent draws are counted. Multiplying by 40503
    // spreads neighbouring seeds; the largest product is 121509000, which still fits an int32_t.
    for (int32_t seed = 1; seed <= 3000; ++seed) {
        Step step;
        step.Free(1, kPlan, kAttack, 0, 6, 2);
        step.Free(1, kPlan, kAttack, 1, 3, 2);
        step.Free(1, kPlan, kAttack, 2, 1, 2);
        step.Unit(1, kPlan, seed * 40503);
        int result = step.Run()[0].first;
        // A result of -1 would index in front of picks, so the test stops here instead of counting
        // it.
        ASSERT_GE(result, 0);
        ++picks[result];
    }
    // Expected counts are 3000 * 6/10, 3/10 and 1/10. The standard deviations are about 27, 25 and
    // 16, so each tolerance is close to five of them or more. The seeds are fixed, so a run gives
    // the same counts every time.
    EXPECT_NEAR(picks[0], 1800, 150);
    EXPECT_NEAR(picks[1], 900, 120);
    EXPECT_NEAR(picks[2], 300, 80);
}

TEST(UnitAiPlanChoice, NoAttackCandidateChoosesNothing) {
    Step step;
    // The only candidate has one list and that list fails, so no weight is left to draw from and
    // the output keeps its -1.
    step.Row(1, kPlan, kAttack, 0, 0, 4, 2, false);
    step.Unit(1, kPlan, 99);
    EXPECT_EQ(step.Run()[0].first, -1);
}

TEST(UnitAiPlanChoice, TheNextActionIsTheSmallestPassingIndex) {
    Step step;
    // For next actions the candidate column is the action's index. Indices 2 and 4 pass and 3
    // fails, so 2 is the answer; plan kind and weight are 0 because nothing is drawn.
    step.Row(1, kNext, 0, 2, 0, 0, 2, true);
    step.Row(1, kNext, 0, 3, 0, 0, 2, false);
    step.Row(1, kNext, 0, 4, 0, 0, 2, true);
    step.Unit(1, kNext);
    EXPECT_EQ(step.Run()[0].first, 2);
}

TEST(UnitAiPlanChoice, EndChecksPassWhenAnyListHolds) {
    Step step;
    // Unit 1 has two lists, false OR true, so it answers with its candidate 0. Unit 2's single
    // list fails and gives -1, although its candidate number is 1. Unit 3 asks for kind -1, has no
    // rows, and must come back untouched.
    step.Row(1, kEndAction, 0, 0, 0, 0, 2, false);
    step.Row(1, kEndAction, 0, 0, 1, 0, 2, true);
    step.Row(2, kEndPlan, 0, 1, 0, 0, 2, false);
    step.Unit(1, kEndAction);
    step.Unit(2, kEndPlan);
    step.Unit(3, -1);
    auto answers = step.Run();
    EXPECT_EQ(answers[0].first, 0);
    EXPECT_EQ(answers[1].first, -1);
    EXPECT_EQ(answers[2].first, -1);
}

TEST(UnitAiPlanChoice, UnitsReadOnlyTheirOwnRowsWhenRowsInterleave) {
    Step step;
    // Unit 5's trigger rows sit among unit 6's attack rows; unit 6 has no trigger.
    step.Row(6, kPlan, kAttack, 0, 0, 1, 2, true);
    step.Row(5, kPlan, kTrigger, 2, 0, 1, TypeManager::KEHOACH_DIE, true);
    // This repeats candidate 0 and list 0 of unit 6's first row, with another unit's row between
    // them. The two must still be joined into one list.
    step.Row(6, kPlan, kAttack, 0, 0, 1, 2, true);
    step.Row(5, kPlan, kAttack, 0, 0, 1, 2, true);
    // A next-action row of the same unit must not enter its plan choice, which is expected to be
    // candidate 0.
    step.Row(6, kNext, 0, 1, 0, 0, 2, true);
    step.Unit(6, kPlan, 77);
    // Unit 5 is asked after unit 6, so answers follow the order of the unit rows and not that of
    // the keys.
    step.Unit(5, kPlan, 77);
    auto answers = step.Run();
    EXPECT_EQ(answers[0], std::make_pair(0, false));
    EXPECT_EQ(answers[1], std::make_pair(2, true));
}

TEST(UnitAiPlanChoice, APlanWithAnEmptySecondListCountsTwice) {
    // Plan 0 (weight 1) passes its first list and has an empty second list; plan 1 has weight 1.
    int picksOfZero = 0;
    for (int32_t seed = 1; seed <= 3000; ++seed) {
        Step step;
        step.Row(1, kPlan, kAttack, 0, 0, 1, 2, true);
        // Adding candidate 0 again without a condition gives it a second passing entry. The draw
        // then holds weights 1, 1 and 1, two of them for plan 0, which makes 3000 * 2/3 = 2000
        // expected picks.
        step.Free(1, kPlan, kAttack, 0, 1, 2);
        step.Free(1, kPlan, kAttack, 1, 1, 3);
        // The product exceeds 32 bits for most seeds, so it is taken in unsigned arithmetic, where
        // wrapping is defined, and turned into a signed seed afterwards.
        step.Unit(1, kPlan, static_cast<int32_t>(static_cast<uint32_t>(seed) * 2654435761u));
        picksOfZero += step.Run()[0].first == 0 ? 1 : 0;
    }
    EXPECT_NEAR(picksOfZero, 2000, 150);
}

TEST(UnitAiPlanChoice, PrioritiesFollowTheTable) {
    EXPECT_EQ(Job::GetValueTypeTrigger(TypeManager::KEHOACH_ALLY_MOVE_FINISH), 10);
    EXPECT_EQ(Job::GetValueTypeTrigger(TypeManager::KEHOACH_DIE), 30);
    EXPECT_EQ(Job::GetValueTypeTrigger(TypeManager::KEHOACH_CRIT_ATTACK), 260);
    // A code without an entry of its own gets 99999, which ranks behind the listed priorities
    // because the smaller number wins.
    EXPECT_EQ(Job::GetValueTypeTrigger(12), 99999);
    EXPECT_EQ(Job::GetValueTypeTrigger(TypeManager::KEHOACH_ACTIVE_RIDE_ON_MOUNT), 99999);
}

}  // namespace
}  // namespace harrow

namespace harrow {
namespace {

// The planning batch turns the search kinds into search requests with their boxes, and draws a seed only for
// the percent rows. Rows of key 0 name no unit, so the batch reads nothing of the battle here.
TEST(UnitAiPlanChoice, SearchConditionsBecomeRequestsWithTheirBoxes) {
    // One search kind, the goal type it is tried with, and the box sides expected from it. The
    // lower x side is not compared.
    struct Case {
        int kind;
        int goalType;
        float maxX, minY, maxY;
    };
    const Case cases[] = {
        {TypeManager::DKACTION_SWITCH_TARGET_IN, 1, 1.5f, 0.0f, 1.5f},
        {TypeManager::DKACTION_SWITCH_TARGET_IN_X, 1, 1.5f, 0.0f, 999.0f},
        {TypeManager::DKACTION_SWITCH_TARGET_IN_RANGE_ATTACK_X, 1, 4.0f, 0.0f, 999.0f},
        {TypeManager::DKACTION_UNIT_IN_RANGE_ATTACK_XY, 1, 4.0f, -0.3f, 0.3f},
        {TypeManager::DKACTION_UNIT_OUT_RANGE_ATTACK_XY, 1, 4.0f, -0.3f, 0.3f},
        {TypeManager::DKACTION_UNIT_IN_RANGE_ATTACK_XY_IDATTACK, 1, 6.0f, -1.0f, 1.0f},
        {TypeManager::DKACTION_SWITCH_TARGET_IN_RANGE_XY, 1, 2.0f, 0.0f, 3.0f},
        {TypeManager::DKACTION_NOT_ENEMY_IN_KC_AUTO_XY, 1, 5.0f, 0.0f, 2.5f},
        {TypeManager::DKACTION_SWITCH_TARGET_END_KH_BY_GOAL_UNIT, 3, 999.0f, 0.0f, 999.0f},
        {TypeManager::DKACTION_SWITCH_TARGET_END_KH_BY_GOAL_UNIT, 4, 6.0f, -1.0f, 1.0f},
        {TypeManager::DKACTION_SWITCH_TARGET_END_KH_BY_GOAL_UNIT, 1, 0.0f, 0.0f, 0.0f},
    };
    CoreMainGameHelper batch;
    for (const Case& c : cases) {
        ConditionInputData row;
        row.keyDicMain = 0;
        row.maxRangeAttackX = 4.0f;
        row.minRangeAttackY = -0.3f;
        row.maxRangeAttackY = 0.3f;
        row.maxRangeAttackXCheck = 6.0f;
        row.minRangeAttackYCheck = -1.0f;
        row.maxRangeAttackYCheck = 1.0f;
        // The distances in the row and the condition all differ, so an expected side shows which
        // field it came from: 4 is the attack range, 6 the checked attack's range, 5 the automatic
        // search. This 0.2 appears in no expected side, so a box widened by it would fail.
        row.zVatTheHalfTarget = 0.2f;
        row.kcAutoFindX = 5.0f;
        row.kcAutoFindY = 2.5f;
        row.typeGoalUnit = c.goalType;
        ConditionAction condition;
        condition.typeDk = c.kind;
        condition.kcAction = 1.5f;
        condition.kcMin = 2.0f;
        condition.kcMax = 3.0f;
        // Inputs and conditions are matched by index, so both lists grow together.
        batch.listConditionInputCheck.push_back(row);
        batch.listConditionCheck.push_back(condition);
    }
    ConditionInputData plain;
    ConditionAction percent;
    // The percent row goes last. It makes no search request, and in this place it cannot shift the
    // requests, whose index i stays equal to case i.
    percent.typeDk = TypeManager::DKACTION_XAC_SUAT;
    batch.listConditionInputCheck.push_back(plain);
    batch.listConditionCheck.push_back(percent);
    batch.GetDataFindTargetCondition();

    // The loop below indexes the requests by case number, so a wrong count has to stop the test
    // first.
    ASSERT_EQ(batch.listFindTargetDataCondition.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const FindTargetData& request = batch.listFindTargetDataCondition[i];
        // A request carries the index of its condition row, which is how a search result can find
        // its way back to the condition.
        EXPECT_EQ(request.indexArrCoditionNow, static_cast<int>(i));
        EXPECT_EQ(request.typeFind, 2);
        EXPECT_FLOAT_EQ(request.maxXFind, cases[i].maxX) << i;
        EXPECT_FLOAT_EQ(request.minYFind, cases[i].minY) << i;
        EXPECT_FLOAT_EQ(request.maxYFind, cases[i].maxY) << i;
        EXPECT_EQ(batch.arrRdStruct[i], 0);
    }
    // Unlike the requests, these lists have one entry for every row, the percent row included: 11
    // cases and 1 more make 12.
    EXPECT_EQ(batch.arrConditionInputData.size(), std::size(cases) + 1);
    EXPECT_EQ(batch.arrPlanAIGetData.size(), std::size(cases) + 1);
    EXPECT_EQ(batch.resulfChecks.size(), std::size(cases) + 1);
}

}  // namespace
}  // namespace harrow

namespace harrow {
namespace {

// Every unit row reads its own rows out of the step's rows; the choice must be the one a scan over all rows
// gives, for random steps of several units whose rows interleave.
TEST(UnitAiPlanChoice, BucketsByUnitChooseAsAScanOfAllRows) {
    // The generator has a fixed seed and its raw numbers are reduced with %, so the trials are the
    // same on every run and a reported trial number can be replayed.
    std::mt19937 rng(11);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<PlanAIGetData> rows;
        std::vector<BlittableBool> results;
        std::vector<PlanAIGetDataKoCondition> free;
        for (int r = 0; r < 60; ++r) {
            int key = 1 + static_cast<int>(rng() % 5);
            int kind = 1 + static_cast<int>(rng() % 4);
            // Plan kinds 1 and 2 are drawn for row kind 1 alone; the other kinds carry 0, as in
            // the tests above.
            int planKind = kind == 1 ? 1 + static_cast<int>(rng() % 2) : 0;
            int candidate = static_cast<int>(rng() % 4);
            rows.push_back(PlanAIGetData{key, 1 + static_cast<int>(rng() % 5), kind, planKind, candidate,
                                         static_cast<int>(rng() % 3), 0, 8 + static_cast<int>(rng() % 30)});
            results.push_back(rng() % 3 != 0);
        }
        for (int f = 0; f < 6; ++f) {
            int key = 1 + static_cast<int>(rng() % 5);
            free.push_back(PlanAIGetDataKoCondition{key, 1 + static_cast<int>(rng() % 5), 1,
                                                    1 + static_cast<int>(rng() % 2), static_cast<int>(rng() % 4),
                                                    8 + static_cast<int>(rng() % 30)});
        }
        std::vector<int32_t> keys, kinds, seeds;
        // Eight unit rows share five keys, so at least one unit is asked more than once in each
        // trial, and its rows must serve every request.
        for (int u = 0; u < 8; ++u) {
            keys.push_back(1 + static_cast<int>(rng() % 5));
            kinds.push_back(1 + static_cast<int>(rng() % 4));
            seeds.push_back(static_cast<int32_t>(rng()));
        }
        std::vector<int32_t> bucketed(keys.size(), -1);
        std::vector<BlittableBool> bucketedTrigger(keys.size(), false);
        PlanAISystem().CheckPlanAIGet(seeds, rows, results, free, bucketedTrigger, keys, kinds, bucketed);

        // The scan: every key sees every row and candidate, and keeps those that are its own.
        RowsByKey allRows, allFree;
        // Each key is given all 60 rows and all 6 candidates, 300 and 30 entries in total. The job
        // then has to reject foreign rows by itself, which makes it a reference that does not lean
        // on the bucketing.
        for (int32_t key = 1; key <= 5; ++key) {
            for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r) allRows.Add(key, r);
            for (int32_t f = 0; f < static_cast<int32_t>(free.size()); ++f) allFree.Add(key, f);
        }
        allRows.Sort();
        allFree.Sort();
        std::vector<int32_t> scanned(keys.size(), -1);
        std::vector<BlittableBool> scannedTrigger(keys.size(), false);
        // The job holds pointers to these vectors, so they must stay alive and unmoved until the
        // last Execute. It gets output vectors of its own, so the first run's answers cannot leak
        // into the comparison.
        PlanAISystem::JobCheckGetPlanAI job{&seeds, &rows,  &results, &free,    &scannedTrigger,
                                            &keys,  &kinds, &scanned, &allRows, &allFree};
        for (int i = 0; i < static_cast<int>(keys.size()); ++i) job.Execute(i);
        for (size_t i = 0; i < keys.size(); ++i) {
            ASSERT_EQ(bucketed[i], scanned[i]) << "trial " << trial << " row " << i;
            ASSERT_EQ(static_cast<bool>(bucketedTrigger[i]), static_cast<bool>(scannedTrigger[i]));
        }
    }
}

}  // namespace
}  // namespace harrow
