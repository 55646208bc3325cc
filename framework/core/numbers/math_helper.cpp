/*
 * Draws indices by weight and computes directions, angles, plane geometry, index limits and hex
 * texts, all from the arguments and without kept state. Both weighted draws add up their weights,
 * take one number from the shared generator and let DrawSkippingEmpty turn it into an index. The
 * CalcAngle360 group first builds a quaternion with FromToRotation and then reads Euler angles
 * from it. The hex text functions mask their value and pass it to one digit writer.
 */
#include "framework/core/numbers/math_helper.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/random_circle.h"

namespace harrow {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// The sign tells the side: positive when b lies counter-clockwise of a, zero when they are
// parallel. IsBetween rests on this sign.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Walks a running total and returns the first index whose total exceeds the draw. With weights {2,
// 0, 3}, draws 0 and 1 give index 0, and draws 2 to 4 give index 2.
template <class W>
int DrawSkippingEmpty(const std::vector<W>& weights, W draw) {
    W total = 0;
    for (size_t i = 0; i < weights.size(); i++) {
        if (weights[i] <= 0) continue;
        total += weights[i];
        if (draw < total) return static_cast<int>(i);
    }
    // Reached when no weight is positive or the draw is not below the positive total.
    return 0;
}

// The shortest turn of one direction onto another; half a turn about a perpendicular axis for opposite ones.
Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.Normalized();
    Vector3 t = to.Normalized();
    float d = Vector3::Dot(f, t);
    // For nearly opposite directions both the cross product and 1 + d approach zero, so the
    // division by length below would be meaningless. A perpendicular axis is picked instead.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross({1, 0, 0}, f);
        // If f runs along x, its cross product with x vanishes, and y serves as the second choice.
        if (axis.SqrLength() < 1e-6f) axis = Vector3::Cross({0, 1, 0}, f);
        return Quaternion::AngleAxis(180.0f, axis.Normalized());
    }
    Vector3 c = Vector3::Cross(f, t);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which stand in the ratio of
    // the half angle's sine and cosine. Scaling to length 1 therefore gives the rotation without
    // trigonometry: a quarter turn has w = 1 and length 1.414, so w becomes 0.707.
    Quaternion q{c.x, c.y, c.z, 1.0f + d};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

int Randomize::GetRandomIndexOfChances(const std::vector<int>& weights) {
    int sum = 0;
    for (int w : weights) sum += w;
    return DrawSkippingEmpty(weights, Random::Range(0, sum));
}

int Randomize::GetRandomIndexOfChances(const std::vector<float>& weights) {
    float sum = 0.0f;
    for (float w : weights) sum += w;
    return DrawSkippingEmpty(weights, Random::Range(0.0f, sum));
}

float MathHelper::Round(float value, int decimals) {
    // Negative decimals round to the left of the point: 1234 with -2 becomes 12.34, then 12, then
    // about 1200.
    float factor = std::pow(10.0f, static_cast<float>(decimals));
    // rint rounds halves to the even neighbour in the default rounding mode.
    return std::rint(value * factor) / factor;
}

