// The condition job: each kind of condition tested on one snapshot row, the way the planning batch builds it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/ai/conditions/condition_check_system.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

using TM = TypeManager;

// A unit at the origin with a target at (2, 0.5) whose body is 1 wide and 0.4 deep; attack window x 0..2.
ConditionInputData UnitWithTarget() {
    // Most tests below start from this row and change one or two fields, so its numbers are chosen
    // to sit close to the limits: changing one here can flip cases that never mention it.
    ConditionInputData row;
    // Own key 1 and target key 2 are distinct and not -1, which stands for no unit. The search
    // tests rely on 2 being the present target when they offer 7, 9 or 2 as the found one.
    row.keyDicMain = 1;
    row.keyDicMainTarget = 2;
    row.targetPosition = Vector3{2.0f, 0.5f, 0.0f};
    // The near edge of the target is at 2 - 0.5 = 1.5, inside the 0..2 window. The table moves a
    // limit to 1.4 or 1.6 to put that edge just outside.
    row.widthHalfTarget = 0.5f;
    row.zVatTheHalfTarget = 0.2f;
    row.minRangeAttackX = 0.0f;
    row.maxRangeAttackX = 2.0f;
    // The y gap is 0.5 - 0.2 = 0.3, level with the upper limit, so the unchanged row passes the y
    // check because the limit itself counts as inside.
    row.minRangeAttackY = -0.3f;
    row.maxRangeAttackY = 0.3f;
    return row;
}

// The answer for one row, taken out of the output arrays so that it outlives them.
struct Outcome {
    bool passed = false;
    bool hasTrigger = false;
    ConditionActionTriggerData trigger;
};

// Runs the real batch call on a batch of one. Seed 0 makes the percent draw come out as 0, so a
// test of that kind has to pass its own seed to see anything else.
Outcome Check(const ConditionInputData& row, const ConditionAction& condition, int32_t seed = 0,
              ConditionActionData actionData = {}) {
    std::vector<int32_t> seeds{seed};
    std::vector<ConditionInputData> rows{row};
    std::vector<ConditionAction> conditions{condition};
    std::vector<ConditionActionData> data{actionData};
    // The outputs are sized before the call, one entry per row, because index 0 of each is read
    // back afterwards.
    std::vector<BlittableBool> results(1), hasTrigger(1);
    std::vector<ConditionActionTriggerData> triggers(1);
    ConditionCheckSystem().CheckCondition(seeds, rows, conditions, data, results, hasTrigger, triggers);
    return Outcome{results[0], hasTrigger[0], triggers[0]};
}

// Fields other than the kind keep their defaults; a test that depends on a threshold sets it on
// the returned condition.
ConditionAction Kind(int typeDk) {
    ConditionAction condition;
    condition.typeDk = typeDk;
    return condition;
}

struct KindCase {
    const char* name;
    int kind;
    // Receives both sides by reference, since many kinds compare a field of the row with a field
    // of the condition.
    std::function<void(ConditionInputData&, ConditionAction&)> setUp;
    bool expected;
};

