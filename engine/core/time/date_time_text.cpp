// The writing side of DateTime's en-US texts, and the pattern tokenizer both sides share.
#include <string>
#include <vector>

#include "engine/core/text/text.h"
#include "engine/core/time/date_pattern.h"
#include "engine/core/time/date_time.h"

namespace harrow {
namespace {

using Token = DatePatternToken;

// A letter added here also needs a case in TokenText, which otherwise writes nothing for it, and
// in ParseToken, which otherwise fails.
bool IsSpecifier(char c) {
    return std::string_view("yMdHhmsftz").find(c) != std::string_view::npos;
}

// The width is a minimum and leaves out the sign: 5 at width 2 is "05", -5 is "-05", and 2024 at
// width 3 stays whole.
std::string Padded(int64_t v, int width) {
    std::string s = IntText(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

std::string OffsetText(int seconds, int count) {
    // Splits the size without its sign, so -19800 gives 330 minutes and "-05:30" for zzz.
    int minutes = (seconds < 0 ? -seconds : seconds) / 60;
    std::string out = seconds < 0 ? "-" : "+";
    out += Padded(minutes / 60, count >= 2 ? 2 : 1);
    if (count >= 3) out += ":" + Padded(minutes % 60, 2);
    return out;
}

int OffsetOf(const DateTime& t) {
    if (t.Kind() == DateTimeKind::Utc) return 0;
    // Recovers the offset as local minus UTC ticks. An unspecified value counts as local here, as
    // it does in ToUniversalTime.
    return static_cast<int>((t - t.ToUniversalTime()).Ticks() / TimeSpan::TicksPerSecond);
}

std::string TokenText(const DateTime& t, const Token& k) {
    int c = k.count;
    switch (k.letter) {
        case 'y':
            return c <= 2 ? Padded(t.Year() % 100, c) : Padded(t.Year(), c);
        case 'M':
            // Nine letters is the length of the longest month or day name, so that cut keeps the
            // full name.
            return c <= 2 ? Padded(t.Month(), c) : std::string(kMonthNames[t.Month() - 1]).substr(0, c == 3 ? 3 : 9);
        case 'd':
            if (c <= 2) return Padded(t.Day(), c);
            return std::string(kDayNames[static_cast<int>(t.DayOfWeek())]).substr(0, c == 3 ? 3 : 9);
        case 'H':
            return Padded(t.Hour(), std::min(c, 2));
        case 'h':
            // Hours 0 and 12 both show as 12, and 17 shows as 5.
            return Padded(t.Hour() % 12 == 0 ? 12 : t.Hour() % 12, std::min(c, 2));
        case 'm':
            return Padded(t.Minute(), std::min(c, 2));
        case 's':
            return Padded(t.Second(), std::min(c, 2));
        case 'f': {
            // Padding to seven digits first keeps leading zeros: 4 ms is 40000 ticks, "0040000",
            // and fff gives "004". Extra digits are cut, not rounded, so a second never appears to
            // carry.
            std::string digits = Padded(t.Ticks() % TimeSpan::TicksPerSecond, kMaxFractionDigits);
            return digits.substr(0, std::min(c, kMaxFractionDigits));
        }
        case 't':
            return std::string(t.Hour() < 12 ? "AM" : "PM").substr(0, c == 1 ? 1 : 2);
        case 'z':
            return OffsetText(OffsetOf(t), c);
        default:
            return k.literal;
    }
}

}  // namespace

std::vector<DatePatternToken> TokenizeDatePattern(std::string_view pattern) {
    std::vector<Token> tokens;
    auto literal = [&](std::string_view text) {
        // Joins neighbouring literal pieces into one token, and starts a new one after a
        // specifier.
        if (tokens.empty() || tokens.back().letter != 0) tokens.push_back({});
        tokens.back().literal += text;
    };
    for (size_t i = 0; i < pattern.size(); i++) {
        char c = pattern[i];
        if (c == '\'' || c == '"') {
            size_t close = pattern.find(c, i + 1);
            // An unclosed quote runs to the end of the pattern.
            if (close == std::string_view::npos) close = pattern.size();
            literal(pattern.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // A backslash that ends the pattern has nothing to escape and falls through to the
            // last branch as itself.
            literal(pattern.substr(++i, 1));
        } else if (c == '%') {
            // Skipping it still breaks a run: "d%d" is two one-letter tokens, not "dd".
            continue;
        } else if (IsSpecifier(c)) {
            size_t end = pattern.find_first_not_of(c, i);
            if (end == std::string_view::npos) end = pattern.size();
            tokens.push_back({c, static_cast<int>(end - i), {}});
            // Stops on the run's last letter because the loop's own increment steps past it.
            i = end - 1;
        } else {
            literal(pattern.substr(i, 1));
        }
    }
    return tokens;
}

std::string DateTime::ToString() const {
    return ToString("M/d/yyyy h:mm:ss tt");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string out;
    for (const Token& k : TokenizeDatePattern(pattern)) out += TokenText(*this, k);
    return out;
}

}  // namespace harrow