Vector3 MathHelper::DirOfYAngle(float degrees) {
    // Angles start at the forward axis: 0 gives +z and 90 gives +x.
    float r = degrees * kDegToRad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

Vector3 MathHelper::DirOfXAngle(float degrees) {
    return Quaternion::AngleAxis(degrees, {1, 0, 0}) * Vector3{0, 0, 1};
}

Vector3 MathHelper::DirOfZAngle(float degrees) {
    return Quaternion::AngleAxis(degrees, {0, 0, 1}) * Vector3{0, 0, 1};
}

Vector3 MathHelper::DirOfAngle(Vector3 eulerDegrees) {
    return Quaternion::Euler(eulerDegrees) * Vector3{0, 0, 1};
}

// The unsigned angle, 0 to 180 degrees. Dividing by both lengths allows vectors of any length
// except zero.
float MathHelper::CalcAngle(Vector3 a, Vector3 b) {
    return std::acos(Vector3::Dot(a, b) / (a.Length() * b.Length())) * 180.0f / 3.14159265f;
}

// Measured from the x axis, -180 to 180; (0, 1) gives 90.
float MathHelper::CalcAngle(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

Vector3 MathHelper::CalcAngle360(Vector3 fromDir, Vector3 toDir) {
    return FromToRotation({0, 0, 1}, toDir - fromDir).EulerAngles();
}

float MathHelper::CalcAngle360X(Vector3 fromDir, Vector3 toDir) {
    return FromToRotation({1, 0, 0}, toDir - fromDir).EulerAngles().z;
}

float MathHelper::CalcAngle360Y(Vector3 fromDir, Vector3 toDir) {
    return FromToRotation({0, 0, 1}, toDir - fromDir).EulerAngles().y;
}

// An offset along +x needs a quarter turn clockwise about z, which reads as 270.
float MathHelper::CalcAngle360Z(Vector3 fromDir, Vector3 toDir) {
    return FromToRotation({0, 1, 0}, toDir - fromDir).EulerAngles().z;
}

Vector3 MathHelper::RandomPointOnSphere(float radius) {
    RandomGenerator generator = RandomExtension::TimeSeeded();
    float a = 2.0f * 3.14159265f * generator.Value();
    // Drawing the cosine evenly from -1 to 1 gives equal areas equal chances; drawing the angle
    // itself evenly would crowd points at the poles.
    float b = std::acos(2.0f * generator.Value() - 1.0f);
    return Vector3{std::cos(a) * std::sin(b), std::sin(a) * std::sin(b), std::cos(b)} * radius;
}

bool MathHelper::InsideAngle(float angle, float minAngle, float maxAngle) {
    float c = std::cos(angle / 180.0f);
    return c >= std::cos(minAngle / 180.0f) && c >= std::cos(maxAngle / 180.0f);
}

Vector3 MathHelper::RandomPointOnCircleEdge_XZ(Vector3 centre, float radius) {
    // Normalising moves the drawn point out to the rim. Its second coordinate becomes z, and the
    // centre's height is kept.
    Vector2 p = RandomCircle::Inside().Normalized() * radius;
    return {centre.x + p.x, centre.y, centre.z + p.y};
}

Vector2 MathHelper::RandomPointOnCircleEdge_XY(Vector2 centre, float radius) {
    return centre + RandomCircle::Inside().Normalized() * radius;
}

// The offset is not normalised, so the result is a signed distance along root's forward axis: a
// target 3 ahead and 4 to the side gives 3.
float MathHelper::Dot(const Transform& root, const Transform& target) {
    Vector3 forward = root.Rotation() * Vector3{0, 0, 1};
    return Vector3::Dot(forward, target.Position() - root.Position());
}

// The absolute value makes the corner order irrelevant; (0, 0), (4, 0), (0, 3) gives 12 / 2 = 6.
float MathHelper::Area(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs(a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) / 2.0f;
}

bool MathHelper::IsInside(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    return Area(a, b, c) == Area(p, b, c) + Area(a, p, c) + Area(a, b, p);
}

bool MathHelper::IsBetween(Vector2 from, Vector2 to, Vector2 mid) {
    return Cross(mid, from) * Cross(mid, to) < 0.0f;
}

bool MathHelper::IsBetweenXZ(Vector3 from, Vector3 to, Vector3 mid) {
    return IsBetween({from.x, from.z}, {to.x, to.z}, {mid.x, mid.z});
}

Vector3 MathHelper::CalcPosition(Vector3 root, float distance, Vector3 dir) {
    return root + dir.Normalized() * distance;
}

std::string MathHelper::IntToBinary(int value, int bits) {
    return MathExtension::ToBinary(value, bits);
}

// max is a count and must be at least 1 for a usable index; with max 5, 7 becomes 4.
int MathHelper::ClampIndex(int value, int max) {
    if (value < 0) return 0;
    return value >= max ? max - 1 : value;
}

int MathHelper::RepeatIndex(int value, int max) {
    if (max <= 0) return value;
    int r = value % max;
    // The remainder takes the sign of value, so -1 with max 5 leaves -1 and is lifted to 4.
    return r < 0 ? r + max : r;
}

// Both ends are kept as they are: 180 and -180 stay, while 190 becomes -170.
float MathHelper::WrapAngle(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

int MathHelper::HexToDecimal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Other characters give 0, which a caller cannot tell from the digit '0'.
    return 0;
}

char MathHelper::DecimalToHexChar(int value) {
    if (value >= 15) return 'F';
    if (value < 0) return '0';
    return "0123456789ABCDEF"[value];
}

namespace {

std::string Hex(uint32_t value, int digits) {
    std::string text(static_cast<size_t>(digits), '0');
    // Filling from the right keeps leading zeros and drops bits beyond the requested digits.
    for (int i = digits - 1; i >= 0; i--, value >>= 4) text[static_cast<size_t>(i)] = "0123456789ABCDEF"[value & 15];
    return text;
}

}  // namespace

std::string MathHelper::DecimalToHex8(int value) {
    // The unsigned cast and the mask keep the low byte: 300 gives "2C" and -1 gives "FF".
    return Hex(static_cast<uint32_t>(value) & 0xffu, 2);
}
std::string MathHelper::DecimalToHex24(int value) {
    return Hex(static_cast<uint32_t>(value) & 0xffffffu, 6);
}
std::string MathHelper::DecimalToHex32(int value) {
    return Hex(static_cast<uint32_t>(value), 8);
}

}  // namespace harrow
