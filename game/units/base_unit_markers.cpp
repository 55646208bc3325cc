// Attack telegraphs over a unit: the area box (kind 2) and the direction line (kind 1) of its attack, kept by
// its motion part. The marker components and their pools belong to the battle's effect spawner; this library
// does not hold their types yet, so no telegraph is shown and the attack goes on without one.
#include "game/units/base_unit.h"

namespace harrow {

void BaseUnit::ActiveHelpAttack(const InfoAttackUnit& /*infoAttack*/, Vector2 /*directionAtk*/) {}

void BaseUnit::ChangeActiveHelpAttack(const InfoAttackUnit& /*infoAttack*/, Vector2 /*directionAtk*/) {}

}  // namespace harrow
