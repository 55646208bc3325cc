// The movement record's legs and the two movement jobs, run on filled lists as the battle step fills them.
#include <gtest/gtest.h>

#include "game/units/motion/motion_update_system.h"
#include "game/units/motion/motition_data.h"
#include "game/units/records/base_unit_data.h"

namespace harrow {
namespace {

// Feeds MotionUpdateSystem's input lists by hand and reads its result lists after RunJobs, with no
// scene or unit objects. The lists run in parallel: one index means the same unit in the base
// data, the movement records, the time scales, the push ranges and the results. Pushes of all
// units lie in one flat list, which a range per unit and an owner index per push tie back to the
// units. OneUnit fills all this for a single unit at index 0; the last test fills it for three.
BaseUnitData At(float x, float y, bool facingRight = true) {
    BaseUnitData d;
    d.ResetValue();
    d.position = Vector3{x, y, y + 500.0f};
    d.facingRight = facingRight;
    return d;
}

// ResetValue comes first because the fields set after it must survive. The direction is used as
// given, so its two parts are the shares of the speed that go to x and y.
MotitionData Walking(Vector2 direction, float speed = 1.0f) {
    MotitionData m;
    m.ResetValue();
    m.isActiveMoveTo = true;
    m.moveSpeed = speed;
    m.directionMove = direction;
    return m;
}

// One unit with its forced moves, through both jobs.
struct OneUnit {
    MotionUpdateSystem system;

