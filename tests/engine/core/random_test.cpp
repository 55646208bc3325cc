/*
 * Checks that the generator is repeatable and that its ranges keep their bounds. Fixed seeds make
 * each run draw the same numbers, so the loops over many draws cannot fail by chance on one run
 * and pass on the next. Some tests set the raw state directly to force a chosen draw.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace harrow {
namespace {

TEST(RandomTest, ASeedGivesTheSameSequenceEverywhere) {
    // Worked out independently from the xorshift128 definition and its seeding.
    RandomGenerator a(42);
    EXPECT_EQ(a.NextUInt(), 4076870683u);
    EXPECT_EQ(a.NextUInt(), 2922739962u);
    EXPECT_EQ(a.NextUInt(), 1700172395u);

    // The shared generator and a separate one with the same seed must agree draw by draw.
    Random::InitState(7);
    RandomGenerator b(7);
    for (int i = 0; i < 100; i++) ASSERT_EQ(Random::Range(0, 1000), b.Range(0, 1000));

    // Saved before the draw, since drawing moves the state on.
    RandomState saved = b.GetState();
    float first = b.Value();
    b.SetState(saved);
    EXPECT_EQ(b.Value(), first) << "a saved state resumes the sequence";

    RandomGenerator stuck(1);
    stuck.SetState(RandomState{});
    EXPECT_EQ(stuck.GetState(), RandomGenerator(0).GetState()) << "an all-zero state would repeat zero forever";
}

TEST(RandomTest, IntRangesStayInsideAndCoverTheWholeInt32Span) {
    RandomGenerator r(3);
    EXPECT_EQ(r.Range(5, 5), 5);
    // Reversed or equal bounds give back the first one.
    EXPECT_EQ(r.Range(7, 3), 7);
    bool sawZero = false;
    bool sawOne = false;
    bool sawNegative = false;
    bool sawPositive = false;
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    for (int i = 0; i < 2000; i++) {
        int small = r.Range(0, 2);
        ASSERT_TRUE(small == 0 || small == 1);
        (small == 0 ? sawZero : sawOne) = true;
        // The span between these bounds is 2^32 - 1, too large for an int, so a width computed in
        // int would overflow.
        int wide = r.Range(kMin, kMax);
        ASSERT_LT(wide, kMax);
        (wide < 0 ? sawNegative : sawPositive) = true;
        int shifted = r.Range(-3, 3);
        ASSERT_TRUE(shifted >= -3 && shifted < 3);
    }
    EXPECT_TRUE(sawZero && sawOne && sawNegative && sawPositive);
}

TEST(RandomTest, FloatRangesReachBothEnds) {
    RandomGenerator r;
    // With s0 = 0 the next draw is s3 ^ (s3 >> 19): these states give all ones, then all zeros, in the low bits.
    r.SetState({0, 1, 1, 0x7FFFF0});
    // 0x7FFFF0 >> 19 is 15, which fills the four low zero bits and gives 0x7FFFFF, the top of the
    // range. Unlike the int version, the upper bound can be returned.
    EXPECT_EQ(r.Range(2.0f, 5.0f), 5.0f);
    r.SetState({0, 1, 1, 0});
    EXPECT_EQ(r.Range(2.0f, 5.0f), 2.0f);
    // Set again because each draw above has advanced the state.
    r.SetState({0, 1, 1, 0x7FFFF0});
    EXPECT_EQ(r.Value(), 1.0f);
    for (int i = 0; i < 2000; i++) {
        float v = r.Range(-1.5f, 2.5f);
        ASSERT_TRUE(v >= -1.5f && v <= 2.5f);
    }
}

}  // namespace
}  // namespace harrow
