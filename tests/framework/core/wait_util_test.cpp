/*
 * Drives timed, conditional, queued and per-frame callbacks, plus the coroutine host behind them,
 * through simulated frames with chosen deltas. The usual path is to register work, advance the
 * loop, then compare what the callbacks recorded in local variables. Those locals are mostly
 * captured by reference, so they must live as long as the callbacks can still be called.
 * Countdowns and updaters are walked from the last added to the first, and several expected orders
 * rest on that.
 */
#include "framework/core/events/wait_util.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "framework/core/events/coroutine_mediator.h"
#include "framework/core/events/coroutine_util.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

using SchedulerTest = CoreTest;

// One row of the countdown table. runFrames holds the frame numbers, counted from 1, in which the
// callback must run; firstOvershoot is the argument its first run must receive.
struct CountdownCase {
    const char* name;
    float wait;
    float step;
    bool repeat;
    int frames;
    std::vector<int> runFrames;
    float firstOvershoot;
};

TEST_F(SchedulerTest, CountdownsRunWhenTheirTimeIsUpWithTheOvershoot) {
    // With a wait of 1.0 and steps of 0.3, the fourth frame brings the elapsed time to 1.2, so the
    // callback gets 0.2. The repeater then starts from zero and needs four more frames, hence
    // frame 8; had it kept the 0.2, three steps would give 1.1 and it would run in frame 7.
    const CountdownCase cases[] = {
        {"zero wait", 0.0f, 0.25f, false, 3, {1}, 0.25f},
        {"one shot", 1.0f, 0.3f, false, 10, {4}, 0.2f},
        {"repeating drops its overshoot", 1.0f, 0.3f, true, 8, {4, 8}, 0.2f},
    };
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        Loop::Reset();
        std::vector<int> ran;
        // A negative start value makes a callback that never runs fail the overshoot check as
        // well.
        float overshoot = -1.0f;
        // Declared outside the loop below because the callback reads it by reference to record the
        // frame it runs in.
        int frame = 0;
        auto e = std::make_shared<WaitUtil::CountdownEvent>();
        e->waitTime = c.wait;
        e->autoRestart = c.repeat;
        e->doSomething = [&](float over) {
            if (ran.empty()) overshoot = over;
            ran.push_back(frame);
        };
        WaitUtil::Start(e);
        for (frame = 1; frame <= c.frames; frame++) Loop::RunFrame(c.step);
        EXPECT_EQ(ran, c.runFrames);
        EXPECT_NEAR(overshoot, c.firstOvershoot, 1e-5f);
    }
}

TEST_F(SchedulerTest, ABreakConditionThatHoldsWinsOverTheTimeAndARepeaterRestarts) {
    for (bool repeat : {false, true}) {
        SCOPED_TRACE(repeat);
        Loop::Reset();
        int runs = 0;
        bool broken = true;
        auto e = std::make_shared<WaitUtil::CountdownEvent>();
        e->waitTime = 0.01f;
        e->autoRestart = repeat;
        // The 0.1 step is already past the 0.01 wait, so in the first frame the time and the break
        // condition both hold, and zero runs proves that the condition is looked at first. Once it
        // is lifted, the repeater needs just one more frame to run, while the one-shot has been
        // removed.
        e->breakCondition = [&] { return broken; };
        e->doSomething = [&](float) { runs++; };
        WaitUtil::Start(e);
        Frames(1, 0.1f);
        EXPECT_EQ(runs, 0);
        broken = false;
        Frames(1, 0.1f);
        EXPECT_EQ(runs, repeat ? 1 : 0) << "a broken one-shot is gone; a repeater starts over";
    }
}

TEST_F(SchedulerTest, ASameIdReplacesInPlaceAndIdZeroRemovesTheFirstAnonymous) {
    std::vector<std::string> ran;
    auto make = [&](int id, std::string name) {
        auto e = std::make_shared<WaitUtil::CountdownEvent>(id);
        e->waitTime = 0.0f;
        // The name is copied because make's parameter is gone when the callback runs; the shared
        // log is taken by reference.
        e->doSomething = [&ran, name](float) { ran.push_back(name); };
        return e;
    };
    WaitUtil::Start(make(0, "anon1"));
    WaitUtil::Start(make(7, "seven"));
    WaitUtil::Start(make(0, "anon2"));
    WaitUtil::Start(make(7, "seven-again"));
    // The list is now anon1, seven-again, anon2, and id 0 matches the first of the two anonymous
    // events, so anon1 goes. Walking the rest from the end gives anon2 and then seven-again; a
    // replacement added at the end would have turned that order round.
    WaitUtil::RemoveCountdownEvent(0);
    Frames(1);
    // The walk runs downwards: the replacement keeps the replaced event's place.
    EXPECT_EQ(ran, (std::vector<std::string>{"anon2", "seven-again"}));
}

