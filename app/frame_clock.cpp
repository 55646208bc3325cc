#include "app/frame_clock.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/time/clock.h"
#include "engine/core/time/time.h"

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

void FrameClock::Restart() {
    last_ = Clocks::Get().RealSeconds();
}

namespace {

// The start of this process in seconds after boot: field 22 of /proc/self/stat, in clock ticks. The command name
// (field 2) may hold spaces, so the fields are counted from its closing parenthesis.
std::optional<double> ProcessStartAfterBoot() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i < 22) continue;
        long long started = 0;
        auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), started);
        long ticks = sysconf(_SC_CLK_TCK);
        if (ec != std::errc() || ticks <= 0) return std::nullopt;
        return static_cast<double>(started) / static_cast<double>(ticks);
    }
    return std::nullopt;
}

double SecondsAfterBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double SecondsSinceProcessStart() {
    static const std::optional<double> start = ProcessStartAfterBoot();
    static const double firstCall = SecondsAfterBoot();
    return SecondsAfterBoot() - (start ? *start : firstCall);
}

}  // namespace harrow
