/*
 * Checks the frame rate counter, the benchmark built on frame times, and the progress bar.
 * FPSCounter is fed time steps directly, while Benchmark runs inside the frame loop, so its tests
 * choose a step and a number of frames that end just before or after a deadline.
 */
#include <gtest/gtest.h>

#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "framework/core/debug/custom_progress_bar.h"
#include "framework/core/debug/fps_counter.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

TEST(FpsCounterTest, TheRateIsRecomputedOncePerElapsedSecond) {
    struct Case {
        std::vector<float> ticks;
        int fps;
        bool updated;
    };
    // The rate is frames divided by elapsed time once a full second is reached: 0.6 + 0.4 gives 2
    // frames in 1 s. The fifth tick of the second case opens a new second, so the rate stays 4 but
    // updated is false again.
    const Case cases[] = {
        {{0.25f, 0.25f, 0.25f, 0.25f}, 4, true},
        {{0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, 4, false},
        {{2.5f}, 0, true},  // 0.4 frames a second rounds to 0
        {{0.6f, 0.4f}, 2, true},
        {{0.5f}, 0, false},
    };
    for (const Case& c : cases) {
        FPSCounter counter;
        for (float dt : c.ticks) counter.Update(dt);
        EXPECT_EQ(counter.fps, c.fps);
        EXPECT_EQ(counter.updated, c.updated);
    }
}

class BenchmarkTest : public CoreTest {};

TEST_F(BenchmarkTest, EachRunWaitsOutItsOwnDelayAndAMissingCallbackIsSkipped) {
    Scenes::Load("Bench");
    Frames(1);
    Benchmark& bench = Benchmark::Instance();
    EXPECT_FALSE(bench.Enabled());
    int calls = 0;
    int last[3] = {};
    auto record = [&](int fps, int low, int high) {
        ++calls;
        last[0] = fps;
        last[1] = low;
        last[2] = high;
    };
    bench.StartBenchmark(0.5f, record);
    Frames(40, 0.02f);
    EXPECT_EQ(calls, 1);
    // Half a second of measuring never fills a whole second, so no rate is computed and the
    // callback receives the starting values, a low of 1000 and a high of 0.
    EXPECT_EQ(last[0], 0);
    EXPECT_EQ(last[1], 1000);
    EXPECT_EQ(last[2], 0);
    EXPECT_FALSE(bench.Enabled());
    // 3 s of delay then 2 s of measuring at 50 frames a second.
    bench.StartBenchmark(2.0f, record, 3.0f);
    // 200 frames of 0.02 s make 4 s, short of the 5 s needed; the next 60 bring it to 5.2 s.
    Frames(200, 0.02f);
    EXPECT_EQ(calls, 1);
    Frames(60, 0.02f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(last[2], 50);
    // A second delayed run waits its delay again.
    bench.StartBenchmark(1.0f, record, 3.0f);
    // Only 2 s have passed. Without the new delay the 1 s run would already have called back.
    Frames(100, 0.02f);
    EXPECT_EQ(calls, 2);
    bench.StartBenchmark(0.1f, {});
    Frames(10, 0.02f);
    EXPECT_FALSE(bench.Enabled());
}

TEST_F(BenchmarkTest, TheProgressBarClampsItsFillAndFindsItTwoLevelsDown) {
    Scenes::Load("Bar");
    Frames(1);
    SceneObject& back = CreateObject("Back");
    back.AddComponent<SpriteRenderer>();
    SceneObject& holder = CreateObject("Holder", &back.GetTransform());
    SceneObject& fill = CreateObject("Fill", &holder.GetTransform());
    auto& fillSprite = fill.AddComponent<SpriteRenderer>();
    fill.GetTransform().SetLocalScale({0.5f, 2.0f, 3.0f});
    CustomProgressBar bar;
    bar.sprProgressBar = back.GetComponent<SpriteRenderer>();
    // The fill is the grandchild, Back to Holder to Fill, not the direct child.
    EXPECT_EQ(bar.mSprProgressBarValue(), &fillSprite);
    // Only the x scale carries the fill; y and z must keep 2 and 3.
    for (auto [set, expected] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}}) {
        bar.fillAmount(set);
        EXPECT_EQ(fill.GetTransform().LocalScale(), (Vector3{expected, 2.0f, 3.0f}));
    }
    fill.GetTransform().SetLocalScale({1.4f, 1.0f, 1.0f});
    // Reading returns the x scale as it is; clamping happens only when setting.
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.4f);
    bar.SetActive(false);
    EXPECT_FALSE(fill.ActiveInHierarchy());
}

}  // namespace
}  // namespace harrow
