// The older angle and ellipse helpers, kept beside MathHelper for the prototype scripts: the conversions repeat
// MathHelper's, and the ellipse tests serve an attack-area check (is a box inside, crossing or outside an
// ellipse sector). Static, without state; angles in degrees unless the name says Rad.
#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace harrow {

class RMathUtils {
public:
    static float SinRad(float r);
    static float CosRad(float r);
    static float SinDeg(float d);
    static float CosDeg(float d);
    static float TanDeg(float d);
    static float DegToRad(float d);
    static float TadToDeg(float r);
    static float AtanRad(float dy, float dx);
    static float AtanDeg(float dy, float dx);
    static float AngleDeg(Vector2 from, Vector2 to);
    static int Sum(const std::vector<int>& values);

    // The size gives the half-axes; false unless both are positive. The rim is outside.
    static bool IsPointInsideEllipse(Vector2 point, Vector2 centre, Vector2 size);
    static bool IsPointInsideEllipse(Vector2 point, Vector2 centre, float width, float height);
    static bool Approximately(Vector3 a, Vector3 b);
    // The segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) cross, ends included.
    static bool lineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    // The segment crosses one of the rectangle's four sides.
    static bool CheckLineIntersect(Vector2 a, Vector2 b, const Rect& rect);
    // 0: the segment a1-a2 lies outside the ellipse, 1: inside, 2: it crosses the rim.
    static int intersectEllipseLine(Vector2 centre, float rx, float ry, Vector2 a1, Vector2 a2);
    static bool intersectEllipseRectangle(Vector2 centre, float rx, float ry, const Rect& rect);
    static bool rectInsideEllipse(Vector2 centre, float rx, float ry, const Rect& rect);
    // The direction from `from` to `to` lies within [fromAngle, toAngle], directly or one turn on.
    static bool inAngle(Vector2 from, Vector2 to, float fromAngle, float toAngle);
    // The rectangle touches the ellipse's sector between the two angles, mirrored to the left unless rightSide.
    // drawBox is taken for the callers' sake; nothing is drawn.
    static bool intersectOrOverlapEllipseRectangle(Vector2 centre, float rx, float ry, const Rect& rect,
                                                   float fromAngle, float toAngle, bool rightSide, bool drawBox);
    // Debug drawing of an ellipse; this build draws none, and callers need not check for it.
    static void DrawEllipse(Vector2 centre, float rx, float ry);
};

}  // namespace harrow
