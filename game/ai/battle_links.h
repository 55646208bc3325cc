// The few reaches of the unit AI into the combat package's attack component (OtherHelpUnit) and skill
// controller (ControlSkillUnit), gathered here so that the rest of the AI does not depend on their layout.
#pragma once

#include "engine/math/vector.h"

namespace harrow {

class BaseUnit;
struct InfoSkillUnitData;

// Deactivates the object of the unit's attack hit box; nothing when the unit has no attack component.
void HideAttackCollider(BaseUnit& unit);
// The unit's gun point in x and y with the unit's own z; the unit's position when it has no gun point.
Vector3 GunPoint(BaseUnit& unit);
// Refills the first gun of the unit's definition by its reload amount; false when there is nothing to refill.
bool ReloadFirstGun(BaseUnit& unit);

// The unit's current skill (entry indexSkillUse of its skill controller); none without a controller or skill.
InfoSkillUnitData* CurrentSkill(BaseUnit& unit);
// How often skill indexSkill (1-based) fired since the unit was set up; 0 without it.
int SkillUseCount(BaseUnit& unit, int indexSkill);

}  // namespace harrow
