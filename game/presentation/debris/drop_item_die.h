// A piece thrown by a dying unit: it flies on an arc from the unit's drop point to the ground, spinning, with a
// shadow that slides along the ground line under it; it bounces twice, each time at a smaller share of the
// distance, height, spin and time, then lies a while, fades and goes back to the battle pools. The object is
// the shadow; the piece's picture is a child. Taken from the pools by ControlPoolsGP::spawnDropItemDie; its
// flights run on the battle's timer service. Owned by the battle presentation; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class Sprite;
class SpriteRenderer;

class DropItemDie : public Component {
public:
    FIELDS(animCurveX, animCurveY_1, animCurveY_2, animCurveAngle, img, shadow, maxJump)

    // Seconds the piece lies on the ground after its last landing, then fades out over kFadeSeconds.
    static constexpr float kLieSeconds = 7.0f;
    static constexpr float kFadeSeconds = 1.0f;

    void SetInfo(Ref<Sprite> imgSprite, bool hasShadow, Vector3 posStart, float xEnd, float yEnd, float kcYMax,
                 float pTimeActive, bool isRight, float angleEnd, float xGround, float yGround);
    // Per-step callback of a flight; rate runs from 1 at the start to 0 at the end.
    void UpdateMove(int key, float rate);
    void MoveComplete(int key);
    void WaitHideComplet(int key);

    AnimationCurve animCurveX;
    AnimationCurve animCurveY_1;
    AnimationCurve animCurveY_2;
    AnimationCurve animCurveAngle;
    Ref<SpriteRenderer> img;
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
    Vector3 posStartImg;
    Vector3 posStartMain;
    int maxJump = 3;
    int countJump = 0;

private:
    void StartFlight(float seconds);
    void SetAlpha(float alpha);
    void FadeStep(int key, float rate);
};

}  // namespace harrow
