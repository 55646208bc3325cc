/*
 * Serves time from one process-wide source: the operating system's clocks, or a manual clock that
 * moves when told. Clocks::Get hands out a plain reference to an object owned by a shared pointer,
 * and Set and Reset replace that pointer, so fetch the source afresh rather than keep the
 * reference. Set needs a non-null source, because Get dereferences it without a check.
 */
#include "engine/core/time/clock.h"

#include <time.h>

#include <cmath>
#include <mutex>

namespace harrow {
namespace {

int64_t ReadNanos(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

std::shared_ptr<ClockSource>& Current() {
    static std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
    return source;
}

}  // namespace

SystemClock::SystemClock() : startNanos_(ReadNanos(CLOCK_MONOTONIC)) {}

double SystemClock::RealSeconds() const {
    return (ReadNanos(CLOCK_MONOTONIC) - startNanos_) * 1e-9;
}

int64_t SystemClock::WallMicrosUtc() const {
    return ReadNanos(CLOCK_REALTIME) / 1000;
}

int SystemClock::LocalOffsetSeconds(int64_t wallMicrosUtc) const {
    time_t seconds = static_cast<time_t>(wallMicrosUtc / 1000000);
    tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff);
}

int64_t SystemClock::BootMillis() const {
    return ReadNanos(CLOCK_BOOTTIME) / 1000000;
}

ManualClock::ManualClock(int64_t wallMicrosUtc, int64_t bootMillis, int offsetSeconds)
    : wall_(wallMicrosUtc), bootAtStart_(bootMillis), offset_(offsetSeconds) {}

void ManualClock::Advance(double seconds) {
    real_ += seconds;
    // Keep sub-microsecond remainders so that many small steps add up exactly.
    double micros = seconds * 1e6 + fraction_;
    // Floor, not truncation, keeps the remainder in 0..1 for backward steps too: -0.5 microseconds
    // moves the wall by -1 and leaves 0.5.
    double whole = std::floor(micros);
    fraction_ = micros - whole;
    wall_ += static_cast<int64_t>(whole);
}

int64_t ManualClock::BootMillis() const {
    return bootAtStart_ + static_cast<int64_t>(std::floor(real_ * 1000.0));
}

void ManualClock::SetBoot(int64_t bootMillis) {
    // Takes off the time already advanced, so BootMillis reads the given value now: after
    // Advance(2), SetBoot(5000) stores 3000.
    bootAtStart_ = bootMillis - static_cast<int64_t>(std::floor(real_ * 1000.0));
}

const ClockSource& Clocks::Get() {
    return *Current();
}
void Clocks::Set(std::shared_ptr<ClockSource> source) {
    Current() = std::move(source);
}
void Clocks::Reset() {
    Current() = std::make_shared<SystemClock>();
}

}  // namespace harrow
