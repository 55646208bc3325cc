// The reading side of DateTime's en-US texts: a text read against a custom pattern, or against the usual forms.
#include <string>

#include "engine/core/text/text.h"
#include "engine/core/time/date_pattern.h"
#include "engine/core/time/date_time.h"

namespace harrow {
namespace {

using Token = DatePatternToken;

// Two-digit years fall in 1930..2029.
constexpr int kTwoDigitYearMax = 2029;

// What a parse has found so far; -1 is unset.
struct Found {
    // The weekday never chooses a date; Build only checks it against the finished one. Zero is a
    // real value for several fields, which is why unset is -1.
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, weekday = -1;
    int64_t fraction = 0;
    int designator = -1;  // 0 AM, 1 PM
    int offsetSeconds = 0;
    // Tells a written "+00:00" from no offset at all: the first makes the result a local time, the
    // second leaves it unspecified.
    bool hasOffset = false;
    bool hour12 = false;
};

// Reads forward through a text it does not own, so the text must outlive it. Literal and Name
// leave the position alone when they fail, which lets callers try alternatives in turn; a failed
// digit read may already have moved it.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }

    // Exactly count digits, or 1..2 when count is 1.
    bool Digits(int count, int& out) { return DigitRun(count == 1 ? 1 : count, count == 1 ? 2 : count, out); }
    // Takes as many digits as it can up to most, and leaves the rest for the next token. With
    // limits 1 and 2, "123" reads as 12 and leaves "3". It writes out even when it returns false.
    bool DigitRun(int least, int most, int& out) {
        int n = 0;
        int value = 0;
        while (n < most && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            n++;
        }
        out = value;
        return n >= least;
    }
    bool Literal(std::string_view s) {
        if (text_.substr(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }
    // The longest name (or its first three letters when abbreviated) that matches, in any case.
    template <size_t N>
    bool Name(const std::array<const char*, N>& names, bool abbreviated, int& out) {
        // The first match wins. Order does not matter, because no name in either table begins
        // another and the three-letter forms differ.
        for (size_t i = 0; i < N; i++) {
            std::string name = abbreviated ? std::string(names[i]).substr(0, 3) : std::string(names[i]);
            if (EqualsIgnoreCase(text_.substr(pos_, name.size()), name)) {
                pos_ += name.size();
                out = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Stores a found value; a field given twice must agree.
bool Put(int& slot, int value) {
    // Lets a pattern repeat a field, such as a month as both number and name, as long as the two
    // say the same.
    if (slot != -1 && slot != value) return false;
    slot = value;
    return true;
}

bool ParseOffset(Cursor& in, int count, Found& f) {
    int sign = in.Literal("+") ? 1 : in.Literal("-") ? -1 : 0;
    int hours = 0;
    int minutes = 0;
    // The sign is required, even for a zero offset. One 'z' takes one or two digits, and more take
    // exactly two.
    if (sign == 0 || !in.Digits(count >= 2 ? 2 : 1, hours)) return false;
    if (count >= 3 && (!in.Literal(":") || !in.Digits(2, minutes))) return false;
    if (hours > 14 || minutes > 59) return false;
    // The sign covers the minutes as well: "-05:30" gives -(18000 + 1800) = -19800.
    f.offsetSeconds = sign * (hours * 3600 + minutes * 60);
    f.hasOffset = true;
    return true;
}

// Two digits or fewer name the year of the hundred years that ends at kTwoDigitYearMax.
bool ParseYear(Cursor& in, int count, Found& f) {
    int v = 0;
    if (!in.Digits(count, v)) return false;
    // With the limit at 2029, 29 becomes 2029 and 30 becomes 1930. Longer year fields are taken as
    // written.
    if (count <= 2)
        v += (v <= kTwoDigitYearMax % 100) ? kTwoDigitYearMax / 100 * 100 : kTwoDigitYearMax / 100 * 100 - 100;
    return Put(f.year, v);
}

// Exactly `count` digits (at most kMaxFractionDigits), kept in units of the smallest digit.
bool ParseFraction(Cursor& in, int count, Found& f) {
    int v = 0;
    // Runs of more than seven letters still read just seven digits, since a tick is the smallest
    // unit.
    int digits = std::min(count, kMaxFractionDigits);
    if (!in.DigitRun(digits, digits, v)) return false;
    int64_t scale = 1;
    // Scales up to ticks: "125" read with fff is 125 * 10000 = 1250000.
    for (int i = digits; i < kMaxFractionDigits; i++) scale *= 10;
    f.fraction = v * scale;
    return true;
}

// "A"/"P" for one letter, "AM"/"PM" otherwise, either case.
bool ParseDesignator(Cursor& in, int count, Found& f) {
    // A single letter consumes just "A" or "P", so a following "M" is left for the next token.
    // Mixed case such as "Am" does not match the two-letter form.
    if (count == 1)
        return (in.Literal("A") || in.Literal("a")) ? Put(f.designator, 0)
                                                    : (in.Literal("P") || in.Literal("p")) && Put(f.designator, 1);
    return (in.Literal("AM") || in.Literal("am")) ? Put(f.designator, 0)
                                                  : (in.Literal("PM") || in.Literal("pm")) && Put(f.designator, 1);
}

bool ParseToken(Cursor& in, const Token& k, Found& f) {
    int v = 0;
    int c = k.count;
    switch (k.letter) {
        case 0:
            return in.Literal(k.literal);
        case 'y':
            return ParseYear(in, c, f);
        case 'M':
            // Names are found by zero-based index. Months shift to 1..12, while weekdays keep the
            // index because Weekday also starts at Sunday = 0.
            if (c >= 3) return in.Name(kMonthNames, c == 3, v) && Put(f.month, v + 1);
            return in.Digits(c, v) && Put(f.month, v);
        case 'd':
            if (c >= 3) return in.Name(kDayNames, c == 3, v) && Put(f.weekday, v);
            return in.Digits(c, v) && Put(f.day, v);
        case 'h':
            // One 'h' field makes the whole time 12-hour, so the range check waits until
            // ResolveHour, when the designator is known wherever it stood in the pattern.
            f.hour12 = true;
            return in.Digits(std::min(c, 2), v) && Put(f.hour, v);
        case 'H':
            return in.Digits(std::min(c, 2), v) && Put(f.hour, v);
        case 'm':
            return in.Digits(std::min(c, 2), v) && Put(f.minute, v);
        case 's':
            return in.Digits(std::min(c, 2), v) && Put(f.second, v);
        case 'f':
            return ParseFraction(in, c, f);
        case 't':
            return ParseDesignator(in, c, f);
        case 'z':
            return ParseOffset(in, c, f);
        default:
            return false;
    }
}

// A 12-hour field takes the designator, AM when there is none; a 24-hour one must agree with it.
bool ResolveHour(Found& f) {
    // Without an hour, a designator has no effect and the time starts from midnight.
    if (f.hour == -1) return true;
    if (f.hour12) {
        if (f.hour > 12) return false;
        bool pm = f.designator == 1;
        // 12 is the odd case: 12 AM becomes 0 and 12 PM stays 12, while 5 PM becomes 17.
        f.hour = pm ? (f.hour == 12 ? 12 : f.hour + 12) : (f.hour == 12 ? 0 : f.hour);
        return true;
    }
    // A 24-hour field is never shifted: "17:00 PM" stands, and "17:00 AM" is refused.
    if (f.designator == 0 && f.hour >= 12) return false;
    if (f.designator == 1 && f.hour < 12) return false;
    return true;
}

// Missing date parts come from today when none is given, else from January 1 of the year given.
void DefaultDate(Found& f) {
    if (f.year != -1 && f.month != -1 && f.day != -1) return;
    if (f.year == -1 && f.month == -1 && f.day == -1) {
        DateTime today = DateTime::Today();
        f.year = today.Year();
        f.month = today.Month();
        f.day = today.Day();
        return;
    }
    // A month and day without a year fall in the current year by the engine's clock. A day alone
    // falls in January.
    if (f.year == -1) f.year = DateTime::Today().Year();
    if (f.month == -1) f.month = 1;
    if (f.day == -1) f.day = 1;
}

bool Build(Found& f, DateTime& out) {
    // Runs before the default of 0 is filled in, because it has to tell a missing hour from
    // midnight.
    if (!ResolveHour(f)) return false;
    DefaultDate(f);
    int hour = f.hour == -1 ? 0 : f.hour;
    int minute = f.minute == -1 ? 0 : f.minute;
    int second = f.second == -1 ? 0 : f.second;
    if (hour > 23 || minute > 59 || second > 59) return false;
    int64_t time = hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                   second * TimeSpan::TicksPerSecond + f.fraction;
    DateTime result;
    if (!DateTime::TryMake(f.year, f.month, f.day, time, DateTimeKind::Unspecified, result)) return false;
    // Compared before the offset is applied: the weekday names the date as written, and the shift
    // to local time can cross midnight.
    if (f.weekday != -1 && static_cast<int>(result.DayOfWeek()) != f.weekday) return false;
    if (f.hasOffset) {
        // The written time is ahead of UTC by the offset, so the offset is subtracted: 17:00 at
        // -05:00 is 22:00 UTC. The range is tested here because the DateTime constructor would
        // throw.
        int64_t utc = result.Ticks() - f.offsetSeconds * TimeSpan::TicksPerSecond;
        if (utc < 0 || utc > DateTime::MaxTicks) return false;
        result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    }
    out = result;
    return true;
}

}  // namespace

bool DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTime& out) {
    Cursor in(text);
    Found found;
    for (const Token& k : TokenizeDatePattern(pattern)) {
        if (!ParseToken(in, k, found)) return false;
    }
    // Text left over after the last token is a failure, and Build assigns out only as its last
    // step.
    return in.AtEnd() && Build(found, out);
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
    // Each form must match the whole text, so a time without a designator fails the first two and
    // reaches the 24-hour ones. A four-letter year needs four digits, so "1/31/24" matches none.
    // The 'T' is no specifier and stands for itself.
    static constexpr const char* kForms[] = {"M/d/yyyy h:mm:ss tt", "M/d/yyyy h:mm tt", "M/d/yyyy H:mm:ss",
                                             "M/d/yyyy H:mm",       "M/d/yyyy",         "yyyy-MM-dd HH:mm:ss",
                                             "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"};
    std::string trimmed = Trim(text);
    for (const char* form : kForms) {
        if (TryParseExact(trimmed, form, out)) return true;
    }
    return false;
}

}  // namespace harrow
