// A help shout: the template's fixed text pops up above a unit calling for help, tilted to one side, swells,
// drifts up and sideways along two curves, shrinks and fades, and goes back to the battle pools when its move
// ends. Driven by the battle's timer service. Owned by the battle pools; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class TextRenderer;

class TextHelpUnit : public Component {
public:
    FIELDS(animCurveX, animCurveY, txt, isRight, timeMove, defauntScale, scaleOutAdd, timeScaleOut, scaleIn,
           timeScaleIn)

    // Resets the shout for a new use at its current position, leaning to the given side.
    void SetInfo(bool pIsRight);
    // Starts the move and the swell.
    void StartMove();
    // Timer callbacks; rate falls from 1 at the start to 0 at the end.
    void UpdateMove(int key, float rate);
    void CompleteMove(int key);
    void ScaleOutUpdate(int key, float rate);
    void ScaleOutComp(int key);
    void ScaleInUpdate(int key, float rate);
    void ScaleInComp(int key);

    // Sideways drift and rise over the move, read at progress 0 to 1.
    AnimationCurve animCurveX;
    AnimationCurve animCurveY;
    // Only its alpha changes.
    Ref<TextRenderer> txt;
    bool isRight = false;
    // Seconds.
    float timeMove = 0.63f;
    float defauntScale = 0.15f;
    float scaleOutAdd = 0.25f;
    float timeScaleOut = 0.3f;
    float scaleIn = 0.35f;
    float timeScaleIn = 0.3f;
    // Timer keys; 0 none.
    int ectScale = 0;
    int ectMove = 0;
    Vector3 posStart;

private:
    void SetScale(float s);
    void SetAlpha(float a);
};

}  // namespace harrow
