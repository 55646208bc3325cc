// Attack telegraphs over a unit: the area box (kind 2) and the direction line (kind 1) of its attack, kept by
// its motion part, and the range marker of the auto-aim window. The markers come from the battle pools; a scene
// without the marker's template shows none (logged) and the attack goes on without one.
#include "game/units/base_unit.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/guns/line_direc_atk.h"
#include "game/config/type_manager.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

bool HasTemplate(bool present, const char* what) {
    if (!present) Log::Warning(std::string("BaseUnit: the battle pools have no ") + what + " template; no telegraph");
    return present;
}

}  // namespace

void BaseUnit::ActiveHelpAttack(const InfoAttackUnit& infoAttack, Vector2 directionAtk) {
    MotionUnit* motion = motionUnit.TryGet();
    ControlPoolsGP* pools = UnitBattle::Pools();
    Transform* parent = trMySelf.TryGet();
    if (!motion || !pools || !parent) return;
    // The markers hang under the unit's mirrored transform: they turn with its facing.
    const bool isRight = baseUnitData.facingRight;
    if (infoAttack.typeHelpActiveAttack == TypeManager::HELP_ACTIVE_ATTACK_AREA) {
        if (!HasTemplate(pools->mRangeAtkCB.TryGet() != nullptr, "area telegraph")) return;
        RangeAtkCB& box = pools->ShowRangeAtkCB(parent->Position(), directionAtk, *parent, isRight);
        motion->rangeAreaAtk = &box;
        box.owner = this;
        box.SetInfo(infoAttack.timeHelpActiveAttack, infoAttack.sizeColl, infoAttack.offsetColl);
    } else if (infoAttack.typeHelpActiveAttack == TypeManager::HELP_ACTIVE_ATTACK_DIRECTION) {
        if (!HasTemplate(pools->mLineDirecAtk.TryGet() != nullptr, "direction line")) return;
        LineDirecAtk& line = pools->ShowLineDirecAtk(parent->Position(), directionAtk, *parent, isRight);
        motion->lineDirecAtk = &line;
        line.owner = this;
        line.SetInfo(infoAttack.timeHelpActiveAttack);
    }
}

void BaseUnit::ChangeActiveHelpAttack(const InfoAttackUnit& infoAttack, Vector2 directionAtk) {
    if (infoAttack.typeHelpActiveAttack != TypeManager::HELP_ACTIVE_ATTACK_DIRECTION) return;
    MotionUnit* motion = motionUnit.TryGet();
    LineDirecAtk* line = motion ? motion->lineDirecAtk.TryGet() : nullptr;
    if (line && line->owner == this) line->ChangeDirection(directionAtk, baseUnitData.facingRight);
}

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
