// The layout pass the canvases run once a frame after the late updates: rectangles notice fields written
// directly, then every size fitter and layout group of the tree arranges its children, children first. Branches
// without a size fitter or a layout group are not entered, so a long list of plain items costs the pass nothing.
#pragma once

#include "engine/math/vector.h"

namespace harrow {

class Rectangle;

// Components that arrange rectangles during the pass. Each one is known to the pass from its construction, so
// that the pass enters only the branches that hold one.
class LayoutController {
public:
    LayoutController();
    virtual ~LayoutController();
    LayoutController(const LayoutController&) = delete;
    LayoutController& operator=(const LayoutController&) = delete;
    virtual void ApplyLayout() = 0;
};

// Components that tell the pass how big their object would like to be (layout groups).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual Vector2 PreferredLayoutSize() = 0;
};

void RunLayout(Rectangle& root);
// The size an object would like: a layout group's, else its graphics' largest preferred size.
Vector2 PreferredSizeOf(Rectangle& rect);

}  // namespace harrow