TEST_F(SchedulerTest, CallbacksMayRemoveOthersAndReplaceThemselvesDuringTheWalk) {
    std::vector<std::string> ran;
    auto low = std::make_shared<WaitUtil::CountdownEvent>(1);
    low->waitTime = 0.0f;
    low->doSomething = [&](float) { ran.push_back("low"); };
    auto middle = std::make_shared<WaitUtil::CountdownEvent>(2);
    middle->waitTime = 0.0f;
    middle->doSomething = [&](float) { ran.push_back("middle"); };
    auto top = std::make_shared<WaitUtil::CountdownEvent>(3);
    top->waitTime = 0.0f;
    top->doSomething = [&](float) {
        ran.push_back("top");
        // The walk starts at top, so middle and low are still due in this same frame when they are
        // removed. Neither may run, and the walk must cope with its list shrinking beneath it.
        WaitUtil::RemoveCountdownEvent(middle);
        WaitUtil::RemoveCountdownEvent(low);
        // The new event takes id 3 while the old holder of that id is still inside its callback.
        // Clearing away the finished one-shot must therefore not take the replacement with it.
        // With a wait of 1.0, next runs in the second of the two later frames of 0.5.
        auto next = std::make_shared<WaitUtil::CountdownEvent>(3);
        next->waitTime = 1.0f;
        next->doSomething = [&](float) { ran.push_back("next"); };
        WaitUtil::Start(next);
    };
    for (auto& e : {low, middle, top}) WaitUtil::Start(e);
    Frames(1, 0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"top"}));
    Frames(2, 0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"top", "next"})) << "the self-replacement stays registered";
}

