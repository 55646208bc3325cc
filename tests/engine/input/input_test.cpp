/*
 * Checks input from raw event to what game code reads. Events go into InputQueue, Loop::RunFrame
 * turns one frame's worth into state, and the static Input queries then report held, pressed and
 * released for that frame. Many cases therefore list frames next to the state expected after each
 * one. The last tests cover coordinate mapping and the text input hook, which need no frames.
 * Loop, Input and Log are shared by the whole process, so the fixture resets them around each
 * test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_queue.h"
#include "engine/input/sdl_input.h"
#include "engine/scene/loop.h"

namespace harrow {
namespace {

using Frame = std::vector<InputEvent>;

class InputTest : public ::testing::Test {
protected:
    // The loop is reset first and input installed last, so Run starts from a fresh loop. Log
    // counts start at zero because the axis test expects an exact number of errors.
    void SetUp() override {
        Loop::Reset();
        Input::Reset();
        Input::SetScreenSize(1920, 1080);
        Input::Install();
        Log::SetConsole(false);
        Log::ResetCounts();
    }
    void TearDown() override {
        Input::Reset();
        Log::SetConsole(true);
    }
    // Queues one frame's events and runs that frame through the loop.
    static void Run(const Frame& events) {
        // Events are pushed before the frame runs, so that same frame reports them. An empty list
        // is a frame in which nothing happens.
        for (const InputEvent& e : events) InputQueue::Push(e);
        Loop::RunFrame(1.0f / 60.0f);
    }
};

const char* PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

// The left button and the first touch as one line: "b0=hdu Began@10,20+0,0" (held, down, up; '-' for off).
std::string DescribePointer() {
    std::ostringstream out;
    out << "b0=" << (Input::GetMouseButton(0) ? 'h' : '-') << (Input::GetMouseButtonDown(0) ? 'd' : '-')
        << (Input::GetMouseButtonUp(0) ? 'u' : '-');
    // Leaves early because GetTouch throws for an index that has no touch.
    if (Input::TouchCount() == 0) return out.str() + " none";
    Touch t = Input::GetTouch(0);
    out << ' ' << PhaseName(t.phase) << '@' << t.position.x << ',' << t.position.y << '+' << t.deltaPosition.x << ','
        << t.deltaPosition.y;
    return out.str();
}

// One expected line belongs to each frame, in order; the two lists must have equal length.
struct PointerCase {
    const char* story;
    std::vector<Frame> frames;
    std::vector<std::string> expected;
};

TEST_F(InputTest, PointerSequencesShowEachStepForOneFrame) {
    using E = InputEvent;
    // A touch shows its Began for a whole frame, so a release in the same frame is held back: the
    // button reads down and up at once, and Ended follows a frame later with the movement 7 - 5 =
    // 2. Several moves in one frame merge into one, so 0,0 to 30,0 to 40,10 gives a delta of
    // 40,10. A second press in that same frame waits longer still and shows up in the third frame,
    // for the button as well as the touch.
    const std::vector<PointerCase> cases = {
        {"press, hold, release",
         {{E::Press(0, {10, 20})}, {}, {E::Release(0, {10, 20})}, {}},
         {"b0=hd- Began@10,20+0,0", "b0=h-- Stationary@10,20+0,0", "b0=--u Ended@10,20+0,0", "b0=--- none"}},
        {"press and release in one frame: the touch ends a frame later",
         {{E::Press(0, {5, 5}), E::Release(0, {7, 5})}, {}, {}},
         {"b0=-du Began@5,5+0,0", "b0=--- Ended@7,5+2,0", "b0=--- none"}},
        {"drag reports Moved with the movement of each frame",
         {{E::Press(0, {0, 0})}, {E::Move({30, 0}), E::Move({40, 10})}, {E::Move({40, 10})}, {E::Release(0, {50, 10})}},
         {"b0=hd- Began@0,0+0,0", "b0=h-- Moved@40,10+40,10", "b0=h-- Stationary@40,10+0,0", "b0=--u Ended@50,10+0,0"}},
        {"focus lost cancels the touch and lets go without Up",
         {{E::Press(0, {1, 1})}, {E::CancelTouches()}, {E::Release(0, {1, 1})}},
         {"b0=hd- Began@1,1+0,0", "b0=--- Canceled@1,1+0,0", "b0=--- none"}},
        {"a second tap waits while the first still shows its end",
         {{E::Press(0, {1, 1}), E::Release(0, {1, 1}), E::Press(0, {2, 2})}, {}, {}},
         {"b0=-du Began@1,1+0,0", "b0=--- Ended@1,1+0,0", "b0=hd- Began@2,2+0,0"}},
        {"other buttons are not touches", {{E::Press(1, {3, 3})}}, {"b0=--- none"}},
    };
    for (const PointerCase& c : cases) {
        // Some stories end with the button still down, which would leak into the next one.
        Input::Reset();
        std::vector<std::string> seen;
        for (const Frame& f : c.frames) {
            Run(f);
            seen.push_back(DescribePointer());
        }
        EXPECT_EQ(seen, c.expected) << c.story;
    }
}

TEST_F(InputTest, QuickSecondTapNearTheFirstCountsTwo) {
    Run({InputEvent::Press(0, {100, 100})});
    Run({InputEvent::Release(0, {100, 100})});
    // The second press is 4 pixels away and two frames after the first, near enough in place and
    // time to count as a double tap.
    Run({InputEvent::Press(0, {104, 100})});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    Run({InputEvent::Release(0, {104, 100})});
    // 30 frames of 1/60 second make the half second that ends the tap series, though the place is
    // the same.
    for (int i = 0; i < 30; i++) Run({});
    Run({InputEvent::Press(0, {104, 100})});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1) << "half a second later it is a new first tap";
    EXPECT_EQ(Input::MousePosition(), (Vector2{104, 100}));
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputTest, WheelCountsOnlyForItsFrame) {
    // Wheel steps within a frame add up, 1 + 2 = 3, and the sum is dropped at the next frame.
    Run({InputEvent::Wheel({0, 1}), InputEvent::Wheel({0, 2})});
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 3}));
    Run({});
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(InputTest, TypingCollectsTextWithBackspaceAndEnterBytes) {
    using E = InputEvent;
    // Backspace does not delete anything here: it adds a \b byte in typing order, and the reader
    // of the string applies it. The accented letter arrives as three bytes, and the key release
    // adds none.
    Run({E::Typed("h"), E::Typed("ế"), E::KeyPress(Key::Backspace), E::KeyRelease(Key::Backspace), E::Typed("y")});
    EXPECT_EQ(Input::InputString(), "h\xe1\xba\xbf\by");
    Run({E::KeyPress(Key::Backspace), E::KeyPress(Key::Backspace, true), E::KeyPress(Key::Enter)});
    EXPECT_EQ(Input::InputString(), "\b\b\n") << "a held key types again as it repeats";
    EXPECT_TRUE(Input::GetKeyDown(Key::Backspace));
    Run({E::KeyPress(Key::Backspace, true)});
    EXPECT_FALSE(Input::GetKeyDown(Key::Backspace)) << "a repeat is not a new press";
    EXPECT_TRUE(Input::GetKey(Key::Backspace));
    // Backspace was never released again, yet nothing is typed: text comes from press and repeat
    // events, not from a key being held.
    Run({});
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, BackIsHeldAcrossFramesPressedInOneAndATapIsNotLost) {
    struct Step {
        Frame events;
        bool held, pressedNow, releasedNow;
    };
    // Escape serves as the back key. In the fifth step it goes down and up within one frame and
    // still reads as held for that frame, so code that merely polls IsBackPressed notices the tap.
    // The left mouse button differs: it reads as not held in such a frame.
    const std::vector<Step> steps = {
        {{InputEvent::KeyPress(Key::Escape)}, true, true, false},
        {{InputEvent::KeyPress(Key::Escape, true)}, true, false, false},
        {{}, true, false, false},
        {{InputEvent::KeyRelease(Key::Escape)}, false, false, true},
        {{InputEvent::KeyPress(Key::Escape), InputEvent::KeyRelease(Key::Escape)}, true, true, true},
        {{}, false, false, false},
    };
    for (size_t i = 0; i < steps.size(); i++) {
        Run(steps[i].events);
        EXPECT_EQ(Input::IsBackPressed(), steps[i].held) << "frame " << i;
        EXPECT_EQ(Input::BackPressedThisFrame(), steps[i].pressedNow) << "frame " << i;
        EXPECT_EQ(Input::GetKeyUp(Key::Escape), steps[i].releasedNow) << "frame " << i;
    }
}

TEST_F(InputTest, AxesFollowArrowsAndLetters) {
    struct Case {
        std::vector<Key> held;
        float horizontal, vertical;
    };
    // Arrows and letters feed the same axis and opposite keys cancel, so Left with D gives 0. Up
    // is positive, so Down gives -1.
    const std::vector<Case> cases = {
        {{}, 0, 0},        {{Key::Right}, 1, 0},
        {{Key::A}, -1, 0}, {{Key::Left, Key::D}, 0, 0},
        {{Key::W}, 0, 1},  {{Key::Down, Key::Right}, 1, -1},
    };
    for (const Case& c : cases) {
        // The keys are never released, so without a reset they would still be held in the next
        // case.
        Input::Reset();
        Frame f;
        for (Key k : c.held) f.push_back(InputEvent::KeyPress(k));
        Run(f);
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical);
        EXPECT_EQ(Input::AnyKey(), !c.held.empty());
    }
    // An unknown name reads as 0. It is asked twice to show that the error is not logged again on
    // each call.
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Log::Count(LogType::Error), 1) << "an unknown axis is reported once";
}

TEST_F(InputTest, ReferencePointsMapOntoTheScreenCornerToCorner) {
    // Reference space is 1920 by 1080 with y running down, the screen has y running up. At half
    // size, 960,270 becomes x = 480 and y = 540 - 135 = 405.
    Input::SetScreenSize(960, 540);
    EXPECT_EQ(Input::ReferenceToScreen({0, 0}), (Vector2{0, 540}));
    EXPECT_EQ(Input::ReferenceToScreen({1920, 1080}), (Vector2{960, 0}));
    EXPECT_EQ(Input::ReferenceToScreen({960, 270}), (Vector2{480, 405}));
    EXPECT_EQ(Input::ScreenToReference({480, 405}), (Vector2{960, 270}));
}

TEST_F(InputTest, HighDensityWindowPointsBecomeDrawablePixelsFromTheBottom) {
    SdlInput sdl(nullptr);
    // Window points double into pixels here. Point 400,450 becomes 800,900 from the top, which is
    // 1200 - 900 = 300 from the bottom. Input takes the pixel size as its screen size.
    sdl.SetSizes(800, 600, 1600, 1200);
    EXPECT_EQ(Input::ScreenWidth(), 1600);
    EXPECT_EQ(sdl.ToScreen(0, 0), (Vector2{0, 1200}));
    EXPECT_EQ(sdl.ToScreen(400, 450), (Vector2{800, 300}));
}

TEST_F(InputTest, TextFieldsReachThePlatformThroughTheHook) {
    std::vector<bool> asked;
    Input::SetTextInputHook([&](bool on) { asked.push_back(on); });
    Input::SetTextInputActive(true);
    EXPECT_TRUE(Input::TextInputActive());
    Input::SetTextInputActive(false);
    // Clears the hook, which refers to the local vector, before that vector goes away.
    Input::SetTextInputHook({});
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace harrow
