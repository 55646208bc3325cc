// Player control of a unit: taking control, joystick and camera, the touch skill and changing guns. The
// operations that need a finished set-up wait for it, checking once per frame.
#include <functional>
#include <memory>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/guns/line_direc_atk.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/presentation/joystick.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

// Waits, one frame at a time, for the unit's set-up; then runs the operation once.
Routine AfterSetInfoEnd(Ref<BaseUnit> unit, std::function<void(BaseUnit&)> operation) {
    while (unit && !unit->isSetInfoEnd) co_await NextFrame{};
    // The wait also ends when the unit is gone, so it is looked up again and the operation is
    // dropped if nothing is left to run it on.
    if (BaseUnit* u = unit.TryGet()) operation(*u);
}

// With the set-up done the operation runs inside this call; otherwise it is left to a routine, so
// a caller must not count on its effect being there on return. Whatever the operation captures has
// to stay valid until then, which is why the callers capture plain ints by value.
void RunWhenSetUp(BaseUnit& unit, std::function<void(BaseUnit&)> operation) {
    if (unit.isSetInfoEnd) {
        operation(unit);
    } else {
        unit.StartRoutine(AfterSetInfoEnd(Ref<BaseUnit>(&unit), std::move(operation)));
    }
}

void MoveCameraTo(BaseUnit& unit) {
    if (MainGamePlay* battle = UnitBattle::Context()) battle->FollowWithCamera(unit.baseUnitData.position);
}

// An idGunUse of 0 or less leaves the gun display as it was.
void RefreshGunDisplay(BaseUnit& unit, MainGamePlay& battle) {
    if (unit.infoUnit.idGunUse <= 0) return;
    // The unit's own gun copy carries its bullets; the battle's table serves a unit without an attack part.
    InfoGun gun = battle.allInfoGuns.GetInfo(unit.infoUnit.idGunUse);
    if (const OtherHelpUnit* attack = unit.otherHelp.TryGet()) {
        auto it = attack->dicInfoGun.find(unit.infoUnit.idGunUse);
        if (it != attack->dicInfoGun.end()) gun = it->second;
    }
    battle.UpdateUIInfoGun(gun.indexBullet, unit.infoUnit.bonusRideReducBulletFire);
    battle.UpdateUIInfoCdReloadGun(0.0f);
}

// Twice the auto-find window, under the unit; a scene without the marker's template shows none.
void ShowRangeMarker(BaseUnit& unit) {
    const float xRange = unit.infoUnit.kcAutoFindX * 2.0f;
    const float yRange = unit.infoUnit.kcAutoFindY * 2.0f;
    if (ShowRangeAttack* marker = unit.showRangeAttack.TryGet()) {
        // A marker the unit already holds is only resized, so taking control again does not put a
        // second one under it.
        marker->SetInfo(xRange, yRange);
        return;
    }
    ControlPoolsGP* pools = UnitBattle::Pools();
    Transform* parent = unit.trMySelf.TryGet();
    if (!pools || !parent || !pools->mShowRangeAttack) return;
    unit.showRangeAttack = &pools->ShowRangeAtk(*parent, xRange, yRange);
}

// Each pair here must match an Add in ActiveJoystick, object and method alike; a handler added
// there but not removed here would go on moving the unit after control has ended.
void UnsubscribeJoystick(BaseUnit& unit) {
    Joystick::OnSwipeStarted.Remove(&unit, &BaseUnit::StartMoveJoy);
    Joystick::OnSwipeDirection.Remove(&unit, &BaseUnit::SwipeMoveJoy);
    Joystick::OnSwipeEnded.Remove(&unit, &BaseUnit::EndMoveJoy);
}

// A unit without a motion part counts as not stunned.
bool IsStunned(const BaseUnit& unit) {
    const MotionUnit* motion = unit.motionUnit.TryGet();
    return motion && motion->isActiveStun;
}

}  // namespace

void BaseUnit::ActiveModeControlUnit(int typeControl) {
    RunWhenSetUp(*this, [typeControl](BaseUnit& u) { u.ActiveModeControlUnitActive(typeControl); });
}

void BaseUnit::ActiveModeControlUnitActive(int typeControl) {
    // Other modes change nothing: this call hands control over but does not take it away.
    if (typeControl != TypeManager::MODE_CONTROL_UNIT_AUTO_ATTACK) return;
    MainGamePlay* battle = UnitBattle::Context();
    if (!battle) return;
    // Set before the displays are filled: UseGunActive and the HP refresh compare keyUnitControl
    // with the unit's own key, so from here on this unit's gun and HP changes reach the UI and
    // those of the unit controlled before no longer do.
    battle->keyUnitControl = battle->keyMainDicPlayerControl = keyDicMain;
    ActiveJoystick();
    motitionData.ActiveCameraFollow();
    MoveCameraTo(*this);
    battle->UpdateUIInfoHP(unitHpData);
    RefreshGunDisplay(*this, *battle);
}

