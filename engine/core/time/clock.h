// The clocks that the engine reads: real time since start, the wall clock with its zone, and the time since the
// device booted (suspend included). One source serves the whole process; tests and playtest install a manual one.
#pragma once

#include <cstdint>
#include <memory>

namespace harrow {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Monotonic seconds since the source was made.
    virtual double RealSeconds() const = 0;
    // Microseconds since 1970-01-01 UTC.
    virtual int64_t WallMicrosUtc() const = 0;
    // Offset of local time from UTC at the given instant, in seconds (east positive).
    virtual int LocalOffsetSeconds(int64_t wallMicrosUtc) const = 0;
    // Milliseconds since the device booted, counting time asleep.
    virtual int64_t BootMillis() const = 0;
};

// The machine's own clocks.
class SystemClock final : public ClockSource {
public:
    SystemClock();
    double RealSeconds() const override;
    int64_t WallMicrosUtc() const override;
    int LocalOffsetSeconds(int64_t wallMicrosUtc) const override;
    int64_t BootMillis() const override;

private:
    int64_t startNanos_;
};

// A clock that moves only when told: real, wall and boot time advance together.
class ManualClock final : public ClockSource {
public:
    ManualClock(int64_t wallMicrosUtc = 1798794000000000LL, int64_t bootMillis = 3600000, int offsetSeconds = 0);
    double RealSeconds() const override { return real_; }
    int64_t WallMicrosUtc() const override { return wall_; }
    int LocalOffsetSeconds(int64_t) const override { return offset_; }
    int64_t BootMillis() const override;

    void Advance(double seconds);
    // Moves only the wall clock, as when the user changes the device's time.
    void SetWall(int64_t wallMicrosUtc) { wall_ = wallMicrosUtc; }
    void SetBoot(int64_t bootMillis);
    void SetOffset(int seconds) { offset_ = seconds; }

private:
    double real_ = 0.0;
    double fraction_ = 0.0;
    int64_t wall_;
    int64_t bootAtStart_;
    int offset_;
};

class Clocks {
public:
    static const ClockSource& Get();
    static void Set(std::shared_ptr<ClockSource> source);
    // Back to the machine's clocks.
    static void Reset();
};

}  // namespace harrow
