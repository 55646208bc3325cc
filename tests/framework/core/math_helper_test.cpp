/*
 * Checks weighted draws, rounding, index and colour conversions, and then the large number type,
 * which keeps a float mantissa (readableValue) apart from a power of ten (pow). Expected values
 * therefore allow for single precision: many checks compare digit counts, unit texts or ratios
 * instead of exact values. Worth joins mantissa and power again in double precision for the later
 * tests. Tests that look for log messages run on the CoreTest fixture, while the others need no
 * fixture.
 */
#include "framework/core/numbers/math_helper.h"

#include <cmath>
#include <limits>

#include "framework/core/helpers/misc_helper.h"
#include "framework/core/numbers/big_number_alpha.h"
#include "framework/core/numbers/color_helper.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

TEST(MathHelperTest, WeightedDrawsNeverPickAnEmptyWeight) {
    // A fixed seed makes the draws below repeatable, so the count limits cannot fail now and then.
    Random::InitState(7);
    // With no weight to choose by, whether all are zero or the list is empty, the answer is index
    // 0, so a caller with an empty list must not index with it.
    EXPECT_EQ(Randomize::GetRandomIndexOfChances(std::vector<int>{0, 0, 0}), 0);
    EXPECT_EQ(Randomize::GetRandomIndexOfChances(std::vector<int>{}), 0);
    EXPECT_EQ(Randomize::GetRandomIndexOfChances(std::vector<float>{1.0f}), 0);
    int counts[3] = {};
    // Weights 5, 0, 5 should give about 1000 draws each to the outer entries; the limit of 800
    // leaves wide room for chance.
    for (int i = 0; i < 2000; i++) counts[Randomize::GetRandomIndexOfChances(std::vector<int>{5, 0, 5})]++;
    EXPECT_EQ(counts[1], 0);
    EXPECT_GT(counts[0], 800);
    EXPECT_GT(counts[2], 800);
    for (int i = 0; i < 200; i++) EXPECT_NE(Randomize::GetRandomIndexOfChances(std::vector<float>{0, 2, 0}), 2);
}

TEST(MathHelperTest, RoundingGoesHalfToEvenInSinglePrecision) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. In float, 1.2345f times 1000 is
    // exactly 1234.5, a tie that goes to 1234; in double the product lies just above the tie and
    // would give 1.235.
    const float cases[][3] = {{2.5f, 0, 2.0f},    {3.5f, 0, 4.0f},    {-2.5f, 0, -2.0f},
                              {0.125f, 2, 0.12f}, {0.375f, 2, 0.38f}, {1.2345f, 3, 1.234f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MathHelper::Round(c[0], static_cast<int>(c[1])), c[2]) << c[0] << " to " << c[1];
    }
}

