/*
 * Turns queued input events into a per-frame snapshot that the getters read. BeginFrame clears
 * last frame's edges, ages the touch, applies events from the queue and then works out the touch's
 * movement, in that order. Apply hands each event to a button, key or cancel helper, and the left
 * button also drives the single tracked touch. A touch's end has to be visible for a frame, so an
 * end can be carried over and a new press can be left in the queue.
 */
#include "engine/input/input.h"

#include <array>
#include <bitset>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/input/input_queue.h"
#include "engine/scene/loop.h"

namespace harrow {
namespace {

// A second tap counts as a double tap when it begins this soon after the first ended, this near to it.
constexpr float kMultiTapSeconds = 0.3f;
// A fraction of the screen's height: on a 1080 pixel high screen, 54 pixels.
constexpr float kMultiTapScreenFraction = 0.05f;

// The first touch, which follows the left mouse button.
struct TouchTrack {
    // Stays true through the frame that shows the end, and is cleared by the next AgeFirstTouch.
    bool present = false;
    Touch touch;
    Vector2 frameStart;
    bool beganThisFrame = false;
    // Released (or cancelled) in the frame it began; the end shows in the next frame.
    bool endPending = false;
    TouchPhase endPhase = TouchPhase::Ended;
    Vector2 endPosition;
    // Negative means there is no earlier tap to count from.
    float lastTapEnd = -1.0f;
    Vector2 lastTapPosition;
    int lastTapCount = 0;
};

// held lasts across frames; down, up, wheel and text are cleared at the start of each BeginFrame.
struct InputState {
    std::bitset<kKeyCount> held, down, up;
    std::array<bool, kMouseButtonCount> buttonHeld{}, buttonDown{}, buttonUp{};
    Vector2 mouse;
    Vector2 wheel;
    std::string text;
    TouchTrack first;
    // Names already reported by GetAxis, so that a call made every frame logs once.
    std::set<std::string, std::less<>> unknownAxes;
};

InputState& State() {
    static InputState state;
    return state;
}

// Zero until Install has run. Kept outside InputState so that Reset does not forget the hook and
// let Install add a second one.
int hookId = 0;

bool ValidButton(int b) {
    return b >= 0 && b < kMouseButtonCount;
}
bool ValidKey(Key k) {
    return k > Key::None && k < Key::Count;
}
size_t KeyIndex(Key k) {
    return static_cast<size_t>(k);
}
// True also for an end that is not shown yet, so moves and second ends are ignored from the moment
// of release.
bool Ending(const TouchTrack& t) {
    return t.endPending || t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
}

// What is left of last frame: ends shown last frame disappear, a carried end shows now.
void AgeFirstTouch(TouchTrack& t) {
    t.beganThisFrame = false;
    if (!t.present) return;
    if (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled) {
        t.present = false;
        return;
    }
    // Taken before a carried end is applied, so the movement up to the release shows as that
    // frame's delta.
    t.frameStart = t.touch.position;
    t.touch.deltaPosition = {};
    if (t.endPending) {
        t.endPending = false;
        t.touch.phase = t.endPhase;
        t.touch.position = t.endPosition;
        t.touch.deltaPosition = t.endPosition - t.frameStart;
    } else {
        t.touch.phase = TouchPhase::Stationary;
    }
}

// Runs after EndFirstTouch has stored the end, which lies in endPosition when it is carried over
// and in the touch itself otherwise.
void RememberTap(TouchTrack& t) {
    t.lastTapEnd = Time::UnscaledTime();
    t.lastTapPosition = t.endPending ? t.endPosition : t.touch.position;
    t.lastTapCount = t.touch.tapCount;
}

// Counts on from the last tap: after a first tap that ended at 2.0 s, a press at 2.2 s close by
// gives 2, and one at 2.5 s gives 1 again. Time is the frame's, so events applied in one frame
// share it.
int TapCountFor(const TouchTrack& t, Vector2 at) {
    float nearEnough = kMultiTapScreenFraction * static_cast<float>(Input::ScreenHeight());
    bool soon = t.lastTapEnd >= 0.0f && Time::UnscaledTime() - t.lastTapEnd <= kMultiTapSeconds;
    return soon && Vector2::Distance(at, t.lastTapPosition) <= nearEnough ? t.lastTapCount + 1 : 1;
}

void BeginFirstTouch(Vector2 at) {
    TouchTrack& t = State().first;
    t.touch = Touch{0, at, {}, TouchPhase::Began, TapCountFor(t, at)};
    t.present = true;
    t.beganThisFrame = true;
    t.frameStart = at;
}

void EndFirstTouch(TouchPhase phase, Vector2 at) {
    TouchTrack& t = State().first;
    if (!t.present || Ending(t)) return;
    // Overwriting the phase now would hide Began from game code, so the end waits for the next
    // AgeFirstTouch.
    if (t.beganThisFrame) {
        t.endPending = true;
        t.endPhase = phase;
        t.endPosition = at;
    } else {
        t.touch.phase = phase;
        t.touch.position = at;
    }
    if (phase == TouchPhase::Ended) {
        RememberTap(t);
    } else {
        // A cancelled touch is no tap, so the next press starts again at 1.
        t.lastTapEnd = -1.0f;
    }
}

void ApplyButton(const InputEvent& e, bool pressed) {
    InputState& s = State();
    s.mouse = e.position;
    if (!ValidButton(e.button)) return;
    auto b = static_cast<size_t>(e.button);
    // Drops events that change nothing. A release that arrives after ApplyCancel ends here, which
    // keeps it from showing as an Up.
    if (s.buttonHeld[b] == pressed) return;
    s.buttonHeld[b] = pressed;
    (pressed ? s.buttonDown : s.buttonUp)[b] = true;
    if (e.button != 0) return;
    if (pressed) {
        BeginFirstTouch(e.position);
    } else {
        EndFirstTouch(TouchPhase::Ended, e.position);
    }
}

void ApplyKey(const InputEvent& e, bool pressed) {
    InputState& s = State();
    if (!ValidKey(e.key)) return;
    size_t k = KeyIndex(e.key);
    if (pressed) {
        // Comes before the repeat check, so holding Backspace goes on deleting although the key
        // counts as pressed once.
        if (e.key == Key::Backspace) s.text += '\b';
        if (e.key == Key::Enter) s.text += '\n';
        // A repeat never presses a key: after focus loss has cleared held, repeats alone do not
        // bring it back.
        if (e.repeat || s.held[k]) return;
        s.held[k] = true;
        s.down[k] = true;
    } else if (s.held[k]) {
        s.held[k] = false;
        s.up[k] = true;
    }
}

// Losing focus ends the touch as cancelled and lets go of everything held, without Up, so that it never
// completes a click.
void ApplyCancel() {
    InputState& s = State();
    // Must come first only in the sense that it uses the touch's last position; a cancel event
    // carries none of its own.
    EndFirstTouch(TouchPhase::Canceled, s.first.touch.position);
    s.buttonHeld.fill(false);
    s.held.reset();
}

void Apply(const InputEvent& e) {
    InputState& s = State();
    switch (e.type) {
        case InputEventType::ButtonDown:
            ApplyButton(e, true);
            break;
        case InputEventType::ButtonUp:
            ApplyButton(e, false);
            break;
        case InputEventType::PointerMove:
            s.mouse = e.position;
            if (s.first.present && !Ending(s.first)) s.first.touch.position = e.position;
            break;
        case InputEventType::Wheel:
            s.wheel += e.delta;
            break;
        case InputEventType::KeyDown:
            ApplyKey(e, true);
            break;
        case InputEventType::KeyUp:
            ApplyKey(e, false);
            break;
        case InputEventType::Text:
            s.text += e.text;
            break;
        case InputEventType::CancelTouches:
            ApplyCancel();
            break;
    }
}

// Runs after the queue is applied, so several moves in one frame add up to one delta. Moving away
// and back to the start counts as Stationary.
void SettleFirstTouch(TouchTrack& t) {
    if (!t.present || t.beganThisFrame || Ending(t)) return;
    t.touch.deltaPosition = t.touch.position - t.frameStart;
    t.touch.phase = t.touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
}

// For press, release, press in one frame, the second press waits while the touch shows Began, then
// Ended, and is applied in the third frame.
bool MustWait(const InputEvent& e) {
    const TouchTrack& t = State().first;
    return e.type == InputEventType::ButtonDown && e.button == 0 && t.present && Ending(t);
}

}  // namespace

void Input::Install() {
    if (hookId == 0) hookId = Loop::AddHook(LoopPhase::Input, [] { BeginFrame(); });
}

void Input::BeginFrame() {
    InputState& s = State();
    s.down.reset();
    s.up.reset();
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.wheel = {};
    s.text.clear();
    AgeFirstTouch(s.first);
    auto& pending = InputQueue::Pending();
    // Stops at the first event that must wait, so everything behind it waits too and the order is
    // kept.
    while (!pending.empty() && !MustWait(pending.front())) {
        // Moved out and popped before Apply, so the queue no longer holds the event while it takes
        // effect.
        InputEvent e = std::move(pending.front());
        pending.pop_front();
        Apply(e);
    }
    SettleFirstTouch(s.first);
}

void Input::Reset() {
    InputQueue::Clear();
    State() = InputState{};
}

int Input::TouchCount() {
    return State().first.present ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(TouchCount()));
    }
    // Returns a copy, which later frames do not change.
    return State().first.touch;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().buttonHeld[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().buttonDown[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().buttonUp[static_cast<size_t>(button)];
}
Vector2 Input::MousePosition() {
    return State().mouse;
}
Vector2 Input::MouseScrollDelta() {
    return State().wheel;
}

bool Input::GetKey(Key key) {
    return ValidKey(key) && State().held[KeyIndex(key)];
}
bool Input::GetKeyDown(Key key) {
    return ValidKey(key) && State().down[KeyIndex(key)];
}
bool Input::GetKeyUp(Key key) {
    return ValidKey(key) && State().up[KeyIndex(key)];
}

bool Input::AnyKey() {
    const InputState& s = State();
    bool button = false;
    for (bool b : s.buttonHeld) button = button || b;
    return button || s.held.any();
}

const std::string& Input::InputString() {
    return State().text;
}

float Input::GetAxis(std::string_view name) {
    auto pair = [](Key minus1, Key minus2, Key plus1, Key plus2) {
        float v = 0.0f;
        // Two keys for the same direction still count once, and opposite directions cancel out to
        // 0.
        if (GetKey(minus1) || GetKey(minus2)) v -= 1.0f;
        if (GetKey(plus1) || GetKey(plus2)) v += 1.0f;
        return v;
    };
    if (name == "Horizontal") return pair(Key::Left, Key::A, Key::Right, Key::D);
    if (name == "Vertical") return pair(Key::Down, Key::S, Key::Up, Key::W);
    // insert reports true only for a name not seen before; Reset empties the set, so the error can
    // appear again after it.
    if (State().unknownAxes.insert(std::string(name)).second) {
        Log::Error("unknown input axis \"" + std::string(name) + "\"; known: Horizontal, Vertical");
    }
    return 0.0f;
}

bool Input::IsBackPressed() {
    // A tap that goes down and up between two frames still counts for the frame that saw it.
    return GetKey(Key::Escape) || GetKeyDown(Key::Escape);
}
bool Input::BackPressedThisFrame() {
    return GetKeyDown(Key::Escape);
}

}  // namespace harrow
