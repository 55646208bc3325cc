// The game's one server-time request: an HTTP POST with an empty form to "/api/harrowline/time.php" on the web
// host, whose answer is a plain-text date (TimeHelper::TryParse). Success needs no network error, status 200 and
// a date that reads and is believable: an answer before the save layer's day zero or more than a year ahead of
// the device's clock is refused. With no web host set the request is answered at once from the device's clock,
// in UTC so that a change of zone is no time passing, and time spent with the game closed still counts. Polled:
// it never blocks a frame. Used by TimeHelper's server clock and by the persistent timers, which keep their own
// offset. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/time/date_time.h"

namespace harrow {

class WebRequest;

class ServerTimeRequest {
public:
    static constexpr const char* kPath = "/api/harrowline/time.php";
    // Server times count from here; no good answer lies before it.
    static DateTime DayZero() { return DateTime(2017, 1, 1, 0, 0, 0, 0, DateTimeKind::Local); }
    // The farthest ahead of the device's clock an answer may lie.
    static constexpr double kMostDaysAhead = 365.0;

    // Starts a request to FrameworkSettings' web host (or answers from the device's clock).
    static std::shared_ptr<ServerTimeRequest> Send();

    bool IsDone() const;
    // Done with status 200 and a readable date.
    bool Succeeded() const;
    // The date read from the answer; DateTime::MinValue() unless Succeeded.
    const DateTime& Time() const;
    // Why it failed: the network error, "status <n>", "unreadable date: <text>" or why a date was refused;
    // empty otherwise.
    const std::string& Error() const;
    // True when no web host is set and the device's clock answered.
    bool FromDeviceClock() const { return !web_; }

private:
    void Settle() const;

    std::shared_ptr<WebRequest> web_;
    mutable bool settled_ = false;
    mutable bool succeeded_ = false;
    mutable DateTime time_;
    mutable std::string error_;
};

}  // namespace harrow
