/*
 * Keeps the screen size, safe area and text entry flag in one process-wide state, apart from the
 * per-frame input, so Input::Reset leaves them alone. The conversions read the current size on
 * each call.
 */
#include "engine/input/input.h"

// The screen's size and the text entry switch: the window's translator sets them, game code reads them.
namespace harrow {
namespace {

struct ScreenState {
    int width = static_cast<int>(kReferenceWidth);
    int height = static_cast<int>(kReferenceHeight);
    bool textInput = false;
    bool hasSafeArea = false;
    harrow::Rect safeArea;
    std::function<void(bool)> textHook;
};

ScreenState& Screen() {
    static ScreenState state;
    return state;
}

}  // namespace

int Input::ScreenWidth() {
    return Screen().width;
}
int Input::ScreenHeight() {
    return Screen().height;
}
harrow::Rect Input::SafeArea() {
    if (Screen().hasSafeArea) return Screen().safeArea;
    return {0, 0, static_cast<float>(Screen().width), static_cast<float>(Screen().height)};
}

void Input::SetSafeArea(harrow::Rect area) {
    // An empty area only clears the flag, and SafeArea then follows the screen size.
    Screen().hasSafeArea = area.width > 0.0f && area.height > 0.0f;
    Screen().safeArea = area;
}

void Input::SetScreenSize(int width, int height) {
    // Keeping the last good size also keeps ScreenToReference from dividing by zero.
    if (width <= 0 || height <= 0) return;
    Screen().width = width;
    Screen().height = height;
}

Vector2 Input::ReferenceToScreen(Vector2 r) {
    float w = static_cast<float>(ScreenWidth()), h = static_cast<float>(ScreenHeight());
    // On a 1280 x 720 screen, reference (960, 270) becomes (640, 720 - 180) = (640, 540).
    return {r.x * w / kReferenceWidth, h - r.y * h / kReferenceHeight};
}

Vector2 Input::ScreenToReference(Vector2 p) {
    float w = static_cast<float>(ScreenWidth()), h = static_cast<float>(ScreenHeight());
    return {p.x * kReferenceWidth / w, (h - p.y) * kReferenceHeight / h};
}

void Input::SetTextInputActive(bool active) {
    Screen().textInput = active;
    // The flag is stored even with no hook, but a hook set later is not told of it.
    if (Screen().textHook) Screen().textHook(active);
}
bool Input::TextInputActive() {
    return Screen().textInput;
}
void Input::SetTextInputHook(std::function<void(bool)> hook) {
    Screen().textHook = std::move(hook);
}

}  // namespace harrow
