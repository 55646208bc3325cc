// Player control of a unit: taking control, joystick and camera, the touch skill and changing guns. The
// operations that need a finished set-up wait for it, checking once per frame.
#include <functional>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/main_game_play.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/presentation/joystick.h"
#include "game/units/action_unit.h"
#include "game/units/base_unit.h"
#include "game/units/motion_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

// Waits, one frame at a time, for the unit's set-up; then runs the operation once.
Routine AfterSetInfoEnd(Ref<BaseUnit> unit, std::function<void(BaseUnit&)> operation) {
    while (unit && !unit->isSetInfoEnd) co_await NextFrame{};
    if (BaseUnit* u = unit.TryGet()) operation(*u);
}

void RunWhenSetUp(BaseUnit& unit, std::function<void(BaseUnit&)> operation) {
    if (unit.isSetInfoEnd) {
        operation(unit);
    } else {
        unit.StartRoutine(AfterSetInfoEnd(Ref<BaseUnit>(&unit), std::move(operation)));
    }
}

void MoveCameraTo(BaseUnit& unit) {
    MainGamePlay* battle = UnitBattle::Context();
    Transform* rig = battle ? battle->parentCamera.TryGet() : nullptr;
    if (!rig) return;
    Vector3 at = rig->Position();
    rig->SetPosition(Vector3{unit.baseUnitData.position.x, unit.baseUnitData.position.y, at.z});
}

void RefreshGunDisplay(BaseUnit& unit, MainGamePlay& battle) {
    if (unit.infoUnit.idGunUse <= 0) return;
    InfoGun gun = battle.allInfoGuns.GetInfo(unit.infoUnit.idGunUse);
    battle.UpdateUIInfoGun(gun.indexBullet, unit.infoUnit.bonusRideReducBulletFire);
    battle.UpdateUIInfoCdReloadGun(0.0f);
}

bool IsStunned(const BaseUnit& unit) {
    const MotionUnit* motion = unit.motionUnit.TryGet();
    return motion && motion->isActiveStun;
}

void RemoveJoystickHandlers(BaseUnit& unit) {
    Joystick::OnSwipeStarted.Remove(&unit, &BaseUnit::StartMoveJoy);
    Joystick::OnSwipeDirection.Remove(&unit, &BaseUnit::SwipeMoveJoy);
    Joystick::OnSwipeEnded.Remove(&unit, &BaseUnit::EndMoveJoy);
}

}  // namespace

void BaseUnit::ActiveModeControlUnit(int typeControl) {
    RunWhenSetUp(*this, [typeControl](BaseUnit& u) { u.ActiveModeControlUnitActive(typeControl); });
}

void BaseUnit::ActiveModeControlUnitActive(int typeControl) {
    if (typeControl != TypeManager::MODE_CONTROL_UNIT_AUTO_ATTACK) return;
    MainGamePlay* battle = UnitBattle::Context();
    if (!battle) return;
    battle->keyUnitControl = battle->keyMainDicPlayerControl = keyDicMain;
    ActiveJoystick();
    motitionData.ActiveCameraFollow();
    MoveCameraTo(*this);
    battle->UpdateUIInfoHP(unitHpData);
    RefreshGunDisplay(*this, *battle);
}

void BaseUnit::ActiveJoystick() {
    // A ridden mount aims with its rider's window.
    if (baseUnitData.linkedMount && !baseUnitData.isOnMount) {
        MainGamePlay* battle = UnitBattle::Context();
        if (BaseUnit* rider = battle ? battle->GetUnitDic(baseUnitData.keyDicMount) : nullptr) {
            infoUnit.kcAutoFindX = rider->infoUnit.kcAutoFindX;
            infoUnit.kcAutoFindY = rider->infoUnit.kcAutoFindY;
        }
    }
    motitionData.ActiveJoystick();
    motitionData.ActiveAutoFindTarget();
    // Once: a unit that is asked again keeps a single subscription.
    RemoveJoystickHandlers(*this);
    Joystick::OnSwipeStarted.Add(this, &BaseUnit::StartMoveJoy);
    Joystick::OnSwipeDirection.Add(this, &BaseUnit::SwipeMoveJoy);
    Joystick::OnSwipeEnded.Add(this, &BaseUnit::EndMoveJoy);
}

