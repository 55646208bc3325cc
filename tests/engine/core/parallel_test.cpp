#include "engine/core/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

namespace harrow {
namespace {

class ParallelTest : public ::testing::Test {
protected:
    void TearDown() override { Workers::Set(1); }
};

// Each batch writes its own slots and its own batch sum, as a real body does.
std::vector<double> RunOn(int workers, int count, int batch) {
    Workers::Set(workers);
    std::vector<double> out(count + (count + batch - 1) / batch, 0.0);
    ParallelFor(count, batch, [&](int begin, int end) {
        double sum = 0.0;
        for (int i = begin; i < end; i++) {
            out[i] += std::sin(i * 0.001) * 3.0;
            sum += out[i];
        }
        out[count + begin / batch] = sum;
    });
    return out;
}

TEST_F(ParallelTest, OneWorkerAndEightGiveTheSameResult) {
    for (int count : {1, 63, 64, 1000, 100003}) {
        EXPECT_EQ(RunOn(1, count, 64), RunOn(8, count, 64)) << count;
    }
}

TEST_F(ParallelTest, EveryIndexRunsExactlyOnce) {
    Workers::Set(8);
    std::vector<std::atomic<int>> visits(10000);
    ParallelFor(10000, 7, [&](int begin, int end) {
        ASSERT_LE(end - begin, 7);
        for (int i = begin; i < end; i++) visits[i]++;
    });
    for (const auto& v : visits) ASSERT_EQ(v.load(), 1);
    ParallelFor(0, 4, [](int, int) { FAIL() << "no work, no call"; });
}

TEST_F(ParallelTest, OneWorkerOneBatchOrFewItemsRunOnTheCaller) {
    std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere = 0;
    auto body = [&](int, int) {
        if (std::this_thread::get_id() != caller) elsewhere++;
    };
    Workers::Set(1);
    ParallelFor(5000, 10, body);
    Workers::Set(8);
    ParallelFor(50, 64, body);
    // A few light items are not worth a hand-over.
    ParallelFor(30, 1, body);
    EXPECT_EQ(elsewhere.load(), 0);
}

// Once a loop has been timed, it goes to the workers only with enough work for each task: a light loop of many
// batches, handed over before it was timed, comes back to the caller.
TEST_F(ParallelTest, ALoopTimedAsLightRunsOnTheCaller) {
    Workers::Set(8);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn(64);
    auto body = [&](int begin, int) { ranOn[begin] = std::this_thread::get_id(); };
    for (int run = 0; run < 20; run++) ParallelFor(64, 1, body);
    for (const std::thread::id& id : ranOn) EXPECT_EQ(id, caller);
}

TEST_F(ParallelTest, ABodysExceptionReachesTheCaller) {
    for (int workers : {1, 8}) {
        Workers::Set(workers);
        auto body = [](int begin, int end) {
            for (int i = begin; i < end; i++) {
                if (i == 500) throw std::runtime_error("bad unit 500");
            }
        };
        EXPECT_THROW(
            {
                try {
                    ParallelFor(1000, 10, body);
                } catch (const std::runtime_error& e) {
                    EXPECT_STREQ(e.what(), "bad unit 500");
                    throw;
                }
            },
            std::runtime_error)
            << workers;
    }
}

// Work in the background goes on while the caller does, may itself run loops on the workers, and is done when
// Wait returns; its exception comes out of Wait. On one worker it is done before the constructor returns.
TEST_F(ParallelTest, BackgroundWorkRunsBesideTheCallerAndIsDoneAfterWait) {
    Workers::Set(8);
    std::atomic<bool> callerWent{false};
    std::atomic<bool> sawCaller{false};
    std::vector<int> filled(64, 0);
    {
        BackgroundWork work([&] {
            for (int i = 0; i < 2000 && !callerWent; i++) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawCaller = callerWent.load();
            ParallelTasks(static_cast<int>(filled.size()), [&](int i) { filled[static_cast<size_t>(i)] = i + 1; });
        });
        callerWent = true;
        work.Wait();
        EXPECT_TRUE(sawCaller) << "the caller went on while the work waited for it";
        for (size_t i = 0; i < filled.size(); i++) EXPECT_EQ(filled[i], static_cast<int>(i) + 1);
    }
    BackgroundWork failing([] { throw std::runtime_error("no picture"); });
    EXPECT_THROW(failing.Wait(), std::runtime_error);

    Workers::Set(1);
    bool done = false;
    BackgroundWork atOnce([&] { done = true; });
    EXPECT_TRUE(done);
    BackgroundWork failingAtOnce([] { throw std::runtime_error("no picture"); });
    EXPECT_THROW(failingAtOnce.Wait(), std::runtime_error);
}

}  // namespace
}  // namespace harrow
