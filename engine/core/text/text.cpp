/*
 * Fills the holes of a pattern with formatted arguments and supplies the plain string helpers.
 * FormatList scans the pattern and hands each hole to HoleText, which picks the argument, has
 * FormatArg::Text format it and pads the result. A numeric format goes to StandardText when it
 * starts with a letter and to CustomText otherwise; both work on a FixedNumber, decimal digits
 * already rounded, so that grouping, padding and sign are plain string edits. Malformed holes and
 * formats do not throw: they become error texts in angle brackets within the output.
 */
#include "engine/core/text/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace harrow {
namespace {

// Caps the count of N, F and P and the zero padding of D. With it, the largest double needs 309
// whole digits, the point, 50 decimals and 25 guard digits, 385 characters in the buffer of
// FixedOf; a higher cap needs that size checked again.
constexpr int kMaxDecimals = 50;
// A hole pads to at most this many characters, whatever width the pattern asks.
constexpr int kMaxWidth = 1000;
// Digits computed beyond the last shown one, so that the rounding digit is exact for any realistic value.
constexpr int kGuardDigits = 25;

// The digits of a number without its sign, which Signed adds at the very end. Once built, frac has
// exactly the requested number of decimals and is empty for none.
struct FixedNumber {
    bool negative = false;
    std::string whole;
    std::string frac;
};

// Adds one unit in the last place of whole.frac.
void RoundUp(FixedNumber& n) {
    // The carry runs from the last decimal leftwards and goes on into the whole part: 9.99 becomes
    // 0.00 here, and the insertion below makes it 10.00. An empty frac is simply passed over.
    for (std::string* part : {&n.frac, &n.whole}) {
        for (size_t i = part->size(); i-- > 0;) {
            if ((*part)[i] != '9') {
                (*part)[i]++;
                return;
            }
            (*part)[i] = '0';
        }
    }
    n.whole.insert(n.whole.begin(), '1');
}

// Halves round away from zero, as number formats conventionally do.
FixedNumber FixedOf(double v, int decimals) {
    FixedNumber n;
    n.negative = std::signbit(v);
    char buf[420];
    // The guard digits leave the rounding decision to the code below. With two decimals, 0.125
    // shows '5' in third place and gives 0.13, while 2.675 is stored as 2.67499... and gives 2.67.
    // The guard digits also ensure that there is a point to find, even for zero decimals.
    auto res = std::to_chars(buf, buf + sizeof(buf), std::fabs(v), std::chars_format::fixed, decimals + kGuardDigits);
    std::string_view s(buf, res.ptr - buf);
    size_t dot = s.find('.');
    n.whole = std::string(s.substr(0, dot));
    std::string_view rest = s.substr(dot + 1);
    n.frac = std::string(rest.substr(0, decimals));
    if (rest[decimals] >= '5') RoundUp(n);
    return n;
}

// Builds the digits straight from the integer, since a trip through double would lose digits above
// 2^53.
FixedNumber FixedOfInteger(bool negative, uint64_t magnitude, int decimals) {
    FixedNumber n;
    n.negative = negative;
    n.whole = std::to_string(magnitude);
    n.frac = std::string(decimals, '0');
    return n;
}

std::string Grouped(const std::string& whole) {
    std::string out;
    for (size_t i = 0; i < whole.size(); i++) {
        // A comma goes where the number of digits left is a multiple of three: 1234567 gets one
        // before index 1 (six left) and index 4 (three left). The test on i keeps 123 from
        // starting with one.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

// A negative value that rounds to zero shows no sign.
std::string Signed(const FixedNumber& n, const std::string& body) {
    // Judged on the rounded digits, so -0.004 with two decimals is "0.00". An empty part counts as
    // zero, which matters after CustomText has stripped the whole part.
    bool zero =
        n.whole.find_first_not_of('0') == std::string::npos && n.frac.find_first_not_of('0') == std::string::npos;
    return (n.negative && !zero) ? "-" + body : body;
}

std::string Joined(const FixedNumber& n, bool group) {
    std::string body = group ? Grouped(n.whole) : n.whole;
    if (!n.frac.empty()) body += "." + n.frac;
    return Signed(n, body);
}

// The pattern part of a custom format such as "#,##0.00": placeholders and what they ask for.
struct CustomPattern {
    std::string prefix;
    std::string suffix;
    int minWhole = 0;
    int minFrac = 0;
    int maxFrac = 0;
    bool group = false;
    bool percent = false;
};

// Splits the format into literal text before the number, the placeholders, and literal text after
// it. "#,##0.00" gives group, minWhole 1, minFrac 2 and maxFrac 2.
CustomPattern ParseCustom(std::string_view f) {
    CustomPattern p;
    bool inNumber = false;
    bool afterPoint = false;
    bool done = false;
    for (char c : f) {
        // A comma ahead of the first placeholder is literal prefix text. Once the number has
        // ended, '.' and ',' are literal as well.
        bool placeholder = c == '0' || c == '#' || (!done && (c == '.' || (c == ',' && inNumber)));
        if (placeholder && !done) {
            inNumber = true;
            if (c == '.') afterPoint = true;
            if (c == ',' && !afterPoint) p.group = true;
            if (c == '0' && !afterPoint) p.minWhole++;
            if (c == '0' && afterPoint) p.minFrac++;
            if ((c == '0' || c == '#') && afterPoint) p.maxFrac++;
            continue;
        }
        // The percent sign both asks for the scaling and stays in the prefix or suffix, so it is
        // shown where the pattern has it.
        if (c == '%') p.percent = true;
        // The first literal after the placeholders closes the number, so later '0' and '#'
        // characters are copied into the suffix.
        if (inNumber) done = true;
        (inNumber ? p.suffix : p.prefix) += c;
    }
    return p;
}

// A number argument as the formats see it: integers keep every digit, the rest go through a double.
struct Number {
    bool integer = false;
    bool negative = false;
    uint64_t magnitude = 0;
    double value = 0.0;

    FixedNumber Fixed(int decimals, bool percent) const {
        if (!integer) return FixedOf(percent ? value * 100.0 : value, decimals);
        FixedNumber n = FixedOfInteger(negative, magnitude, decimals);
        // Appending two zeros multiplies by 100 without overflowing 64 bits: 5 becomes "500". Zero
        // is left out, or it would read "000".
        if (percent && magnitude != 0) n.whole += "00";
        return n;
    }
};

// The standard formats: N, F, P and D with an optional count, G and R. Empty when the letter is not one.
std::string StandardText(const Number& number, char letter, int precision, const std::string& plain) {
    // A negative precision means that the format gave no count, so "N" acts as "N2".
    int decimals = precision < 0 ? 2 : std::min(precision, kMaxDecimals);
    switch (letter) {
        case 'N':
            return Joined(number.Fixed(decimals, false), true);
        case 'F':
            return Joined(number.Fixed(decimals, false), false);
        case 'P':
            return Joined(number.Fixed(decimals, true), true) + "%";
        case 'G':
        case 'R':
            return plain;
        case 'D': {
            // The empty result makes Text show its bad format error.
            if (!number.integer) return {};
            FixedNumber n = number.Fixed(0, false);
            // The width counts digits only, not the sign: D5 shows 42 as 00042 and -42 as -00042.
            int width = std::min(std::max(precision, 0), kMaxDecimals);
            if (static_cast<int>(n.whole.size()) < width) n.whole.insert(0, width - n.whole.size(), '0');
            return Joined(n, false);
        }
        default:
            return {};
    }
}

std::string CustomText(const Number& number, std::string_view format) {
    CustomPattern p = ParseCustom(format);
    // Rounds to the most decimals the pattern allows, then drops trailing zeros down to the
    // required ones: 1.5 under "0.0#" goes from "50" to "5".
    FixedNumber n = number.Fixed(p.maxFrac, p.percent);
    while (static_cast<int>(n.frac.size()) > p.minFrac && n.frac.back() == '0') n.frac.pop_back();
    // Leading zeros are removed completely and then put back as far as minWhole asks. So 0.5 is
    // ".5" under "#.##" and "0.50" under "0.00".
    size_t firstDigit = n.whole.find_first_not_of('0');
    n.whole = firstDigit == std::string::npos ? "" : n.whole.substr(firstDigit);
    if (static_cast<int>(n.whole.size()) < p.minWhole) n.whole.insert(0, p.minWhole - n.whole.size(), '0');
    // Grouping follows the zero padding so that the padded digits are grouped too: 7 under "0,000"
    // gives "0,007".
    std::string body = p.group ? Grouped(n.whole) : n.whole;
    if (!n.frac.empty()) body += "." + n.frac;
    // The sign goes ahead of the prefix, not between the prefix and the digits.
    return Signed(n, p.prefix + body + p.suffix);
}

}  // namespace

// The argument as a plain text, without any format: what a hole with no format, or a text argument, shows.
std::string FormatArg::PlainText(std::string_view format) const {
    switch (kind_) {
        case Kind::Int:
            return IntText(int_);
        case Kind::UInt:
            return std::to_string(uint_);
        case Kind::Float:
            // By default a float shows at most seven significant digits; "R" asks for the text
            // that reads back exactly. 16777216 is "1.677722E+07" by default and "16777216" under
            // "R".
            return format == "R" ? FloatText(static_cast<float>(double_)) : FloatG7(static_cast<float>(double_));
        case Kind::Double:
            return DoubleText(double_);
        case Kind::Bool:
            return BoolText(bool_);
        case Kind::Text:
            return std::string(text_);
    }
    return {};
}

std::string FormatArg::Text(std::string_view format) const {
    std::string plain = PlainText(format);
    bool integer = kind_ == Kind::Int || kind_ == Kind::UInt;
    bool number = integer || kind_ == Kind::Float || kind_ == Kind::Double;
    // A percentage multiplies by 100, which must stay finite too.
    if (format.empty() || !number || (!integer && !std::isfinite(double_ * 100.0))) return plain;

    bool negative = kind_ == Kind::Int && int_ < 0;
    // Negating in unsigned arithmetic also works for the lowest int64_t, whose magnitude 2^63 does
    // not fit the signed type.
    uint64_t magnitude = kind_ == Kind::UInt ? uint_ : negative ? 0 - static_cast<uint64_t>(int_) : int_;
    Number n{integer, negative, magnitude, double_};
    // Clearing bit 0x20 makes a letter upper case, so "n0" equals "N0". Digits and '#' land below
    // 'A' and are taken as custom patterns.
    char letter = static_cast<char>(format[0] & ~0x20);
    if (letter < 'A' || letter > 'Z') return CustomText(n, format);
    int precision = -1;
    std::string_view digits = format.substr(1);
    auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    // The digits must run to the end of the format: "N2" is accepted, "N2x" is an error. A lone
    // letter has nothing to parse and keeps precision at -1.
    std::string text = digits.empty() || parsed.ptr == digits.data() + digits.size()
                           ? StandardText(n, letter, precision, plain)
                           : std::string();
    return text.empty() ? "<bad format " + std::string(format) + ">" : text;
}

namespace {

// The text of one hole "index[,width][:format]", or an error text in angle brackets.
std::string HoleText(std::string_view hole, const FormatArg* args, size_t count) {
    size_t colon = hole.find(':');
    std::string_view format = colon == std::string_view::npos ? std::string_view() : hole.substr(colon + 1);
    std::string_view head = hole.substr(0, colon);
    // The comma is sought only ahead of the colon, so the one in "{0:#,##0}" belongs to the format
    // and is not read as a width.
    size_t comma = head.find(',');
    int index = -1;
    int width = 0;
    bool ok = ParseInt(head.substr(0, comma), index) && index >= 0 &&
              (comma == std::string_view::npos || ParseInt(head.substr(comma + 1), width));
    if (!ok) return "<bad hole {" + std::string(hole) + "}>";
    if (static_cast<size_t>(index) >= count) return "<missing argument " + std::to_string(index) + ">";
    std::string text = args[index].Text(format);
    // Clamping before std::abs matters, because the absolute value of the lowest int is not
    // representable.
    width = std::clamp(width, -kMaxWidth, kMaxWidth);
    size_t wanted = static_cast<size_t>(std::abs(width));
    // A width is a minimum: longer text is never cut. It counts bytes, so a two-byte character
    // uses up two.
    if (wanted <= text.size()) return text;
    return width > 0 ? std::string(wanted - text.size(), ' ') + text : text + std::string(wanted - text.size(), ' ');
}

}  // namespace

std::string FormatList(std::string_view pattern, const FormatArg* args, size_t count) {
    std::string out;
    out.reserve(pattern.size() + count * 8);
    for (size_t i = 0; i < pattern.size(); i++) {
        char c = pattern[i];
        bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c != '{' || doubled) {
            // "{{" and "}}" give one brace; a lone '}' is kept as it is.
            out += c;
            if ((c == '{' || c == '}') && doubled) i++;
            continue;
        }
        // The first '}' ends the hole, so a format cannot contain one.
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out += "<unclosed hole " + std::string(pattern.substr(i)) + ">";
            break;
        }
        out += HoleText(pattern.substr(i + 1, close - i - 1), args, count);
        // Stops on the closing brace; the loop's own increment steps past it.
        i = close;
    }
    return out;
}

std::string Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The end of the text acts as one more separator. An empty text thus gives one empty piece,
    // and "a," gives "a" and an empty piece.
    for (size_t i = 0; i <= text.size(); i++) {
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); i++) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern matches at once without moving `start`, so the loop below would not end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    // The search goes on in the source behind the last match, so inserted text is not searched
    // again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string Excerpt(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // text[cut] is the first byte left out. If it continues a character, that character would be
    // split: a two-byte letter with limit 1 moves the cut back to 0.
    size_t cut = limit;
    // Back to the first byte of a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) cut--;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace harrow
