/*
 * Forwards the angle conversions to MathHelper and tests points, segments and rectangles against
 * an ellipse. The rectangle tests split the box into four segments with Sides, let
 * intersectEllipseLine or lineLine judge each one, and combine the answers. The sector test adds a
 * check of side and angle before that step. The results depend on the arguments alone.
 */
#include "framework/core/numbers/r_math_utils.h"

#include <array>
#include <cmath>

#include "engine/math/mathf.h"
#include "framework/core/numbers/math_helper.h"

namespace harrow {
namespace {

// The four sides of the rectangle, counter-clockwise from the lower left.
std::array<std::array<Vector2, 2>, 4> Sides(const Rect& r) {
    // Each corner is the first point of exactly one side, so a loop over side[0] visits all four
    // corners once.
    Vector2 a{r.x, r.y}, b{r.XMax(), r.y}, c{r.XMax(), r.YMax()}, d{r.x, r.YMax()};
    return {{{a, b}, {b, c}, {c, d}, {d, a}}};
}

bool InUnitRange(float t) {
    return t >= 0.0f && t <= 1.0f;
}

}  // namespace

float RMathUtils::SinRad(float r) {
    return MathHelper::SinRad(r);
}
float RMathUtils::CosRad(float r) {
    return MathHelper::CosRad(r);
}
float RMathUtils::SinDeg(float d) {
    return MathHelper::SinDeg(d);
}
float RMathUtils::CosDeg(float d) {
    return MathHelper::CosDeg(d);
}
float RMathUtils::TanDeg(float d) {
    return MathHelper::TanDeg(d);
}
float RMathUtils::DegToRad(float d) {
    return MathHelper::Ded2Rad(d);
}
float RMathUtils::TadToDeg(float r) {
    return MathHelper::Tad2Deg(r);
}
float RMathUtils::AtanRad(float dy, float dx) {
    return MathHelper::AtanRad(dy, dx);
}
float RMathUtils::AtanDeg(float dy, float dx) {
    return MathHelper::AtanDeg(dy, dx);
}
float RMathUtils::AngleDeg(Vector2 from, Vector2 to) {
    return MathHelper::AngleDeg(from, to);
}
int RMathUtils::Sum(const std::vector<int>& values) {
    return MathHelper::Sum(values);
}

bool RMathUtils::IsPointInsideEllipse(Vector2 point, Vector2 centre, Vector2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) return false;
    float dx = point.x - centre.x;
    float dy = point.y - centre.y;
    // Dividing by the squared half-axes turns the ellipse into a unit circle, so no square root is
    // needed.
    return dx * dx / (size.x * size.x) + dy * dy / (size.y * size.y) < 1.0f;
}

bool RMathUtils::IsPointInsideEllipse(Vector2 point, Vector2 centre, float width, float height) {
    return IsPointInsideEllipse(point, centre, Vector2{width, height});
}

bool RMathUtils::Approximately(Vector3 a, Vector3 b) {
    return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.z, b.z);
}