    // The lists keep the addresses of d and m. Tests often pass temporaries, which end with the
    // calling statement, so after Run read the results and not the input lists.
    void Run(const BaseUnitData& d, const MotitionData& m, float timeScale, float dt,
             std::vector<ForeActiveData> fores = {}) {
        system.listBaseUnitData = {&d};
        system.listMotitionData = {&m};
        system.listTimeScale = {timeScale};
        // A range is first index and end index, the end not included: two pushes give {0, 2}, no
        // pushes give the empty {0, 0}.
        system.listRangeListForeActive = {{0, static_cast<int>(fores.size())}};
        system.listAllForeActiveData = fores;
        system.listIndexListBaseUnitOnListFore.assign(fores.size(), 0);
        system.RunJobs(dt);
    }
    Vector3 Pos() const { return system.resultsPosMove[0]; }
    bool Flip() const { return system.resultsActiveFlip[0]; }
    bool Done() const { return system.resultsDoneMove[0]; }
};

// The elapsed time lets a test begin in the middle of a push or at its very end without running
// the earlier steps.
ForeActiveData Push(Vector2 direction, float perSecond, float seconds, float elapsed = 0.0f) {
    ForeActiveData f;
    f.directionFore = direction;
    f.distanceOn1s = perSecond;
    f.timeActiveFore = seconds;
    f.countTime = elapsed;
    return f;
}

// Each axis is divided by the sum of both distances, not by the straight-line length: from (0, 0)
// to (3, 1) gives 3/4 and 1/4. A leg of no length gives a zero direction, and a difference in z
// alone does not count. No distance along an axis counts as right or up, so the side flags are
// false just for a target to the left or below.
TEST(MotitionDataTest, ALegGetsATaxicabDirectionAndItsArrivalSides) {
    struct Case {
        Vector3 from, to;
        Vector2 direction;
        bool isRight, isUp;
    } cases[] = {
        {{0, 0, 0}, {3, 1, 0}, {0.75f, 0.25f}, true, true},
        {{2, 2, 0}, {2, 2, 7}, {0, 0}, true, true},
        {{1, 1, 0}, {-1, 1, 0}, {-1, 0}, false, true},
        {{0, 0, 0}, {0, -4, 0}, {0, -1}, true, false},
    };
    for (const Case& c : cases) {
        BaseUnitData d = At(c.from.x, c.from.y);
        MotitionData m;
        m.ResetValue();
        // Set beforehand so that the check below shows the new leg clearing it.
        m.completePosTarget = true;
        m.ChangePosMoveTo(d, c.to, true);
        EXPECT_FLOAT_EQ(m.directionMove.x, c.direction.x);
        EXPECT_FLOAT_EQ(m.directionMove.y, c.direction.y);
        EXPECT_EQ(static_cast<bool>(m.isRight), c.isRight);
        EXPECT_EQ(static_cast<bool>(m.isUp), c.isUp);
        EXPECT_TRUE(m.isCheckCompleteMove);
        EXPECT_FALSE(m.completePosTarget);
        // Setting a leg neither starts nor stops walking.
        EXPECT_FALSE(m.isActiveMoveTo);
    }
}

TEST(MotionUpdateSystemTest, AWalkerStepsBySpeedTimesScaledTimeAlongItsDirection) {
    OneUnit u;
    // 1 x 0.02 s is shared by the two halves of the direction, 0.01 on each axis.
    u.Run(At(0, 0), Walking({0.5f, 0.5f}), 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(u.Pos().x, 0.01f);
    EXPECT_FLOAT_EQ(u.Pos().y, 0.01f);

    MotitionData fast = Walking({1.0f, 0.0f}, 2.0f);
    fast.pWSpeed = 1.0f;
    fast.tileSpeedChange = 0.5f;
    u.Run(At(0, 0), fast, 0.5f, 0.1f);
    // (2 + 1) x 0.5 x (0.1 x 0.5), and the dust count grows by the scaled time.
    EXPECT_FLOAT_EQ(u.Pos().x, 0.075f);
    EXPECT_FLOAT_EQ(u.system.listTimeActiveDust_CountTime[0], 0.05f);
}

TEST(MotionUpdateSystemTest, AFrozenUnitStandsAndKeepsItsDustCountButIsStillPushed) {
    OneUnit u;
    MotitionData m = Walking({1.0f, 0.0f});
    m.countTimeMoveActiveDust = 0.3f;
    // Walking uses the scaled time, here 0, while the push uses the real 0.1 s: y goes from 1 to 1
    // + 2 x 0.1 = 1.2 and the push's own count grows by 0.1.
    u.Run(At(1, 1), m, 0.0f, 0.1f, {Push({0.0f, 1.0f}, 2.0f, 1.0f)});
    EXPECT_FLOAT_EQ(u.Pos().x, 1.0f);
    EXPECT_FLOAT_EQ(u.Pos().y, 1.2f);
    EXPECT_FLOAT_EQ(u.system.listTimeActiveDust_CountTime[0], 0.3f);
    EXPECT_FLOAT_EQ(u.system.listAllForeActiveData_CountTime[0], 0.1f);
    EXPECT_FALSE(u.system.listAllForeActiveData_IsComplete[0]);
}

TEST(MotionUpdateSystemTest, AForcedMoveEndsInTheFirstStepThatBeginsPastItsDuration) {
    // The elapsed time is compared before the step is added, and equal already counts as over. At
    // 0.25 of 0.3 s the push still gives its whole 0.1 s step, though 0.05 s is left; at 0.3 of
    // 0.3 s, or with no duration, it gives nothing.
    struct Case {
        float seconds, elapsed;
        bool complete;
        float moved;
    } cases[] = {{0.0f, 0.0f, true, 0.0f}, {0.3f, 0.25f, false, 0.1f}, {0.3f, 0.3f, true, 0.0f}};
    for (const Case& c : cases) {
        OneUnit u;
        MotitionData still;
        still.ResetValue();
        u.Run(At(0, 0), still, 1.0f, 0.1f, {Push({-1.0f, 0.0f}, 1.0f, c.seconds, c.elapsed)});
        EXPECT_EQ(static_cast<bool>(u.system.listAllForeActiveData_IsComplete[0]), c.complete);
        EXPECT_FLOAT_EQ(u.Pos().x, -c.moved);
    }
}

TEST(MotionUpdateSystemTest, AMoveArrivesInTheStepThatReachesOrPassesItsTarget) {
    BaseUnitData d = At(0, 0);
    MotitionData m = Walking({1.0f, 0.0f}, 1.0f);
    m.ChangePosMoveTo(d, Vector3{1.0f, 0.0f, 0.0f}, true);
    m.isActiveMoveTo = true;
    OneUnit u;
    int steps = 0;
    // The result list is empty until the first Run, so its size is tested before Done reads index
    // 0.
    while (!u.system.resultsDoneMove.size() || !u.Done()) {
        u.Run(d, m, 1.0f, 0.34f);
        // The jobs write the new position to the results and leave the unit's data alone, so it is
        // carried over for the next step: 0.34, 0.68, then 1.02, which passes 1.
        d.position = u.Pos();
        ASSERT_LT(++steps, 10);
    }
    // Not clamped to the target: the last step overshoots.
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(d.position.x, 1.02f);

    // With the arrival check off, even a step of 5 units past a target at 1 reports no arrival.
    m.isCheckCompleteMove = false;
    u.Run(At(0, 0), m, 1.0f, 5.0f);
    EXPECT_FALSE(u.Done());
}

TEST(MotionUpdateSystemTest, AWalkerTurnsToItsDirectionAndAJoystickTurnsOnlyAnIdleUnit) {
    // Without the joystick, a walker turns whenever its direction disagrees with its facing,
    // target or not. With it, a turn also needs no target (-1) and enough time without one: 0.4 s
    // is too short, 0.6 s is enough.
    struct Case {
        bool joystick;
        float dirX;
        bool facingRight;
        int target;
        float secondsWithoutTarget;
        bool flips;
    } cases[] = {
        {false, -1.0f, true, 5, 0.0f, true},  {false, 1.0f, true, 5, 0.0f, false}, {false, 1.0f, false, -1, 0.0f, true},
        {true, -1.0f, true, -1, 0.4f, false}, {true, -1.0f, true, -1, 0.6f, true}, {true, -1.0f, true, 3, 0.6f, false},
        {true, 1.0f, true, -1, 0.6f, false},  {true, 1.0f, false, -1, 0.6f, true},
    };
    for (const Case& c : cases) {
        BaseUnitData d = At(0, 0, c.facingRight);
        d.keyDicMainTarget = c.target;
        d.countTimeNotHasTarget = c.secondsWithoutTarget;
        MotitionData m = Walking({c.dirX, 0.0f});
        // The unit is still set to walk the same way, so the 0.4 s case also shows that the
        // joystick rule replaces the walker's rule: a plain walker would turn there.
        m.activeJoystick = c.joystick;
        m.directionJoystick = Vector2{c.dirX, 0.0f};
        OneUnit u;
        u.Run(d, m, 1.0f, 0.02f);
        EXPECT_EQ(u.Flip(), c.flips) << c.joystick << " " << c.dirX << " " << c.secondsWithoutTarget;
    }
}

TEST(MotionUpdateSystemTest, AnIdleRiderWithoutATargetTurnsTheWayItsMountFaces) {
    BaseUnitData d = At(0, 0, true);
    // The rider faces right and its mount left. As with the joystick, the turn waits: it comes at
    // 0.6 s without a target and not at 0.4 s.
    d.linkedMount = d.isOnMount = true;
    d.facingRightMount = false;
    d.countTimeNotHasTarget = 0.6f;
    MotitionData still;
    still.ResetValue();
    OneUnit u;
    u.Run(d, still, 1.0f, 0.02f);
    EXPECT_TRUE(u.Flip());
    d.countTimeNotHasTarget = 0.4f;
    u.Run(d, still, 1.0f, 0.02f);
    EXPECT_FALSE(u.Flip());
}

TEST(MotionUpdateSystemTest, ForcedMovesOfSeveralUnitsLandOnTheirOwnUnits) {
    MotionUpdateSystem system;
    MotitionData still;
    still.ResetValue();
    const BaseUnitData units[] = {At(0, 0), At(10, 0), At(20, 0)};
    system.listBaseUnitData = {&units[0], &units[1], &units[2]};
    system.listMotitionData = {&still, &still, &still};
    system.listTimeScale = {1.0f, 1.0f, 1.0f};
    // Unit 0 has two pushes, unit 1 none, unit 2 one.
    system.listRangeListForeActive = {{0, 2}, {2, 2}, {2, 3}};
    system.listAllForeActiveData = {Push({1, 0}, 1, 1), Push({0, 1}, 1, 1), Push({-1, 0}, 2, 1)};
    // The owner of each push by unit index. It has to agree with the ranges: pushes 0 and 1 belong
    // to unit 0, push 2 to unit 2.
    system.listIndexListBaseUnitOnListFore = {0, 0, 2};
    system.RunJobs(0.5f);
    // Both pushes of unit 0 add up, 1 x 0.5 on each axis; unit 2 goes back by 2 x 0.5 to 19.
    EXPECT_FLOAT_EQ(system.resultsPosMove[0].x, 0.5f);
    EXPECT_FLOAT_EQ(system.resultsPosMove[0].y, 0.5f);
    EXPECT_FLOAT_EQ(system.resultsPosMove[1].x, 10.0f);
    EXPECT_FLOAT_EQ(system.resultsPosMove[2].x, 19.0f);
}

}  // namespace
}  // namespace harrow