void BaseUnit::ActiveJoystick() {
    MainGamePlay* battle = UnitBattle::Context();
    // A ridden mount aims with its rider's window.
    if (baseUnitData.linkedMount && !baseUnitData.isOnMount && battle) {
        if (BaseUnit* rider = battle->GetUnitDic(baseUnitData.keyDicMount)) {
            // Written into the mount's own infoUnit, and before ShowRangeMarker, which takes the
            // marker's size from these two fields.
            infoUnit.kcAutoFindX = rider->infoUnit.kcAutoFindX;
            infoUnit.kcAutoFindY = rider->infoUnit.kcAutoFindY;
        }
    }
    ShowRangeMarker(*this);
    motitionData.ActiveJoystick();
    motitionData.ActiveAutoFindTarget();
    // Subscribed once: a unit taking control again must not move twice per swipe.
    UnsubscribeJoystick(*this);
    Joystick::OnSwipeStarted.Add(this, &BaseUnit::StartMoveJoy);
    Joystick::OnSwipeDirection.Add(this, &BaseUnit::SwipeMoveJoy);
    Joystick::OnSwipeEnded.Add(this, &BaseUnit::EndMoveJoy);
    Joystick* stick = battle ? battle->joystickInput.TryGet() : nullptr;
    // A finger already on the stick made its touch start before this unit listened. The start is
    // replayed from the stick's first point, so the player need not lift the finger to move the
    // new unit.
    if (stick && stick->touchStart) StartMoveJoy(Vector3{stick->pointA.x, stick->pointA.y, 0.0f});
}

// The counterpart of ActiveJoystick; the camera is left alone. The marker reference is cleared as
// well as hidden, since ShowRangeMarker would otherwise only resize the hidden marker instead of
// asking the pools for one.
void BaseUnit::RemoveActiveJoyStickOnMount() {
    motitionData.RemoveJoystick();
    if (ShowRangeAttack* marker = showRangeAttack.TryGet()) marker->Hide();
    showRangeAttack = nullptr;
    UnsubscribeJoystick(*this);
}

// A start during a stun is dropped, not stored; SwipeMoveJoy makes up for it once the stun is
// over.
void BaseUnit::StartMoveJoy(Vector3 point) {
    if (!IsStunned(*this)) motitionData.StartMoveJoystick(point);
}

void BaseUnit::SwipeMoveJoy(Vector2 direction) {
    if (IsStunned(*this)) return;
    // A swipe without a touch start (the start fell while stunned): the joystick raises its start again, or,
    // with no joystick in the scene, the move starts where the unit stands.
    if (!motitionData.joystickTouchDown) {
        MainGamePlay* battle = UnitBattle::Context();
        if (Joystick* stick = battle ? battle->joystickInput.TryGet() : nullptr) {
            stick->ActiveAgainOnStart();
        } else {
            StartMoveJoy(baseUnitData.position);
        }
    }
    // Passed on after a recovered start too, so the swipe that brought the start back also gives
    // its direction.
    motitionData.SwipeMoveJoystick(direction);
}

// Has no stun check, unlike start and swipe: a finger lifted during a stun must still end the
// move, or the unit would keep a touch that no longer exists.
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

// Only the first entry of listTouchSkill counts; it is an index into arrInfoSkillUnitData and is
// checked against its size. A unit without touch skills just has its icon hidden.
void BaseUnit::SetupTouchSkill() {
    ControlSkillUnit* skills = controlSkillUnit.TryGet();
    const std::vector<int>* touch = skills ? skills->allSkillUnitData.listTouchSkill.get() : nullptr;
    if (!skills || !touch || touch->empty()) {
        if (SceneObject* icon = iconTouchSkill.TryGet()) icon->SetActive(false);
        return;
    }
    int first = touch->front();
    const auto& all = skills->allSkillUnitData.arrInfoSkillUnitData;
    if (first < 0 || first >= static_cast<int>(all.size())) return;
    float firstCountDown = all[static_cast<size_t>(first)].basedata.firstCountDown;
    // The test for 0 matters: SetCountDownTouchSkill takes 0 as "no cooldown, one use" and would
    // lock the skill before its first use. Left alone, a skill with no first wait becomes ready in
    // UpdateCountDownTouchSkill.
    if (firstCountDown > 0.0f) SetCountDownTouchSkill(firstCountDown);
}

// Takes the skill out of use and hides its icon. A time of 5 makes it wait 5 before it is ready
// again; 0 or less sets isDontCdSkill, after which UpdateCountDownTouchSkill returns at once and
// the skill stays unready.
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

// With 0.05 left and a deltaTime of 0.1 the count drops to -0.05 and the skill is ready in that
// same update. A dead unit's skill may become ready too, but its icon stays hidden.
void BaseUnit::UpdateCountDownTouchSkill(float deltaTime) {
    if (isDontCdSkill || isTouchSkill) return;
    if (countTimeCDSkill > 0.0f) countTimeCDSkill -= deltaTime;
    if (countTimeCDSkill > 0.0f) return;
    isTouchSkill = true;
    if (SceneObject* icon = iconTouchSkill.TryGet(); icon && !trangThaiBeHitData.isDie) icon->SetActive(true);
}