void BaseUnit::RemoveActiveJoyStickOnMount() {
    motitionData.RemoveJoystick();
    RemoveJoystickHandlers(*this);
}

void BaseUnit::StartMoveJoy(Vector3 point) {
    if (!IsStunned(*this)) motitionData.StartMoveJoystick(point);
}

void BaseUnit::SwipeMoveJoy(Vector2 direction) {
    if (IsStunned(*this)) return;
    // A swipe without a touch start (the start fell while stunned) starts the move now.
    if (!motitionData.joystickTouchDown) StartMoveJoy(baseUnitData.position);
    motitionData.SwipeMoveJoystick(direction);
}

void BaseUnit::EndMoveJoy(Vector3 point) {
    motitionData.EndMoveJoystick(point);
}

void BaseUnit::ActiveCameraFollow() {
    motitionData.ActiveCameraFollow();
    MoveCameraTo(*this);
}

void BaseUnit::RemoveCameraFollow() {
    motitionData.RemoveCameraFollow();
}

void BaseUnit::SetupTouchSkill() {
    // No unit of this battle carries a touch skill yet: the ready icon stays hidden.
    if (SceneObject* icon = iconTouchSkill.TryGet()) icon->SetActive(false);
}

void BaseUnit::SetCountDownTouchSkill(float timeCountDown) {
    if (timeCountDown > 0.0f) {
        countTimeCDSkill = timeCountDown;
    } else {
        // A touch skill without a cooldown works once per life.
        isDontCdSkill = true;
    }
    isTouchSkill = false;
    if (SceneObject* icon = iconTouchSkill.TryGet()) icon->SetActive(false);
}

void BaseUnit::UpdateCountDownTouchSkill(float deltaTime) {
    if (isDontCdSkill || isTouchSkill) return;
    if (countTimeCDSkill > 0.0f) countTimeCDSkill -= deltaTime;
    if (countTimeCDSkill > 0.0f) return;
    isTouchSkill = true;
    if (SceneObject* icon = iconTouchSkill.TryGet(); icon && !trangThaiBeHitData.isDie) icon->SetActive(true);
}

void BaseUnit::UpdateTouchSkill() {
    if (!isHoldSkill) return;
    int id = infoSkillHold.basedata.idSkill;
    if (id != TypeManager::IDSKILL_ACTIVE_DROP_ITEM && id != TypeManager::IDSKILL_DROP_BOOM) return;
    Transform* hold = targetHold.TryGet();
    if (!hold) return;
    Vector3 p = baseUnitData.position;
    float ahead = baseUnitData.facingRight ? Config::rangeDropBoom : -Config::rangeDropBoom;
    hold->SetPosition(Vector3{p.x + ahead, p.y, p.z});
}

void BaseUnit::StartTouchSkill() {
    if (!isTouchSkill || trangThaiBeHitData.isDie) return;
    isHoldSkill = true;
    Transform* hold = targetHold.TryGet();
    if (hold && !hold->Owner().ActiveSelf()) hold->Owner().SetActive(true);
}

void BaseUnit::TouchEventSkill() {
    triggerMethodBaseUnitData.touchEventSkill = true;
}

void BaseUnit::TouchEventSkillTrigger(ControlPlanAIData& /*controlPlanAIData*/) {
    // Without a skill control nothing fires; a held skill is released in any case.
    isHoldSkill = false;
    if (Transform* hold = targetHold.TryGet()) hold->Owner().SetActive(false);
}

void BaseUnit::UseGun(int pId) {
    RunWhenSetUp(*this, [pId](BaseUnit& u) { u.UseGunActive(pId); });
}

void BaseUnit::UseGunActive(int pId) {
    if (ActionUnit* hub = actionUnit.TryGet(); hub && !hub->UseGun.Empty()) hub->UseGun.Raise(pId);
    MainGamePlay* battle = UnitBattle::Context();
    if (!battle) return;
    infoUnit.SetUseGun(battle->allInfoGuns.GetInfo(pId), keyDicMain);
    if (battle->keyUnitControl == keyDicMain) RefreshGunDisplay(*this, *battle);
}

}  // namespace harrow
