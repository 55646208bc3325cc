// The physics layers, collider tags and hit side of each army group, and where a unit keeps its attack
// collider. Owned by the battle units.
#pragma once

namespace harrow {

class BaseUnit;
class InfoMySelf;

namespace UnitLayers {

struct GroupLayers {
    int attackLayer;
    const char* attackTag;
    const char* bodyTag;
    // TypeManager HIT_ of the group's own attacks.
    int attackHitType;
    int bodyLayer;
    // A barrier body (VATTHE_BARRIER_MISSION) of the group.
    int barrierLayer;
};

// Groups 1 to 5; null for any other.
const GroupLayers* Of(int idGroup);
// The hittable record of the unit's attack collider: the one below the unit other than its body; null when the
// template has none.
InfoMySelf* AttackColliderOf(const BaseUnit& unit);

}  // namespace UnitLayers

}  // namespace harrow
