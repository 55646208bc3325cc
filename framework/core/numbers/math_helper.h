// Value helpers: weighted draws and shuffles, rounding to decimals (halves to even, in single precision),
// angles and plane geometry, index clamping and hex and binary texts. Static, without state.
#pragma once

#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/vector.h"
#include "engine/scene/transform.h"

namespace harrow {

class Randomize {
public:
    // Draws an index by weight from the engine's shared generator; weights of 0 or less never win, and nothing to
    // draw from gives 0.
    static int GetRandomIndexOfChances(const std::vector<int>& weights);
    static int GetRandomIndexOfChances(const std::vector<float>& weights);
};

class RandomExtension {
public:
    // A generator of its own, seeded from the clock.
    static RandomGenerator TimeSeeded() {
        return RandomGenerator(static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    // In place, from a generator of its own seeded from the clock.
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        RandomGenerator generator = TimeSeeded();
        for (int n = static_cast<int>(items.size()); n > 1; n--) {
            int k = generator.Range(0, n);
            std::swap(items[static_cast<size_t>(n - 1)], items[static_cast<size_t>(k)]);
        }
    }
};

class MathHelper {
public:
    static float Round(float value, int decimals);
    static Vector2 Round(Vector2 v, int decimals) { return {Round(v.x, decimals), Round(v.y, decimals)}; }
    static Vector3 Round(Vector3 v, int decimals) {
        return {Round(v.x, decimals), Round(v.y, decimals), Round(v.z, decimals)};
    }
    // (sin a, 0, cos a) on the horizontal plane.
    static Vector3 DirOfYAngle(float degrees);
    static Vector3 DirOfXAngle(float degrees);
    static Vector3 DirOfZAngle(float degrees);
    static Vector3 DirOfAngle(Vector3 eulerDegrees);
    static float CalcAngle(Vector3 a, Vector3 b);
    static float CalcAngle(Vector2 direction);
    // The Euler angles (0 to 360) of the turn of the forward axis onto toDir - fromDir.
    static Vector3 CalcAngle360(Vector3 fromDir, Vector3 toDir);
    // One Euler angle of a turn onto toDir - fromDir: about z for the right axis, about y for the forward axis,
    // about z for the up axis.
    static float CalcAngle360X(Vector3 fromDir, Vector3 toDir);
    static float CalcAngle360Y(Vector3 fromDir, Vector3 toDir);
    static float CalcAngle360Z(Vector3 fromDir, Vector3 toDir);
    // Uniform over the sphere's surface, from a clock-seeded generator of its own.
    static Vector3 RandomPointOnSphere(float radius);
    static Vector3 RandomPointOnCircleEdge_XZ(Vector3 centre, float radius);
    static Vector2 RandomPointOnCircleEdge_XY(Vector2 centre, float radius);
    static float Dot(const Transform& root, const Transform& target);
    static float Area(Vector2 a, Vector2 b, Vector2 c);
    static bool IsInside(Vector2 a, Vector2 b, Vector2 c, Vector2 p);
    static bool IsBetween(Vector2 from, Vector2 to, Vector2 mid);
    static bool IsBetweenXZ(Vector3 from, Vector3 to, Vector3 mid);
    static Vector3 CalcPosition(Vector3 root, float distance, Vector3 dir);
    static Vector3 RightDirection(Vector3 forward, Vector3 up) { return Vector3::Cross(forward, up); }
    static Vector3 LeftDirection(Vector3 forward, Vector3 up) { return -Vector3::Cross(forward, up); }
    static Vector3 RightDirectionXZ(Vector3 f) { return {f.z, f.y, -f.x}; }
    static Vector3 LeftDirectionXZ(Vector3 f) { return {-f.z, -f.y, f.x}; }
    static std::string IntToBinary(int value, int bits);
    static float Lerp(float from, float to, float t) { return (1.0f - t) * from + to * t; }
    static int ClampIndex(int value, int max);
    static int RepeatIndex(int value, int max);
    static float WrapAngle(float degrees);
    static int HexToDecimal(char c);
    static char DecimalToHexChar(int value);
    static std::string DecimalToHex8(int value);
    static std::string DecimalToHex24(int value);
    static std::string DecimalToHex32(int value);
    static float DistancePointToLineSegment(Vector2 point, Vector2 a, Vector2 b);
    // 0 inside the quadrilateral of the four corners, else the distance to its nearest edge.
    static float DistanceToRectangle(const Vector2 (&corners)[4], Vector2 point);
    static int VectorCompareXYZ(Vector3 a, Vector3 b);
    // Each angle is divided by 180 and the result taken as radians before its cosine is compared.
    static bool InsideAngle(float angle, float minAngle, float maxAngle);
    static Vector2 GetPosOnCircle(float degrees, float radius);
    static Vector3 GetPosOnCircle(Vector3 root, float degrees, float radius);
    static float SinRad(float r) { return std::sin(r); }
    static float CosRad(float r) { return std::cos(r); }
    static float SinDeg(float d);
    static float CosDeg(float d);
    static float TanDeg(float d);
    static float Ded2Rad(float d) { return d * 0.017453292f; }
    static float Tad2Deg(float r) { return r * 57.29578f; }
    static float AngleDeg(Vector2 from, Vector2 to);
    static float AtanDeg(float dy, float dx);
    static float AtanRad(float dy, float dx);
    // Unlike Randomize, every weight counts towards the running total and the draw is always a float draw.
    static int GetRandomIndexFromChances(const std::vector<float>& weights);
    static int GetRandomIndexFromChances(const std::vector<int>& weights);
    static int Sum(const std::vector<int>& values);
};

class MathExtension {
public:
    static int Sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
    static float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
    static Vector3 Round(Vector3 v, int decimals) { return MathHelper::Round(v, decimals); }
    // The low `bits` bits, highest first, with a blank where 24, 16 or 8 bits remain.
    static std::string ToBinary(int value, int bits);
    static float ToPositiveAngle(float degrees);
    static Vector3 ToPositiveAngle(Vector3 degrees);
    static float DistanceTo(const Transform& t, Vector3 point) { return Vector3::Distance(t.Position(), point); }
    static float DistanceTo(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
};

}  // namespace harrow
