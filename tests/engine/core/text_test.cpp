/*
 * Checks the text helpers: number and bool formatting, hole filling, parsing, case conversion,
 * string pieces and excerpts. Most tests walk a table of inputs and expected results, and print
 * the failing input where the values alone would not show which row broke. Formatting and parsing
 * are tied together by writing a float and reading it back to the same value. Strings are handled
 * as UTF-8 bytes, so several cases place multi-byte letters or broken bytes where a bytewise
 * approach would go wrong.
 */
#include "engine/core/text/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace harrow {
namespace {

// Encodes one code point below 0x10000 by hand, so that the case tests do not lean on the library
// they check. Example: 0x1EA0 becomes E1 BA A0. There is no four-byte branch; callers must stay
// below 0x10000.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(TextTest, FloatTextsUseTheShortestRoundTripForm) {
    struct Case {
        float value;
        const char* roundTrip;
        const char* g7;
    };
    // 1.1f * 3.0f needs eight digits to read back as the same float, while seven digits round it
    // to 3.3. 16777216 also has eight digits, so the seven-digit form must switch to an exponent
    // although the round-trip form stays plain.
    const Case cases[] = {
        {3.0f, "3", "3"},
        {12.5f, "12.5", "12.5"},
        {0.1f, "0.1", "0.1"},
        {0.99f, "0.99", "0.99"},
        {20.0f, "20", "20"},
        {-2.25f, "-2.25", "-2.25"},
        {1e-5f, "1E-05", "1E-05"},
        {0.0001f, "0.0001", "0.0001"},
        {1.1f * 3.0f, "3.3000002", "3.3"},
        {16777216.0f, "16777216", "1.677722E+07"},
        {1234567.0f, "1234567", "1234567"},
        {1e16f, "1E+16", "1E+16"},
        {0.0f, "0", "0"},
        {std::numeric_limits<float>::infinity(), "Infinity", "Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatText(c.value), c.roundTrip);
        EXPECT_EQ(FloatG7(c.value), c.g7);
        float back = 0.0f;
        // Infinity has a text but is left out of the round trip, since ParseFloat accepts finite
        // numbers only.
        if (std::isfinite(c.value)) {
            EXPECT_TRUE(ParseFloat(FloatText(c.value), back) && back == c.value);
        }
    }
    EXPECT_EQ(DoubleText(0.1), "0.1");
    EXPECT_EQ(DoubleText(123456789012345.0), "123456789012345");
    EXPECT_EQ(DoubleText(1e15), "1E+15");
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(IntText(-42), "-42");
}

TEST(TextTest, FormatFillsHolesWithFormattedArguments) {
    EXPECT_EQ(Format("{0} has {1} coins", "Ann", 3), "Ann has 3 coins");
    EXPECT_EQ(Format("{1}{0}{1}", std::string("a"), std::string_view("b")), "bab");
    // Doubled braces are literal ones, read from the left: "{{" gives {, "{0}" gives 5, "}}" gives
    // }, and the last pair gives the closing }.
    EXPECT_EQ(Format("{{{0}}} }}", 5), "{5} }");
    EXPECT_EQ(Format("{0} {1} {2}", true, 0.1f, 0.25), "True 0.1 0.25");
    // A positive width pads on the left and a negative one on the right: 42 in five places gets
    // three leading spaces, in -4 two trailing ones.
    EXPECT_EQ(Format("[{0,5}|{0,-4}]", 42), "[   42|42  ]");
    struct Case {
        const char* format;
        double value;
        const char* expected;
    };
    // 2.25, 0.125 and 2.5 are exact in binary, so they are true ties and show that halves round
    // away from zero. -0.04 rounds to zero and loses its sign. A # place vanishes when its digit
    // is zero, taking the point along in "3x". D takes integers only, so a double leaves an error
    // text.
    const Case cases[] = {
        {"{0:N0}", 1234567.0, "1,234,567"},
        {"{0:N1}", 1234.56, "1,234.6"},
        {"{0:N}", -0.5, "-0.50"},
        {"{0:F1}", 2.25, "2.3"},
        {"{0:F2}", 0.125, "0.13"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:P0}", 0.5, "50%"},
        {"{0:P1}", 0.1234, "12.3%"},
        {"{0:0.00}", 3.14159, "3.14"},
        {"{0:0.##}", 2.5, "2.5"},
        {"{0:#,##0}", 1234567.8, "1,234,568"},
        {"{0:0.#}x", 3.0, "3x"},
        {"{0:00}", 5.0, "05"},
        {"{0:D2}", 1.5, "<bad format D2>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format;
    EXPECT_EQ(Format("{0:D3} {1:N0} {2:P0} {3:F1}", -7, 1234567, 3, 12), "-007 1,234,567 300% 12.0");
    // The magnitude of the smallest int64_t does not fit in int64_t, so formatting by plain
    // negation would overflow.
    EXPECT_EQ(Format("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(TextTest, BrokenHolesLeaveAnErrorText) {
    // A bad hole is replaced where it stands and the rest of the format is still filled in.
    EXPECT_EQ(Format("{2} of {0}", "x"), "<missing argument 2> of x");
    EXPECT_EQ(Format("{0}"), "<missing argument 0>");
    EXPECT_EQ(Format("{x} {-1}", 1), "<bad hole {x}> <bad hole {-1}>");
    EXPECT_EQ(Format("a {0", 1), "a <unclosed hole {0>");
    // As a percentage 1e307 would exceed the largest double, so the number is written plainly
    // without a percent sign. NaN ignores the requested decimals.
    EXPECT_EQ(Format("{0:P0} {1:F2}", 1e307, std::numeric_limits<double>::quiet_NaN()), "1E+307 NaN");
}

TEST(TextTest, ParsesTakeTheWholeStringOrNothing) {
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    };
    // The last accepted and first refused value sit side by side: 2147483647 passes, 2147483648
    // fails. The minimum is spelled as a subtraction because 2147483648 is not an int literal.
    const IntCase ints[] = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"+5", true, 5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"12x", false, 0},
        {"1.5", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1 2", false, 0},
        {"+-1", false, 0},
        {"0x10", false, 0},
    };
    for (const IntCase& c : ints) {
        // 99 is a marker: a failed parse must leave the output as it was, not zero it.
        int out = 99;
        EXPECT_EQ(ParseInt(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 99) << c.text;
    }
    struct FloatCase {
        const char* text;
        bool ok;
        float value;
    };
    // 1e40 is well formed but beyond the float range of about 3.4e38, so it fails instead of
    // becoming infinity.
    const FloatCase floats[] = {
        {"1.5", true, 1.5f},     {" -0.25\t", true, -0.25f}, {".5", true, 0.5f}, {"1e3", true, 1000.0f},
        {"7", true, 7.0f},       {"1,5", false, 0},          {"nan", false, 0},  {"inf", false, 0},
        {"-Infinity", false, 0}, {"1e40", false, 0},         {"1.5f", false, 0}, {".", false, 0},
    };
    for (const FloatCase& c : floats) {
        float out = 99.0f;
        EXPECT_EQ(ParseFloat(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 99.0f) << c.text;
    }
    int64_t wide = 0;
    EXPECT_TRUE(ParseInt64("-9223372036854775808", wide));
    EXPECT_EQ(wide, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(ParseInt64("9223372036854775808", wide));
    double d = 0;
    EXPECT_TRUE(ParseDouble("1e300", d));
    EXPECT_FALSE(ParseDouble("1e400", d));
    bool b = false;
    EXPECT_TRUE(ParseBool(" TRUE ", b) && b);
    EXPECT_TRUE(ParseBool("false", b) && !b);
    EXPECT_FALSE(ParseBool("1", b));
    EXPECT_FALSE(ParseBool("yes", b));
}

TEST(TextTest, CaseConversionCoversEveryVietnameseLetter) {
    // The tone-marked letters come in upper/lower pairs over the whole block.
    for (char32_t upper = 0x1EA0; upper <= 0x1EF8; upper += 2) {
        EXPECT_EQ(ToLower(Utf8(upper)), Utf8(upper + 1)) << static_cast<int>(upper);
        EXPECT_EQ(ToUpper(Utf8(upper + 1)), Utf8(upper)) << static_cast<int>(upper);
    }
    struct Case {
        const char* upper;
        const char* lower;
    };
    // À and à lie 32 apart, but Ÿ is U+0178 and ÿ is U+00FF, so one fixed offset cannot serve
    // every pair.
    const Case cases[] = {
        {"ĂÂĐÊÔƠƯ", "ăâđêôơư"},           {"ÀÁÃÈÉÌÍÒÓÕÙÚÝĨŨ", "àáãèéìíòóõùúýĩũ"},
        {"ĐƯỜNG HÀ NỘI", "đường hà nội"}, {"HELLO, WORLD 123!", "hello, world 123!"},
        {"ÇÑÆØÞŸŒŁ", "çñæøþÿœł"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLower(c.upper), c.lower);
        EXPECT_EQ(ToUpper(c.lower), c.upper);
    }
    // × and ÷ are also 32 apart and sit among the accented letters; an offset applied to the whole
    // range would turn ÷ into ×.
    EXPECT_EQ(ToUpper("ß×÷"), "ß×÷");
    // The literals are split because a, b and c are hex digits and would be read as part of the
    // \xFF escape. The trailing \xC3 announces a second byte that never comes.
    EXPECT_EQ(ToUpper("\xFF"
                      "abc\xC3"),
              "\xFF"
              "ABC\xC3")
        << "broken bytes pass through";
    EXPECT_TRUE(EqualsIgnoreCase("ĐẠI Lộ", "đại LỘ"));
    EXPECT_FALSE(EqualsIgnoreCase("dai", "đại"));
}

TEST(TextTest, StringHelpersKeepEmptyPieces) {
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Join(", ", {"x", "", "z"}), "x, , z");
    EXPECT_EQ(Trim(" \tx y\r\n"), "x y");
    EXPECT_EQ(Replace("aaa", "a", "bb"), "bbbbbb");
    // An empty search text matches nothing and leaves the input unchanged.
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_TRUE(StartsWith("Harrow", "Har") && EndsWith("Harrow", "row") && Contains("Harrow", "rro"));
    EXPECT_FALSE(StartsWith("Ha", "Har"));
    // The invalid byte becomes the three bytes of U+FFFD, and its neighbours stay.
    EXPECT_EQ(SanitizeUtf8("a\xFF"
                           "b"),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
TEST(TextTest, AnExcerptKeepsShortTextsAndCutsLongOnesAtACharacter) {
    // The limit of 4 and the reported size both count bytes, not characters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc", "abc"},
        {"abcdef", "abcd... (6 bytes)"},
        {"abc\xc3\xa9"
         "f",
         "abc... (6 bytes)"},  // a cut after 4 bytes would split the e with an accent
    };
    for (const auto& [text, excerpt] : cases) EXPECT_EQ(Excerpt(text, 4), excerpt) << text;
}

}  // namespace harrow
