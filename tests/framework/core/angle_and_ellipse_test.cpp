/*
 * Pins down geometry helpers with cases small enough to check by hand: turn angles between points,
 * segments and boxes against an ellipse, and an ellipse's sector. The tables also record
 * conventions that signatures do not show, such as the axis an angle starts from, what counts as
 * touching and how a sector is mirrored. A last test checks the text of the screen log.
 */
#include <cmath>

#include "engine/input/input.h"
#include "framework/core/helpers/misc_helper.h"
#include "framework/core/numbers/math_helper.h"
#include "framework/core/numbers/r_math_utils.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

TEST(AngleTest, TurnAnglesComeOutBetweenZeroAndAFullTurn) {
    struct Case {
        float (*angle)(Vector3, Vector3);
        Vector3 from;
        Vector3 to;
        float expected;
    };
    // The rows fix where each angle starts: X turns from +x towards +y, Y from +z towards +x, and
    // Z from +y towards -x. Negative results are moved up a turn, so -45 is expected as 315.
    const Case cases[] = {
        {MathHelper::CalcAngle360X, {0, 0, 0}, {0, 1, 0}, 90.0f},
        {MathHelper::CalcAngle360X, {0, 0, 0}, {0, -2, 0}, 270.0f},
        {MathHelper::CalcAngle360X, {1, 1, 0}, {2, 2, 0}, 45.0f},
        {MathHelper::CalcAngle360Y, {0, 0, 0}, {1, 0, 0}, 90.0f},
        {MathHelper::CalcAngle360Y, {0, 0, 5}, {-1, 0, 5}, 270.0f},
        {MathHelper::CalcAngle360Z, {0, 0, 0}, {-1, 0, 0}, 90.0f},
        {MathHelper::CalcAngle360Z, {0, 0, 0}, {1, 1, 0}, 315.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.angle(c.from, c.to), c.expected, 1e-3f) << c.to.x << "," << c.to.y << "," << c.to.z;
    }
    // The full turn of the forward axis, read back, points the same way.
    Vector3 euler = MathHelper::CalcAngle360({1, 2, 3}, {1, 5, 7});
    // The step from start to end is (0, 3, 4), of length 5, so the direction should be (0, 0.6,
    // 0.8).
    Vector3 pointed = MathHelper::DirOfAngle(euler);
    EXPECT_NEAR(pointed.y, 0.6f, 1e-4f);
    EXPECT_NEAR(pointed.z, 0.8f, 1e-4f);
    // Zero is allowed and 360 is not.
    for (float a : {euler.x, euler.y, euler.z}) EXPECT_TRUE(a >= 0.0f && a < 360.0f) << a;
}

TEST(AngleTest, InsideAngleComparesCosinesOfTheAnglesOver180) {
    // A row is an angle, two bounds and the answer as 1 or 0. The cosine falls as an angle moves
    // away from 0, so 0 passes against 30 and 60 although it is not between them.
    const float cases[][4] = {{0, 30, 60, 1}, {90, 30, 60, 0}, {20, -30, 30, 1}, {-40, -30, 30, 0}};
    for (const auto& c : cases) EXPECT_EQ(MathHelper::InsideAngle(c[0], c[1], c[2]), c[3] == 1) << c[0];
    EXPECT_FLOAT_EQ(MathHelper::SinRad(1.0f), std::sin(1.0f));
    EXPECT_FLOAT_EQ(RMathUtils::CosRad(1.0f), std::cos(1.0f));
    EXPECT_FLOAT_EQ(RMathUtils::DegToRad(180.0f), 3.1415927f);
    EXPECT_FLOAT_EQ(RMathUtils::TadToDeg(1.0f), 57.29578f);
}

TEST(AngleTest, RandomPointsLieOnTheSphere) {
    for (int i = 0; i < 20; i++) EXPECT_NEAR(MathHelper::RandomPointOnSphere(3.0f).Length(), 3.0f, 1e-4f);
}

