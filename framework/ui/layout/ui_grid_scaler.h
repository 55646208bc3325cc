// Bounds a grid layout's cell size by percentages of its own rectangle, each time it is enabled, so that a grid
// of cards fits screens of other shapes. UIDragController only names the rectangle that drags move, for
// designers. Owned by their scene objects.
#pragma once

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {

class UIGridScaler : public Component {
public:
    FIELDS(autoScaleWidth, cellMinWidth, cellMaxWidth, autoScaleHeight, cellMinHeight, cellMaxHeight)

    void Validate();

    bool autoScaleWidth = false;
    // Percent of the rectangle's width or height.
    float cellMinWidth = 0.0f;
    float cellMaxWidth = 0.0f;
    bool autoScaleHeight = false;
    float cellMinHeight = 0.0f;
    float cellMaxHeight = 0.0f;

protected:
    void OnEnable() override { Validate(); }

private:
    Ref<GridLayout> mGridLayoutGroup;
};

class UIDragController : public Component {
public:
    FIELDS(dragContainer)

    Ref<Rectangle> dragContainer;
};

}  // namespace harrow
