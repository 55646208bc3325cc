// Paces the real program's frames at the target frame rate and measures each frame's length.
#pragma once

namespace harrow {

class FrameClock {
public:
    FrameClock();
    // Waits out the rest of this frame's time, then returns the seconds since the previous Tick.
    float Tick();
    // Forgets the time spent away (minimised), so that the next Tick counts from now.
    void Restart();

private:
    double last_;
};

// Seconds since the process was started by the system (10 ms steps on Linux), or since the first call where the
// system does not tell.
double SecondsSinceProcessStart();

}  // namespace harrow
