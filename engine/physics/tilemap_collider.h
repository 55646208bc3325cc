// A collider made of one box per tile of its object's Tilemap, for a RigidBody with contacts on the same object
// (a static body for walls and breakable bricks). The boxes follow the tiles: a tile removed stops colliding
// after the step in which it went. Only the contact simulation sees it, never the queries of Physics.
#pragma once

#include "engine/physics/collider.h"

namespace harrow {

class TilemapCollider final : public Collider {
public:
    FIELDS_WITH_BASE(Collider)
};

}  // namespace harrow
