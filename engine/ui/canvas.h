// A canvas: the root of a tree of UI rectangles drawn over the cameras. Its rectangle covers the screen in canvas
// units (reference pixels, chosen by a CanvasScaler on the same object); larger sort orders draw later and are hit
// first. Drawing, the pointer's hit test and the list of visible texts and controls walk the tree in sibling
// order, skipping inactive objects and disabled components. Owned by its scene object.
#pragma once

#include <vector>

#include "engine/render/device/draw_list.h"
#include "engine/scene/component.h"

namespace harrow {

class Rectangle;

class Canvas : public Component {
public:
    FIELDS(sortOrder)

    // Canvas units to screen pixels.
    float ScaleFactor() const { return scale_; }
    Rectangle& Rect() const;
    // Fits the canvas rectangle to a screen of this many pixels.
    void FitToScreen(int width, int height);

    // Active root canvases, lowest sort order first (equal orders in the order they were enabled).
    static std::vector<Canvas*> InOrder();

    int sortOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scale_ = 1.0f;
    long long enabledAt_ = 0;
};

// Joins the UI to the loop and the drawing: layout each frame, drawing and visible items after the cameras.
void InstallUiHooks();

}  // namespace harrow
