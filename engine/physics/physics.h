// The queries over the live box colliders, and the settings of the rigid-body simulation.
//
// Queries read the transforms as they are now. Results come in a stable order: overlaps by the colliders'
// creation order, casts nearest first (equal distances by creation order), so callers that keep only the first
// few get the same ones on every run. A layer mask has bit n for layer n; -1 takes every layer. Directions are
// normalised; a zero direction means no movement, so only colliders overlapping the start are hit, at distance
// 0, as is any collider that the cast starts inside. Touching counts as overlapping. Main thread only.
#pragma once

#include <limits>
#include <vector>

#include "engine/math/vector.h"

namespace harrow {

class BoxCollider;

struct RayHit {
    // The collider met; nullptr when nothing was. Valid until the end of the frame.
    BoxCollider* collider = nullptr;
    Vector2 point;
    // The face of the collider that was met, pointing back against the cast.
    Vector2 normal;
    // Along the cast, in world units.
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // Every collider on the mask that overlaps the box (angle in degrees about its centre).
    static std::vector<BoxCollider*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                   int layerMask = kAllLayers);
    static BoxCollider* OverlapPoint(Vector2 point, int layerMask = kAllLayers);

    // A box of `size` moved from `origin` along `direction` for `distance`.
    static RayHit BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                          int layerMask = kAllLayers);
    static std::vector<RayHit> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                          int layerMask = kAllLayers);

    static RayHit Raycast(Vector2 origin, Vector2 direction, float distance = kUnlimited, int layerMask = kAllLayers);
    static std::vector<RayHit> RaycastAll(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                          int layerMask = kAllLayers);

    // World units per second squared, for every RigidBody; (0, -9.81) by default.
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
};

}  // namespace harrow
