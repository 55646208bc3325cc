// The timed lift of a unit's image (hops, knock-ups, jumps in, falls off a mount) and its twin, the timed tilt:
// each plays one arc along the battle's rising and falling curves, driven by a battle timer, and keeps its
// current value both on the image holder and in the unit's state record. One of each per unit, made by the
// unit's attack part. Owned by the battle units; main thread only.
#pragma once

#include "engine/core/object.h"
#include "engine/math/curve.h"

namespace harrow {

class BaseUnit;
class Transform;

// The state both arcs share: two curves for the way up and down, the timer that drives them, and the jump count.
class ControlArcUnit {
public:
    AnimationCurve animCurveY_1;
    AnimationCurve animCurveY_2;
    Ref<BaseUnit> baseUnit;
    Ref<Transform> trShadow;
    float rateY1 = 0.5f;
    float kcYMax = 0.0f;
    float mTimeActive = 0.0f;
    float mKcy = 0.0f;
    float mKcYMax = 0.0f;
    float mKcYEnd = 0.0f;
    float heightStart = 0.0f;
    int maxJump = 1;
    int countJump = 0;
    int keyCountTime = 0;

protected:
    ControlArcUnit() = default;
    ~ControlArcUnit() = default;
};

class ControlHeightUnit : public ControlArcUnit {
public:
    ControlHeightUnit() = default;
    ~ControlHeightUnit();
    ControlHeightUnit(const ControlHeightUnit&) = delete;
    ControlHeightUnit& operator=(const ControlHeightUnit&) = delete;

    void Init(Ref<BaseUnit> pBaseUnit, Ref<Transform> pTrHeightUnit, Ref<Transform> pTrShadow);
    // Up by kcYMax in the first half of the time, then to yEnd.
    void SetInfo(float pHeightStart, float yEnd, float pKcYMax, float pTimeActive);
    void ChangeHeightUnit(float heightChange, bool changePosNow);
    // rate: remaining share of the arc, 1 at the start and 0 at the end.
    void UpdateMove(int keyDic, float rate);
    void MoveComplete(int keyDic);
    void ResetPool();

    Ref<Transform> trHeightUnit;
};

class ControlAngleUnit : public ControlArcUnit {
public:
    ControlAngleUnit() = default;
    ~ControlAngleUnit();
    ControlAngleUnit(const ControlAngleUnit&) = delete;
    ControlAngleUnit& operator=(const ControlAngleUnit&) = delete;

    void Init(Ref<BaseUnit> pBaseUnit, Ref<Transform> pTrRotateUnit, Ref<Transform> pTrShadow);
    // Degrees.
    void SetInfo(float pHeightStart, float yEnd, float pKcYMax, float pTimeActive);
    void ChangeAngletUnit(float angleChange, bool changePosNow);
    void UpdateMove(int keyDic, float rate);
    // The end angle is taken modulo 360, keeping its sign.
    void MoveComplete(int keyDic);
    void ResetPool();

    Ref<Transform> trRotateUnit;
};

// The value of an arc at a remaining share `rate`, shared by the lift and the tilt.
float ArcValue(const AnimationCurve& up, const AnimationCurve& down, float start, float rise, float fall, float rateY1,
               float rate);

}  // namespace harrow
