// Points of the unit disc and circle drawn from a random stream, the shared one unless another is given.
#pragma once

#include "engine/core/random.h"
#include "engine/math/vector.h"

namespace harrow {

class RandomCircle {
public:
    // A point of the unit disc, uniform by area.
    static Vector2 Inside(RandomGenerator& random = Random::Shared());
    // A point of the unit circle, uniform by angle.
    static Vector2 On(RandomGenerator& random = Random::Shared());
};

}  // namespace harrow
