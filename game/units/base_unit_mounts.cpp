// Mounts and links: the link records of both ends, the mount's box, group changes, and the four moves of a
// ride (getting on, taking the rider, throwing it, falling off).
#include <cmath>

#include "engine/core/random.h"
#include "engine/math/random_circle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/config_gp.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/motion/control_height_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/motion/update_z.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

constexpr float kFallRise = 1.0f;
constexpr float kFallSeconds = 1.0f;
constexpr float kFallEndAngle = -1440.0f;
// Half of the end angle, two of the four turns.
constexpr float kFallPeakAngle = -720.0f;

// Works from either end, because a mount's keyDicMount names its rider and a rider's names its
// mount. It still works after RemoveLinkUnit, which keeps the key. Callers must expect null.
BaseUnit* OtherEnd(const BaseUnit& unit) {
    MainGamePlay* battle = UnitBattle::Context();
    return battle ? battle->GetUnitDic(unit.baseUnitData.keyDicMount) : nullptr;
}

bool IsPlayerUnit(const BaseUnit& unit) {
    MainGamePlay* battle = UnitBattle::Context();
    // Compares with keyMainDicPlayerControl, whereas the display refresh below goes by
    // keyUnitControl; the two keys are separate fields and not interchangeable.
    return battle && battle->keyMainDicPlayerControl == unit.keyDicMain;
}

void RefreshRiderDisplays(BaseUnit& rider) {
    MainGamePlay* battle = UnitBattle::Context();
    if (!battle || battle->keyUnitControl != rider.keyDicMain || rider.infoUnit.idGunUse <= 0) return;
    InfoGun gun = battle->allInfoGuns.GetInfo(rider.infoUnit.idGunUse);
    // The ammunition display uses the ride bonus, so ActiveOnMount has to run before this refresh.
    battle->UpdateUIInfoGun(gun.indexBullet, rider.infoUnit.bonusRideReducBulletFire);
    battle->UpdateUIInfoCdReloadGun(0.0f);
}

ControlHeightUnit* HeightOf(BaseUnit& unit) {
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    return attack ? attack->controlHeightUnit.get() : nullptr;
}

ControlAngleUnit* AngleOf(BaseUnit& unit) {
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    return attack ? attack->controlAngleUnit.get() : nullptr;
}

// Switched off while riding and on again when the rider drops out.
void SetDepthSorting(BaseUnit& unit, bool on) {
    if (UpdateZ* depth = unit.updateZ.TryGet()) depth->isActive = on;
}

// The mount's seat in the world; a mount without a seat carries its rider at its own place.
Vector3 SeatOf(BaseUnit& mount) {
    OtherHelpUnit* attack = mount.otherHelp.TryGet();
    Transform* seat = attack ? attack->posMountForUnit.TryGet() : nullptr;
    return seat ? seat->Position() : mount.GetTransform().Position();
}

void SetShadowShown(BaseUnit& unit, bool shown) {
    if (Transform* shadow = unit.shadownUnit.TryGet()) shadow->Owner().SetActive(shown);
}

}  // namespace

void BaseUnit::AddLinkUnit(int typeLink, int posLink, float timeLink, int keyDicUnitLink) {
    unitAllLinkUnitData.AddLinkUnit(typeLink, posLink, timeLink, keyDicUnitLink);
    if (typeLink != TypeManager::TYPE_LINK_UNIT_MOUNT) return;
    baseUnitData.linkedMount = true;
    // ChooseDeath relies on this pair: linked but not on a mount means the unit is the one being
    // ridden.
    baseUnitData.isOnMount = posLink == TypeManager::TYPE_LINK_POS_ON_MOUNT;
    baseUnitData.keyDicMount = keyDicUnitLink;
}

void BaseUnit::RemoveLinkUnit(int typeLink) {
    // Clears this end alone; the mount and the rider each remove their own link.
    unitAllLinkUnitData.RemoveLinkUnit(typeLink);
    if (typeLink != TypeManager::TYPE_LINK_UNIT_MOUNT) return;
    // keyDicMount keeps the old key: the thrown rider is still reached through it.
    baseUnitData.linkedMount = false;
    baseUnitData.isOnMount = false;
}

bool BaseUnit::CheckCollUnit(Vector3 posCenter, float halfWidth, float halfHeight) const {
    // Half extents measured from the unit's position, edges excluded.
    return std::fabs(posCenter.x - baseUnitData.position.x) < halfWidth &&
           std::fabs(posCenter.y - baseUnitData.position.y) < halfHeight;
}

void BaseUnit::ChangeGroup(int idGroup) {
    SetLayerOtherHelp(idGroup);
    // WaitRideOnMountDone uses this to put a mount in its rider's group.
    if (InfoMySelf* body = infoMyself.TryGet()) body->basedata.ChangeGroup(idGroup);
}

void BaseUnit::RideOnMountActive() {
    HideInBattle();
    // Leftover forces are cleared so that an old push does not act on the rider in the seat.
    if (MotionUnit* motion = motionUnit.TryGet()) motion->ClearForeOnUnit();
    SetShadowShown(*this, false);
    RideOnMountDone();
    // The player gives up camera and stick here; the mount takes them over in
    // WaitRideOnMountActive and WaitRideOnMountDone.
    if (IsPlayerUnit(*this)) {
        RemoveCameraFollow();
        RemoveActiveJoyStickOnMount();
    }
}