// The result is 0 for no contact, 1 for a segment wholly inside and 2 when it meets the rim. This
// ellipse spans x -3 to 5 and y -1 to 3, so the segment along y = 3 touches it at (1, 3) and
// counts as 2.
TEST(EllipseTest, SegmentsAreOutsideInsideOrCrossingTheRim) {
    struct Case {
        Vector2 a1;
        Vector2 a2;
        int expected;
    };
    // An ellipse of half-axes 4 and 2 about (1, 1).
    const Case cases[] = {
        {{10, 10}, {12, 10}, 0},  // away from it
        {{6, 1}, {8, 1}, 0},      // on its line but beyond
        {{0, 1}, {2, 1}, 1},      // wholly inside
        {{0, 1}, {9, 1}, 2},      // out through the rim
        {{-9, 1}, {9, 1}, 2},     // through both sides
        {{-3, 3}, {5, 3}, 2},     // touching the top
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RMathUtils::intersectEllipseLine({1, 1}, 4, 2, c.a1, c.a2), c.expected) << c.a1.x << "," << c.a1.y;
    }
    // The centre is the second argument here, not the first as above. A point on the rim is not
    // inside: (5, 1) is exactly 4 from the centre. A half-axis of zero contains nothing, not even
    // the centre.
    EXPECT_TRUE(RMathUtils::IsPointInsideEllipse({4, 1}, {1, 1}, 4, 2));
    EXPECT_FALSE(RMathUtils::IsPointInsideEllipse({5, 1}, {1, 1}, 4, 2));
    EXPECT_FALSE(RMathUtils::IsPointInsideEllipse({1, 1}, {1, 1}, 0, 2));
}

TEST(EllipseTest, BoxesAgainstTheEllipseAndItsSector) {
    const Rect inside{0, 0, 1, 1};
    const Rect crossing{3, 0, 4, 1};
    const Rect away{20, 20, 1, 1};
    // A box wholly inside does not intersect, because intersecting means meeting the rim; the
    // combined function below accepts either. The crossing box spans x 3 to 7, and the rim is at
    // 4.
    EXPECT_TRUE(RMathUtils::rectInsideEllipse({0.5f, 0.5f}, 4, 2, inside));
    EXPECT_FALSE(RMathUtils::intersectEllipseRectangle({0.5f, 0.5f}, 4, 2, inside));
    EXPECT_TRUE(RMathUtils::intersectEllipseRectangle({0, 0}, 4, 2, crossing));
    EXPECT_TRUE(RMathUtils::CheckLineIntersect({-1, 0.5f}, {2, 0.5f}, inside));
    // A segment that stays within the box meets none of its edges, so it does not count.
    EXPECT_FALSE(RMathUtils::CheckLineIntersect({0.2f, 0.5f}, {0.8f, 0.5f}, inside));
    EXPECT_TRUE(RMathUtils::inAngle({0, 0}, {0, -1}, 200, 300));  // -90 is 270 one turn on
    struct Case {
        Rect rect;
        float from;
        float to;
        bool rightSide;
        bool expected;
    };
    // With rightSide false the sector opens to the left, so -45 to 45 then takes in the box from x
    // -7 to -3. The full range of 0 to 360 still needs contact with the ellipse, which the last
    // row lacks.
    const Case cases[] = {
        {crossing, -45, 45, true, true},                                              // ahead and in the sector
        {crossing, -45, 45, false, false},                                            // facing the other way
        {{-7, 0, 4, 1}, -45, 45, false, true}, {{0, 3, 1, 4}, -45, 45, true, false},  // above, outside the sector
        {{0, 1.5f, 1, 4}, 0, 360, true, true},  // a whole ellipse ignores the sector
        {away, 0, 360, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            RMathUtils::intersectOrOverlapEllipseRectangle({0, 0}, 4, 2, c.rect, c.from, c.to, c.rightSide, false),
            c.expected)
            << c.rect.x << "," << c.rect.y << " " << c.from << ".." << c.to << " right " << c.rightSide;
    }
}

using ScreenLogTest = CoreTest;

TEST_F(ScreenLogTest, TheSafeAreaIsTheWholeScreen) {
    Input::SetScreenSize(1280, 720);
    MiscHelper::LogScreenSafeArea();
    // The safe area equals the screen, so both offsets are zero. On failure the last logged
    // message is printed, or an empty string if there is none, as back() must not be called on an
    // empty list.
    EXPECT_TRUE(
        Logged("Screen size: (width:1280, height:720)\nSafe area: (x:0.00, y:0.00, width:1280.00, "
               "height:720.00)\nOffset Top: (width:0, height:0)\nOffset Bottom: (width:0, height:0)"))
        << (entries.empty() ? std::string() : entries.back().message);
}

}  // namespace
}  // namespace harrow
