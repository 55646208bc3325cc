// Fitting a scene's UI to the device's screen. ScreenSafeArea sets a root rectangle's anchors to the screen's
// safe area once, on its first frame (an edge can stay at the full screen). ResolutionFixer makes a canvas match
// the reference width on screens up to the reference aspect and the height on wider ones. DontDestroyObject
// keeps a holder object across scene loads, or removes it when it holds nothing. Owned by their scene objects.
#pragma once

#include "engine/math/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {

class ScreenSafeArea : public Component {
public:
    FIELDS(canvas, root, fixedTop, fixedBottom)

    void CheckSafeArea2();
    // Fitting by offsets instead of anchors, with its measurements logged; nothing calls it by itself.
    void CheckSafeArea();

    Ref<Canvas> canvas;
    Ref<Rectangle> root;
    bool fixedTop = false;
    bool fixedBottom = false;

protected:
    void Update() override;

private:
    Vector2 CanvasPixels() const;

    // The screen is always landscape here; kept so that a change could be told apart.
    int mCurrentOrientation = 0;
    harrow::Rect mCurrentSafeArea;
    bool mFitted = false;
};

class ResolutionFixer : public Component {
public:
    FIELDS(canvasScaler, screenWithStandard, screenHeightStandard, enableTest, screenWidthTest, screenHeightTest)

    void Fix();

    Ref<CanvasScaler> canvasScaler;
    int screenWithStandard = 1920;
    int screenHeightStandard = 1080;
    bool enableTest = false;
    int screenWidthTest = 1920;
    int screenHeightTest = 1080;

protected:
    void OnEnable() override { Fix(); }
};

class DontDestroyObject : public Component {
protected:
    void Start() override;
};

}  // namespace harrow