void BaseUnit::RideOnMountDone() {
    BaseUnit* mount = OtherEnd(*this);
    if (!mount) return;
    const InfoUnit& m = mount->infoUnit.basedata;
    // The bonuses come from the mount's base data and change the rider's stats. They go in first,
    // because the range marker and the gun display below read the rider's values.
    infoUnit.ActiveOnMount(m.bonusRideAtkSpeed, m.bonusRideRangeAtk, m.bonusRideSizeBullet, m.bonusRideAccuracy,
                           m.bonusRideReducBulletFire);
    mount->RefrestShowRangeAttackOnMySelft();
    SetDepthSorting(*this, false);
    const Vector3 seat = SeatOf(*mount);
    if (ControlHeightUnit* height = HeightOf(*this)) {
        // The seat's height above the mount's ground point becomes the rider's height: a seat at y
        // 3.5 over a mount at y 2 gives 1.5.
        height->ChangeHeightUnit(seat.y - mount->baseUnitData.position.y, true);
    }
    if (ControlAngleUnit* angle = AngleOf(*this)) angle->ChangeAngletUnit(baseUnitData.angleUnitRender, true);
    // The rider's logical position is the mount's ground point, while its transform goes to the
    // seat. DropOutMountActive brings the two together again.
    baseUnitData.position = mount->baseUnitData.position;
    motitionData.SetActiveMoveTo(false);
    baseUnitData.facingRightMount = mount->baseUnitData.facingRight;
    GetTransform().SetPosition(seat);
    // The rider turns just when the two face different ways; an unconditional flip would turn a
    // matching rider away.
    if (baseUnitData.facingRight != mount->baseUnitData.facingRight) {
        if (MotionUnit* motion = motionUnit.TryGet()) motion->TrFlip();
    }
    RefreshRiderDisplays(*this);
}

void BaseUnit::WaitRideOnMountActive() {
    HideInBattle();
    WaitRideOnMountDone();
    // The camera moves to the mount for the player's rider alone.
    if (BaseUnit* rider = OtherEnd(*this); rider && IsPlayerUnit(*rider)) ActiveCameraFollow();
}

void BaseUnit::WaitRideOnMountDone() {
    BaseUnit* rider = OtherEnd(*this);
    if (!rider) return;
    if (InfoMySelf* body = rider->infoMyself.TryGet()) ChangeGroup(body->basedata.idGroup);
    // The mount starts the ride at the rider's maximum, not at its present health: a rider with 50
    // of 200 left gives the mount 200 of 200.
    unitHpData.maxHp = unitHpData.hp = rider->unitHpData.maxHp;
    unitHpData.inverseMaxHP = 1.0f / static_cast<float>(unitHpData.maxHp);
    UnHideInBattle();
    // Only the player's rider hands the stick to its mount; an ally's mount keeps its own brain.
    if (IsPlayerUnit(*rider)) ActiveJoystick();
}

void BaseUnit::DisobeyMountActive() {
    motitionData.RemoveAutoFindTarget();
    if (ActionUnit* hub = actionUnit.TryGet()) hub->DisobeyAction.Raise();
    // Removes the mount's end of the link but leaves keyDicMount, which DisobeyMountDone needs to
    // find the rider.
    RemoveLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT);
    HideInBattle();
    RemoveActiveJoyStickOnMount();
    // A mount that was not carrying the camera leaves it where it is.
    if (motitionData.activeCameraFollow) RemoveCameraFollow();
}

void BaseUnit::DisobeyMountDone() {
    checkMoveColl.UnActive();
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*this)) triggers->allyMoveFinishTrigger = true;
    // The mount runs off to xOutEnd at its own height on the field, even if no rider is found
    // afterwards.
    if (MotionUnit* motion = motionUnit.TryGet()) motion->SetPositionMove(ConfigJob::xOutEnd, baseUnitData.position.y);
    // keyDicMount still names the thrown rider; its forced end marks this mount's brain as running.
    BaseUnit* rider = OtherEnd(*this);
    if (!rider) return;
    rider->controlPlanAIData.SetCuongCheEndKH(true, rider->idUnit, rider->keyDicMain, *this);
    // This trigger follows the forced end of the rider's plan; the rider's own link is removed
    // later, in DropOutMountActive.
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*rider)) triggers->dropOutMountTrigger = true;
}

void BaseUnit::DropOutMountActive() {
    RemoveLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT);
    SetDepthSorting(*this, true);
    SetShadowShown(*this, true);
    // Takes the transform from the seat back to the ground point; the height controller then
    // supplies the fall.
    GetTransform().SetPosition(baseUnitData.position);
    // Thrown up by 1 and back to the ground while it spins four turns backwards, all in 1 s.
    if (ControlHeightUnit* height = HeightOf(*this)) {
        height->SetInfo(baseUnitData.heightGravity, 0.0f, kFallRise, kFallSeconds);
    }
    if (ControlAngleUnit* angle = AngleOf(*this)) {
        angle->SetInfo(baseUnitData.angleUnitRender, kFallEndAngle, kFallPeakAngle, kFallSeconds);
    }
    // The sideways throw lasts 1 s, the same as the rise and the spin, so all three end together.
    if (ActionUnit* hub = actionUnit.TryGet()) hub->AddMoreMove.Raise(RandomCircle::Inside(), -5.0f, 1.0f);
    // The camera returns as the fall begins, the stick only once DropOutMountDone runs.
    if (IsPlayerUnit(*this)) ActiveCameraFollow();
}

void BaseUnit::DropOutMountDone() {
    // Zeros take the ride bonuses off again, before the display refresh below reads them.
    infoUnit.ActiveOnMount(0.0f, 0.0f, 0.0f, 0.0f, 0);
    UnHideInBattle();
    if (IsPlayerUnit(*this)) ActiveJoystick();
    RefreshRiderDisplays(*this);
}

}  // namespace harrow