TEST(UnitAiConditions, EachKindAnswersFromTheSnapshot) {
    // The target's centre is sqrt(4 + 0.25), about 2.06, away. That lies between the 2.1 and 2.0
    // used by the two distance cases, so both pass on the same row.
    const std::vector<KindCase> cases = {
        {"none passes", TM::DKACTION_NONE, [](auto&, auto&) {}, true},
        {"distance within", TM::DKACTION_KC_TARGET_IN, [](auto&, auto& c) { c.kcAction = 2.1f; }, true},
        {"distance beyond", TM::DKACTION_KC_TARGET_OUT, [](auto&, auto& c) { c.kcAction = 2.0f; }, true},
        {"x gap to the near edge in range", TM::DKACTION_RANGE_ATTACK_IN_X, [](auto&, auto&) {}, true},
        {"x gap beyond range", TM::DKACTION_RANGE_ATTACK_IN_X, [](auto& r, auto&) { r.maxRangeAttackX = 1.4f; }, false},
        {"x out below the window", TM::DKACTION_RANGE_ATTACK_OUT_X, [](auto& r, auto&) { r.minRangeAttackX = 1.6f; },
         true},
        {"overlapping target is at gap 0", TM::DKACTION_RANGE_ATTACK_IN_X,
         [](auto& r, auto&) {
             // The body now spans -0.2 to 0.8 and covers the unit's own x. The gap is held at 0
             // instead of going to -0.2, so even a window of 0..0 contains it.
             r.targetPosition.x = 0.3f;
             r.maxRangeAttackX = 0.0f;
         },
         true},
        {"y gap above the band", TM::DKACTION_RANGE_ATTACK_IN_Y, [](auto&, auto&) {}, true},
        // The y gap keeps its sign: a target lying lower than the window's minimum fails.
        {"y gap keeps its sign", TM::DKACTION_RANGE_ATTACK_IN_Y,
         [](auto& r, auto&) {
             r.targetPosition.y = -1.0f;
             r.minRangeAttackY = 0.0f;
         },
         false},
        {"y out when far below", TM::DKACTION_RANGE_ATTACK_OUT_Y, [](auto& r, auto&) { r.targetPosition.y = -1.0f; },
         true},
        {"stopwatch reached", TM::DKACTION_COUNT_TIME,
         [](auto& r, auto& c) {
             // Equal times count as reached; the next case stays 0.1 short and fails.
             r.countTime = 3.0f;
             c.timeEnd = 3.0f;
         },
         true},
        {"stopwatch short", TM::DKACTION_COUNT_TIME_RANDOM,
         [](auto& r, auto& c) {
             r.countTime = 2.9f;
             c.timeEnd = 3.0f;
         },
         false},
        {"target null with target", TM::DKACTION_TARGET_NULL, [](auto&, auto&) {}, false},
        {"target not null", TM::DKACTION_TARGET_NOT_NULL, [](auto&, auto&) {}, true},
        {"kind 5 never", 5, [](auto&, auto&) {}, false},
        {"kind 6 never", 6, [](auto&, auto&) {}, false},
        {"kind 24 never", 24, [](auto&, auto&) {}, false},
        {"kind 33 never", 33, [](auto&, auto&) {}, false},
        {"kind 41 never", 41, [](auto&, auto&) {}, false},
        {"unknown kind never", 99, [](auto&, auto&) {}, false},
        {"use count equal", TM::DKACTION_COUNT_USE_SKILL,
         [](auto& r, auto& c) {
             r.skillCountUseSkill = 2;
             // Equal bounds ask for exactly that count.
             c.indexMin = c.indexMax = 2;
         },
         true},
        {"use count above the minimum", TM::DKACTION_COUNT_USE_SKILL,
         [](auto& r, auto& c) {
             r.skillCountUseSkill = 3;
             c.indexMin = 2;
             // A maximum of -1 lifts the upper bound, so 3 uses pass against a minimum of 2.
             c.indexMax = -1;
         },
         true},
        {"two different bounds never", TM::DKACTION_COUNT_USE_SKILL,
         [](auto& r, auto& c) {
             r.skillCountUseSkill = 3;
             c.indexMin = 2;
             // Although 3 lies between 2 and 5, the condition fails: two different bounds are not
             // read as a range.
             c.indexMax = 5;
         },
         false},
        {"skill index truncates", TM::DKACTION_INDEX_SKILL,
         [](auto& r, auto& c) {
             r.indexSkillCheck = 2;
             // 2.9 is cut to 2 and matches the index; rounding would give 3 and fail.
             c.kcAction = 2.9f;
         },
         true},
        {"barrier target", TM::DKACTION_TARGET_IS_BARRIER, [](auto& r, auto&) { r.isTargetBaseNormal = true; }, true},
        {"out of the map", TM::DKACTION_OUT_MAP, [](auto& r, auto&) { r.myPosition.x = 61.0f; }, true},
        {"cool-down done", TM::DKACTION_CD_ATTACK_SPEED_DONE, [](auto& r, auto&) { r.isCdTimeWaitAttack = true; },
         false},
        {"joystick not down", TM::DKACTION_JOYSTICK_NOT_ACTIVE, [](auto&, auto&) {}, true},
        {"direction zero", TM::DKACTION_MOVE_DIRECTION_ZERO,
         [](auto& r, auto&) {
             // A tiny direction still counts as zero, so the check must keep some tolerance rather
             // than compare exactly.
             r.directionMove = {0.0f, 1e-6f};
         },
         true},
        {"reloading", TM::DKACTION_ACTIVE_RELOAD_BULLET, [](auto& r, auto&) { r.isActiveReloadBullet = true; }, true},
        {"rage reached", TM::DKACTION_RAGE_OUT,
         [](auto& r, auto& c) {
             // Rage equal to the threshold is already enough.
             r.countRage = 5;
             c.indexAction = 5;
         },
         true},
    };
    for (const KindCase& c : cases) {
        // Built anew for each case, so that one case's changes can't leak into the next.
        ConditionInputData row = UnitWithTarget();
        ConditionAction condition = Kind(c.kind);
        c.setUp(row, condition);
        EXPECT_EQ(Check(row, condition).passed, c.expected) << c.name;
    }
}