TEST_F(SchedulerTest, ScaledCountdownsWaitWhileTheGameIsStoppedAndUnscaledOnesDoNot) {
    int scaled = 0;
    int unscaled = 0;
    // The second argument selects unscaled time. At time scale zero the ten frames add 1.0 to the
    // unscaled countdown and nothing to the scaled one.
    WaitUtil::Start(0.5f, false, [&](float) { scaled++; });
    WaitUtil::Start(0.5f, true, [&](float) { unscaled++; });
    Time::SetTimeScale(0.0f);
    Frames(10, 0.1f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    Time::SetTimeScale(1.0f);
    // Six frames add 0.6, which passes the 0.5 wait without relying on five float steps summing to
    // exactly 0.5.
    Frames(6, 0.1f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(SchedulerTest, AfterAResumeAnUnscaledCountdownGetsTheTimeAwayOnce) {
    auto e = std::make_shared<WaitUtil::CountdownEvent>();
    // The wait is far longer than the test, so the event stays registered and its elapsed time can
    // be read throughout.
    e->waitTime = 100.0f;
    e->unscaledTime = true;
    WaitUtil::Start(e);
    Frames(1, 0.5f);
    Loop::SetPaused(true);
    Loop::SetPaused(false);
    // The loop reports the time away as the first frame's delta; the host also adds what the clock moved since
    // the resume, which here is that same frame.
    Frames(1, 3.0f);
    EXPECT_FLOAT_EQ(e->Elapsed(), 0.5f + 3.0f + 3.0f);
    // From 6.5, a plain 0.5 frame must give 7.0; compensation applied again would show up here.
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(e->Elapsed(), 7.0f) << "the compensation is added once";
}

TEST_F(SchedulerTest, QueuedActionsRunOneAFrameInOrder) {
    std::vector<int> ran;
    for (int i = 1; i <= 3; i++) WaitUtil::Enqueue([&ran, i] { ran.push_back(i); });
    // An empty action must do no harm: the three frames that follow cover actions 2 and 3 and
    // leave one frame over for it.
    WaitUtil::Enqueue(nullptr);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    Frames(3);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// Records its name at each call and keeps the latest delta. The log is held by reference, so it
// must outlive every call to Update.
class CountingUpdater : public IUpdate {
public:
    CountingUpdater(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Update(float deltaTime) override {
        log_.push_back(name_);
        lastDelta = deltaTime;
    }
    float lastDelta = 0.0f;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(SchedulerTest, UpdatersAreCalledOnceEachLastAddedFirstWithTheUnscaledTime) {
    std::vector<std::string> log;
    auto a = std::make_shared<CountingUpdater>(log, "a");
    auto b = std::make_shared<CountingUpdater>(log, "b");
    WaitUtil::AddUpdate(a);
    WaitUtil::AddUpdate(b);
    // Adding a again neither doubles its calls nor moves it: the walk still gives b, then a. The
    // delta must stay 0.2, where scaled time would give 0.1.
    WaitUtil::AddUpdate(a);
    Time::SetTimeScale(0.5f);
    Frames(1, 0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_FLOAT_EQ(a->lastDelta, 0.2f);
    WaitUtil::RemoveUpdate(b);
    Frames(1, 0.2f);
    EXPECT_EQ(log.back(), "a");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SchedulerTest, AConditionReportsProgressUntilItHoldsThenFiresOnce) {
    int frame = 0;
    int updates = 0;
    int triggers = 0;
    auto e = std::make_shared<WaitUtil::ConditionEvent>();
    // Frames 1 to 3 fail the condition and report progress, frame 4 triggers, and frames 5 and 6
    // do nothing because the event is finished.
    e->triggerCondition = [&] { return frame > 3; };
    e->onTrigger = [&] { triggers++; };
    e->onUpdate = [&] { updates++; };
    e->Start();
    for (frame = 1; frame <= 6; frame++) Loop::RunFrame(0.1f);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(triggers, 1);
}

TEST_F(SchedulerTest, AWaitedTaskThatIsAlreadyDoneCallsBackInTheNextStep) {
    std::promise<int> promise;
    // The result is set before the wait begins, yet the callback must not run inside WaitTask
    // itself but in the following frame.
    promise.set_value(4);
    bool finished = false;
    WaitUtil::WaitTask(promise.get_future().share(), [&] { finished = true; });
    EXPECT_FALSE(finished);
    Frames(1);
    EXPECT_TRUE(finished);
}

TEST_F(SchedulerTest, AThrowingCallbackIsLoggedAndDroppedAndTheOthersGoOn) {
    int good = 0;
    auto bad = std::make_shared<WaitUtil::CountdownEvent>();
    bad->waitTime = 0.0f;
    bad->autoRestart = true;
    bad->doSomething = [](float) { throw std::runtime_error("boom"); };
    // Added before the thrower, so the downward walk reaches it afterwards; its single run shows
    // that the exception did not end the walk.
    WaitUtil::Start(0.0f, [&](float) { good++; });
    WaitUtil::Start(bad);
    WaitUtil::Enqueue([] { throw std::runtime_error("queued boom"); });
    Frames(3);
    EXPECT_EQ(good, 1);
    // One entry comes from the countdown and one from the queued action. A repeater with zero wait
    // that stayed registered would have thrown in all three frames.
    EXPECT_EQ(Log::Count(LogType::Exception), 2) << "the repeating thrower ran once only";
}

TEST_F(SchedulerTest, TheHostSwitchesOffWhenIdleAndKeepsRoutinesAcrossLoads) {
    Scenes::SetKnownScenes([](std::string_view) { return true; });
    WaitUtil::Start(0.0f, [](float) {});
    CoroutineMediator& host = CoroutineMediator::Instance();
    EXPECT_TRUE(host.Enabled());
    Frames(1);
    EXPECT_FALSE(host.Enabled());
    int steps = 0;
    // The counter is passed as a parameter, which is copied into the coroutine's frame. A capture
    // would live in the lambda object, which the coroutine does not keep alive.
    auto counter = [](int* steps) -> Routine {
        while (true) {
            (*steps)++;
            co_await NextFrame{};
        }
    };
    int id = CoroutineUtil::StartCoroutine(counter(&steps));
    EXPECT_EQ(steps, 1) << "the first step runs inside the start";
    Scenes::Load("Other");
    Frames(3);
    // One step ran inside the start and three more in the frames after the scene load, so the load
    // did not end the routine.
    EXPECT_EQ(steps, 4);
    // The routine loops forever and writes through a pointer to a local, so it is stopped before
    // that local goes away.
    CoroutineUtil::StopCoroutine(id);
    // An empty routine is refused with id 0 and a log entry.
    EXPECT_EQ(CoroutineUtil::StartCoroutine(Routine{}), 0);
    EXPECT_TRUE(Logged("routine is null"));
}

}  // namespace
}  // namespace harrow
