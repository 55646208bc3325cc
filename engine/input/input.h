// The input state that game code reads, valid for the current frame. It changes only in BeginFrame, which
// applies the events queued since the last frame in order (see InputQueue); Install makes the loop call it at
// the start of every frame. Process-wide, main thread only.
//
// Positions are screen pixels with y up from the bottom-left. The left mouse button is the first touch
// (fingerId 0). A touch that ends or is cancelled shows that phase for exactly one frame; a press and release
// within one frame show GetMouseButtonDown and GetMouseButtonUp in that frame, while the touch shows Began in
// that frame and Ended in the next, so code that looks for Began still sees the tap.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/input_event.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace harrow {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the last frame, in screen pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // 1 for a first tap, 2 for a quick second tap near the first, and so on.
    int tapCount = 1;
};

class Input {
public:
    // Registers BeginFrame as a LoopPhase::Input hook; calling it again does nothing.
    static void Install();
    // Applies the queued events; a new press of the first touch waits for the next frame while the previous
    // touch is still showing its end.
    static void BeginFrame();
    // Forgets all state and queued events; for tests and playtest runs. The hooks stay.
    static void Reset();

    static int TouchCount();
    // Throws std::out_of_range for an index outside [0, TouchCount()).
    static Touch GetTouch(int index);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    // Wheel steps this frame: x to the right, y away from the user.
    static Vector2 MouseScrollDelta();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // A key or a mouse button is held.
    static bool AnyKey();
    // Text typed this frame as UTF-8; Backspace adds "\b" and Enter "\n", repeats included.
    static const std::string& InputString();
    // "Horizontal" (Left/A -1, Right/D +1) or "Vertical" (Down/S -1, Up/W +1), raw -1, 0 or 1. An unknown
    // name gives 0 and one logged error naming it.
    static float GetAxis(std::string_view name);
    // Escape is the back key. It is pressed while held, and also in a frame that saw it go down and up.
    static bool IsBackPressed();
    static bool BackPressedThisFrame();

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    // The part of the screen clear of notches and rounded corners, in pixels from the bottom left; the whole
    // screen unless a platform (or a test) sets one; setting an empty area gives the whole screen back.
    static harrow::Rect SafeArea();
    static void SetSafeArea(harrow::Rect area);
    // The reference screen, 1920 x 1080 landscape, is stretched corner to corner over the real one.
    // Reference points are measured from the top-left; screen points from the bottom-left.
    static Vector2 ReferenceToScreen(Vector2 referenceFromTopLeft);
    static Vector2 ScreenToReference(Vector2 screen);

    // A text field asks for the platform's text entry (on-screen keyboard, composition); the window's
    // translator installs the hook that does it.
    static void SetTextInputActive(bool active);
    static bool TextInputActive();
    static void SetTextInputHook(std::function<void(bool)> hook);
};

constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;

}  // namespace harrow
