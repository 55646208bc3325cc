// One thing the player did, as the engine's input path sees it: a button pressed or released, the pointer moved,
// the wheel turned, a key pressed or released, text typed, or touches cancelled because the window lost focus.
// The window's translator and the test driver both make these and hand them to InputQueue; Input applies them
// in order at the start of a frame. Plain values, owned by whoever holds them.
#pragma once

#include <string>

#include "engine/math/vector.h"

namespace harrow {

// Our own key codes, independent of the window library. Escape is the back key.
enum class Key {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Left,
    Right,
    Up,
    Down,
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Home,
    End,
    Shift,
    Ctrl,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Space,
    Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);
// Left, right, middle and two side buttons; the left button (0) is also the first touch.
constexpr int kMouseButtonCount = 5;

enum class InputEventType { ButtonDown, ButtonUp, PointerMove, Wheel, KeyDown, KeyUp, Text, CancelTouches };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int button = 0;
    // Screen pixels, y up from the bottom-left; for buttons and moves.
    Vector2 position;
    // Wheel steps: x to the right, y away from the user.
    Vector2 delta;
    Key key = Key::None;
    // A key held long enough to repeat: it types again but is not a new press.
    bool repeat = false;
    // UTF-8.
    std::string text;

    static InputEvent Press(int button, Vector2 position);
    static InputEvent Release(int button, Vector2 position);
    static InputEvent Move(Vector2 position);
    static InputEvent Wheel(Vector2 delta);
    static InputEvent KeyPress(Key key, bool repeat = false);
    static InputEvent KeyRelease(Key key);
    static InputEvent Typed(std::string utf8);
    static InputEvent CancelTouches();
};

}  // namespace harrow
