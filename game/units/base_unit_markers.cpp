// Attack telegraphs over a unit: the area box (kind 2) and the direction line (kind 1) of its attack, kept by
// its motion part. The marker components and their pools belong to the battle's effect spawner; this library
// does not hold their types yet, so no telegraph is shown and the attack goes on without one.
#include "game/units/base_unit.h"

#include "game/battle/main_game_play.h"
#include "game/combat/line_direc_atk.h"

namespace harrow {

void BaseUnit::ActiveHelpAttack(const InfoAttackUnit& /*infoAttack*/, Vector2 /*directionAtk*/) {}

void BaseUnit::ChangeActiveHelpAttack(const InfoAttackUnit& /*infoAttack*/, Vector2 /*directionAtk*/) {}

// The range marker covers the auto-find window on both sides of the unit.
void BaseUnit::RefrestShowRangeAttack() {
    if (ShowRangeAttack* marker = showRangeAttack.TryGet()) {
        marker->SetInfo(infoUnit.kcAutoFindX * 2.0f, infoUnit.kcAutoFindY * 2.0f);
    }
}

// A mount's marker shows its rider's window.
void BaseUnit::RefrestShowRangeAttackOnMySelft() {
    ShowRangeAttack* marker = showRangeAttack.TryGet();
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    BaseUnit* rider = battle ? battle->GetUnitDic(baseUnitData.keyDicMount) : nullptr;
    if (marker && rider) marker->SetInfo(rider->infoUnit.kcAutoFindX * 2.0f, rider->infoUnit.kcAutoFindY * 2.0f);
}

}  // namespace harrow
