// Makes the renderers at and under its object one piece for a camera that sorts along an axis (Camera::sortAxis):
// they all take the group's place, found from the group's position, and among themselves keep the order of their
// own depths. A figure drawn as several sprites needs one, or its pieces would sort apart by their heights. The
// nearest group above a renderer counts. Cameras that draw by depth ignore it.
#pragma once

#include "engine/scene/component.h"

namespace harrow {

class SortingGroup : public Component {};

}  // namespace harrow
