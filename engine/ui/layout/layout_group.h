// Layout groups place their object's active children in sibling order inside the padding: RowLayout left to
// right, ColumnLayout top to bottom, GridLayout in cells row by row. Children keep their own size unless
// `stretchAcross` fits them to the group's cross size; `childAlignment` places the whole run inside the group.
// Inactive children are skipped. Each group also reports the size it would like, for a SizeFitter. They run in
// the canvas's layout pass. Owned by their scene object.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/text/text.h"

namespace harrow {

class Rectangle;

struct Padding {
    FIELDS(left, right, top, bottom)
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component, public LayoutController, public LayoutSource {
public:
    FIELDS(padding, spacing, childAlignment)

    // The active children in sibling order.
    std::vector<Rectangle*> LaidOutChildren() const;
    Rectangle& Rect() const;

    Padding padding;
    float spacing = 0.0f;
    TextAlignment childAlignment = TextAlignment::UpperLeft;

protected:
    // Places a child's top-left corner at (x, y) from the group's top left, y downwards.
    void PlaceChild(Rectangle& child, float x, float y, Vector2 size);
    // Fractions of the free space before the run: 0, 0.5 or 1 along each axis.
    Vector2 AlignmentFraction() const;
};

class LinearLayout : public LayoutGroup {
public:
    FIELDS_WITH_BASE(LayoutGroup, stretchAcross)

    void ApplyLayout() override;
    Vector2 PreferredLayoutSize() override;

    bool stretchAcross = false;

protected:
    explicit LinearLayout(bool isRow) : row_(isRow) {}

private:
    bool row_;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(true) {}
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(false) {}
};

enum class GridConstraint { Flexible = 0, FixedColumns = 1, FixedRows = 2 };

class GridLayout : public LayoutGroup {
public:
    FIELDS_WITH_BASE(LayoutGroup, cellSize, cellSpacing, constraint, constraintCount)

    void ApplyLayout() override;
    Vector2 PreferredLayoutSize() override;
    // Columns and rows for this many children.
    Vector2Int GridShape(int count) const;

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 cellSpacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

enum class FitMode { Unconstrained = 0, Preferred = 1 };

// Sizes its own rectangle to what its content would like: a layout group's size, a text's, an image's sprite.
class SizeFitter : public Component, public LayoutController {
public:
    FIELDS(horizontalFit, verticalFit)

    void ApplyLayout() override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Preferred;
};

}  // namespace harrow
