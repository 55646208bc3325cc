#include "app/frame_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/time.h"

namespace harrow {

FrameClock::FrameClock() : last_(Clocks::Get().RealSeconds()) {}

float FrameClock::Tick() {
    int fps = Time::TargetFrameRate();
    if (fps > 0) {
        double frame = 1.0 / fps;
        double wait = last_ + frame - Clocks::Get().RealSeconds();
        if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    double now = Clocks::Get().RealSeconds();
    // A long stall (a debugger, a dragged window) counts as a short frame rather than a jump.
    float seconds = static_cast<float>(std::min(now - last_, 0.25));
    last_ = now;
    return seconds;
}

}  // namespace harrow
