/*
 * Queues actions through RuntimeHelper from a worker thread, from the main thread and from inside
 * an action, then checks in which frame, in what order and on which thread they run. A frame runs
 * the batch that was waiting when it began, so Frames(1) separates queuing from checking. Init has
 * to come before the first action. The last test follows the helper's lifetime, which a listed
 * focus callback prolongs.
 */
#include "services/runtime_helper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/services/services_fixture.h"

namespace harrow {
namespace {

using RuntimeHelperTest = ServicesTest;

TEST_F(RuntimeHelperTest, ActionsFromAWorkerRunOnTheMainThreadNextFrameInOrder) {
    RuntimeHelper::Init();
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (const char* name : {"a", "b", "c"}) {
            // The name is copied because the loop variable is gone by the time the action runs.
            RuntimeHelper::RunOnMainThread([&, name] {
                ran.push_back(name);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first means all three are queued before the frame, and that nothing else touches the
    // vectors while it runs.
    worker.join();
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(RuntimeHelperTest, AnActionQueuedByAnActionWaitsForTheNextFrame) {
    RuntimeHelper::Init();
    std::vector<std::string> ran;
    RuntimeHelper::RunOnMainThread([&] {
        ran.push_back("first");
        // If this joined the running batch, an action that queues itself again would never let the
        // frame end.
        RuntimeHelper::RunOnMainThread([&] { ran.push_back("second"); });
    });
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RuntimeHelperTest, AFailingActionIsReportedAndTheRestOfItsBatchStillRuns) {
    RuntimeHelper::Init();
    std::vector<std::string> ran;
    RuntimeHelper::RunOnMainThread([&] { ran.push_back("before"); });
    RuntimeHelper::RunOnMainThread([] { throw std::runtime_error("broken reward"); });
    RuntimeHelper::RunOnMainThread([&] { ran.push_back("reward"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "reward"}));
    EXPECT_EQ(Log::Count(LogType::Exception), 1);
    EXPECT_TRUE(Logged("broken reward"));
}

TEST_F(RuntimeHelperTest, BadOrEarlyActionsAreRefused) {
    // Thrown although Init has not been called, so an empty action is refused with or without a
    // helper.
    EXPECT_THROW(RuntimeHelper::RunOnMainThread({}), std::invalid_argument);

    bool ran = false;
    RuntimeHelper::RunOnMainThread([&] { ran = true; });
    EXPECT_TRUE(Logged("Using RunOnMainThread without initializing Helper."));
    RuntimeHelper::Init();
    Frames(2);
    EXPECT_FALSE(ran) << "an action queued before the helper existed is lost";
}

TEST_F(RuntimeHelperTest, ThereIsOneHelperAndItGoesOnlyWhenNothingWaits) {
    RuntimeHelper& helper = RuntimeHelper::Instance();
    EXPECT_EQ(&RuntimeHelper::Instance(), &helper);
    // Being static, the counter needs no capture, so the lambda converts to a plain function
    // pointer, which can be compared when adding and removing.
    static int focusCalls = 0;
    auto onFocus = [](bool) { focusCalls++; };
    RuntimeHelper::AddFocusCallback(onFocus);
    RuntimeHelper::AddFocusCallback(onFocus);
    Loop::SetFocus(false);
    EXPECT_EQ(focusCalls, 1) << "a callback is listed once";

    RuntimeHelper::DestroyProxy();
    Frames(1);
    EXPECT_TRUE(RuntimeHelper::IsInitialized()) << "a focus callback keeps it";
    EXPECT_TRUE(RuntimeHelper::RemoveFocusCallback(onFocus));
    // One removal is enough although the callback was added twice.
    EXPECT_FALSE(RuntimeHelper::RemoveFocusCallback(onFocus));
    RuntimeHelper::DestroyProxy();
    Frames(1);
    EXPECT_FALSE(RuntimeHelper::IsInitialized());
}

}  // namespace
}  // namespace harrow
