/*
 * Answers overlap and cast queries with one routine, Cast: an overlap is a box cast of distance
 * zero, and a ray or point is a box of zero size. Cast gathers candidates from the registry by the
 * bounds of the whole path, filters them by layer, sweeps the mover against the rest and sorts the
 * hits. The gravity setting is kept here too, and the rigid-body step reads it.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_sweep.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_registry.h"

namespace harrow {
namespace {

// Longer casts are cut here, so that an unlimited ray still has finite bounds for the broad phase.
constexpr float kLongestCast = 1.0e6f;

// Mask 5 (binary 101) takes layers 0 and 2. The range check comes first because shifting a 32-bit
// value by 32 or more is undefined.
bool OnMask(const BoxCollider& c, int layerMask) {
    int layer = c.Layer();
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer)) & 1u;
}

bool CreatedEarlier(const BoxCollider* a, const BoxCollider* b) {
    return a->GetInstanceId() < b->GetInstanceId();
}

// Infinity times a zero direction component would give NaN, so an unlimited distance has to be cut
// before it is multiplied.
float UsableDistance(float distance) {
    if (!(distance > 0.0f)) return 0.0f;  // also NaN
    return std::min(distance, kLongestCast);
}

// On one axis, centre 0 and centre 10, both with half 1, span -1 to 11: centre 5, half 6.
WorldBox Union(const WorldBox& a, const WorldBox& b) {
    Vector2 lo{std::min(a.center.x - a.half.x, b.center.x - b.half.x),
               std::min(a.center.y - a.half.y, b.center.y - b.half.y)};
    Vector2 hi{std::max(a.center.x + a.half.x, b.center.x + b.half.x),
               std::max(a.center.y + a.half.y, b.center.y + b.half.y)};
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Every hit of a cast on the mask, nearest first.
std::vector<RayHit> Cast(const SweptBox& mover, Vector2 direction, float distance, int layerMask) {
    Vector2 dir = direction.Normalized();
    float reach = UsableDistance(distance);
    WorldBox start = BoundsOf(mover);
    WorldBox end{start.center + dir * reach, start.half};
    // Reused between queries: a few hundred a step should not each allocate.
    static std::vector<ColliderRegistry::Candidate> candidates;
    candidates.clear();
    // The union is an upright rectangle round the path, so a diagonal cast also collects boxes
    // beside it, which the sweep must reject. On the way from (0, 0) to (10, 10), a small box at
    // (9, 1) is one of these.
    ColliderRegistry::Get().Candidates(Union(start, end), candidates);
    std::vector<RayHit> hits;
    for (const auto& c : candidates) {
        if (!OnMask(*c.box, layerMask)) continue;
        SweepHit s = SweepAgainst(mover, dir, reach, c.bounds);
        if (s.hit) hits.push_back({c.box, s.point, s.normal, s.distance});
    }
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Candidates arrive in tree order, so equal distances need this tie-break to give a
        // repeatable result.
        return CreatedEarlier(a.collider, b.collider);
    });
    return hits;
}

// Negative sizes count as positive: size (-2, 4) gives half extents (1, 2).
SweptBox BoxShape(Vector2 center, Vector2 size, float angle) {
    return {center, {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f}, angle};
}

Vector2& GravitySetting() {
    static Vector2 gravity{0.0f, -9.81f};
    return gravity;
}

}  // namespace

std::vector<BoxCollider*> Physics::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    std::vector<RayHit> hits = Cast(BoxShape(center, size, angle), {}, 0.0f, layerMask);
    std::vector<BoxCollider*> found;
    found.reserve(hits.size());
    for (const RayHit& h : hits) found.push_back(h.collider);
    std::sort(found.begin(), found.end(), CreatedEarlier);
    return found;
}

// Where several colliders cover the point, the one created first wins.
BoxCollider* Physics::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<BoxCollider*> found = OverlapBoxAll(point, {}, 0.0f, layerMask);
    return found.empty() ? nullptr : found.front();
}

// Cast collects and sorts all hits before the first is taken, so this saves no sweeps over
// BoxCastAll.
RayHit Physics::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, int layerMask) {
    std::vector<RayHit> hits = Cast(BoxShape(origin, size, angle), direction, distance, layerMask);
    return hits.empty() ? RayHit{} : hits.front();
}

std::vector<RayHit> Physics::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                        int layerMask) {
    return Cast(BoxShape(origin, size, angle), direction, distance, layerMask);
}

RayHit Physics::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return BoxCast(origin, {}, 0.0f, direction, distance, layerMask);
}

std::vector<RayHit> Physics::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return BoxCastAll(origin, {}, 0.0f, direction, distance, layerMask);
}

Vector2 Physics::Gravity() {
    return GravitySetting();
}

// Takes effect at the next simulation step, which copies it into the world; bodies already asleep
// are not woken by it.
void Physics::SetGravity(Vector2 gravity) {
    GravitySetting() = gravity;
}

}  // namespace harrow
