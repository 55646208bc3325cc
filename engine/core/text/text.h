// Locale-free text helpers for the whole program: composite formatting ("{0} has {1:N0}"), number texts and
// strict parses, UTF-8 case conversion and plain string operations. One fixed culture (en-US digits, '.' as
// the decimal point, ',' for thousands) whatever the machine's locale.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace harrow {

// One argument of Format, captured by value (a string by view: it lives until Format returns).
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, Text };

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>) FormatArg(T v)
        : kind_(Kind::Int), int_(v) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>) FormatArg(T v)
        : kind_(Kind::UInt), uint_(v) {}
    // A char would print as its number; pass a string instead.
    FormatArg(char) = delete;
    FormatArg(float v) : kind_(Kind::Float), double_(v) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(bool v) : kind_(Kind::Bool), bool_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}

    // The text of this argument under a format such as "N0", "F1", "D2", "P0" or "0.00"; empty is the default.
    std::string Text(std::string_view format) const;

private:
    std::string PlainText(std::string_view format) const;

    Kind kind_;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    double double_ = 0.0;
    bool bool_ = false;
    std::string_view text_;
};

std::string FormatList(std::string_view pattern, const FormatArg* args, size_t count);

// Holes are {index}, {index,width} (negative width pads on the right) and {index:format}; "{{" and "}}" are
// braces. A hole naming a missing argument, or a broken one, is replaced by an error text in angle brackets.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list.data(), list.size());
}

// Shortest text that reads back to the same float ("3", "12.5", "0.1"); exponent form from 1e15 up and below
// 1e-4 ("1E-05", "1.5E+16").
std::string FloatText(float v);
// At most 7 significant digits, exponent form from 1e7 ("1.677722E+07") and below 1e-4.
std::string FloatG7(float v);
// Shortest round-trip text of a double, with the same exponent rules as FloatText.
std::string DoubleText(double v);
std::string BoolText(bool v);
std::string IntText(int64_t v);

// Whole-string parses: blanks around are allowed, anything else left over fails; '.' is the decimal point;
// overflow, NaN and infinity fail. The output is untouched on failure.
bool ParseInt(std::string_view text, int& out);
bool ParseInt64(std::string_view text, int64_t& out);
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);
// "true" or "false" in any case.
bool ParseBool(std::string_view text, bool& out);

// Case of UTF-8 text over ASCII, Latin-1 and the Latin Extended blocks (all Vietnamese letters); other
// characters and broken bytes pass through unchanged.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The text with every broken UTF-8 sequence replaced by U+FFFD, so that it can be stored and read back.
std::string SanitizeUtf8(std::string_view text);

// Removes ASCII blanks at both ends.
std::string Trim(std::string_view text);
// Empty pieces are kept: Split("a,,b", ',') has three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
// Every occurrence, left to right; an empty pattern changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// For a log line that must stay short: the text itself when it has at most `limit` bytes, else its first `limit`
// bytes (never half a character), "..." and its whole length, as in "[1,2,3... (10485760 bytes)".
std::string Excerpt(std::string_view text, size_t limit);

}  // namespace harrow
