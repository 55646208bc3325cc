// The exact tests behind the collider queries: a box (possibly turned) swept along a direction against an
// axis-aligned box, by separating axes. Pure arithmetic, owned by nobody; Physics calls it after the broad phase.
#pragma once

#include "engine/math/vector.h"

namespace harrow {

// An axis-aligned box in world units.
struct WorldBox {
    Vector2 center;
    Vector2 half;

    Vector2 Min() const { return center - half; }
    Vector2 Max() const { return center + half; }
};

// The moving shape: a box of half extents `half` turned by `angleDegrees` about its centre. A ray is a box of
// zero size.
struct SweptBox {
    Vector2 center;
    Vector2 half;
    float angleDegrees = 0.0f;
};

struct SweepHit {
    bool hit = false;
    // Along the unit direction, in world units; 0 when the shapes overlap at the start.
    float distance = 0.0f;
    // The face of the target that was met, pointing back against the motion.
    Vector2 normal;
    // A point of the target's surface (or, when starting inside, of its inside) where they meet.
    Vector2 point;
};

// `direction` must be of unit length or zero; zero means no movement (only an overlap at the start hits).
// Touching counts as a hit.
SweepHit SweepAgainst(const SweptBox& mover, Vector2 direction, float maxDistance, const WorldBox& target);

// The axis-aligned bounds of a turned box.
WorldBox BoundsOf(const SweptBox& box);

}  // namespace harrow
