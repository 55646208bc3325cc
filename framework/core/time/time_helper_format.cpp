// The countdown texts of TimeHelper.
#include <cmath>
#include <cstdio>

#include "framework/core/time/time_helper.h"

namespace harrow {
namespace {

// Days are held apart, so hours stay within 0 to 23. The formatters turn away values of 0 or less
// before calling Split, so no part is negative.
struct Parts {
    int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int millis = 0;
};

// Rounded to the millisecond, halves away from zero.
Parts Split(double seconds) {
    // Rounding the whole value before splitting lets it carry: 59.9996 becomes 60000 ms, which is
    // 1 minute and 0 seconds, never 60 seconds.
    int64_t ms = std::llround(seconds * 1000.0);
    Parts p;
    p.millis = static_cast<int>(ms % 1000);
    p.seconds = static_cast<int>(ms / 1000 % 60);
    p.minutes = static_cast<int>(ms / 60000 % 60);
    p.hours = static_cast<int>(ms / 3600000 % 24);
    p.days = ms / 86400000;
    return p;
}

void Two(std::string& out, int64_t v) {
    // Pads but never cuts, so a value of 100 or more is written in full.
    if (v < 10) out += '0';
    out += std::to_string(v);
}

void Three(std::string& out, int v) {
    char buffer[8];
    std::snprintf(buffer, sizeof(buffer), "%03d", v);
    out += buffer;
}

// "hh:mm:ss", leaving out leading zero hours and then zero minutes unless showFull.
void HoursMinutesSeconds(std::string& out, const Parts& p, bool showFull) {
    // Each test includes the larger units, so zero minutes still show once there are hours: 3605
    // gives "01:00:05", 65 gives "01:05" and 5 gives "05".
    if (showFull || p.hours > 0) {
        Two(out, p.hours);
        out += ':';
    }
    if (showFull || p.hours > 0 || p.minutes > 0) {
        Two(out, p.minutes);
        out += ':';
    }
    Two(out, p.seconds);
}

}  // namespace

std::string TimeHelper::FormatHHMMss(double seconds, bool showFull) {
    mTimeBuilder.clear();
    if (seconds <= 0.0) return showFull ? "00:00:00" : "";
    Parts p = Split(seconds);
    HoursMinutesSeconds(mTimeBuilder, p, showFull);
    // The return value is a copy, so the next formatter can clear the shared buffer without
    // changing this text.
    return mTimeBuilder;
}

std::string TimeHelper::FormatMMss(double seconds, bool showFull) {
    mTimeBuilder.clear();
    if (seconds <= 0.0) return showFull ? "00:00" : "";
    Parts p = Split(seconds);
    if (showFull || p.hours > 0) {
        // Hours are folded into the minutes: 5400 gives "90:00" and 6000 gives "100:00". Whole
        // days are not folded in, so 90000 (25 hours) gives "60:00".
        Two(mTimeBuilder, p.hours * 60 + p.minutes);
        mTimeBuilder += ':';
    } else if (p.minutes > 0) {
        Two(mTimeBuilder, p.minutes);
        mTimeBuilder += ':';
    }
    Two(mTimeBuilder, p.seconds);
    return mTimeBuilder;
}

std::string TimeHelper::FormatHHMMssMs(double seconds, bool showFull) {
    mTimeBuilder.clear();
    if (seconds <= 0.0) return showFull ? "00:00:00:000" : "";
    Parts p = Split(seconds);
    HoursMinutesSeconds(mTimeBuilder, p, showFull);
    // Milliseconds follow a colon, not a point: 65.25 gives "01:05:250".
    mTimeBuilder += ':';
    Three(mTimeBuilder, p.millis);
    return mTimeBuilder;
}

std::string TimeHelper::FormatDayHHMMss(double seconds, bool showFull) {
    mTimeBuilder.clear();
    if (seconds <= 0.0) return "";
    Parts p = Split(seconds);
    if (p.days > 0) mTimeBuilder += std::to_string(p.days) + (p.days == 1 ? " day " : " days ");
    // A day count brings the hours with it, and minutes show even when zero: 86405 gives "1 day
    // 00:00:05" and 5 gives "00:05".
    if (showFull || p.days > 0 || p.hours > 0) {
        Two(mTimeBuilder, p.hours);
        mTimeBuilder += ':';
    }
    Two(mTimeBuilder, p.minutes);
    mTimeBuilder += ':';
    Two(mTimeBuilder, p.seconds);
    return mTimeBuilder;
}

std::string TimeHelper::FormatHMs(double seconds, bool showFull) {
    mTimeBuilder.clear();
    if (seconds <= 0.0) return "";
    Parts p = Split(seconds);
    // Numbers are not padded here: 3605 gives "1h0m5s".
    if (showFull || p.hours > 0) mTimeBuilder += std::to_string(p.hours) + "h";
    if (showFull || p.hours > 0 || p.minutes > 0) mTimeBuilder += std::to_string(p.minutes) + "m";
    mTimeBuilder += std::to_string(p.seconds) + "s";
    return mTimeBuilder;
}

std::string TimeHelper::FormatHMsFull(double seconds, bool showFull) {
    mTimeBuilder.clear();
    if (seconds <= 0.0) return "";
    Parts p = Split(seconds);
    auto minutes = [&] { mTimeBuilder += std::to_string(p.minutes) + (p.minutes == 1 ? " Minute " : " Minutes "); };
    // The caller picks the singular because the rule differs: the seconds-only branch below also
    // uses it for 0, so 0.0004, which rounds to zero, gives "0 Second".
    auto secondsPart = [&](bool singular) {
        mTimeBuilder += std::to_string(p.seconds) + (singular ? " Second" : " Seconds");
    };
    if (showFull || p.hours > 0) {
        // A whole number of minutes still shows its hours and minutes.
        mTimeBuilder += std::to_string(p.hours) + (p.hours < 2 ? " Hour " : " Hours ");
        // Zero parts after the hours are skipped, even with showFull: 7325 gives "2 Hours 2
        // Minutes 5 Seconds", while 7205 gives "2 Hours 5 Seconds".
        if (p.minutes > 0) minutes();
        if (p.seconds > 0) secondsPart(p.seconds == 1);
    } else if (p.minutes > 0) {
        minutes();
        if (p.seconds > 0) secondsPart(p.seconds == 1);
    } else {
        secondsPart(p.seconds < 2);
    }
    return mTimeBuilder;
}

}  // namespace harrow
