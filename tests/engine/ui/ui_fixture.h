// A fresh scene with a screen-sized canvas and a pointer router for each test, and the real input path to touch
// it: points are reference pixels from the top left, as in playtest scripts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_components.h"

namespace harrow {

// Where a rectangle sits under its parent.
struct Place {
    // Anchors are shares of the parent, with y upwards, and position is the offset from them to
    // the pivot. Members left off the end of a list take these defaults, but an explicit {} gives
    // Vector2{} instead: {{}, {}, {}, {190, 70}} anchors at the parent's bottom left, not its
    // centre.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position;
    // Added to the distance between the anchors, so it is the full size just where the two anchors
    // meet; -80 between 0 and 1 means 80 narrower than the parent.
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

class UiTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        // Loop and input are shared by the whole program, so leftovers from an earlier test go
        // before anything is built.
        Loop::Reset();
        Input::Reset();
        Input::Install();
        Input::SetScreenSize(1920, 1080);
        RegisterUiComponents();
        Log::SetConsole(false);
        Log::ResetCounts();
        CreateObject("Router").AddComponent<PointerRouter>();
        SceneObject& canvas = CreateObjectWith("Canvas", std::make_unique<Rectangle>(), nullptr);
        canvas.AddComponent<CanvasScaler>();
        canvas_ = &canvas.AddComponent<Canvas>();
    }
    void TearDown() override {
        // An exception or error logged during a test fails it, even when its own checks pass. The
        // counts were set to zero in SetUp.
        EXPECT_EQ(Log::Count(LogType::Exception), 0);
        EXPECT_EQ(Log::Count(LogType::Error), 0);
        Loop::Reset();
        Input::Reset();
        Log::SetConsole(true);
    }

    Rectangle& CanvasRect() const { return canvas_->Rect(); }

    static Rectangle& Box(const std::string& name, Rectangle& parent, const Place& p = {}) {
        SceneObject& o = CreateObjectWith(name, std::make_unique<Rectangle>(), &parent);
        // The cast holds because the object was just created with a Rectangle as its transform.
        auto& r = static_cast<Rectangle&>(o.GetTransform());
        // Size and position are measured against the anchors and pivot, so those are set first.
        r.SetAnchors(p.anchorMin, p.anchorMax);
        r.SetPivot(p.pivot, false);
        r.SetSizeDelta(p.size);
        r.SetAnchoredPosition(p.position);
        return r;
    }
    // A box the pointer can hit.
    static Rectangle& Solid(const std::string& name, Rectangle& parent, const Place& p = {}) {
        Rectangle& r = Box(name, parent, p);
        r.Owner().AddComponent<Image>();
        return r;
    }
    static Button& MakeButton(const std::string& name, Rectangle& parent, const Place& p = {}) {
        Rectangle& r = Solid(name, parent, p);
        auto& b = r.Owner().AddComponent<Button>();
        // Solid has already added the image that is looked up here.
        b.targetGraphic = r.Owner().GetComponent<Image>();
        return b;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; i++) Loop::RunFrame(kFrame);
    }
    static Vector2 Screen(Vector2 reference) { return Input::ReferenceToScreen(reference); }
    static void Press(Vector2 at) {
        // The move goes first, so the pointer is at the spot when the press arrives.
        InputQueue::Push(InputEvent::Move(Screen(at)));
        InputQueue::Push(InputEvent::Press(0, Screen(at)));
        Frames(1);
    }
    static void Release(Vector2 at) {
        InputQueue::Push(InputEvent::Release(0, Screen(at)));
        Frames(1);
    }
    static void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }
    // Spreads the way evenly over steps frames, so 150 in the default 10 steps moves 15 a frame,
    // and lets go at the end point.
    static void Drag(Vector2 from, Vector2 to, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; i++) {
            InputQueue::Push(InputEvent::Move(Screen(Vector2::Lerp(from, to, static_cast<float>(i) / steps))));
            Frames(1);
        }
        Release(to);
    }
    static void Wheel(Vector2 at, float steps) {
        InputQueue::Push(InputEvent::Move(Screen(at)));
        InputQueue::Push(InputEvent::Wheel({0.0f, steps}));
        Frames(1);
    }
    // The type needs its namespace here because the method's own name hides it. Press and release
    // fall in separate frames, so a call takes two.
    static void Key(harrow::Key key) {
        InputQueue::Push(InputEvent::KeyPress(key));
        Frames(1);
        InputQueue::Push(InputEvent::KeyRelease(key));
        Frames(1);
    }
    static void Type(const std::string& text) {
        InputQueue::Push(InputEvent::Typed(text));
        Frames(1);
    }
    // The centre of a rectangle in reference pixels from the top left.
    static Vector2 CentreOf(const Rectangle& r) {
        harrow::Rect c = r.CanvasRect();
        // Canvas units times the scale are screen pixels from the bottom left, which the next line
        // turns into reference pixels from the top. A centre at 150, 100 on a 1920 x 1080 screen
        // comes back as 150, 980.
        Vector2 screen{(c.x + c.width * 0.5f) * ScaleOf(r), (c.y + c.height * 0.5f) * ScaleOf(r)};
        return Input::ScreenToReference(screen);
    }
    static float ScaleOf(const Rectangle& r) {
        Canvas* c = r.RootCanvas();
        // Outside a canvas, units count as pixels.
        return c ? c->ScaleFactor() : 1.0f;
    }

private:
    Canvas* canvas_ = nullptr;
};

}  // namespace harrow
