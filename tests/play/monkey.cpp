/*
 * Sends random input to the running game and watches the log for errors and the screen for dead
 * ends. Run repeats two steps, one action from Act and then the check in StuckScreen, while a log
 * listener ties each message to the action under way. All random choices draw from one generator,
 * so adding, removing or reordering a draw changes every later action of a seed. What is on screen
 * is gathered once per frame and shared by the methods.
 */
#include "tests/play/monkey.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text_input.h"
#include "tests/play/runner.h"

namespace harrow {
namespace {

// Points are drawn in this reference space and turned into screen coordinates only when they are
// pushed to the input queue.
constexpr float kWidth = 1920.0f;
constexpr float kHeight = 1080.0f;
constexpr int kSecondaryButton = 1;
// Texts a designer or a cat might type: numbers in and out of range, signs, decimals, blanks and words.
const char* const kTexts[] = {"1",  "12",   "-1",    "0",     "3.5",   "1e9",  "99999999999", "-2147483649",
                              " 7", "abc",  "12x",   "nan",   "inf",   "101",  "2001",        "\\",
                              "/",  "../x", "a b c", "\"q\"", "-0.25", "1000", "7.36",        "   "};

Vector2 Center(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// The same label serves the reports, the screen signature and the avoid list, so a control with
// text is avoided by that text, not by its name.
std::string Label(const VisibleItem& item) {
    return item.text.empty() ? item.name : item.text;
}

std::string Where(Vector2 p) {
    char text[48];
    // Rounds to whole units: 12.6 and 300.2 become "13 300".
    std::snprintf(text, sizeof text, "%.0f %.0f", p.x, p.y);
    return text;
}

// What the player sees, as text: the scene and the labels, enough to find the screen again.
std::string Signature(const std::vector<VisibleItem>& items) {
    std::string out = Scenes::HasActive() ? Scenes::Active().Name() : "(no scene)";
    // Plain labels count as well as controls, so a changed text alone makes a different signature.
    for (const VisibleItem& item : items) out += " | " + Label(item);
    return out;
}

// Only queues the events; the caller must run a frame for them to take effect. The move comes
// first, so that the pointer is already there when the press arrives.
void PushPress(int button, Vector2 reference) {
    Vector2 screen = Input::ReferenceToScreen(reference);
    InputQueue::Push(InputEvent::Move(screen));
    InputQueue::Push(InputEvent::Press(button, screen));
}

}  // namespace

Monkey::Monkey(PlaytestRunner& runner, uint32_t seed, std::vector<std::string> avoid)
    : runner_(runner), random_(seed), avoid_(std::move(avoid)) {}

bool Monkey::Avoided(const VisibleItem& item) const {
    return std::find(avoid_.begin(), avoid_.end(), Label(item)) != avoid_.end();
}

// The reference points to the cache, which is refilled by the first call on a later frame. Take
// what is needed from it before running one.
const std::vector<VisibleItem>& Monkey::Visible() {
    if (visibleFrame_ != Time::FrameCount()) {
        visible_ = Graphics::CollectVisible();
        visibleFrame_ = Time::FrameCount();
    }
    return visible_;
}

Vector2 Monkey::SafePoint() {
    const std::vector<VisibleItem>& items = Visible();
    Vector2 at{Uniform(0.0f, kWidth), Uniform(0.0f, kHeight)};
    // Empty space is accepted, and so is a control that is not on the list. The number of tries is
    // bounded, so that a screen covered by a control to avoid cannot hold the loop.
    for (int tries = 0; tries < 20; tries++) {
        const VisibleItem* top = runner_.TopControlAt(items, at);
        if (!top || !Avoided(*top)) break;
        at = {Uniform(0.0f, kWidth), Uniform(0.0f, kHeight)};
    }
    return at;
}

float Monkey::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

int Monkey::Below(int count) {
    // Both bounds are included, hence the minus one: Below(4) gives 0 to 3. `count` must be at
    // least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

std::vector<VisibleItem> Monkey::LiveControls(bool pressable) {
    const std::vector<VisibleItem>& items = Visible();
    std::vector<VisibleItem> live;
    // Iterated by reference because the test at the end compares addresses within `items`; a copy
    // would never equal the pointer from TopControlAt. That test drops controls covered by
    // something else. The result holds copies, which stay valid after the cache is refilled.
    for (const VisibleItem& item : items) {
        if (!item.control) continue;
        Vector2 at = Center(item.rect);
        if (at.x < 0.0f || at.y < 0.0f || at.x > kWidth || at.y > kHeight) continue;
        if (pressable && Avoided(item)) continue;
        if (runner_.TopControlAt(items, at) == &item) live.push_back(item);
    }
    return live;
}

std::string Monkey::TapControl() {
    std::vector<VisibleItem> live = LiveControls(true);
    // Also keeps Below from being called with zero.
    if (live.empty()) return TapAnywhere();
    const VisibleItem& item = live[static_cast<size_t>(Below(static_cast<int>(live.size())))];
    runner_.PressAt(Center(item.rect));
    return "tap \"" + Label(item) + "\"";
}

std::string Monkey::TapAnywhere() {
    Vector2 at = SafePoint();
    // One tap in four uses the secondary button.
    int button = Below(4) == 0 ? kSecondaryButton : 0;
    PushPress(button, at);
    runner_.Frame();
    InputQueue::Push(InputEvent::Release(button, Input::ReferenceToScreen(at)));
    runner_.Frame();
    return (button == 0 ? "tap " : "right-tap ") + Where(at);
}

std::string Monkey::DragSomewhere() {
    Vector2 from = SafePoint();
    Vector2 to = SafePoint();
    // Between 1 and 20 moves, one per frame. With 4 steps t runs 0.25, 0.5, 0.75, 1, so the last
    // move lies on the end point before the release.
    int steps = 1 + Below(20);
    int button = Below(4) == 0 ? kSecondaryButton : 0;
    PushPress(button, from);
    runner_.Frame();
    for (int i = 1; i <= steps; i++) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        InputQueue::Push(InputEvent::Move(Input::ReferenceToScreen(Vector2::Lerp(from, to, t))));
        runner_.Frame();
    }
    // Now and then the platform takes the touch away instead of the finger lifting.
    bool cancel = Below(8) == 0;
    InputQueue::Push(cancel ? InputEvent::CancelTouches() : InputEvent::Release(button, Input::ReferenceToScreen(to)));
    runner_.Frame();
    return std::string(cancel ? "cancelled " : "") + (button == 0 ? "drag " : "right-drag ") + Where(from) + " " +
           Where(to);
}

std::string Monkey::TypeText() {
    // Half the time a small plain number, which most fields take, so the monkey gets past them.
    std::string text =
        Below(2) == 0 ? std::to_string(Below(20) + 1) : kTexts[Below(static_cast<int>(std::size(kTexts)))];
    // One time in three a second text is joined on, so that "7" and "-1" become "7-1".
    if (Below(3) == 0) text += kTexts[Below(static_cast<int>(std::size(kTexts)))];
    // Now and then the field is emptied first, key by key, as a player would.
    std::string cleared;
    if (TextInput* field = TextInput::Focused(); field && Below(3) == 0) {
        // Capped at 40, as each key costs two frames.
        const size_t keys = std::min<size_t>(field->GetText().size(), 40);
        // Puts the caret at the end, since backspace removes what stands before it.
        InputQueue::Push(InputEvent::KeyPress(Key::End));
        runner_.Frame();
        InputQueue::Push(InputEvent::KeyRelease(Key::End));
        for (size_t i = 0; i < keys; i++) {
            InputQueue::Push(InputEvent::KeyPress(Key::Backspace));
            runner_.Frame();
            InputQueue::Push(InputEvent::KeyRelease(Key::Backspace));
            runner_.Frame();
        }
        cleared = "cleared, ";
    }
    InputQueue::Push(InputEvent::Typed(text));
    runner_.Frame();
    // 0 presses enter, 1 presses backspace, and 2 or 3 leave the text as typed.
    int key = Below(4);
    if (key < 2) {
        Key pressed = key == 0 ? Key::Enter : Key::Backspace;
        InputQueue::Push(InputEvent::KeyPress(pressed));
        runner_.Frame();
        InputQueue::Push(InputEvent::KeyRelease(pressed));
        runner_.Frame();
    }
    return cleared + "type \"" + text + "\"" + (key == 0 ? " + enter" : key == 1 ? " + backspace" : "");
}

std::string Monkey::Act() {
    // With a field focused, half of the actions type; the others fall through to the general roll.
    if (TextInput::Focused() && Below(2) == 0) return TypeText();
    // Out of 100: 50 tap a control, 15 tap anywhere, 15 drag, 12 turn the wheel and 8 go back.
    int roll = Below(100);
    if (roll < 50) return TapControl();
    if (roll < 65) return TapAnywhere();
    if (roll < 80) return DragSomewhere();
    if (roll < 92) {
        // From -3 to 3, zero included.
        float steps = static_cast<float>(Below(7) - 3);
        InputQueue::Push(InputEvent::Move(Input::ReferenceToScreen({Uniform(0.0f, kWidth), Uniform(0.0f, kHeight)})));
        InputQueue::Push(InputEvent::Wheel({0.0f, steps}));
        runner_.Frame();
        return "wheel " + std::to_string(static_cast<int>(steps));
    }
    runner_.Back();
    return "back";
}

std::string Monkey::StuckScreen() {
    // Controls on the avoid list count as a way out here, although the monkey does not aim at
    // them.
    if (!LiveControls(false).empty()) return {};
    std::string before = Signature(Visible());
    // The check itself presses back, but only when no live control is left. The screen is stuck if
    // there is still none afterwards and the signature has not changed.
    runner_.Back();
    if (!LiveControls(false).empty() || Signature(Visible()) != before) return {};
    return before;
}

bool Monkey::Run(int actions, std::string& error) {
    struct Logged {
        int action = 0;
        LogType type = LogType::Error;
        std::string message;
    };
    // Service callbacks may log from their own threads.
    std::mutex guard;
    std::vector<Logged> logged;
    int current = 0;
    // The listener captures local variables by reference, so it must be removed before this
    // function returns.
    int listener = Log::Listeners().Add([&](const LogEntry& entry) {
        if (entry.type != LogType::Exception && entry.type != LogType::Error) return;
        std::lock_guard<std::mutex> lock(guard);
        logged.push_back({current, entry.type, entry.message});
    });
    // Fills index 0, so that did[i] is action i and a message logged before the first action has
    // an entry to name.
    std::vector<std::string> did{"the start"};
    std::string stuck;
    for (int i = 1; i <= actions && stuck.empty(); i++) {
        {
            std::lock_guard<std::mutex> lock(guard);
            // Set before the action runs, so that messages logged during it, or during the check
            // after it, carry its number. The lock is needed because the listener reads it from
            // other threads.
            current = i;
        }
        did.push_back(Act());
        std::string screen = StuckScreen();
        if (!screen.empty())
            stuck = "after action " + std::to_string(i) + " (" + did.back() + ") no way back: " + screen;
    }
    Log::Listeners().Remove(listener);
    std::lock_guard<std::mutex> lock(guard);
    std::string first;
    for (const Logged& entry : logged) {
        std::string line = std::string(LogTypeName(entry.type)) + " after action " + std::to_string(entry.action) +
                           " (" + did[static_cast<size_t>(entry.action)] + "): " + entry.message;
        std::printf("monkey: %s\n", line.c_str());
        // Errors are printed but do not fail the run; only an exception does, and the first one is
        // kept for the report.
        if (first.empty() && entry.type == LogType::Exception) first = line;
    }
    // A stuck screen is reported ahead of exceptions, which were already printed above.
    if (!stuck.empty()) {
        error = "monkey: " + stuck;
        return false;
    }
    if (!first.empty()) {
        error = "monkey: exceptions were logged; the first: " + first;
        return false;
    }
    return true;
}

}  // namespace harrow
