// The flight shared by ejected casings and death debris: a picture thrown on an arc from a start point to the
// ground, spinning, over a shadow that slides along the ground line under it (the object itself is the shadow);
// then two bounces, each a smaller copy of the first flight (1/2, then 1/3 of the distance, height, spin and
// time). Flights run on the battle's timer service; what happens after the last landing belongs to the kind.
// Owned by the battle presentation; main thread only.
#pragma once

#include "engine/core/object.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class SpriteRenderer;

class ArcDebris : public Component {
public:
    // Per-step callback of a flight; rate runs from 1 at the start to 0 at the end.
    void UpdateMove(int key, float rate);
    void MoveComplete(int key);
    // Back to the battle pools.
    virtual void WaitHideComplet(int key) = 0;

    AnimationCurve animCurveX;
    AnimationCurve animCurveY_1;
    AnimationCurve animCurveY_2;
    AnimationCurve animCurveAngle;
    Ref<SpriteRenderer> shadow;
    float rateY1 = 0.5f;
    float kcYMax = 0.0f;
    bool isRight = false;
    float mTimeActive = 0.0f;
    float mKcy = 0.0f;
    float mKcYMax = 0.0f;
    float mKcX = 0.0f;
    float angleEnd = 0.0f;
    float kcAngle = 0.0f;
    float mKcYEndGround = 0.0f;
    float mKcXEnd = 0.0f;
    float mKcYShadow = 0.0f;
    Vector3 posStartMain;
    int maxJump = 3;
    int countJump = 0;

protected:
    // Places the shadow under the start, the picture at it, and arms the first flight.
    void Throw(Vector3 posStart, float xEnd, float yEnd, float pKcYMax, float pTimeActive, bool pIsRight,
               float pAngleEnd, float yGround);
    void StartFlight(float seconds);
    virtual SpriteRenderer* Picture() const = 0;
    virtual Vector3& PictureStart() = 0;
    // Depth of the flying picture, from its start depth.
    virtual float FlightDepth(float startDepth) const = 0;
    // Where the landed picture lies under the shadow.
    virtual Vector3 LandedLocal(float shadowDepth) const = 0;
    virtual void AfterLastLanding() = 0;
};

}  // namespace harrow
