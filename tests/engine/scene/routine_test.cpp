/*
 * Checks coroutines and delayed calls that belong to a component. The test component's routines
 * note each step they reach, so a test starts one, runs frames and reads how far it got. The tests
 * cover waiting for frames, time, conditions and child routines, and what ends a routine early: an
 * inactive or destroyed owner, or an exception.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time/time.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

class Stepper : public Component {
public:
    std::vector<std::string> steps;

    Routine Waits() {
        steps.push_back("first");
        co_await NextFrame{};
        steps.push_back("frame");
        co_await Seconds{0.5f};
        steps.push_back("seconds");
        co_await Child();
        steps.push_back("after child");
    }
    Routine Child() {
        steps.push_back("child");
        co_await NextFrame{};
        steps.push_back("child done");
    }
    Routine KillsOwner() {
        steps.push_back("before");
        Owner().SetActive(false);
        steps.push_back("still running this step");
        co_await NextFrame{};
        steps.push_back("never");
    }
    Routine WaitsFor(std::shared_ptr<bool> flag) {
        // The condition holds the flag by shared ownership and the component by a checked
        // reference. It also becomes true when the component is gone, so the wait cannot outlast
        // it.
        Until ready{[flag, self = Ref<Stepper>(this)] { return *flag || !self; }};
        co_await std::move(ready);
        steps.push_back("condition met");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

TEST_F(SceneTest, RoutineFirstStepRunsInsideStartThenWaits) {
    auto& s = CreateObject("s").AddComponent<Stepper>();
    // The routine runs up to its first wait inside StartRoutine, before any frame.
    s.StartRoutine(s.Waits());
    EXPECT_EQ(s.steps, std::vector<std::string>{"first"});
    Frames(1);
    EXPECT_EQ(s.steps.back(), "frame");
    Frames(15);
    EXPECT_EQ(s.steps.back(), "frame") << "0.25 s is not yet 0.5 s";
    // Counts the 1 + 15 frames already run. The limit of 100 ends the loop even if the wait never
    // finishes.
    int frames = 16;
    while (s.steps.back() == "frame" && frames < 100) {
        Frames(1);
        frames++;
    }
    // The half second starts counting in the first frame, so the end is expected near 0.5 + 1/60
    // s, give or take one and a half frames.
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5f + 1.0f / 60.0f, 1.5f / 60.0f);
    // The child's first step runs in the same frame in which the wait ended.
    EXPECT_EQ(s.steps, (std::vector<std::string>{"first", "frame", "seconds", "child"}));
    Frames(1);
    EXPECT_EQ(s.steps.back(), "after child") << "the parent goes on as soon as the child ends";
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(SceneTest, RoutineWaitingForAConditionGoesOnOnceItHolds) {
    auto& s = CreateObject("s").AddComponent<Stepper>();
    auto flag = std::make_shared<bool>(false);
    s.StartRoutine(s.WaitsFor(flag));
    Frames(3);
    EXPECT_TRUE(s.steps.empty());
    *flag = true;
    Frames(1);
    EXPECT_EQ(s.steps, std::vector<std::string>{"condition met"});
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(SceneTest, RoutineEndsWhenItsOwnerIsDeactivatedWhileWaiting) {
    auto& s = CreateObject("s").AddComponent<Stepper>();
    s.StartRoutine(s.Waits());
    s.Owner().SetActive(false);
    s.Owner().SetActive(true);
    // About 1.67 s, far longer than the half-second wait, so a routine revived by the reactivation
    // would have shown further steps.
    Frames(100);
    EXPECT_EQ(s.steps, std::vector<std::string>{"first"});
}

TEST_F(SceneTest, RoutineThatDeactivatesItsOwnObjectFinishesThatStepOnly) {
    auto& s = CreateObject("s").AddComponent<Stepper>();
    s.StartRoutine(s.KillsOwner());
    // Active again before any frame runs, so the missing last step shows that the routine has
    // ended and is not merely paused.
    s.Owner().SetActive(true);
    Frames(3);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"before", "still running this step"}));
}

TEST_F(SceneTest, RoutineOwnerDestroyedWhileWaitingEndsIt) {
    auto& s = CreateObject("s").AddComponent<Stepper>();
    s.StartRoutine(s.Waits());
    Destroy(s.Owner());
    Frames(40);
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(SceneTest, DisablingTheComponentAloneKeepsItsRoutines) {
    auto& s = CreateObject("s").AddComponent<Stepper>();
    s.StartRoutine(s.Waits());
    s.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(s.steps.back(), "frame");
}

TEST_F(SceneTest, RoutineExceptionIsLoggedAndEndsOnlyThatRoutine) {
    auto& s = CreateObject("s").AddComponent<Stepper>();
    s.StartRoutine(s.Throws());
    // A second routine on the same component shows that the first one's exception does not stop
    // it.
    s.StartRoutine(s.Waits());
    Frames(2);
    EXPECT_EQ(Log::Count(LogType::Exception), 1);
    EXPECT_EQ(s.steps.back(), "frame");
}

TEST_F(SceneTest, DelayedCallSurvivesDeactivationButNotCancellation) {
    auto& s = CreateObject("s").AddComponent<Stepper>();
    int fired = 0;
    s.Invoke(0.1f, [&] { fired++; });
    // Adds 100 so that the total tells which call ran: 1 means only the first. Ten frames take
    // about 0.17 s, which is past the 0.1 s delay.
    int cancelled = s.Invoke(0.1f, [&] { fired += 100; });
    s.CancelInvoke(cancelled);
    s.Owner().SetActive(false);
    Frames(10);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace harrow
