// The contacts that the simulation noted during a step, and their delivery to the bodies' events once the step
// is over (handlers may then make, move or remove bodies). Used only inside engine/physics.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace harrow {

class Collider;
class RigidBody;

struct ContactNote {
    Ref<RigidBody> bodyA, bodyB;
    Ref<Collider> colliderA, colliderB;
    Vector2 point, normalAToB;
    bool begin = true;
    bool trigger = false;
};

// Raises each note on both bodies; a note whose side has gone is dropped, a handler's exception is logged.
void RaiseContacts(const std::vector<ContactNote>& notes);

}  // namespace harrow