bool RMathUtils::lineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    // The denominator is zero for parallel segments. The quotients are then infinite or NaN and
    // fail InUnitRange, so parallel segments do not count as crossing.
    float denominator = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
    // uA and uB are the positions of the meeting point along each segment. For (0, 0)-(4, 4) and
    // (0, 4)-(4, 0), uA is -16 / -32 = 0.5.
    float uA = ((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / denominator;
    float uB = ((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / denominator;
    return InUnitRange(uA) && InUnitRange(uB);
}

bool RMathUtils::CheckLineIntersect(Vector2 a, Vector2 b, const Rect& rect) {
    for (const auto& side : Sides(rect)) {
        if (lineLine(a.x, a.y, b.x, b.y, side[0].x, side[0].y, side[1].x, side[1].y)) return true;
    }
    return false;
}

// Puts a1 + t * d into the ellipse equation and solves for t, where 0 to 1 covers the segment. The
// half-axes must not be zero, and the two ends must differ.
int RMathUtils::intersectEllipseLine(Vector2 centre, float rx, float ry, Vector2 a1, Vector2 a2) {
    Vector2 d = a2 - a1;
    Vector2 e = a1 - centre;
    Vector2 dScaled{d.x / (rx * rx), d.y / (ry * ry)};
    Vector2 eScaled{e.x / (rx * rx), e.y / (ry * ry)};
    float a = Vector2::Dot(d, dScaled);
    float b = Vector2::Dot(d, eScaled);
    float c = Vector2::Dot(e, eScaled) - 1.0f;
    // b is half the usual linear coefficient, hence b * b - a * c without the factor 4. A negative
    // value means that even the endless line misses the ellipse.
    float disc = b * b - a * c;
    if (disc < 0.0f) return 0;
    // A tangent line has one contact point, which counts as a crossing if it lies on the segment.
    if (disc == 0.0f) return InUnitRange(-b / a) ? 2 : 0;
    float root = std::sqrt(disc);
    float t1 = (-b - root) / a;
    float t2 = (-b + root) / a;
    if (InUnitRange(t1) || InUnitRange(t2)) return 2;
    if ((t1 < 0.0f && t2 < 0.0f) || (t1 > 1.0f && t2 > 1.0f)) return 0;
    // What remains is t1 below 0 and t2 above 1, so both ends lie inside. With radius 2 about the
    // origin, (-1, 0)-(1, 0) gives t1 = -0.5 and t2 = 1.5.
    return 1;
}

bool RMathUtils::intersectEllipseRectangle(Vector2 centre, float rx, float ry, const Rect& rect) {
    for (const auto& side : Sides(rect)) {
        // Only a crossed rim counts; a rectangle wholly inside has class 1 on its sides and gives
        // false.
        if (intersectEllipseLine(centre, rx, ry, side[0], side[1]) == 2) return true;
    }
    return false;
}

bool RMathUtils::rectInsideEllipse(Vector2 centre, float rx, float ry, const Rect& rect) {
    for (const auto& side : Sides(rect)) {
        // An ellipse is convex, so four sides inside it mean that the whole rectangle is inside.
        if (intersectEllipseLine(centre, rx, ry, side[0], side[1]) != 1) return false;
    }
    return true;
}

bool RMathUtils::inAngle(Vector2 from, Vector2 to, float fromAngle, float toAngle) {
    float angle = AngleDeg(from, to);
    if (angle >= fromAngle && angle <= toAngle) return true;
    // AngleDeg returns -180 to 180, while a range may run past 180. A direction of -90 fails 200
    // to 300 at first and passes as 270.
    angle += 360.0f;
    return angle >= fromAngle && angle <= toAngle;
}

bool RMathUtils::intersectOrOverlapEllipseRectangle(Vector2 centre, float rx, float ry, const Rect& rect,
                                                    float fromAngle, float toAngle, bool rightSide, bool /*drawBox*/) {
    // The left side turns the range by half a turn: -30 to 30 becomes 150 to 210, whose part above
    // 180 is met by the second try in inAngle.
    if (!rightSide) {
        fromAngle += 180.0f;
        toAngle += 180.0f;
    }
    // A span of exactly 360 degrees covers all directions and skips the side and corner checks.
    if (toAngle - fromAngle != 360.0f) {
        bool facing = rightSide ? centre.x < rect.XMax() : centre.x > rect.x;
        if (!facing) return false;
        bool cornerInSector = false;
        for (const auto& side : Sides(rect))
            cornerInSector = cornerInSector || inAngle(centre, side[0], fromAngle, toAngle);
        if (!cornerInSector) return false;
    }
    for (const auto& side : Sides(rect)) {
        // Inside counts as well as crossing, so a rectangle lying wholly within the ellipse is
        // also a hit.
        if (intersectEllipseLine(centre, rx, ry, side[0], side[1]) != 0) return true;
    }
    return false;
}

void RMathUtils::DrawEllipse(Vector2 /*centre*/, float /*rx*/, float /*ry*/) {}

}  // namespace harrow
