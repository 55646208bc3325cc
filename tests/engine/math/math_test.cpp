/*
 * Checks the math types against worked values and against each other. Rotations and matrices are
 * compared by what they do to a few probe points, since different numbers can describe the same
 * rotation. Scalar helpers, colors and curves use tables that favour the edges: ties, NaN,
 * infinities, empty ranges and times outside a curve. Results that pass through inexact float
 * arithmetic get a tolerance, the others are compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text/json.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/random_circle.h"

namespace harrow {
namespace {

// The tolerance is absolute and applies to each component separately, so large coordinates need a
// larger one.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The three axes pin down a rotation completely; the fourth point mixes signs and sizes.
const Vector3 kProbes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3f, -2.0f, 5.0f}};

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
    EXPECT_NEAR((Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0)).y, 1.0f, 1e-6f);
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {89, 10, -75}};
    for (Vector3 a : angles) {
        Quaternion q = Quaternion::Euler(a);
        for (Vector3 p : kProbes) {
            // The innermost product acts first: z, then x, then y. Swapping any two would give
            // another rotation for these angles.
            Vector3 stepwise = Quaternion::AngleAxis(a.y, {0, 1, 0}) *
                               (Quaternion::AngleAxis(a.x, {1, 0, 0}) * (Quaternion::AngleAxis(a.z, {0, 0, 1}) * p));
            ExpectNear(q * p, stepwise);
        }
    }
}

TEST(QuaternionTest, EulerAnglesGiveBackAnEquivalentRotation) {
    // At 90 and -90 about x the y and z turns share one axis, so only their combination is defined
    // and the angles cannot come back as given. -10 and 200 show that the result is brought into 0
    // to 360.
    const Vector3 angles[] = {{10, 20, 30}, {0, 0, 90}, {-10, 200, 350}, {90, 30, 0}, {-90, 0, 45}, {0, 0, 0}};
    for (Vector3 a : angles) {
        Quaternion q = Quaternion::Euler(a);
        Vector3 e = q.EulerAngles();
        EXPECT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360);
        // Compares the rotations, not the angles, with a looser tolerance for the trip through
        // angles and back.
        for (Vector3 p : kProbes) ExpectNear(Quaternion::Euler(e) * p, q * p, 2e-3f);
    }
    Vector3 plain = Quaternion::Euler(10, 20, 30).EulerAngles();
    ExpectNear(plain, {10, 20, 30}, 1e-3f);
}

TEST(QuaternionTest, SlerpTakesTheShortWayAndClamps) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 0, 90);
    ExpectNear(Quaternion::Slerp(a, b, 0.5f) * Vector3(1, 0, 0), Quaternion::Euler(0, 0, 45) * Vector3(1, 0, 0));
    // Negating all four parts gives the same rotation. Slerp has to notice the negative dot
    // product, about -0.71 against the identity, or it would travel the long way round and miss 45
    // degrees.
    Quaternion flipped{-b.x, -b.y, -b.z, -b.w};
    ExpectNear(Quaternion::Slerp(a, flipped, 0.5f) * Vector3(1, 0, 0), Quaternion::Euler(0, 0, 45) * Vector3(1, 0, 0));
    ExpectNear(Quaternion::Slerp(a, b, 2.0f) * Vector3(1, 0, 0), b * Vector3(1, 0, 0));
    ExpectNear((b * b.Inverse()) * Vector3(3, 4, 5), {3, 4, 5});
    // A zero axis has no direction and cannot be normalized, so the result is no rotation at all.
    EXPECT_EQ(Quaternion::AngleAxis(45, {0, 0, 0}), Quaternion::Identity());
}

TEST(MatrixTest, TrsMapsPointsAndItsInverseMapsThemBack) {
    Vector3 t{5, -2, 1};
    Quaternion r = Quaternion::Euler(10, 20, 30);
    Vector3 s{2, 3, 0.5f};
    Matrix4 m = Matrix4::TRS(t, r, s);
    Matrix4 inverse = m.Inverse();
    for (Vector3 p : kProbes) {
        // Scale is applied first, then rotation, then translation. MultiplyVector leaves out the
        // translation, as a direction has no place.
        ExpectNear(m.MultiplyPoint(p), t + r * Vector3::Scale(p, s));
        ExpectNear(m.MultiplyVector(p), r * Vector3::Scale(p, s));
        ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(p)), p);
        ExpectNear((m * inverse).MultiplyPoint(p), p);
    }
    EXPECT_EQ(m.Translation(), t);
    // A zero scale flattens y and loses information, so no inverse exists; the identity is
    // returned in its place.
    Matrix4 singular = Matrix4::TRS(t, r, {1, 0, 1}).Inverse();
    EXPECT_TRUE(std::equal(singular.m, singular.m + 16, Matrix4::Identity().m)) << "a zero scale is singular";
}

TEST(MatrixTest, OrthoMapsTheBoxOntoTheUnitCube) {
    Matrix4 o = Matrix4::Ortho(0, 1920, 0, 1080, -10, 10);
    // x and y run from -1 to 1, so 960 of 1920 lands on 0. Depth is turned round: z = 10 maps to
    // -1 and z = -10 to 1.
    ExpectNear(o.MultiplyPoint({0, 0, 0}), {-1, -1, 0});
    ExpectNear(o.MultiplyPoint({1920, 1080, 10}), {1, 1, -1});
    ExpectNear(o.MultiplyPoint({960, 540, -10}), {0, 0, 1});
}

TEST(RandomCircleTest, PointsFallInTheDiscAndOnTheCircle) {
    RandomGenerator r(11);
    for (int i = 0; i < 2000; i++) {
        // ASSERT ends the test at the first bad point, where EXPECT could report thousands.
        ASSERT_LE(RandomCircle::Inside(r).SqrLength(), 1.0f);
        ASSERT_NEAR(RandomCircle::On(r).Length(), 1.0f, 1e-5f);
    }
}

TEST(MathfTest, RoundingSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float v;
        float even;
        float away;
        int floor;
        int ceil;
    };
    // 2.5 and 3.5 tell the two rules apart: to even they give 2 and 4, away from zero 3 and 4.
    // -0.5 may round to negative zero, which compares equal to 0.
    const Case cases[] = {
        {2.5f, 2, 3, 2, 3}, {3.5f, 4, 4, 3, 4}, {-2.5f, -2, -3, -3, -2}, {-3.5f, -4, -4, -4, -3}, {0.5f, 0, 1, 0, 1},
        {1.5f, 2, 2, 1, 2}, {2.4f, 2, 2, 2, 3}, {-0.6f, -1, -1, -1, 0},  {7.0f, 7, 7, 7, 7},      {-0.5f, 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.v), c.even) << c.v;
        EXPECT_EQ(Mathf::RoundToInt(c.v), static_cast<int>(c.even)) << c.v;
        EXPECT_EQ(Mathf::RoundHalfAwayFromZero(c.v), c.away) << c.v;
        EXPECT_EQ(Mathf::FloorToInt(c.v), c.floor) << c.v;
        EXPECT_EQ(Mathf::CeilToInt(c.v), c.ceil) << c.v;
    }
}

TEST(MathfTest, TruncationIsSafeForNanAndHugeValues) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float v;
        int expected;
    };
    // Casting a float that is out of range or NaN to int is undefined in C++, so these inputs are
    // limited first. 2147483520 is the largest float below 2^31 and must come through unchanged.
    // -7.9 gives -7, where flooring would give -8.
    const Case cases[] = {{std::nanf(""), 0},          {3e9f, kMax}, {-3e9f, kMin}, {kInf, kMax}, {-kInf, kMin},
                          {2147483520.0f, 2147483520}, {-7.9f, -7},  {7.9f, 7}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::TruncateToInt(c.v), c.expected) << c.v;
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), kMax);
}

TEST(MathfTest, ScalarHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // Both ends are equal, so the range is zero; the result is 0 and not a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0, 4, 1), 0.25f);
    EXPECT_EQ(Mathf::MoveTowards(1, 2, 5), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(1, -2, 0.5f), 0.5f);
    // Repeat stays in the range for negative input, where a C remainder would give -1. PingPong
    // goes up to 3 and one back, giving 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2.0f);
    // The turn from 350 to 10 crosses zero, so it is 20 and not -340; the sign gives the
    // direction.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    float value = 0.0f;
    float velocity = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 600; i++) {
        // SmoothDamp updates velocity in place, so the same variable must be passed on each step.
        // 600 steps of 1/60 second are 10 seconds, far beyond the 0.3 smoothing time.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // Keeps the peak, since an overshoot could settle again before the loop ends.
        highest = Mathf::Max(highest, value);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_LE(highest, 10.0f) << "never overshoots";
}

TEST(ColorTest, BytesAreClampedAndRounded) {
    // 0.5 * 255 = 127.5 rounds up to 128, and 0.2 * 255 is 51. Values outside 0 to 1 are limited
    // first, so they cannot wrap around in a byte.
    EXPECT_EQ(Color32::From({1.2f, -0.1f, 0.5f, 0.2f}), (Color32{255, 0, 128, 51}));
    EXPECT_EQ(Color32::From({std::nanf(""), 1, 1, 1}).r, 0);
    EXPECT_EQ(Color32::From(Color::Hex(0x336699)), (Color32{0x33, 0x66, 0x99, 255}));
}

TEST(CurveTest, EvaluationFollowsTheKeysAndHoldsOutsideThem) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve constant = AnimationCurve::Constant(0, 1, 3);
    struct Case {
        const AnimationCurve* curve;
        float t;
        float expected;
    };
    // The ease curve is flat at both ends, which makes it 3t² - 2t³: at 0.25 that is 0.1875 -
    // 0.03125 = 0.15625. Before the first key and after the last, the end values hold.
    const Case cases[] = {
        {&linear, 1, 5},     {&linear, 0.5f, 2.5f},    {&linear, -1, 0}, {&linear, 3, 10},
        {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f}, {&ease, 2, 1},    {&constant, 0.7f, 3},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.curve->Evaluate(c.t), c.expected) << c.t;
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);

    AnimationCurve built;
    built.AddKey({2, 4});
    // Keys are kept in time order whatever the order of adding: time 1 goes in front of time 2,
    // and AddKey returns its new index, 0.
    EXPECT_EQ(built.AddKey({1, 2}), 0);
    built.AddKey({3, 4, std::numeric_limits<float>::infinity(), 0});
    EXPECT_EQ(built.Evaluate(0), 2.0f);
    // The keys at 2 and 3 both have the value 4, so any other result would mean the infinity had
    // entered the arithmetic.
    EXPECT_EQ(built.Evaluate(2.5f), 4.0f) << "an infinite tangent is a step";
}

TEST(CurveTest, CurvesReadFromJson) {
    AnimationCurve curve;
    ASSERT_TRUE(JsonRead(R"({"keys":[{"time":0,"value":1},{"time":1,"value":3,"inTangent":0}]})", curve));
    EXPECT_EQ(curve.Length(), 2);
    // The first key names no tangents and the second gives 0. The midpoint of 1 and 3 is 2 only if
    // both tangents facing the segment are equal, so a missing one reads as 0.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
}

}  // namespace
}  // namespace harrow
