// Clips the drawing and the hit test of its object's children to its rectangle (axis-aligned in the canvas).
// With showGraphic off, the object's own graphic is not drawn, only used as the clip. Owned by its scene object.
#pragma once

#include "engine/scene/component.h"

namespace harrow {

class Mask final : public Component {
public:
    FIELDS(showGraphic)
    bool showGraphic = true;
};

}  // namespace harrow
