// The custom date patterns that DateTime writes and reads ("M/d/yyyy h:mm tt"): a pattern is a list of tokens,
// each a run of one specifier letter or literal text, and the en-US names the tokens use. Shared by the writing
// and reading sides of DateTime's texts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace harrow {

inline constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
inline constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
// Digits of a second's fraction: one a tick.
inline constexpr int kMaxFractionDigits = 7;

// A run of one specifier letter, or literal text when letter is 0.
struct DatePatternToken {
    char letter = 0;
    int count = 0;
    std::string literal;
};

// Quotes and a backslash make literal text; '%' is skipped.
std::vector<DatePatternToken> TokenizeDatePattern(std::string_view pattern);

}  // namespace harrow
