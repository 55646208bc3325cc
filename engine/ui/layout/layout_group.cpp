/*
 * Positions and sizes child rectangles for rows, columns and grids, and fits a rectangle to its
 * content. Each ApplyLayout gathers the children, measures the whole run, uses the alignment
 * fractions to share out the free space, then hands every child to PlaceChild. Positions are
 * worked out from the group's top left with y downwards, and only PlaceChild converts them to
 * anchored positions. The preferred sizes use the same children, spacing and padding, without
 * moving anything.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {

std::vector<Rectangle*> LayoutGroup::LaidOutChildren() const {
    std::vector<Rectangle*> found;
    for (Transform* child : GetTransform().Children()) {
        Rectangle* r = AsRectangle(child);
        // Tests the child's own active flag, not its parents'. A child being destroyed takes no
        // slot.
        if (r && child->Owner().ActiveSelf() && !child->Owner().IsDestroying()) found.push_back(r);
    }
    return found;
}

Rectangle& LayoutGroup::Rect() const {
    Rectangle* r = AsRectangle(&GetTransform());
    if (!r) throw std::logic_error("layout group \"" + Owner().Name() + "\" has no Rectangle");
    return *r;
}

Vector2 LayoutGroup::AlignmentFraction() const {
    // The nine alignments read as three columns by three rows: 5 gives column 2 and row 1, so {1,
    // 0.5}, the right edge at middle height.
    int a = std::clamp(static_cast<int>(childAlignment), 0, 8);
    return {(a % 3) * 0.5f, (a / 3) * 0.5f};
}

void LayoutGroup::PlaceChild(Rectangle& child, float x, float y, Vector2 size) {
    Vector2 top{0.0f, 1.0f};
    // With both anchors on the top-left corner, the size delta is the full size and the position
    // is measured from that corner. Each setter runs only on a difference, so a settled layout
    // writes nothing.
    if (child.AnchorMin() != top || child.AnchorMax() != top) child.SetAnchors(top, top);
    if (child.SizeDelta() != size) child.SetSizeDelta(size);
    Vector2 p = child.Pivot();
    // The position is that of the pivot, and y flips sign because the rectangle's y grows upwards:
    // a 100 x 40 child with a centred pivot at (10, 20) lands at (60, -40).
    Vector2 at{x + p.x * size.x, -(y + (1.0f - p.y) * size.y)};
    if (child.AnchoredPosition() != at) child.SetAnchoredPosition(at);
}

void LinearLayout::ApplyLayout() {
    std::vector<Rectangle*> children = LaidOutChildren();
    Vector2 box = Rect().Size();
    float innerW = box.x - padding.left - padding.right;
    float innerH = box.y - padding.top - padding.bottom;
    float across = row_ ? innerH : innerW;
    float total = 0.0f;
    for (Rectangle* c : children) total += row_ ? c->Size().x : c->Size().y;
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    Vector2 f = AlignmentFraction();
    // With 300 units inside the padding and a run of 180, centring starts the run 60 past the
    // padding. A run longer than the space makes the difference negative, so a centred one spills
    // over both ends equally.
    float along = row_ ? padding.left + (innerW - total) * f.x : padding.top + (innerH - total) * f.y;
    for (Rectangle* c : children) {
        Vector2 size = c->Size();
        // A stretched child leaves no free space across, so the alignment then matters only along
        // the run.
        if (stretchAcross) (row_ ? size.y : size.x) = across;
        float free = across - (row_ ? size.y : size.x);
        if (row_) {
            PlaceChild(*c, along, padding.top + free * f.y, size);
            along += size.x + spacing;
        } else {
            PlaceChild(*c, padding.left + free * f.x, along, size);
            along += size.y + spacing;
        }
    }
}

Vector2 LinearLayout::PreferredLayoutSize() {
    float along = 0.0f;
    float across = 0.0f;
    std::vector<Rectangle*> children = LaidOutChildren();
    for (Rectangle* c : children) {
        Vector2 s = c->Size();
        along += row_ ? s.x : s.y;
        across = std::max(across, row_ ? s.y : s.x);
    }
    // There is one gap fewer than there are children; the check keeps an empty group from adding a
    // negative gap.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    float w = (row_ ? along : across) + padding.left + padding.right;
    float h = (row_ ? across : along) + padding.top + padding.bottom;
    return {w, h};
}

Vector2Int GridLayout::GridShape(int count) const {
    int n = std::max(0, count);
    int fixed = std::max(1, constraintCount);
    // Rounds up, so a part-filled line counts: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    if (constraint == GridConstraint::FixedColumns) return {fixed, (n + fixed - 1) / fixed};
    if (constraint == GridConstraint::FixedRows) return {(n + fixed - 1) / fixed, fixed};
    float inner = Rect().Size().x - padding.left - padding.right;
    // The last column needs no spacing after it, so one spacing is added to the width before
    // dividing: 320 inside, cells of 100 and spacing of 10 give 330 / 110 = 3 columns. A group
    // narrower than a cell still gets one.
    int columns = std::max(1, static_cast<int>(std::floor((inner + cellSpacing.x) / (cellSize.x + cellSpacing.x))));
    return {columns, (n + columns - 1) / columns};
}

void GridLayout::ApplyLayout() {
    std::vector<Rectangle*> children = LaidOutChildren();
    Vector2Int shape = GridShape(static_cast<int>(children.size()));
    int columns = std::max(1, constraint == GridConstraint::FixedRows ? shape.x : shape.x);
    // A single short row is aligned by the columns it fills: two children in a five-column grid
    // are centred as a pair.
    int usedColumns = std::min(columns, static_cast<int>(children.size()));
    Vector2 box = Rect().Size();
    float runW = usedColumns * cellSize.x + std::max(0, usedColumns - 1) * cellSpacing.x;
    float runH = shape.y * cellSize.y + std::max(0, shape.y - 1) * cellSpacing.y;
    Vector2 f = AlignmentFraction();
    float x0 = padding.left + (box.x - padding.left - padding.right - runW) * f.x;
    float y0 = padding.top + (box.y - padding.top - padding.bottom - runH) * f.y;
    for (size_t i = 0; i < children.size(); i++) {
        int col = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        PlaceChild(*children[i], x0 + col * (cellSize.x + cellSpacing.x), y0 + row * (cellSize.y + cellSpacing.y),
                   cellSize);
    }
}

Vector2 GridLayout::PreferredLayoutSize() {
    // A flexible grid takes its column count from its current width, so the size it asks for
    // depends on the size it has.
    Vector2Int shape = GridShape(static_cast<int>(LaidOutChildren().size()));
    float w = shape.x * cellSize.x + std::max(0, shape.x - 1) * cellSpacing.x + padding.left + padding.right;
    float h = shape.y * cellSize.y + std::max(0, shape.y - 1) * cellSpacing.y + padding.top + padding.bottom;
    return {w, h};
}

void SizeFitter::ApplyLayout() {
    Rectangle* r = AsRectangle(&GetTransform());
    if (!r || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    Vector2 want = PreferredSizeOf(*r);
    Vector2 size = r->Size();
    // An unconstrained axis keeps its current size.
    if (horizontalFit == FitMode::Preferred) size.x = want.x;
    if (verticalFit == FitMode::Preferred) size.y = want.y;
    if (size != r->Size()) r->SetSize(size);
}

}  // namespace harrow
