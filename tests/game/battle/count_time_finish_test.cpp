// The battle's timer service: keys, completion order, loops and stops.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "game/battle/count_time_finish.h"

namespace harrow {
namespace {

// Drives a timer service by hand with chosen step lengths, so each result can be worked out from
// the sum of the steps. Each test gets a new service, initialised before it and destroyed after
// it, which is why keys can be checked as exact numbers. Timers are started with a length, a
// completion callback, an optional per-step callback, a loop flag and two bounds for redrawn loop
// lengths, and they move on only when a test calls the update.
class Timers : public ::testing::Test {
protected:
    void SetUp() override { timers.Init(); }
    void TearDown() override { timers.Destroy(); }
    // Returns the new timer's key and, on completion, appends the key to the list. The pointer is
    // held by the callback, so the list must outlive the timer's last update; null records
    // nothing.
    int OneShot(float seconds, std::vector<int>* done = nullptr) {
        return timers.SetInfo(
            seconds,
            [done](int key) {
                if (done) done->push_back(key);
            },
            nullptr, false, 0.0f, 0.0f);
    }
    CountTimeFinish timers;
};

TEST_F(Timers, KeysStartAtOneAndFreedKeysComeBackOldestFirst) {
    EXPECT_EQ(OneShot(5), 1);
    EXPECT_EQ(OneShot(5), 2);
    EXPECT_EQ(OneShot(5), 3);
    // Key 2 is stopped one update before key 3, so the next two timers take 2 and then 3, and only
    // the third gets the unused key 4.
    timers.Stop(2);
    timers.UpdateMe(0.1f);
    timers.Stop(3);
    timers.UpdateMe(0.1f);
    EXPECT_EQ(OneShot(5), 2);
    EXPECT_EQ(OneShot(5), 3);
    EXPECT_EQ(OneShot(5), 4);
}

TEST_F(Timers, RateFallsEachStepAndTheLastStepReportsZeroBeforeCompletion) {
    std::vector<float> rates;
    std::vector<int> order;
    timers.SetInfo(
        1.0f, [&](int) { order.push_back(-1); },
        [&](int, float rate) {
            rates.push_back(rate);
            order.push_back(1);
        },
        false, 0.0f, 0.0f);
    // Four steps of 0.25 use up the second, giving four rates and one completion. The fifth update
    // must add nothing, hence five entries in the order list.
    for (int i = 0; i < 5; ++i) timers.UpdateMe(0.25f);
    EXPECT_EQ(rates, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(order.back(), -1);
    EXPECT_EQ(order.size(), 5u);
}

TEST_F(Timers, AStoppedTimerCallsNothingAndATimerStartedInACallbackWaitsForTheNextStep) {
    std::vector<int> done;
    int stopped = OneShot(0.1f, &done);
    int chained = 0;
    timers.SetInfo(
        0.1f, [&](int) { chained = OneShot(0.1f, &done); }, nullptr, false, 0.0f, 0.0f);
    timers.Stop(stopped);
    // This step finishes the second timer, whose callback starts another of the same 0.1 length.
    // If the new one were counted in the same update, the list would not be empty here.
    timers.UpdateMe(0.1f);
    EXPECT_TRUE(done.empty());
    ASSERT_GT(chained, 0);
    timers.UpdateMe(0.1f);
    EXPECT_EQ(done, (std::vector<int>{chained}));
}

TEST_F(Timers, TimersFinishingTogetherCompleteFromTheLastStartedDown) {
    std::vector<int> done;
    int a = OneShot(0.5f, &done);
    int b = OneShot(0.2f, &done);
    int c = OneShot(0.3f, &done);
    // One step passes all three lengths. The order follows the starts in reverse, not the lengths,
    // which would give b, c, a.
    timers.UpdateMe(1.0f);
    EXPECT_EQ(done, (std::vector<int>{c, b, a}));
}

TEST_F(Timers, LoopsKeepTheirLengthOrDrawANewOneWithinTheBounds) {
    Random::InitState(7);
    int fixed = 0;
    int drawn = 0;
    timers.SetInfo(
        0.5f, [&](int) { ++fixed; }, nullptr, true, 0.0f, 0.0f);
    int ranged = 0;
    timers.SetInfo(
        0.5f, [&](int) { ++drawn; }, nullptr, true, 0.25f, 0.25f);
    std::vector<float> lengths;
    float elapsed = 0.0f;
    timers.SetInfo(
        0.5f,
        [&](int) {
            ++ranged;
            lengths.push_back(elapsed);
            elapsed = 0.0f;
        },
        [&](int, float) { elapsed += 0.125f; }, true, 0.25f, 1.0f);
    // Steps of 0.125 are exact in binary, so 24 of them make 3 s without drift: six cycles of 0.5
    // s for the first loop, and one of 0.5 s plus ten of 0.25 s for the second.
    for (int i = 0; i < 24; ++i) timers.UpdateMe(0.125f);
    EXPECT_EQ(fixed, 6);
    // 0.5 s, then 0.25 s cycles.
    EXPECT_EQ(drawn, 11);
    ASSERT_GE(lengths.size(), 2u);
    // Entry 0 is skipped because the first cycle has the given 0.5 s, not a drawn length. A drawn
    // length ends on a whole step, so the upper bound allows one step of 0.125 beyond 1.0.
    for (size_t i = 1; i < lengths.size(); ++i) {
        EXPECT_GE(lengths[i], 0.25f);
        EXPECT_LE(lengths[i], 1.125f);
    }
}

TEST_F(Timers, AZeroLengthCompletesAtTheFirstUpdateWithRateZero) {
    float seen = -1.0f;
    int completions = 0;
    timers.SetInfo(
        0.0f, [&](int) { ++completions; }, [&](int, float r) { seen = r; }, false, 0.0f, 0.0f);
    // A rate taken as time left over length would divide zero by zero here; the callback must get
    // 0 instead. The second update shows that the timer does not complete twice.
    timers.UpdateMe(0.016f);
    timers.UpdateMe(0.016f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(seen, 0.0f);
}

TEST_F(Timers, StopWithStaleOrNonPositiveKeysAndAfterDestroyIsHarmless) {
    std::vector<int> done;
    OneShot(0.1f, &done);
    // None of these keys belongs to a running timer, so the one with key 1 must still complete.
    timers.Stop(0);
    timers.Stop(-4);
    timers.Stop(99);
    timers.UpdateMe(0.2f);
    EXPECT_EQ(done.size(), 1u);
    // The fixture destroys the service again after the test, so a second destroy must be harmless
    // too.
    timers.Destroy();
    timers.Stop(1);
    timers.UpdateMe(0.1f);
    EXPECT_EQ(CountTimeFinish::instance(), nullptr);
}

}  // namespace
}  // namespace harrow
