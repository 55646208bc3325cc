/*
 * Clamps the cell size stored in the grid itself, so each pass starts from the size the previous
 * one left.
 */
#include "framework/ui/layout/ui_grid_scaler.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace harrow {

void UIGridScaler::Validate() {
    if (!mGridLayoutGroup) mGridLayoutGroup = Owner().GetComponent<GridLayout>();
    auto* rect = dynamic_cast<Rectangle*>(&GetTransform());
    if (!mGridLayoutGroup || !rect) return;
    const Vector2 area = rect->Size();
    Vector2 cell = mGridLayoutGroup->cellSize;
    if (autoScaleWidth) {
        // The minimum is applied last and wins over a smaller maximum. At width 400 with bounds of
        // 10 and 25 percent, a cell of 150 becomes 100.
        cell.x = std::max(std::min(cell.x, area.x * cellMaxWidth / 100.0f), area.x * cellMinWidth / 100.0f);
        mGridLayoutGroup->cellSize = cell;
    }
    if (autoScaleHeight) {
        cell.y = std::max(std::min(cell.y, area.y * cellMaxHeight / 100.0f), area.y * cellMinHeight / 100.0f);
        mGridLayoutGroup->cellSize = cell;
    }
}

}  // namespace harrow