TEST(MathHelperTest, IndicesTextsAndColours) {
    EXPECT_EQ(MathHelper::ClampIndex(-3, 5), 0);
    EXPECT_EQ(MathHelper::ClampIndex(7, 5), 4);
    // Wraps instead of clamping: -1 in a list of 3 is the last index, 2. A count of 0 gives the
    // index back unchanged.
    EXPECT_EQ(MathHelper::RepeatIndex(-1, 3), 2);
    EXPECT_EQ(MathHelper::RepeatIndex(5, 3), 2);
    EXPECT_EQ(MathHelper::RepeatIndex(5, 0), 5);
    EXPECT_EQ(MathExtension::ToBinary(5, 4), "0101");
    // Digits are grouped in eights from the right, so the 12 digits split as 4 and 8.
    EXPECT_EQ(MathExtension::ToBinary(511, 12), "0001 11111111");
    // Only the low 24 bits are kept, so the leading 12 is dropped.
    EXPECT_EQ(MathHelper::DecimalToHex24(0x12abcdef), "ABCDEF");
    EXPECT_FLOAT_EQ(ColorHelper::HexToColor("#7DF9FF80").a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(ColorHelper::HexToColor("0x7DF9FF").a, 1.0f);
    EXPECT_EQ(ColorHelper::ToHex(ColorHelper::DarkOrange), "FF8C00");
    // Red takes the highest byte and alpha the lowest, so opaque red is FF0000FF, which is
    // negative as an int; hence the cast.
    EXPECT_EQ(ColorHelper::ColorToInt(Color(1, 0, 0, 1)), static_cast<int>(0xFF0000FFu));
    EXPECT_EQ(ColorHelper::ColorToInt(ColorHelper::IntToColor(0x11223344)), 0x11223344);
    std::string number;
    std::string rest;
    MiscHelper::SeparateStringAndNum("hp+12.5%", number, rest);
    EXPECT_EQ(number, "+12.5");
    EXPECT_EQ(rest, "hp%");
    // A dot or an exponent mark counts only when digits follow it, so "a1.b" gives 1 and "2e"
    // gives 2. Of two signs, the one next to the digits is kept.
    const char* numbers[][2] = {{"x-.5e3y", "-.5e3"}, {"a1.b", "1"}, {"+-7", "-7"}, {"2e", "2"}, {"none", ""}};
    for (const auto& c : numbers) {
        MiscHelper::SeparateStringAndNum(c[0], number, rest);
        EXPECT_EQ(number, c[1]) << c[0];
    }
}

TEST(BigNumberAlphaTest, NormalisationUnitsAndTexts) {
    // A negative power is folded into the mantissa: 1.5 x 10^-2 becomes 0.015 with power 0.
    BigNumberAlpha small(1.5f, -2);
    EXPECT_FLOAT_EQ(small.readableValue, 0.015f);
    EXPECT_EQ(small.pow, 0);
    BigNumberAlpha big(2e12f);
    EXPECT_EQ(big.pow, 1);
    // 2 x 10^12 is held as 2 x 10^11 with power 1.
    EXPECT_NEAR(big.readableValue, 2e11f, 1e5f);
    // Exact powers of ten lose a digit to single precision (10^15 normalises to 999999979520 x 10^3).
    EXPECT_EQ(BigNumberAlpha(2.0f, 15).GetKKKUnit(), "AA");
    EXPECT_EQ(BigNumberAlpha(2.0f, 12).GetKKKUnit(), "T");
    EXPECT_EQ(BigNumberAlpha(1234).GetKKKString(), "1.23K");
    // Doubled letters go up by three powers from AA at 15: BB is 18, ZZ is 90, and AAA follows at
    // 93.
    EXPECT_EQ(BigNumberAlpha::GetPowFromUnit("AAA"), 93);
    // Power and mantissa digits add up to the full digit count: 1.5 x 10^15 has 16 digits however
    // it is split.
    EXPECT_EQ(BigNumberAlpha(1.5f, "aa").pow + BigNumberAlpha(1.5f, "aa").valueLength, 16);
    BigNumberAlpha parsed("1234567890123456");
    EXPECT_EQ(parsed.Length(), 16);
    EXPECT_THROW(BigNumberAlpha("abc"), std::invalid_argument);
}

TEST(BigNumberAlphaTest, ArithmeticKeepsMantissaAndPowerApart) {
    BigNumberAlpha a(2.0f, 20);
    a.Add(BigNumberAlpha(3.0f, 20));
    EXPECT_EQ(a.Length(), 21);
    // The sum 5 x 10^20 is 500 x 10^18, and 10^18 is BB.
    EXPECT_EQ(a.GetKKKString(), "500BB");
    EXPECT_EQ((BigNumberAlpha(3) * BigNumberAlpha(2.0f, 30)).Length(), 31);
    EXPECT_EQ((BigNumberAlpha(4.0f, 30) / BigNumberAlpha(2.0f, 10)).Length(), 21);
    EXPECT_EQ(BigNumberAlpha(100).ToInt(), 100);
}

using BigNumberFaultTest = CoreTest;

TEST_F(BigNumberFaultTest, TheMendedEdgesOfTheLargeNumber) {
    // An infinite mantissa used to normalise for ever.
    BigNumberAlpha infinite(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isinf(infinite.readableValue));
    // An odd power keeps its factor of ten: the root of 10^25 is 10^12.5, not 10^12.
    for (int power : {24, 25}) {
        BigNumberAlpha root = BigNumberAlpha(1.0f, power).Sqrt();
        double expected = std::pow(10.0, power / 2.0);
        double got = root.readableValue * std::pow(10.0, root.pow);
        // Compares a ratio with 1, because an absolute tolerance would mean nothing at 10^12.
        EXPECT_NEAR(got / expected, 1.0, 1e-5) << power;
    }
    // Signs decide before powers.
    struct Case {
        BigNumberAlpha a;
        BigNumberAlpha b;
        int expected;
    };
    // A higher power means a smaller number when both are negative: -5 x 10^30 is below -5. Zero
    // is above -1.
    const Case cases[] = {
        {BigNumberAlpha(-5.0f, 30), BigNumberAlpha(2), -1},      {BigNumberAlpha(2), BigNumberAlpha(-5.0f, 30), 1},
        {BigNumberAlpha(-5.0f, 30), BigNumberAlpha(-5), -1},     {BigNumberAlpha(0), BigNumberAlpha(-1), 1},
        {BigNumberAlpha(1.0f, 30), BigNumberAlpha(9.0f, 20), 1}, {BigNumberAlpha(7), BigNumberAlpha(7), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a.CompareTo(c.b), c.expected);
    BigNumberAlpha one(1);
    // Division by zero logs an error and leaves the receiver at its old value, 1.
    one.Divide(BigNumberAlpha(0));
    EXPECT_TRUE(Logged("Could not divide to Zero!"));
    EXPECT_EQ(one.ToInt(), 1);
}

// The value a number stands for, in double precision.
double Worth(const BigNumberAlpha& n) {
    return n.readableValue * std::pow(10.0, n.pow);
}

TEST_F(BigNumberFaultTest, RemaindersPowersAndLogarithms) {
    struct Case {
        const char* name;
        BigNumberAlpha got;
        double expected;
    };
    const Case cases[] = {
        {"7 % 3", BigNumberAlpha(7) % BigNumberAlpha(3), 1.0},
        {"2 % 3 is 2 itself", BigNumberAlpha(2).Mod(BigNumberAlpha(3)), 2.0},
        {"2^10", BigNumberAlpha::Pow(2.0f, 10.0f), 1024.0},
        {"(10^20)^1.5", BigNumberAlpha::Pow(BigNumberAlpha(1.0f, 20), 1.5f), 1e30},
        {"100^-0.5", BigNumberAlpha::Pow(100.0f, -0.5f), 0.1},
        {"(-2)^3", BigNumberAlpha::Pow(-2.0f, 3.0f), -8.0},
        {"x^0", BigNumberAlpha::Pow(BigNumberAlpha(5.0f, 40), 0.0f), 1.0},
        {"3 AA", BigNumberAlpha::AA(3), 3e15},
        {"1.5K", BigNumberAlphaExtension::ToBigNumber("1.5K"), 1500.0},
        {"2 aa", BigNumberAlphaExtension::ToBigNumber("2 aa"), 2e15},
        {"no number", BigNumberAlphaExtension::ToBigNumber("K"), 0.0},
        {"capped", BigNumberAlpha(5.0f, 30).ConvertMaximum(BigNumberAlpha(1.0f, 20)), 1e20},
        {"below the cap", BigNumberAlpha(5).ConvertMaximum(BigNumberAlpha(1.0f, 20)), 5.0},
    };
    // Divides by the expected value to get a relative error. An expected zero is divided by 1 and
    // compared with 0 instead.
    for (const Case& c : cases)
        EXPECT_NEAR(Worth(c.got) / (c.expected == 0 ? 1 : c.expected), c.expected == 0 ? 0 : 1, 1e-5) << c.name;
    // A negative base has a real power only for whole exponents, so (-2)^0.5 is NaN while (-2)^3
    // above is -8.
    EXPECT_TRUE(std::isnan(BigNumberAlpha::Pow(-2.0f, 0.5f).readableValue));
    EXPECT_NEAR(BigNumberAlpha(1.0f, 30).Lg(10.0f), 30.0f, 1e-4f);
    EXPECT_NEAR(BigNumberAlpha(8).Lg(2.0f), 3.0f, 1e-5f);
    // Base 1 has no logarithm; the call gives 0 and logs "Infinity".
    EXPECT_EQ(BigNumberAlpha(8).Lg(1.0f), 0.0f);
    EXPECT_TRUE(Logged("Infinity"));
    EXPECT_EQ(BigNumberAlpha::GetLength(12345.6), 5);
    EXPECT_EQ(BigNumberAlpha::GetLength(0.5), 0);
}

TEST_F(BigNumberFaultTest, LongsFromSmallAndLargeNumbers) {
    // Floats of this size lie 8 apart, and the multiple of 8 nearest to 123456789 is 123456792.
    EXPECT_EQ(BigNumberAlpha(int64_t{123456789}).ToLong(), 123456792);  // the float mantissa's own value
    EXPECT_EQ(BigNumberAlpha(-7.9f).ToLong(), -7);
    // Larger numbers go through their digits, which carry the mantissa's rounding.
    EXPECT_NEAR(static_cast<double>(BigNumberAlpha(1.0f, 15).ToLong()), 1e15, 1e9);
    // 10^30 is beyond the 64-bit range of about 9.22 x 10^18, so the result stops at the maximum
    // and an error is logged.
    EXPECT_EQ(BigNumberAlpha(1.0f, 30).ToLong(), INT64_MAX);
    EXPECT_TRUE(Logged("Value is invalid, can not be Long! "));
    for (int i = 0; i < 50; i++) {
        // The larger bound is passed first. The upper limit below has a little slack for the float
        // mantissa's rounding.
        double drawn = Worth(BigNumberAlpha::Random(BigNumberAlpha(1.0f, 20), BigNumberAlpha(10)));
        EXPECT_TRUE(drawn >= 0.0 && drawn <= 1.0000001e20) << drawn;
    }
}

}  // namespace
}  // namespace harrow
