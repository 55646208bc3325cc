// The distance, angle and draw helpers of MathHelper and MathExtension.
#include <algorithm>
#include <cmath>

#include "framework/core/numbers/math_helper.h"

namespace harrow {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

}  // namespace

float MathHelper::DistancePointToLineSegment(Vector2 point, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float length = ab.SqrLength();
    // A segment whose ends coincide would divide by zero below, so it is treated as a point.
    if (length == 0.0f) return Vector2::Distance(point, a);
    // t is the place of the perpendicular foot along the segment, held between the ends. For (5,
    // 3) against (0, 0)-(4, 0), t is 20 / 16, clamped to 1, so the distance is taken to (4, 0).
    float t = std::clamp(Vector2::Dot(point - a, ab) / length, 0.0f, 1.0f);
    return Vector2::Distance(point, a + ab * t);
}

float MathHelper::DistanceToRectangle(const Vector2 (&corners)[4], Vector2 point) {
    bool inside = false;
    // j trails i by one corner, starting at the last, so the closing edge is included. The corners
    // must be given in order around the outline.
    for (int i = 0, j = 3; i < 4; j = i++) {
        Vector2 a = corners[i];
        Vector2 b = corners[j];
        // Each edge crossed by a ray towards +x flips the state, so an odd count means inside. The
        // first test also rules out horizontal edges, which keeps the division from having a zero
        // divisor.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    if (inside) return 0.0f;
    float nearest = DistancePointToLineSegment(point, corners[3], corners[0]);
    for (int i = 0; i < 3; i++)
        nearest = std::min(nearest, DistancePointToLineSegment(point, corners[i], corners[i + 1]));
    return nearest;
}

// The first differing component decides: (1, 5, 0) against (1, 2, 9) gives 1 because of y.
int MathHelper::VectorCompareXYZ(Vector3 a, Vector3 b) {
    for (auto [x, y] : {std::pair{a.x, b.x}, std::pair{a.y, b.y}, std::pair{a.z, b.z}}) {
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

Vector2 MathHelper::GetPosOnCircle(float degrees, float radius) {
    // Here 0 degrees is +x and 90 is +y, unlike the overload with a root, which starts at +z and
    // turns towards +x.
    float r = degrees * kDegToRad;
    return Vector2{std::cos(r), std::sin(r)} * radius;
}

Vector3 MathHelper::GetPosOnCircle(Vector3 root, float degrees, float radius) {
    return root + DirOfYAngle(degrees) * radius;
}

float MathHelper::SinDeg(float d) {
    return std::sin(d * kDegToRad);
}
float MathHelper::CosDeg(float d) {
    return std::cos(d * kDegToRad);
}
float MathHelper::TanDeg(float d) {
    return std::tan(d * kDegToRad);
}
float MathHelper::AngleDeg(Vector2 from, Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}
float MathHelper::AtanDeg(float dy, float dx) {
    return std::atan2(dy, dx) * kRadToDeg;
}
float MathHelper::AtanRad(float dy, float dx) {
    return std::atan2(dy, dx);
}

int MathHelper::GetRandomIndexFromChances(const std::vector<float>& weights) {
    float sum = 0.0f;
    for (float w : weights) sum += w;
    float draw = Random::Range(0.0f, sum);
    float total = 0.0f;
    for (size_t i = 0; i < weights.size(); i++) {
        total += weights[i];
        if (draw < total) return static_cast<int>(i);
    }
    // Reached for an empty list or when the draw is not below the final total.
    return 0;
}

int MathHelper::GetRandomIndexFromChances(const std::vector<int>& weights) {
    // Going through float means whole weights above 16777216 may be rounded.
    return GetRandomIndexFromChances(std::vector<float>(weights.begin(), weights.end()));
}

int MathHelper::Sum(const std::vector<int>& values) {
    int sum = 0;
    for (int v : values) sum += v;
    return sum;
}

std::string MathExtension::ToBinary(int value, int bits) {
    std::string text;
    for (int remaining = bits; remaining > 0; remaining--) {
        // The first condition prevents a leading blank when bits is itself 8, 16 or 24. Value 5
        // with 12 bits gives "0000 00000101".
        if (remaining != bits && (remaining == 24 || remaining == 16 || remaining == 8)) text += ' ';
        // The shift is done unsigned so that negative values show their two's complement bits.
        // bits must not exceed 32, since a wider shift is undefined.
        text += (static_cast<uint32_t>(value) >> (remaining - 1)) & 1u ? '1' : '0';
    }
    return text;
}

// Only negative angles change: -90 becomes 270, while 450 stays 450.
float MathExtension::ToPositiveAngle(float degrees) {
    while (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

Vector3 MathExtension::ToPositiveAngle(Vector3 degrees) {
    return {ToPositiveAngle(degrees.x), ToPositiveAngle(degrees.y), ToPositiveAngle(degrees.z)};
}

}  // namespace harrow