TEST(UnitAiConditions, WithoutATargetTheTargetKindsFailAndKind32Passes) {
    ConditionInputData row = UnitWithTarget();
    // The target's position and size stay filled in, so a kind that measured them without looking
    // at the key first could still pass here.
    row.keyDicMainTarget = -1;
    for (int kind : {1, 2, 7, 8, 9, 10, 14, 15, 16, 17, 31, 50, 58, 59, 60, 61}) {
        EXPECT_FALSE(Check(row, Kind(kind)).passed) << kind;
    }
    EXPECT_TRUE(Check(row, Kind(TM::DKACTION_TARGET_IS_NOT_BARRIER)).passed);
    EXPECT_TRUE(Check(row, Kind(TM::DKACTION_TARGET_NULL)).passed);
}

TEST(UnitAiConditions, ARowOfAnUnregisteredUnitFailsEvenForKindNone) {
    ConditionInputData row = UnitWithTarget();
    // The target key stays valid and kind none otherwise passes, so the failure has to come from
    // the unit's own key.
    row.keyDicMain = -1;
    EXPECT_FALSE(Check(row, Kind(TM::DKACTION_NONE)).passed);
}

TEST(UnitAiConditions, ThePercentDrawReadsTheRowSeed) {
    // The chance is read from indexAction in percent. This condition leaves it at its default,
    // which has to behave as 0 for the draw to fail on each seed.
    ConditionAction never = Kind(TM::DKACTION_XAC_SUAT);
    ConditionAction always = never;
    always.indexAction = 100;
    ConditionAction once = never;
    once.indexAction = 1;
    int passedHalf = 0;
    for (int32_t seed = 1; seed <= 1000; ++seed) {
        EXPECT_FALSE(Check(UnitWithTarget(), never, seed).passed);
        EXPECT_TRUE(Check(UnitWithTarget(), always, seed).passed);
        ConditionAction half = never;
        half.indexAction = 50;
        // The multiplier spreads neighbouring seeds apart; the largest product, 7,919,000, still
        // fits in 32 bits.
        passedHalf += Check(UnitWithTarget(), half, seed * 7919).passed ? 1 : 0;
    }
    // Seed 0 draws 0, so any chance of 1 or more passes.
    EXPECT_TRUE(Check(UnitWithTarget(), once, 0).passed);
    // About 500 passes are expected, with a standard deviation near 16, so the limits are some six
    // deviations away. The seeds are fixed, so a draw that depends on nothing else gives the same
    // count on each run.
    EXPECT_GT(passedHalf, 400);
    EXPECT_LT(passedHalf, 600);
}

