// Number texts and strict number parses of text.h.
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/text/text.h"

namespace harrow {
namespace {

// Limits for DecimalDigits::point, which is one more than the scientific exponent: 1e14 has point
// 15 and is written out, 1e15 has 16 and takes the exponent form.
constexpr int kFloatMaxPoint = 15;
constexpr int kG7MaxPoint = 7;
// 0.0001 has point -3 and is written out; 0.00001 has -4 and becomes "1E-05".
constexpr int kLowestPoint = -3;

// value = 0.digits * 10^point; digits has no leading zero and keeps at least one digit.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Fills digits and point from a "d.ddde+XX" text; trailing zeros are dropped.
DecimalDigits FromScientific(std::string_view sci, bool negative) {
    DecimalDigits out;
    out.negative = negative;
    size_t e = sci.find('e');
    for (char c : sci.substr(0, e)) {
        if (c != '.') out.digits.push_back(c);
    }
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    // std::from_chars does not accept a plus sign; left in place, it would leave the exponent at
    // 0.
    if (!expText.empty() && expText[0] == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    // The scientific form has one digit ahead of its point and this form has none, hence the extra
    // one: 1.25e+01 gives point 2.
    out.point = exponent + 1;
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

// A `significant` of 0 asks for the shortest text that reads back to the same T, so floats must
// not be widened first. Otherwise the precision given to to_chars counts the digits after the
// first, hence the minus one.
template <class T>
DecimalDigits DigitsOf(T v, int significant) {
    char buf[64];
    T magnitude = std::fabs(v);
    auto res = significant > 0
                   ? std::to_chars(buf, buf + sizeof(buf), magnitude, std::chars_format::scientific, significant - 1)
                   : std::to_chars(buf, buf + sizeof(buf), magnitude, std::chars_format::scientific);
    return FromScientific(std::string_view(buf, res.ptr - buf), std::signbit(v));
}

std::string Layout(const DecimalDigits& d, int maxPoint) {
    std::string out = d.negative ? "-" : "";
    const std::string& s = d.digits;
    if (d.point > maxPoint || d.point < kLowestPoint) {
        out += s[0];
        if (s.size() > 1) out += "." + s.substr(1);
        int exponent = d.point - 1;
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits, as in "1E-05".
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (d.point <= 0) {
        // Zeros fill the gap behind the decimal point: digits "5" with point -1 give "0.05".
        out += "0." + std::string(-d.point, '0') + s;
    } else if (d.point >= static_cast<int>(s.size())) {
        // The trailing zeros dropped by FromScientific come back here: digits "3" with point 4
        // give "3000".
        out += s + std::string(d.point - s.size(), '0');
    } else {
        out += s.substr(0, d.point) + "." + s.substr(d.point);
    }
    return out;
}

template <class T>
std::string General(T v, int significant, int maxPoint, bool keepNegativeZero) {
    // NaN, infinities and zero are settled first, because Layout needs a finite number with a
    // nonzero leading digit.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return (keepNegativeZero && std::signbit(v)) ? "-0" : "0";
    return Layout(DigitsOf(v, significant), maxPoint);
}

std::string_view TrimBlanks(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

// Splits off one optional sign; the rest must start with a digit (or a point, when allowed).
bool TakeSign(std::string_view& t, bool& negative, bool allowPoint) {
    negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    // Requiring a digit or point next turns away "--5", whose second minus std::from_chars would
    // take, and the words "inf" and "nan", which it also reads for real numbers.
    if (t.empty()) return false;
    return (t[0] >= '0' && t[0] <= '9') || (allowPoint && t[0] == '.');
}

template <class T>
bool ParseReal(std::string_view text, T& out) {
    std::string_view t = TrimBlanks(text);
    bool negative = false;
    if (!TakeSign(t, negative, true)) return false;
    T value{};
    auto res = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    // Rejects overflow and leftovers such as the x in "1.5x". `out` is assigned only after this
    // test, so a failure leaves the caller's value alone.
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace

std::string FloatText(float v) {
    return General(v, 0, kFloatMaxPoint, true);
}
std::string FloatG7(float v) {
    return General(v, 7, kG7MaxPoint, false);
}
std::string DoubleText(double v) {
    return General(v, 0, kFloatMaxPoint, true);
}
std::string BoolText(bool v) {
    return v ? "True" : "False";
}
std::string IntText(int64_t v) {
    // The longest value, -9223372036854775808, takes 20 characters.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof(buf), v);
    return std::string(buf, res.ptr);
}

bool ParseInt64(std::string_view text, int64_t& out) {
    std::string_view t = TrimBlanks(text);
    bool negative = false;
    if (!TakeSign(t, negative, false)) return false;
    // Parsed unsigned, because the magnitude of the lowest int64_t is 2^63, one more than the
    // highest positive value.
    uint64_t magnitude = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
    constexpr uint64_t kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (magnitude > kMaxPositive + (negative ? 1 : 0)) return false;
    // For that lowest value, 0 - 2^63 wraps to 2^63, and the cast turns it into -2^63 without a
    // signed negation that would overflow.
    out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool ParseInt(std::string_view text, int& out) {
    int64_t wide = 0;
    if (!ParseInt64(text, wide)) return false;
    // The 64-bit parse has already succeeded here, so 3000000000 is turned away by this range test
    // and not silently narrowed.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(wide);
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    return ParseReal(text, out);
}
bool ParseDouble(std::string_view text, double& out) {
    return ParseReal(text, out);
}

bool ParseBool(std::string_view text, bool& out) {
    // Lower-casing first lets the "True" and "False" of BoolText read back.
    std::string t = ToLower(TrimBlanks(text));
    if (t != "true" && t != "false") return false;
    out = t == "true";
    return true;
}

}  // namespace harrow
