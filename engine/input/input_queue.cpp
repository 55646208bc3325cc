/*
 * Holds the process-wide queue between the producers of input and the frame that consumes it, and
 * builds the events that go in. Push adds at the back and Input::BeginFrame takes from the front
 * through Pending, so events can stay queued over several frames. The factories set only the
 * fields their type uses and leave the rest at their defaults.
 */
#include "engine/input/input_queue.h"

#include <utility>

namespace harrow {

std::deque<InputEvent>& InputQueue::Pending() {
    // One deque for the whole run, so the returned reference stays valid, also after Clear.
    static std::deque<InputEvent> pending;
    return pending;
}

void InputQueue::Push(InputEvent event) {
    Pending().push_back(std::move(event));
}

bool InputQueue::Empty() {
    return Pending().empty();
}

void InputQueue::Clear() {
    Pending().clear();
}

InputEvent InputEvent::Press(int button, Vector2 position) {
    InputEvent e;
    e.type = InputEventType::ButtonDown;
    e.button = button;
    e.position = position;
    return e;
}

InputEvent InputEvent::Release(int button, Vector2 position) {
    // Carries the same fields as a press; only the type differs.
    InputEvent e = Press(button, position);
    e.type = InputEventType::ButtonUp;
    return e;
}

InputEvent InputEvent::Move(Vector2 position) {
    InputEvent e;
    e.type = InputEventType::PointerMove;
    e.position = position;
    return e;
}

InputEvent InputEvent::Wheel(Vector2 delta) {
    InputEvent e;
    e.type = InputEventType::Wheel;
    e.delta = delta;
    return e;
}

InputEvent InputEvent::KeyPress(Key key, bool repeat) {
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = key;
    e.repeat = repeat;
    return e;
}

InputEvent InputEvent::KeyRelease(Key key) {
    InputEvent e;
    e.type = InputEventType::KeyUp;
    e.key = key;
    return e;
}

InputEvent InputEvent::Typed(std::string utf8) {
    InputEvent e;
    e.type = InputEventType::Text;
    e.text = std::move(utf8);
    return e;
}

InputEvent InputEvent::CancelTouches() {
    InputEvent e;
    e.type = InputEventType::CancelTouches;
    return e;
}

}  // namespace harrow
