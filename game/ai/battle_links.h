// The few reaches of the unit AI into the combat package's attack component (OtherHelpUnit), gathered here so
// that the rest of the AI does not depend on that component's layout.
#pragma once

#include "engine/math/vector.h"

namespace harrow {

class BaseUnit;

// Deactivates the object of the unit's attack hit box; nothing when the unit has no attack component.
void HideAttackCollider(BaseUnit& unit);
// The unit's gun point in x and y with the unit's own z; the unit's position when it has no gun point.
Vector3 GunPoint(BaseUnit& unit);
// Refills the first gun of the unit's definition by its reload amount; false when there is nothing to refill.
bool ReloadFirstGun(BaseUnit& unit);

}  // namespace harrow
