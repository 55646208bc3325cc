// A floating damage number: pops, drifts and fades within 0.35 s at a unit's health bar, then returns to the
// battle pools. Normal damage, critical damage (a stronger pop) and healing (green, rising) look different, and
// numbers shown in quick succession are staggered in height by a counter shared by all numbers. Driven by the
// battle's timer service. Owned by the battle pools; main thread only.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class TextRenderer;

// Corners top left, top right, bottom left, bottom right.
struct FourCornerGradient {
    Color topLeft, topRight, bottomLeft, bottomRight;
};

class TextLostHp : public Component {
public:
    FIELDS(animCurve, animCurveMoveX, animCurveYHeal, txtHp, defauntScale, scaleOutAddNonCrit, scaleOutAddCrit,
           timeScaleOut, scaleIn, timeScaleIn, kcYEnd, kcXEnd, kcYEndHeal, timeMove, colorTL, colorTR, colorBL, colorBR,
           colorTLCrit, colorTRCrit, colorBLCrit, colorBRCrit, colorTLHeal, colorTRHeal, colorBLHeal, colorBRHeal,
           isUseSpriteText)

    void SetInfo(int hp, bool pIsRight, bool crit, int pRaceAttack);
    void StartMove();
    // "-" and "+" stay plain; every other character becomes "<sprite index=c>".
    static std::string GetTextUseSprite(int hp);
    void UpdateMove(int key, float rate);
    void CompleteMove(int key);
    void ScaleOutUpdate(int key, float rate);
    void ScaleOutComp(int key);
    void ScaleInUpdate(int key, float rate);
    void ScaleInComp(int key);

    AnimationCurve animCurve;
    AnimationCurve animCurveMoveX;
    AnimationCurve animCurveYHeal;
    Ref<TextRenderer> txtHp;
    float defauntScale = 0.2f;
    float scaleOutAdd = 0.05f;
    float scaleOutAddNonCrit = 0.05f;
    float scaleOutAddCrit = 0.15f;
    // Seconds.
    float timeScaleOut = 0.1f;
    float scaleIn = 0.15f;
    float timeScaleIn = 0.25f;
    float kcYEnd = 0.3f;
    float kcXEnd = 0.5f;
    float kcYEndHeal = 0.25f;
    float timeMove = 0.35f;
    // Timer keys; 0 none.
    int ectMove = 0;
    int ectScale = 0;
    Vector3 posStart;
    Color colorTL{0.902f, 0.0f, 0.0f, 1.0f};
    Color colorTR{0.9019608f, 0.0f, 0.0f, 1.0f};
    Color colorBL{1.0f, 0.3686278f, 0.0f, 1.0f};
    Color colorBR{1.0f, 0.1490196f, 0.0f, 1.0f};
    FourCornerGradient gradientNonCrit;
    Color colorTLCrit{0.902f, 0.0f, 0.0f, 1.0f};
    Color colorTRCrit{0.9019608f, 0.0f, 0.0f, 1.0f};
    Color colorBLCrit{1.0f, 0.3686278f, 0.0f, 1.0f};
    Color colorBRCrit{1.0f, 0.1490196f, 0.0f, 1.0f};
    FourCornerGradient gradientCrit;
    Color colorTLHeal{0.1081827f, 1.0f, 0.0f, 1.0f};
    Color colorTRHeal{0.1067045f, 1.0f, 0.0f, 1.0f};
    Color colorBLHeal{0.0f, 0.9999995f, 1.0f, 1.0f};
    Color colorBRHeal{0.0f, 1.0f, 0.9728527f, 1.0f};
    FourCornerGradient gradientHeal;
    bool isRight = false;
    int raceAttack = 0;
    bool isUseSpriteText = false;
    // Shared by every number for the whole process.
    static inline int countLoop = 0;

protected:
    void OnCreate() override;

private:
    void StopTimers();
    void SetScale(float s);
    void SetAlpha(float a);
    void ApplyGradient(const FourCornerGradient& g);
};

}  // namespace harrow
