// The lift and the tilt: one timed arc each, up along one curve and down along the other.
#include "game/units/motion/control_height_unit.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/units/base_unit.h"

namespace harrow {

namespace {

constexpr float kFullTurn = 360.0f;

// The key is zeroed even when the timer service is gone, so a repeated call does nothing.
void StopTimer(int& key) {
    if (key != 0) {
        if (CountTimeFinish* timers = CountTimeFinish::instance()) timers->Stop(key);
    }
    key = 0;
}

// The callbacks hold the arc by reference, so it must neither move nor die while its timer runs.
// That is why the lift and the tilt cannot be copied and stop their timer in the destructor.
// Without a timer service the result is 0 and no callback comes, so the arc rests at its start
// value.
template <class Arc>
int StartArcTimer(Arc& arc, float seconds) {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return 0;
    return timers->SetInfo(
        seconds, [&arc](int key) { arc.MoveComplete(key); }, [&arc](int key, float rate) { arc.UpdateMove(key, rate); },
        false, 0.0f, 0.0f);
}

// The curves are taken at Init, so Init has to run while the battle exists; otherwise the arc
// keeps the curves it already had.
template <class Arc>
void TakeCurves(Arc& arc) {
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) {
        arc.animCurveY_1 = battle->curveY_Up;
        arc.animCurveY_2 = battle->curveY_Down;
    }
}

template <class Arc>
void StartArc(Arc& arc, float pHeightStart, float yEnd, float pKcYMax, float pTimeActive) {
    arc.heightStart = pHeightStart;
    arc.kcYMax = arc.mKcYMax = pKcYMax;
    arc.mTimeActive = pTimeActive;
    arc.mKcYEnd = yEnd;
    // The signed way from the peak to the end. A start of 1, a rise of 3 and an end of 0 put the
    // peak at 4 and make this -4.
    arc.mKcy = yEnd - (pHeightStart + pKcYMax);
    arc.rateY1 = 0.5f;
    arc.countJump = 0;
    // An earlier arc's timer must go first, or its callbacks would keep driving the same fields
    // alongside the new one.
    StopTimer(arc.keyCountTime);
    arc.keyCountTime = StartArcTimer(arc, pTimeActive);
}

template <class Arc>
float ArcNow(const Arc& arc, float rate) {
    return ArcValue(arc.animCurveY_1, arc.animCurveY_2, arc.heightStart, arc.mKcYMax, arc.mKcy, arc.rateY1, rate);
}

}  // namespace

float ArcValue(const AnimationCurve& up, const AnimationCurve& down, float start, float rise, float fall, float rateY1,
               float rate) {
    // rate runs down from 1, so 0.75 reads the up curve at 0.5, and 0.5 reads it at its end, 1.
    // Below that the down curve takes over: 0.25 reads it at (1 - 0.25 - 0.5) * 2 = 0.5. The
    // factor 2 spreads each half over 0 to 1 and fits only a rateY1 of 0.5.
    if (rate >= rateY1) return start + rise * up.Evaluate((1.0f - rate) * 2.0f);
    return start + rise + fall * down.Evaluate((1.0f - rate - rateY1) * 2.0f);
}

// ---- lift ----

ControlHeightUnit::~ControlHeightUnit() {
    StopTimer(keyCountTime);
}

void ControlHeightUnit::Init(Ref<BaseUnit> pBaseUnit, Ref<Transform> pTrHeightUnit, Ref<Transform> pTrShadow) {
    baseUnit = pBaseUnit;
    trHeightUnit = pTrHeightUnit;
    trShadow = pTrShadow;
    TakeCurves(*this);
}

void ControlHeightUnit::SetInfo(float pHeightStart, float yEnd, float pKcYMax, float pTimeActive) {
    // Puts the image at the start height at once instead of waiting for the first timer callback.
    ChangeHeightUnit(pHeightStart, true);
    StartArc(*this, pHeightStart, yEnd, pKcYMax, pTimeActive);
}

void ControlHeightUnit::ChangeHeightUnit(float heightChange, bool changePosNow) {
    if (BaseUnit* unit = baseUnit.TryGet()) unit->baseUnitData.heightGravity = heightChange;
    // With changePosNow false only the unit's record changes and the image stays where it is.
    if (!changePosNow) return;
    if (Transform* tr = trHeightUnit.TryGet()) {
        const Vector3 p = tr->LocalPosition();
        tr->SetLocalPosition(Vector3{p.x, heightChange, p.z});
    }
}

void ControlHeightUnit::UpdateMove(int /*keyDic*/, float rate) {
    ChangeHeightUnit(ArcNow(*this, rate), true);
}

void ControlHeightUnit::MoveComplete(int /*keyDic*/) {
    keyCountTime = 0;
    // Sets the exact end height, whatever rate the last update had and wherever the down curve
    // ends.
    ChangeHeightUnit(mKcYEnd, true);
    countJump++;
}

void ControlHeightUnit::ResetPool() {
    // The timer stops before the image is reset, since a later callback would lift it again.
    StopTimer(keyCountTime);
    if (Transform* tr = trHeightUnit.TryGet()) tr->SetLocalPosition(Vector3{});
}

// ---- tilt ----

ControlAngleUnit::~ControlAngleUnit() {
    StopTimer(keyCountTime);
}

void ControlAngleUnit::Init(Ref<BaseUnit> pBaseUnit, Ref<Transform> pTrRotateUnit, Ref<Transform> pTrShadow) {
    baseUnit = pBaseUnit;
    trRotateUnit = pTrRotateUnit;
    trShadow = pTrShadow;
    TakeCurves(*this);
}

// The height parameters carry angles here. From 0 with a rise of 30 and an end of 360, the image
// turns to 30, goes on to 360 and is then stored as 0.
void ControlAngleUnit::SetInfo(float pHeightStart, float yEnd, float pKcYMax, float pTimeActive) {
    ChangeAngletUnit(pHeightStart, true);
    StartArc(*this, pHeightStart, yEnd, pKcYMax, pTimeActive);
}

void ControlAngleUnit::ChangeAngletUnit(float angleChange, bool changePosNow) {
    if (BaseUnit* unit = baseUnit.TryGet()) unit->baseUnitData.angleUnitRender = angleChange;
    if (!changePosNow) return;
    // Sets all three angles, so any x or y tilt on the holder is replaced by 0.
    if (Transform* tr = trRotateUnit.TryGet()) tr->SetLocalEulerAngles(Vector3{0.0f, 0.0f, angleChange});
}

void ControlAngleUnit::UpdateMove(int /*keyDic*/, float rate) {
    ChangeAngletUnit(ArcNow(*this, rate), true);
}

void ControlAngleUnit::MoveComplete(int /*keyDic*/) {
    keyCountTime = 0;
    // fmod keeps the sign of the end angle: -30 stays -30, 450 becomes 90.
    ChangeAngletUnit(std::fmod(mKcYEnd, kFullTurn), true);
    countJump++;
}

void ControlAngleUnit::ResetPool() {
    StopTimer(keyCountTime);
    if (Transform* tr = trRotateUnit.TryGet()) tr->SetLocalEulerAngles(Vector3{});
}

}  // namespace harrow