TEST(UnitAiConditions, SearchKindsSwitchToANewTargetOnly) {
    ConditionInputData row = UnitWithTarget();
    // A key other than the present target's 2, so there is something to switch to.
    row.findKeyTarget = 7;
    Outcome switched = Check(row, Kind(TM::DKACTION_SWITCH_TARGET_IN));
    EXPECT_TRUE(switched.passed);
    EXPECT_TRUE(switched.hasTrigger);
    EXPECT_TRUE(switched.trigger.changeTarget);
    EXPECT_EQ(switched.trigger.keyTarget, 7);

    // The switch kind now fails and asks for nothing, while the range kind still passes: it needs
    // a unit to be found, not a new one.
    row.findKeyTarget = 2;  // the target it already has
    Outcome same = Check(row, Kind(TM::DKACTION_SWITCH_TARGET_IN));
    EXPECT_FALSE(same.passed);
    EXPECT_FALSE(same.hasTrigger);
    EXPECT_TRUE(Check(row, Kind(TM::DKACTION_UNIT_IN_RANGE_ATTACK_XY)).passed);

    row.findKeyTarget = -1;
    EXPECT_FALSE(Check(row, Kind(TM::DKACTION_UNIT_IN_RANGE_ATTACK_XY)).passed);
    EXPECT_TRUE(Check(row, Kind(TM::DKACTION_UNIT_OUT_RANGE_ATTACK_XY)).passed);
}

TEST(UnitAiConditions, NoEnemyInReachAsksForNoTarget) {
    ConditionInputData row = UnitWithTarget();
    // The unit has a target but the search found none. The answer is a request to change the
    // target to -1, which drops it.
    row.keyDicMainTarget = 7;
    row.findKeyTarget = -1;
    Outcome outcome = Check(row, Kind(TM::DKACTION_NOT_ENEMY_IN_KC_AUTO_XY));
    EXPECT_TRUE(outcome.passed);
    EXPECT_TRUE(outcome.trigger.changeTarget);
    EXPECT_EQ(outcome.trigger.keyTarget, -1);
}

TEST(UnitAiConditions, TheFireWaitEndsOnlyForTheFireWaitPlan) {
    ConditionInputData row = UnitWithTarget();
    // Key 9 differs from target 2 in both checks, which leaves the active plan's kind as the one
    // difference between them.
    row.findKeyTarget = 9;
    row.typeKHActive = TM::KEHOACH_DUNG_CHO_FIRE;
    EXPECT_TRUE(Check(row, Kind(TM::DKACTION_SWITCH_TARGET_IN_RANGE_ATTACK_X)).trigger.offActiveAIFire);
    row.typeKHActive = TM::KEHOACH_ATTACK;
    EXPECT_FALSE(Check(row, Kind(TM::DKACTION_SWITCH_TARGET_IN_RANGE_ATTACK_X)).trigger.offActiveAIFire);
}

TEST(UnitAiConditions, TheAttackKindComesFromTheHitOfTheStep) {
    ConditionAction condition = Kind(TM::DKACTION_TYPE_ATTACK);
    // Compared with the first value of the step's action data: 2 matches, 1 does not.
    condition.indexAction = 2;
    EXPECT_TRUE(Check(UnitWithTarget(), condition, 0, ConditionActionData{2, 0}).passed);
    EXPECT_FALSE(Check(UnitWithTarget(), condition, 0, ConditionActionData{1, 0}).passed);
}

TEST(UnitAiConditions, GapsAreMeasuredToTheNearEdge) {
    using Job = ConditionCheckSystem::JobCheckCondition;
    // The x gap is the distance less the half width, never below 0: 3 - 0.5 = 2.5 on either side,
    // and 0.2 - 0.5 becomes 0.
    EXPECT_FLOAT_EQ(Job::GetKCForRangeAttackX(3.0f, 0.0f, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(Job::GetKCForRangeAttackX(-3.0f, 0.0f, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(Job::GetKCForRangeAttackX(0.2f, 0.0f, 0.5f), 0.0f);
    // The y gap shrinks towards 0 by the half depth but keeps its side: 1 - 0.25 = 0.75 and -1 +
    // 0.25 = -0.75.
    EXPECT_FLOAT_EQ(Job::GetKCForRangeAttackY(1.0f, 0.0f, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(Job::GetKCForRangeAttackY(-1.0f, 0.0f, 0.25f), -0.75f);
}

}  // namespace
}  // namespace harrow
