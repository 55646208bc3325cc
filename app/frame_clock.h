// Paces the real program's frames at the target frame rate and measures each frame's length.
#pragma once

namespace harrow {

class FrameClock {
public:
    FrameClock();
    // Waits out the rest of this frame's time, then returns the seconds since the previous Tick.
    float Tick();

private:
    double last_;
};

}  // namespace harrow
