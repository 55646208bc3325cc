// Questions asked of every root canvas: what the pointer hits at a screen point, and what a player could read or
// press (for playtest's dump, expect and tap). Both walk the canvases as they are drawn, honouring masks and
// canvas groups.
#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/render/device/graphics.h"

namespace harrow {

class CanvasGroup;
class Graphic;
class Mask;
class SceneObject;

// An object's first canvas group and first mask, enabled or not; nullptr for none. Every walk of the canvases
// asks this of each object it passes.
struct GroupAndMask {
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
};
GroupAndMask GroupAndMaskOf(const SceneObject& object);

// The topmost raycast target under a screen point (pixels, y up); nullptr when the point is over no UI.
Graphic* RaycastUi(Vector2 screen);
void CollectUiVisible(std::vector<VisibleItem>& items);
// A canvas rectangle in reference pixels from the top left.
harrow::Rect CanvasToReference(const harrow::Rect& canvasRect, float scale);

}  // namespace harrow
