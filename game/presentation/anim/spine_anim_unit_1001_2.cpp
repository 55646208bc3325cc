#include "game/presentation/anim/spine_anim_unit_1001_2.h"

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "game/combat/info_skill_unit.h"
#include "game/presentation/vehicle_links.h"
#include "game/units/records/action_unit.h"

namespace harrow {

namespace {

using vehicle_links::ActiveFanSkill;
using vehicle_links::Stop;

constexpr float kDeathBurstSeconds = 0.3f;
constexpr float kBurstSeconds = 2.8f;
constexpr float kBurstShake = 0.07f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kHitBlastX = 1.26f;
constexpr float kHitBlastY = 1.14f;

int Arm(SpineAnimUnit1001_2* self, float seconds, void (SpineAnimUnit1001_2::*done)(int)) {
    return vehicle_links::Arm(self, seconds, done);
}

bool Plays(const SkeletonAnimator* skeleton, const SkeletonClip* clip) {
    if (!skeleton || !clip) return false;
    std::shared_ptr<TrackEntry> current = skeleton->Current(0);
    return current && &current->Clip() == clip;
}

}  // namespace

Vector3 SpineAnimUnit1001_2::UnitPosition() const {
    ActionUnit* hub = actionUnit.TryGet();
    return hub ? hub->GetTransform().Position() : GetTransform().Position();
}

void SpineAnimUnit1001_2::SetupInfo() {
    SpineUnit::SetupInfo();
    if (!attackRange1.empty()) attack1_End_Animation = FindClip(attackRange1);
    if (!attackRage.empty()) skill1_End_Animation = FindClip(attackRage);
    ActiveFanSkill(false);
}

void SpineAnimUnit1001_2::StartActive() {
    SpineUnit::StartActive();
    SkeletonAnimator* gun = skeletonGun1.TryGet();
    if (gun) gun->autoAdvance = false;
    const Skeleton* data = gun ? gun->Data() : nullptr;
    if (!data) return;
    if (!gun1_atk.empty()) gun1_atk_End_Animation = data->FindClip(gun1_atk);
    if (!eventNameAttack.empty()) eventGunAttack = data->FindEvent(eventNameAttack);
    gun->EventFired.Remove(static_cast<SpineUnit*>(this), &SpineUnit::HandleAnimationStateEvent);
    gun->EventFired.Add(static_cast<SpineUnit*>(this), &SpineUnit::HandleAnimationStateEvent);
}

void SpineAnimUnit1001_2::UpdateMe(float deltaTime) {
    SpineUnit::UpdateMe(deltaTime);
    if (SkeletonAnimator* gun = skeletonGun1.TryGet(); gun && isUpdateSpine) gun->Advance(deltaTime);
}

void SpineAnimUnit1001_2::SetTimeScale(float pTimeScale) {
    SpineUnit::SetTimeScale(pTimeScale);
    if (SkeletonAnimator* gun = skeletonGun1.TryGet(); gun && pTimeScale != 0.0f) gun->timeScale = pTimeScale;
}

void SpineAnimUnit1001_2::CheckEvent(TrackEntry& entry, const ClipEvent& e) {
    SpineUnit::CheckEvent(entry, e);
    if (eventGunAttack && e.data == eventGunAttack) ActiveAttack();
}

void SpineAnimUnit1001_2::AttackUnit(int idAttack, Ref<Transform> target) {
    AnimationUnitBase::AttackUnit(idAttack, target);
    if (idAttack != 0) {
        Log::Message("Ko co attack id : " + std::to_string(idAttack));
        return;
    }
    SkeletonAnimator* gun = skeletonGun1.TryGet();
    if (!gun) return;
    std::shared_ptr<TrackEntry> entry = gun->SetAnimation(0, attackRange1, false);
    if (!attack_1_out.empty()) gun->AddAnimation(0, attack_1_out, false, 1.0f);
    gun->Completed.Remove(this, &SpineAnimUnit1001_2::CompAnimation_attack);
    gun->Completed.Add(this, &SpineAnimUnit1001_2::CompAnimation_attack);
    if (entry) entry->mixDuration = 0.0f;
}

void SpineAnimUnit1001_2::CompAnimation_attack(TrackEntry& /*entry*/) {
    SkeletonAnimator* gun = skeletonGun1.TryGet();
    if (Plays(gun, gun1_atk_End_Animation)) gun->Completed.Remove(this, &SpineAnimUnit1001_2::CompAnimation_attack);
}

void SpineAnimUnit1001_2::SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) {
    AnimationUnitBase::SkillkUnit(infoSkill, baseUnit);
    if (isActiveSkill) return;
    int index = infoSkill.basedata.indexSkill;
    if (index != 1) {
        Log::Message("Ko co attack id : " + std::to_string(index));
        return;
    }
    std::shared_ptr<TrackEntry> entry = Play(attackRage, false);
    if (skeletonAnimation) {
        skeletonAnimation->Completed.Remove(this, &SpineAnimUnit1001_2::CompAnimation_skill);
        skeletonAnimation->Completed.Add(this, &SpineAnimUnit1001_2::CompAnimation_skill);
    }
    isActiveSkill = true;
    if (entry) entry->mixDuration = 0.0f;
}

