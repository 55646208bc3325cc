#include "game/presentation/anim/spine_anim_unit_1001.h"

#include <functional>

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/combat/info_skill_unit.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/vehicle_links.h"
#include "game/units/records/action_unit.h"

namespace harrow {

namespace {

constexpr float kDeathBurstSeconds = 0.3f;
constexpr float kRageSeconds = 5.0f;
constexpr float kRageShake = 0.07f;
constexpr float kAimLift = 0.65f;
// The smoke stack of the body, where the damage explosions go off.
constexpr float kHitBlastX = 1.26f;
constexpr float kHitBlastY = 1.14f;

using vehicle_links::ActiveFanSkill;
using vehicle_links::BattleCamera;
using vehicle_links::Blast;
using vehicle_links::Stop;

int Arm(SpineAnimUnit1001* self, float seconds, void (SpineAnimUnit1001::*done)(int)) {
    return vehicle_links::Arm(self, seconds, done);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.TryGet()) o->SetActive(shown);
}

}  // namespace

Vector3 SpineAnimUnit1001::UnitPosition() const {
    ActionUnit* hub = actionUnit.TryGet();
    return hub ? hub->GetTransform().Position() : GetTransform().Position();
}

void SpineAnimUnit1001::ShowSkillEffects(bool shown) {
    SetShown(effectSkill, shown);
    SetShown(effectSkill2, shown);
}

void SpineAnimUnit1001::SetupInfo() {
    SpineUnit::SetupInfo();
    ActiveFanSkill(false);
    ShowSkillEffects(false);
    SetShown(smoke1, false);
    SetShown(smoke2, false);
}

void SpineAnimUnit1001::UpdateSpineUnit(float deltaTime) {
    SpineUnit::UpdateSpineUnit(deltaTime);
    // The aim follows its target on every third frame only.
    if (Time::FrameCount() % 3 != 0 || !targetLock) return;
    Transform* target = targetLock.TryGet();
    if (!target->Owner().ActiveInHierarchy()) {
        targetLock = nullptr;
        return;
    }
    if (Transform* aim = objTarget.TryGet()) aim->SetPosition(target->Position() + Vector3{0.0f, kAimLift, 0.0f});
}

void SpineAnimUnit1001::AttackUnit(int idAttack, Ref<Transform> target) {
    AnimationUnitBase::AttackUnit(idAttack, target);
    if (idAttack != 0) {
        Log::Message("Ko co attack id : " + std::to_string(idAttack));
        return;
    }
    Transform* t = target.TryGet();
    if (Transform* aim = objTarget.TryGet(); aim && t) aim->SetPosition(t->Position());
    targetLock = target;
    if (skeletonAnimation && !attackRange1.empty()) skeletonAnimation->AddAnimation(1, attackRange1, false, 0.0f);
}

void SpineAnimUnit1001::SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) {
    AnimationUnitBase::SkillkUnit(infoSkill, baseUnit);
    int index = infoSkill.basedata.indexSkill;
    if (index != 1) {
        Log::Message("Ko co attack id : " + std::to_string(index));
        return;
    }
    Play(attackRage, false);
}

void SpineAnimUnit1001Basic::SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) {
    AnimationUnitBase::SkillkUnit(infoSkill, baseUnit);
    int index = infoSkill.basedata.indexSkill;
    if (index != 1) {
        Log::Message("Ko co attack id : " + std::to_string(index));
        return;
    }
    Play(attackRage, true);
    isActiveSkill = true;
    Stop(eCtSkill);
    Stop(eCtSkillActive);
    eCtSkillActive = Arm(this, kRageSeconds, &SpineAnimUnit1001::CompActiveSkill);
    if (CameraShake* camera = BattleCamera()) camera->SetShakeCamera(kRageSeconds, kRageShake, {});
    ActiveSkillRage(-1);
    ActiveFanSkill(true);
    ShowSkillEffects(true);
}

void SpineAnimUnit1001::StartActiveSkill() {
    if (!isActiveSkill) return;
    Stop(eCtSkill);
    eCtSkill = Arm(this, PulseSeconds(), &SpineAnimUnit1001::ActiveSkillRage);
}

void SpineAnimUnit1001::ActiveSkillRage(int key) {
    if (key == eCtSkill) eCtSkill = 0;
    if (ActionUnit* hub = actionUnit.TryGet()) hub->ActiveSkill.Raise();
    StartActiveSkill();
}

void SpineAnimUnit1001::CompActiveSkill(int key) {
    if (key == eCtSkillActive) eCtSkillActive = 0;
    isActiveSkill = false;
    ActiveFanSkill(false);
    ShowSkillEffects(false);
    Stop(eCtSkill);
}

void SpineAnimUnit1001::HitUnit(float tileHp) {
    AnimationUnitBase::HitUnit(tileHp);
    if (Play(hit, false)) skeletonAnimation->AddAnimation(0, idle, true, 0.0f);
    int stage = 0;
    if (tileHp < 0.5f && stateHit == 1) {
        stage = 2;
    } else if (tileHp < 1.0f && stateHit == 0) {
        stage = 1;
    } else {
        return;
    }
    stateHit = stage;
    SetShown(stage == 1 ? smoke1 : smoke2, true);
    if (skeletonAnimation) skeletonAnimation->SetSlotsToSetupPose();
    Blast(UnitPosition() + Vector3{kHitBlastX, kHitBlastY, 0.0f});
    SetSkin(nameSkin + (stage == 1 ? "DMG_1" : "DMG_2"));
}

void SpineAnimUnit1001::DieActive(float /*timeDie*/) {
    Stop(eCtSkillActive);
    Play(die, true);
    Stop(eCd);
    eCd = Arm(this, kDeathBurstSeconds, &SpineAnimUnit1001::ExplosionDie);
    Stop(eCtSkill);
    isActiveSkill = false;
    ActiveFanSkill(false);
    ShowSkillEffects(false);
}

void SpineAnimUnit1001::ExplosionDie(int key) {
    if (key == eCd) eCd = 0;
    float dx = Random::Range(-2.5f, 2.5f);
    float dy = Random::Range(0.0f, 2.5f);
    Blast(UnitPosition() + Vector3{dx, dy, 0.0f});
    Stop(eCd);
    eCd = Arm(this, kDeathBurstSeconds, &SpineAnimUnit1001::ExplosionDie);
}

void SpineAnimUnit1001::ResetPool() {
    SpineUnit::ResetPool();
    ActiveFanSkill(false);
    ShowSkillEffects(false);
    SetShown(smoke1, false);
    SetShown(smoke2, false);
    stateHit = 0;
    isActiveSkill = false;
    targetLock = nullptr;
    if (skeletonAnimation) skeletonAnimation->SetSlotsToSetupPose();
    Stop(eCd);
    Stop(eCtSkill);
    Stop(eCtSkillActive);
}

void SpineAnimUnit1001::ResetGun() {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetAttachment("Gun", "1/Gun");
    skeletonAnimation->SetAttachment("gun/cartridge", "gun/cartridge4");
}

}  // namespace harrow
