/*
 * Translates SDL events into the engine's own events and pushes them to InputQueue; nothing
 * reaches Input's button or key state directly. Window sizes give the scale that ToScreen uses to
 * turn window coordinates into screen pixels, so they are read at construction and again when the
 * size or display changes. Handle returns true when it queued an event for the player's action and
 * false otherwise. The object also installs the text entry hook and removes it when destroyed.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <array>
#include <utility>

#include "engine/input/input.h"
#include "engine/input/input_queue.h"

namespace harrow {
namespace {

// Several SDL keys may share one engine key, as both Shift keys do. The array's length is written
// out, so a new row needs a larger number.
const std::array<std::pair<SDL_Keycode, Key>, 32> kNamedKeys{{
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},        {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Ctrl},    {SDLK_RCTRL, Key::Ctrl},     {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},      {SDLK_SPACE, Key::Space},    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},         {SDLK_F3, Key::F3},          {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},         {SDLK_F6, Key::F6},          {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},         {SDLK_F9, Key::F9},          {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11},       {SDLK_F12, Key::F12},
}};

Key KeyFromSdl(SDL_Keycode code) {
    // Relies on A to Z standing together and in order in Key, as they do in SDL: SDLK_c is 2 past
    // SDLK_a and gives Key::C. The digits below work the same way.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    for (const auto& [sdl, key] : kNamedKeys) {
        if (sdl == code) return key;
    }
    // Handle drops keys that have no engine counterpart.
    return Key::None;
}

// Left, right, middle, then the side buttons, as game code numbers them.
int ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            // Marks a button the engine does not number; Handle leaves such an event unqueued.
            return -1;
    }
}

}  // namespace

// Sizes are read first, so Input knows the real screen before any event is translated. A null
// window skips that, and SetSizes has to supply them.
SdlInput::SdlInput(SDL_Window* window) : window_(window) {
    RefreshSizes();
    // Captures nothing, so the hook holds no pointer to this object.
    Input::SetTextInputHook([](bool active) {
        if (active) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });
    // The window library starts with text entry on; a text field turns it on when it wants it.
    SDL_StopTextInput();
}

SdlInput::~SdlInput() {
    // An empty function makes Input skip the call, so no text field reaches SDL through the hook
    // after this.
    Input::SetTextInputHook({});
}

void SdlInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // A size of zero would make the scale zero or divide by zero, so the last good sizes stay.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
    // Window units and pixels differ on high-density displays: 1920 pixels over a 960 wide window
    // give a scale of 2.
    scaleX_ = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    scaleY_ = static_cast<float>(pixelHeight) / static_cast<float>(windowHeight);
    pixelHeight_ = static_cast<float>(pixelHeight);
    Input::SetScreenSize(pixelWidth, pixelHeight);
}

Vector2 SdlInput::ToScreen(float windowX, float windowY) const {
    // Flips y, as SDL counts down from the top. With scale 2 and 1080 pixels of height, window
    // point (100, 50) becomes (200, 980).
    return {windowX * scaleX_, pixelHeight_ - windowY * scaleY_};
}

void SdlInput::RefreshSizes() {
    if (!window_) return;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SetSizes(w, h, pw, ph);
}

bool SdlInput::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // Moving to another display can change the pixel density while the window size stays
            // the same.
            RefreshSizes();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Queued rather than applied at once, so presses and releases from before the focus
            // loss take effect first.
            InputQueue::Push(InputEvent::CancelTouches());
            break;
        default:
            break;
    }
    // Window events are never claimed, even when they were acted on here.
    return false;
}

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ButtonFromSdl(event.button.button);
            if (button < 0) return false;
            Vector2 at = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            InputQueue::Push(down ? InputEvent::Press(button, at) : InputEvent::Release(button, at));
            return true;
        }
        case SDL_MOUSEMOTION:
            InputQueue::Push(
                InputEvent::Move(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
            return true;
        case SDL_MOUSEWHEEL: {
            // With a flipped (natural) scroll direction SDL reports the opposite sign; a y of 1
            // becomes -1, so game code sees one convention.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputQueue::Push(InputEvent::Wheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip}));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = KeyFromSdl(event.key.keysym.sym);
            if (key == Key::None) return false;
            // Repeats are passed on with their flag, because Input needs them for Backspace and
            // Enter.
            InputQueue::Push(event.type == SDL_KEYDOWN ? InputEvent::KeyPress(key, event.key.repeat != 0)
                                                       : InputEvent::KeyRelease(key));
            return true;
        }
        case SDL_TEXTINPUT:
            // The text is copied into the event's string, so it outlives the SDL event's own
            // buffer.
            InputQueue::Push(InputEvent::Typed(event.text.text));
            return true;
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        default:
            return false;
    }
}

}  // namespace harrow