void SpineAnimUnit1001_2::CompAnimation_skill(TrackEntry& /*entry*/) {
    if (!Plays(skeletonAnimation.TryGet(), skill1_End_Animation)) return;
    skeletonAnimation->Completed.Remove(this, &SpineAnimUnit1001_2::CompAnimation_skill);
    IdleActive();
    isActiveSkill = false;
    EndAnimSkillActive();
}

void SpineAnimUnit1001_2::HitUnit(float tileHp) {
    AnimationUnitBase::HitUnit(tileHp);
    if (!isActiveSkill && Play(hit, false)) skeletonAnimation->AddAnimation(0, idle, true, 0.0f);
    int stage = 0;
    if (tileHp < 0.5f && stateHit == 1) {
        stage = 2;
    } else if (tileHp < 1.0f && stateHit == 0) {
        stage = 1;
    } else {
        return;
    }
    stateHit = stage;
    if (skeletonAnimation) skeletonAnimation->SetSlotsToSetupPose();
    vehicle_links::Blast(UnitPosition() + Vector3{kHitBlastX, kHitBlastY, 0.0f});
}

void SpineAnimUnit1001_2::DieActive(float /*timeDie*/) {
    Stop(eCtSkill);
    Stop(eCtSkillActive);
    Stop(timeNPCShow);
    Play(die, true);
    Stop(eCd);
    eCd = Arm(this, kDeathBurstSeconds, &SpineAnimUnit1001_2::ExplosionDie);
    isActiveSkill = false;
    ActiveFanSkill(false);
}

void SpineAnimUnit1001_2::ResetPool() {
    SpineUnit::ResetPool();
    ActiveFanSkill(false);
    stateHit = 0;
    isActiveSkill = false;
    if (skeletonAnimation) skeletonAnimation->SetSlotsToSetupPose();
    Stop(eCd);
    Stop(eCtSkill);
    Stop(eCtSkillActive);
    Stop(timeNPCShow);
}

void SpineAnimUnit1001_2::StartSkillActive(int /*key*/) {
    isActiveSkill = true;
    Stop(eCtSkill);
    Stop(eCtSkillActive);
    eCtSkillActive = Arm(this, kBurstSeconds, &SpineAnimUnit1001_2::CompActiveSkill);
    if (CameraShake* camera = vehicle_links::BattleCamera()) camera->SetShakeCamera(kBurstSeconds, kBurstShake, {});
    ActiveSkillRage(-1);
    ActiveFanSkill(true);
}

void SpineAnimUnit1001_2::StartActiveSkill() {
    if (!isActiveSkill) return;
    Stop(eCtSkill);
    eCtSkill = Arm(this, kPulseSeconds, &SpineAnimUnit1001_2::ActiveSkillRage);
}

void SpineAnimUnit1001_2::ActiveSkillRage(int key) {
    if (key == eCtSkill) eCtSkill = 0;
    if (ActionUnit* hub = actionUnit.TryGet()) hub->ActiveSkill.Raise();
    StartActiveSkill();
}

void SpineAnimUnit1001_2::CompActiveSkill(int key) {
    if (key == eCtSkillActive) eCtSkillActive = 0;
    isActiveSkill = false;
    ActiveFanSkill(false);
    Stop(eCtSkill);
}

void SpineAnimUnit1001_2::ExplosionDie(int key) {
    if (key == eCd) eCd = 0;
    float dx = Random::Range(-2.5f, 2.5f);
    float dy = Random::Range(0.0f, 2.5f);
    vehicle_links::Blast(UnitPosition() + Vector3{dx, dy, 0.0f});
    Stop(eCd);
    eCd = Arm(this, kDeathBurstSeconds, &SpineAnimUnit1001_2::ExplosionDie);
}

void SpineAnimUnit1001_2::HideNpc1(int key) {
    if (SkeletonAnimator* npc = skeletonNpc1.TryGet(); npc && !npc1_go_out.empty())
        npc->SetAnimation(0, npc1_go_out, false);
    isNpc1Show = false;
    if (key == timeNPCShow) timeNPCShow = 0;
}

}  // namespace harrow
