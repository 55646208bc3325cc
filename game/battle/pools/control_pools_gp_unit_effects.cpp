// Effects attached to units: the status-effect markers and the attack-range display.
#include <stdexcept>
#include <string>

#include "game/battle/control_pools_gp.h"
#include "game/battle/pools/pooled_effects.h"

namespace harrow {
namespace {

// Status-effect kinds and the local depth each marker takes on its unit.
struct StatusMarker {
    // Passed to SetInfo as the kind of the effect, and named in the error when its template is
    // missing.
    int typeEffect;
    float localZ;
};
// Larger depths lie further back, so the burn and thunder markers sit just behind the unit's own
// depth and the others in front of it, stun the furthest at -0.5.
constexpr StatusMarker kPoison{1, -0.01f};
constexpr StatusMarker kFreeze{2, -0.05f};
constexpr StatusMarker kBurn{3, 0.01f};
constexpr StatusMarker kThunder{4, 0.01f};
constexpr StatusMarker kStun{5, -0.5f};
constexpr StatusMarker kRegen{6, -0.05f};

// Takes a marker from the pool, hangs it on the unit and starts it with its time and callbacks.
// The z of localPos is ignored in favour of the marker's depth: (0.2, 1.1, 5) for poison ends up
// at (0.2, 1.1, -0.01).
EffectOnUnit& Attach(ControlPoolsGP& pools, const Ref<EffectOnUnit>& prefab, StatusMarker marker, Transform& parent,
                     Vector3 localPos, float time, ControlPoolsGP::EffectDone cbDone,
                     ControlPoolsGP::EffectEvent actionEventEffect) {
    // The caller keeps the marker, so a missing template cannot answer none: it is an error of the scene.
    if (!pools.mEffectOnUnitPools || !prefab)
        throw std::runtime_error("ControlPoolsGP: no status-effect template for kind " +
                                 std::to_string(marker.typeEffect));
    EffectOnUnit& effect = pools.mEffectOnUnitPools->Spawn(*prefab, Vector3{});
    Transform& t = effect.GetTransform();
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    t.SetRotation(Quaternion::Identity());
    t.SetParent(&parent, true);
    // Has to follow SetParent, since only then is a local position measured from the unit; the
    // zero set earlier was relative to the previous parent.
    t.SetLocalPosition({localPos.x, localPos.y, marker.localZ});
    // Comes last, when the marker is already in place on its unit. The callbacks are moved on, so
    // they must not be used here afterwards.
    effect.SetInfo(time, marker.typeEffect, std::move(cbDone), std::move(actionEventEffect));
    return effect;
}

}  // namespace

// This method and its five siblings only pair a template with a marker constant; placing, starting
// and the error for a missing template are all in Attach. A further status effect needs its own
// constant and a method of this form.
EffectOnUnit& ControlPoolsGP::ActiveEffectPoison(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                                 EffectEvent actionEventEffect) {
    return Attach(*this, mEffectPoison, kPoison, parent, localPos, time, std::move(cbDone),
                  std::move(actionEventEffect));
}

EffectOnUnit& ControlPoolsGP::ActiveEffectBurnFire(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                                   EffectEvent actionEventEffect) {
    return Attach(*this, mEffectBurnFire, kBurn, parent, localPos, time, std::move(cbDone),
                  std::move(actionEventEffect));
}

EffectOnUnit& ControlPoolsGP::ActiveEffectThunder(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                                  EffectEvent actionEventEffect) {
    return Attach(*this, mEffectThunder, kThunder, parent, localPos, time, std::move(cbDone),
                  std::move(actionEventEffect));
}

EffectOnUnit& ControlPoolsGP::ActiveEffectStun(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                               EffectEvent actionEventEffect) {
    return Attach(*this, mEffectStun, kStun, parent, localPos, time, std::move(cbDone), std::move(actionEventEffect));
}

EffectOnUnit& ControlPoolsGP::ActiveEffectFreeze(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                                 EffectEvent actionEventEffect) {
    return Attach(*this, mEffectFreeze, kFreeze, parent, localPos, time, std::move(cbDone),
                  std::move(actionEventEffect));
}

EffectOnUnit& ControlPoolsGP::ActiveEffectRegenHP(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                                  EffectEvent actionEventEffect) {
    return Attach(*this, mEffectRegenHp, kRegen, parent, localPos, time, std::move(cbDone),
                  std::move(actionEventEffect));
}

ShowRangeAttack& ControlPoolsGP::ShowRangeAtk(Transform& parent, float xRange, float yRange) {
    // The caller gets a reference, so a missing pool has to throw here too.
    if (!poolShowRangeAttack) throw std::runtime_error("ControlPoolsGP: no template set for mShowRangeAttack");
    ShowRangeAttack& range = poolShowRangeAttack->Spawn(Vector3{}, false);
    range.GetTransform().SetParent(&parent, true);
    // Set after parenting, so it counts from the unit. At -200 the display lies far in front of
    // the status markers, which stay within 0.5 of the unit's depth.
    range.GetTransform().SetLocalPosition({0.0f, 0.0f, -200.0f});
    range.SetInfo(xRange, yRange);
    return range;
}

}  // namespace harrow
