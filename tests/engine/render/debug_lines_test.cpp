/*
 * Checks how long debug lines and gizmos live. Lines belong to the frame loop, which ages and
 * removes them, while gizmos belong to the drawing of a frame: painters run when it begins and
 * their output is dropped when it ends. The state is static and shared, so the fixture clears it
 * before and after each test.
 */
#include "engine/render/debug_lines.h"

#include <gtest/gtest.h>

#include "engine/render/device/draw_list.h"
#include "engine/scene/loop.h"

namespace harrow {
namespace {

class DebugLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        DebugLines::Clear();
        DebugLines::ShowGizmos(false);
    }
    void TearDown() override {
        // Painters may refer to locals of the test that added them, so they must not outlive it.
        DebugLines::GizmoPainters().Clear();
        DebugLines::ShowGizmos(false);
        DebugLines::Clear();
        Loop::Reset();
    }
    static void Frames(int n) {
        // Each frame advances time by 0.1 seconds.
        for (int i = 0; i < n; i++) Loop::RunFrame(0.1f);
    }
    // What a screen camera does with the lines on a drawn frame.
    static void DrawnFrame() {
        DrawList list;
        DebugLines::BeginFrame();
        DebugLines::Submit(list);
        DebugLines::EndFrame();
    }
};

TEST_F(DebugLinesTest, TimedLinesLastTheirDurationAndAFrameLineOnlyItsFrame) {
    DebugLines::Line({0, 0, 0}, {1, 0, 0}, Color::White());
    DebugLines::Line({0, 0, 0}, {0, 1, 0}, Color::White(), 0.25f);
    DrawnFrame();
    // Drawing alone removes nothing; only the frame loop does.
    EXPECT_EQ(DebugLines::TimedLines().size(), 2u);
    Frames(1);
    EXPECT_EQ(DebugLines::TimedLines().size(), 1u);
    // Four frames make 0.4 seconds, past the duration of 0.25.
    Frames(3);
    EXPECT_TRUE(DebugLines::TimedLines().empty());
    // Never drawn, a frame line still goes once its frame has passed.
    DebugLines::Line({0, 0, 0}, {1, 0, 0}, Color::White());
    Frames(1);
    EXPECT_TRUE(DebugLines::TimedLines().empty());
}

TEST_F(DebugLinesTest, GizmosArePaintedOnlyWhileShownAndLastOneDrawnFrame) {
    int painted = 0;
    DebugLines::GizmoPainters().Add([&] {
        ++painted;
        DebugLines::GizmoLine({0, 0, 0}, {1, 1, 0});
        DebugLines::GizmoCube({0, 0, 0}, {1, 1, 0});
    });
    DrawnFrame();
    EXPECT_EQ(painted, 0);
    DebugLines::ShowGizmos(true);
    DebugLines::BeginFrame();
    // Beginning the frame runs each painter once, before anything is submitted.
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(DebugLines::GizmoLines().size(), 1u);
    EXPECT_EQ(DebugLines::GizmoBoxes().size(), 1u);
    DebugLines::EndFrame();
    EXPECT_TRUE(DebugLines::GizmoLines().empty());
}

}  // namespace
}  // namespace harrow
