// Drains the window's event queue once a frame: input goes through SdlInput onto the InputQueue, and what is
// not input (closing, minimising, focus) is reported for the window's owner to act on.
#pragma once

#include <optional>

namespace harrow {

class SdlInput;

struct WindowEvents {
    bool quit = false;
    std::optional<bool> minimized;
    std::optional<bool> focused;
};

// With waitMilliseconds, sleeps until the first event comes or the time is up, for a loop that has nothing to draw.
WindowEvents PumpWindowEvents(SdlInput& input, int waitMilliseconds = 0);

}  // namespace harrow
