// The single entrance of input: the window's translator and the test driver push events here, and
// Input::BeginFrame takes them out in order. Main thread only; the queue itself is process-wide.
#pragma once

#include <deque>

#include "engine/input/input_event.h"

namespace harrow {

class InputQueue {
public:
    static void Push(InputEvent event);
    static bool Empty();
    static void Clear();

    // Used by Input::BeginFrame.
    static std::deque<InputEvent>& Pending();
};

}  // namespace harrow