// Keeps the aim mark of a held drop skill in front of the unit as it moves and turns. With the
// unit at x = 5 and a rangeDropBoom of 2, the mark would stand at 7 facing right and at 3 facing
// left.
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
    // The skill is chosen only as the mark goes from hidden to shown, so a repeated touch down
    // within one hold keeps the first choice. An index outside the list, such as -1, leaves
    // infoSkillHold as it was.
    if (hold && !hold->Owner().ActiveSelf()) {
        hold->Owner().SetActive(true);
        ControlSkillUnit* skills = controlSkillUnit.TryGet();
        int index = skills ? skills->GetSkillTouchAttack(baseUnitData) : -1;
        const auto* all = skills ? &skills->allSkillUnitData.arrInfoSkillUnitData : nullptr;
        if (all && index >= 0 && index < static_cast<int>(all->size()))
            infoSkillHold = (*all)[static_cast<size_t>(index)];
    }
}

// Only sets a flag; the work is in TouchEventSkillTrigger, which needs plan data that a gesture
// does not carry. Tap and touch up both land here, and setting the flag twice for one press
// changes nothing.
void BaseUnit::TouchEventSkill() {
    triggerMethodBaseUnitData.touchEventSkill = true;
}

void BaseUnit::TouchEventSkillTrigger(ControlPlanAIData& controlPlanAIData) {
    ControlSkillUnit* skills = controlSkillUnit.TryGet();
    if (isTouchSkill && !trangThaiBeHitData.isDie && skills &&
        skills->CheckSKillActive(controlPlanAIData, TypeManager::SKILL_TYPE_TOUCH_SKILL, 0, 0)) {
        // The skill is announced only if it is ready, the unit lives and the check passes.
        // isTouchSkill is not cleared here; SetCountDownTouchSkill does that.
        if (ActionUnit* hub = actionUnit.TryGet()) hub->TouchSkillUnit.Raise();
    }
    // A held skill is released in any case.
    ReleaseHoldSkill();
}

void BaseUnit::ReleaseHoldSkill() {
    isHoldSkill = false;
    if (Transform* hold = targetHold.TryGet()) hold->Owner().SetActive(false);
}

void BaseUnit::AttachSkillButton(TapGesture* button, SceneObject* readyIcon) {
    // The button served before is taken back first: this unit leaves its events, and a hold it began ends.
    if (TapGesture* former = btnSkill.TryGet()) {
        if (former->tapped) former->tapped->Remove(this, &BaseUnit::TouchEventSkill);
        if (former->touchDown) former->touchDown->Remove(this, &BaseUnit::StartTouchSkill);
        if (former->touchUp) former->touchUp->Remove(this, &BaseUnit::TouchEventSkill);
        ReleaseHoldSkill();
    }
    // A null button is a valid argument: it detaches the unit, and both references are then
    // replaced before the early return.
    btnSkill = button;
    iconTouchSkill = readyIcon;
    if (!button) return;
    // New lists: whatever the button served before hears nothing more from it.
    button->tapped = std::make_shared<TapGesture::GestureEvent>();
    button->tapped->Add(this, &BaseUnit::TouchEventSkill);
    button->touchDown = std::make_shared<TapGesture::GestureEvent>();
    button->touchDown->Add(this, &BaseUnit::StartTouchSkill);
    button->touchUp = std::make_shared<TapGesture::GestureEvent>();
    button->touchUp->Add(this, &BaseUnit::TouchEventSkill);
    // UpdateCountDownTouchSkill touches the icon only at the moment the skill becomes ready, so an
    // icon attached later has to be given the current state here.
    if (readyIcon) readyIcon->SetActive(isTouchSkill && !isDontCdSkill && !trangThaiBeHitData.isDie);
}

void BaseUnit::UseGun(int pId) {
    RunWhenSetUp(*this, [pId](BaseUnit& u) { u.UseGunActive(pId); });
}

void BaseUnit::UseGunActive(int pId) {
    // Raised before infoUnit changes, so listeners still find the former gun there; it is raised
    // even when there is no battle.
    if (ActionUnit* hub = actionUnit.TryGet(); hub && !hub->UseGun.Empty()) hub->UseGun.Raise(pId);
    MainGamePlay* battle = UnitBattle::Context();
    if (!battle) return;
    infoUnit.SetUseGun(battle->allInfoGuns.GetInfo(pId), keyDicMain);
    RefrestShowRangeAttack();
    if (OtherHelpUnit* attack = otherHelp.TryGet()) {
        attack->UpdateHeightImgBullet();
        attack->AddGun(pId);
    }
    // Comes last because it reads infoUnit and the attack part's guns, both handled above. Units
    // the player does not control leave the gun display alone.
    if (battle->keyUnitControl == keyDicMain) RefreshGunDisplay(*this, *battle);
}

}  // namespace harrow
