/*
 * Drives units drawn with a sprite animator: orders from the unit become animation states, or, for
 * AnimUnitH1, turns of the hand and firing of the held gun. AwakeActive finds the parts and calls
 * SetupInfo, which subscribes to the events of actionUnit; from then on aiming and gun changes
 * arrive as events, while timed work runs in UpdateMe. AnimUnitH1 also lends the gun's fire points
 * to the unit's attack part and keeps the original ones to give back. Missing parts are tolerated:
 * the step that needs them is left out.
 */
#include "game/presentation/anim/animation2d_unit.h"

#include <cmath>
#include <string>

#include "engine/animation/sprite_animator.h"
#include "engine/core/log.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/guns/gun_object.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/info_skill_unit.h"
#include "game/config/config.h"
#include "game/units/base_unit.h"
#include "game/units/records/action_unit.h"

namespace harrow {

namespace {

constexpr float kRadToDeg = 57.29578f;

}  // namespace

void Animation2dUnit::AwakeActive() {
    AnimationUnitBase::AwakeActive();
    animator = GetComponent<SpriteAnimator>();
    // The path must match the object tree of the unit. If it is not found, both references stay
    // empty and ResetPool passes over them.
    trBodyRender = GetTransform().Find("mainHeight/rotate/body");
    imgSprite = trBodyRender ? trBodyRender->Owner().GetComponent<SpriteRenderer>() : nullptr;
    CountEventAttack = 0;
    SetupInfo();
}

void Animation2dUnit::StartActive() {
    AnimationUnitBase::StartActive();
    // Called for its effect: it fills baseUnit and idUnit early.
    Unit();
}

// The unit above the driver, found on first need.
BaseUnit* Animation2dUnit::Unit() {
    if (!baseUnit) {
        Transform* parent = GetTransform().Parent();
        // The search starts at the parent. If nothing is found the reference stays empty, and the
        // next call tries again.
        baseUnit = parent ? parent->Owner().GetComponentInParent<BaseUnit>() : nullptr;
        if (baseUnit) idUnit = baseUnit->idUnit;
    }
    return baseUnit.TryGet();
}

void Animation2dUnit::SetupInfo() {
    AnimationUnitBase::SetupInfo();
    if (actionUnit)
        actionUnit->DieAction.Add(static_cast<AnimationUnitBase*>(this), &AnimationUnitBase::ActiveWaitFace);
}

void Animation2dUnit::UpdateSpineUnit(float deltaTime) {
    UpdateWaitFaceDie(deltaTime);
    UpdateFaceOut(deltaTime);
}

// The mounted pose needs both a linked mount and the unit being on it; a mount that is linked but
// not ridden gives the normal idle.
void Animation2dUnit::IdleActive() {
    BaseUnit* unit = Unit();
    bool riding = unit && unit->baseUnitData.linkedMount && unit->baseUnitData.isOnMount;
    PlayState(riding ? idle_onMount : idle);
}

void Animation2dUnit::HitUnit(float /*tileHp*/) {
    if (animator) animator->SetTrigger(triggerHit);
}

// Puts back the body's scale and colour, so that a reused unit does not show changes from its last
// life.
void Animation2dUnit::ResetPool() {
    AnimationUnitBase::ResetPool();
    if (trBodyRender) trBodyRender->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (imgSprite) imgSprite->color = Color::White();
}

void Animation2dUnit::ActiveDropItemUnitDie() {
    if (actionUnit && !actionUnit->DropRdItemUnitDie.Empty()) actionUnit->DropRdItemUnitDie.Raise();
}

void Animation2dUnit::PlayState(const std::string& state) {
    // An empty state name leaves the running animation as it is.
    if (animator && !state.empty()) animator->Play(state);
}

void AnimUnitH1::SetupInfo() {
    Animation2dUnit::SetupInfo();
    if (!actionUnit) return;
    actionUnit->LookTargetPosition.Add(this, &AnimUnitH1::LookTargetPosition);
    actionUnit->UseGun.Add(this, &AnimUnitH1::UseGun);
}

// After LookTargetPosition has reported no target, counts up to kTimeResetAim, then levels the
// hand and raises a zero look direction once. A new target in the meantime clears activeReset and
// so cancels this.
void AnimUnitH1::UpdateMe(float deltaTime) {
    UpdateSpineUnit(deltaTime);
    if (!activeReset) return;
    countTimeReset += deltaTime;
    if (countTimeReset < kTimeResetAim) return;
    SetHandAngle(0.0f);
    if (actionUnit) actionUnit->SetDirectLookPosition.Raise(Vector2{});
    activeReset = false;
}

// Attack 0 is the one known here; another id is logged and fires nothing.
void AnimUnitH1::AttackUnit(int idAttack, Ref<Transform> /*target*/) {
    CountEventAttack = 0;
    if (idAttack != 0) {
        Log::Message("Ko co attack id : " + std::to_string(idAttack));
        return;
    }
    // Without a gun in hand there is no gun animation; the shot itself still goes out.
    if (animation2DGun) animation2DGun->ActiveFire();
    // There is no body animation to wait for, so the attack and its end are reported directly one
    // after the other.
    ActiveAttack();
    EndAnimAttackActive();
}

// Turns the hand towards the target and raises the direction used. A target equal to the unit's
// own position means there is none.
void AnimUnitH1::LookTargetPosition(Vector3 myPos, Vector3 posTarget, float heightHalf, bool isMyRight) {
    if (posTarget == myPos) {
        // The first call without a target just starts the reset timer and keeps the last aim;
        // further calls go on without restarting the timer.
        if (!activeReset) {
            countTimeReset = 0.0f;
            activeReset = true;
            return;
        }
    } else {
        activeReset = false;
    }
    // Skips the work and the event while neither position has changed.
    if (posTarget == oldPosTarget && myPos == oldPosMy) return;
    oldPosTarget = posTarget;
    oldPosMy = myPos;
    // The gun turns about the hand, so the shot leaves on the line from the hand through the target's middle;
    // aimed from the feet or from the muzzle (which moves as the hand turns) it passes beside a close target.
    // Looking at its own feet means no target: the gun is held level along the facing.
    Vector3 from = hand && posTarget != myPos ? hand->Position() : myPos;
    Vector2 direction = Config::GetDirection(from, posTarget + Vector3{0.0f, heightHalf, 0.0f}, isMyRight);
    // Facing right, a direction of (1, 1) gives 45 degrees. Facing left, (-1, 1) gives 135, and
    // the hand is set to 180 - 135 = 45; straight left gives 180 and the hand is set to 0.
    float angle = std::atan2(direction.y, direction.x) * kRadToDeg;
    // Facing left the unit is drawn mirrored, which turns the hand the other way round: a turn of 180 - angle
    // is drawn at the angle.
    SetHandAngle(isMyRight ? angle : 180.0f - angle);
    if (actionUnit) actionUnit->SetDirectLookPosition.Raise(direction);
}

// Swaps the held gun; asking for the one already held does nothing. The old gun is let go before
// the new one is fetched, so a failed fetch leaves the unit with no gun.
void AnimUnitH1::UseGun(int id) {
    if (gunObject && gunObject->id == id) return;
    if (gunObject) gunObject->Hide();
    gunObject = nullptr;
    animation2DGun = nullptr;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    GunObject* gun = battle && battle->controlPoolsGP ? battle->controlPoolsGP->SpawmGun(id) : nullptr;
    BaseUnit* unit = Unit();
    OtherHelpUnit* attack = unit ? unit->otherHelp.TryGet() : nullptr;
    if (!gun) {
        // No gun: the attack part fires from its own points again, never from a gun back in its pool.
        Log::Message("chua co gun : " + std::to_string(id));
        RestoreFirePoints();
        return;
    }
    if (hand) {
        Transform& t = gun->GetTransform();
        // A pooled gun may carry a transform from its last holder, so position, scale and rotation
        // are reset under the hand.
        t.SetParent(hand.Get(), false);
        t.SetLocalPosition({0.0f, 0.0f, 0.0f});
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
        t.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    gunObject = gun;
    animation2DGun = gun->animation2DGun;
    if (!attack) return;
    // Saved once, before the first gun replaces them. Saving at each swap would store the previous
    // gun's points as the unit's own.
    if (!hasOwnPoints) {
        hasOwnPoints = true;
        ownPosBullet = attack->posBullet;
        ownPosBulletMuzzle = attack->posBulletMuzzle;
        ownPosBulletShell = attack->posBulletShell;
    }
    attack->posBullet = gun->posBulletFire;
    attack->posBulletMuzzle = gun->posBulletMuzzle;
    attack->posBulletShell = gun->posBulletShell;
}

// Does nothing if no gun has replaced the points yet. The saved points are kept, so this works
// again after later swaps.
void AnimUnitH1::RestoreFirePoints() {
    BaseUnit* unit = Unit();
    OtherHelpUnit* attack = unit ? unit->otherHelp.TryGet() : nullptr;
    if (!attack || !hasOwnPoints) return;
    attack->posBullet = ownPosBullet;
    attack->posBulletMuzzle = ownPosBulletMuzzle;
    attack->posBulletShell = ownPosBulletShell;
}

// Plays the state for skill index 1 or 2, shared by the unit types below; another index is logged
// and the current animation goes on.
void Animation2dUnit::PlaySkillSlot(const InfoSkillUnitData& infoSkill, const std::string& first,
                                    const std::string& second) {
    CountEventAttack = 0;
    int index = infoSkill.basedata.indexSkill;
    if (index == 1) {
        PlayState(first);
    } else if (index == 2) {
        PlayState(second);
    } else {
        Log::Message("Ko co skill id : " + std::to_string(index));
    }
}

void AnimUnitH1::SetHandAngle(float degrees) {
    // Sets the overall angle and not the local one, so the caller gives the direction as
    // LookTargetPosition computes it.
    if (hand) hand->SetEulerAngles({0.0f, 0.0f, degrees});
}

void AnimUnitH1::SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& /*baseUnit*/) {
    PlaySkillSlot(infoSkill, skill1, skill2);
}

// Unlike AnimUnitH1, this attack is a body animation, and the method just starts it without
// reporting the attack or its end.
void AnimUnitE1::AttackUnit(int idAttack, Ref<Transform> /*target*/) {
    CountEventAttack = 0;
    if (idAttack == 0) {
        PlayState(attackMelee1);
    } else {
        Log::Message("Ko co attack id : " + std::to_string(idAttack));
    }
}

void AnimUnitE1::SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& /*baseUnit*/) {
    PlaySkillSlot(infoSkill, skill1, skill2);
}

// Attack 0 plays the melee state; another id is logged and leaves the animation unchanged.
void AnimUnit5::AttackUnit(int idAttack, Ref<Transform> /*target*/) {
    CountEventAttack = 0;
    if (idAttack == 0) {
        PlayState(attackMelee1);
    } else {
        Log::Message("Ko co attack id : " + std::to_string(idAttack));
    }
}

}  // namespace harrow
