// The unit's return to its pool: everything of the life that ends is dropped, in a fixed order, so that the
// next life of the object starts clean. The handler of the hub's ResetPool event.
#include "engine/scene/scene_object.h"
#include "game/ai/brain_unit.h"
#include "game/ai/pathfinding/info_pathfinding_unit.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/units/base_unit.h"
#include "game/units/damage/system_dam_per_s.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/motion/update_z.h"
#include "game/units/records/action_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

void DropTriggersAndTalk(BaseUnit& unit) {
    unit.controlPlanAIData.ResetPool();
    unit.posLocalImg = Vector3{};
    unit.isSetInfoEnd = false;
    if (unit.baseUnitData.isActiveMovePathfinding && unit.infoPathfindingUnit) unit.infoPathfindingUnit->ResetPool();
    if (UpdateZ* depth = unit.updateZ.TryGet()) depth->ResetPool();
    unit.isHelpDieDone = false;
    unit.isHasTriggerHelp = false;
    unit.listDkTalkHelp.clear();
    unit.StopTalkHelp();
    unit.isHasTriggerEventWave = false;
    unit.listTriggerEventWave.clear();
    unit.baseUnitData.isActiveAIFire = true;
    unit.waitAreaFire = nullptr;
    unit.mMoveJoinBattle = false;
}

void StopTimersAndPowerUps(BaseUnit& unit) {
    unit.isPWSpeed = unit.isPWDMG = unit.isPWProtect = false;
    UnitBattle::StopTimer(unit.ectPWSpeed);
    UnitBattle::StopTimer(unit.ectPWDMG);
    UnitBattle::StopTimer(unit.ectPWProtect);
    UnitBattle::StopTimer(unit.mEct);
    UnitBattle::StopTimer(unit.ectSoundWalkOil);
    UnitBattle::StopTimer(unit.ectSoundWalkWater);
    unit.baseUnitData.isLockTarget = false;
    unit.isTouchSkill = true;
    if (SceneObject* icon = unit.iconTouchSkill.TryGet()) icon->SetActive(true);
    unit.isFear = unit.isBeFear = unit.isDontCdSkill = false;
}

void EndSurfaces(BaseUnit& unit) {
    unit.listSurfaceAreaActive.clear();
    // All six: a unit reborn on ice or thunder must enter it again.
    unit.infoAreaJoinData.ClearNewFlags();
    unit.CheckDeActiveSurfaceArea();
}

void ResetParts(BaseUnit& unit) {
    if (MotionUnit* motion = unit.motionUnit.TryGet()) motion->ResetPool();
    if (BrainUnit* brain = unit.brainUnit.TryGet()) brain->ResetPool();
    unit.actionRvMyTarget.Clear();
    unit.actionRvLockTarget.Clear();
    if (HpBarUnit* bar = unit.HpBarForChange()) bar->ResetBar(unit.unitHpData);
    if (OtherHelpUnit* attack = unit.otherHelp.TryGet()) attack->ResetPool();
    if (ControlSkillUnit* skills = unit.controlSkillUnit.TryGet()) skills->ResetPool();
    unit.trangThaiBeHitData.isDie = false;
    unit.isHoldSkill = false;
    if (Transform* hold = unit.targetHold.TryGet()) hold->Owner().SetActive(false);
    unit.systemDPS.ResetPool();
}

void DropBattleCallbacks(BaseUnit& unit) {
    if (MainGamePlay* battle = UnitBattle::Context()) {
        battle->ActivePWSpeed.Remove(&unit, &BaseUnit::BuffSpeedUp);
        battle->ActivePWDMG.Remove(&unit, &BaseUnit::BuffDMG);
        battle->ActivePWProtect.Remove(&unit, &BaseUnit::BuffProtect);
        battle->ActionFearAlly.Remove(&unit, &BaseUnit::CheckActiveFear);
    }
    // A pooled unit must not keep steering from the joystick, whatever its movement record says.
    unit.RemoveActiveJoyStickOnMount();
    unit.RemoveAllEffectPW();
}

}  // namespace

void BaseUnit::ResetPoolUnit() {
    DropTriggersAndTalk(*this);
    StopTimersAndPowerUps(*this);
    EndSurfaces(*this);
    ClearTargetActive();
    ResetParts(*this);
    DropBattleCallbacks(*this);
    baseUnitData.ResetValue();
    // The state record forgets the mount; so must the link list, or the next life rides a stranger.
    unitAllLinkUnitData.linkUnitDatas.reset();
    controlPlanAIData.ResetPool();
    triggerMethodBaseUnitData.ResetValue();
    motitionData.ResetValue();
    checkMoveColl.ResetValue();
}

}  // namespace harrow
