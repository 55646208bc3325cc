#include "game/presentation/anim/spine_unit.h"

#include <algorithm>
#include <string>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/animation/skeleton/skeleton_renderer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/ui/audio/audio_managers.h"
#include "game/combat/info_skill_unit.h"
#include "game/units/base_unit.h"
#include "game/units/records/action_unit.h"

namespace harrow {

void SpineUnit::AwakeActive() {
    AnimationUnitBase::AwakeActive();
    meshRenderer = GetComponent<SkeletonRenderer>();
    CheckTintProperties();
    skeletonAnimation = GetComponent<SkeletonAnimator>();
    // Only the battle step advances a battle skeleton.
    if (skeletonAnimation) skeletonAnimation->autoAdvance = false;
    CountEventAttack = 0;
    SetupInfo();
    BindRig();
}

void SpineUnit::SetupInfo() {
    AnimationUnitBase::SetupInfo();
    if (actionUnit)
        actionUnit->DieAction.Add(static_cast<AnimationUnitBase*>(this), &AnimationUnitBase::ActiveWaitFace);
}

void SpineUnit::StartActive() {
    AnimationUnitBase::StartActive();
    Transform* parent = GetTransform().Parent();
    BaseUnit* unit = parent ? parent->Owner().GetComponentInParent<BaseUnit>() : nullptr;
    if (unit) idUnit = unit->idUnit;
    BindRig();
}

// At creation and again at start, in case the rig was bound in between; the key-event handler stays single.
void SpineUnit::BindRig() {
    eventDataSkill = FindEvent(eventNameSkill);
    eventDataAttack = FindEvent(eventNameAttack);
    eventDataSound = FindEvent(eventNameSound);
    idelAnimation = FindClip(idle);
    if (!skeletonAnimation) return;
    skeletonAnimation->EventFired.Remove(this, &SpineUnit::HandleAnimationStateEvent);
    skeletonAnimation->EventFired.Add(this, &SpineUnit::HandleAnimationStateEvent);
}

void SpineUnit::UpdateMe(float deltaTime) {
    UpdateSpineUnit(deltaTime);
    if (isUpdateSpine && skeletonAnimation) skeletonAnimation->Advance(deltaTime);
}

void SpineUnit::SetTimeScale(float pTimeScale) {
    timeScale = pTimeScale;
    if (pTimeScale != 0.0f) {
        isUpdateSpine = true;
        if (skeletonAnimation) skeletonAnimation->timeScale = pTimeScale;
    } else {
        // The skeleton holds its pose.
        isUpdateSpine = false;
    }
}

void SpineUnit::IdleActive() {
    if (idelAnimation && skeletonAnimation) {
        std::shared_ptr<TrackEntry> current = skeletonAnimation->Current(0);
        if (current && &current->Clip() == idelAnimation) return;
    }
    Play(idle, true);
}

void SpineUnit::RunActive() {
    Play(run, true);
}

void SpineUnit::DieActive(float /*timeDie*/) {
    Play(die, false);
}

void SpineUnit::BeHitActive() {
    if (!Play(hit, false)) return;
    skeletonAnimation->AddAnimation(0, idle, true, 0.0f);
}

void SpineUnit::SetRank(int rank) {
    if (rank < 2 || skins.empty()) return;
    size_t index = std::min(static_cast<size_t>(rank / 2), skins.size() - 1);
    SetSkin(skins[index]);
}

void SpineUnit::ResetPool() {
    AnimationUnitBase::ResetPool();
    SetSkin(skin);
    SetAlpha(1.0f);
}

void SpineUnit::SetSkin(const std::string& strSkin) {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetSkin(strSkin);
    skeletonAnimation->SetSlotsToSetupPose();
}

void SpineUnit::CheckEvent(TrackEntry& /*entry*/, const ClipEvent& e) {
    // Event data is compared by identity; a name that was not found never matches.
    if (eventDataAttack && e.data == eventDataAttack) ActiveAttack();
    if (eventDataSkill && e.data == eventDataSkill) ActiveSkill();
    if (eventDataSound && e.data == eventDataSound) PlayEventSound(e);
}

// A scene without a sound manager (a tool, a test) stays silent.
void SpineUnit::PlayEventSound(const ClipEvent& e) {
    HybirdAudioManager* manager = HybirdAudioManager::Instance();
    if (manager && !e.stringValue.empty()) manager->PlaySFX(e.stringValue);
}

void SpineUnit::UpdateSpineUnit(float deltaTime) {
    UpdateWaitFaceDie(deltaTime);
    UpdateFaceOut(deltaTime);
}

std::shared_ptr<TrackEntry> SpineUnit::Play(const std::string& name, bool loop) {
    if (!skeletonAnimation || name.empty()) return nullptr;
    return skeletonAnimation->SetAnimation(0, name, loop);
}

const EventData* SpineUnit::FindEvent(const std::string& name) const {
    const Skeleton* data = skeletonAnimation ? skeletonAnimation->Data() : nullptr;
    return data && !name.empty() ? data->FindEvent(name) : nullptr;
}

const SkeletonClip* SpineUnit::FindClip(const std::string& name) const {
    const Skeleton* data = skeletonAnimation ? skeletonAnimation->Data() : nullptr;
    return data && !name.empty() ? data->FindClip(name) : nullptr;
}

void SpineUnit::SetAlpha(float alpha) {
    if (skeletonAnimation) skeletonAnimation->color.a = alpha;
}

void SpineUnit::SetTint(Color tint, Color dark) {
    if (!meshRenderer) return;
    block.SetColor(colorProperty, tint);
    block.SetColor(blackTintProperty, dark);
    meshRenderer->SetPropertyBlock(block);
}

// A template that names a property the material lacks would never show that colour: say so once, at creation.
void SpineUnit::CheckTintProperties() const {
    if (!meshRenderer) return;
    for (const std::string* name : {&colorProperty, &blackTintProperty}) {
        if (SkeletonRenderer::HasColorProperty(*name)) continue;
        Log::Error("The skeletal driver of \"" + Owner().Name() + "\" names the colour property \"" + *name +
                   "\", which its renderer's material does not have (it has \"_Color\" and \"_Black\")");
    }
}

void SpineAnimUnitBasic::SetupInfo() {
    SpineUnit::SetupInfo();
    if (actionUnit) actionUnit->ReloadAction.Add(this, &SpineAnimUnitBasic::ReloadBullet);
    FindAnimations();
}

void SpineAnimUnitBasic::StartActive() {
    SpineUnit::StartActive();
    // The rig may be bound after this driver was created: look the names up again.
    FindAnimations();
}

void SpineAnimUnitBasic::FindAnimations() {
    skill1_End_Animation = FindClip(skill1);
    skill2_End_Animation = FindClip(skill2);
    skill3_End_Animation = FindClip(skill3);
    attack1_End_Animation = FindClip(attack1);
    attack2_End_Animation = FindClip(attack2);
    attack3_End_Animation = FindClip(attack3);
    eventDataEffect = FindEvent(eventNameEffect);
}

void SpineAnimUnitBasic::AttackUnit(int idAttack, Ref<Transform> target) {
    AnimationUnitBase::AttackUnit(idAttack, target);
    isAttackEffect = true;
    CountEventEffect = 0;
    idAttackOrSkill = idAttack;
    const std::string* name = idAttack == 0 ? &attack1 : idAttack == 1 ? &attack2 : idAttack == 2 ? &attack3 : nullptr;
    if (!name) {
        Log::Message("Ko co attack id : " + std::to_string(idAttack));
        return;
    }
    std::shared_ptr<TrackEntry> entry = Play(*name, false);
    if (!skeletonAnimation) return;
    skeletonAnimation->Completed.Remove(this, &SpineAnimUnitBasic::CompAnimation_attack);
    skeletonAnimation->Completed.Add(this, &SpineAnimUnitBasic::CompAnimation_attack);
    if (entry) entry->mixDuration = 0.0f;
}

void SpineAnimUnitBasic::SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) {
    AnimationUnitBase::SkillkUnit(infoSkill, baseUnit);
    isAttackEffect = false;
    CountEventEffect = 0;
    int index = infoSkill.basedata.indexSkill;
    idAttackOrSkill = index;
    const std::string* name = index == 1 ? &skill1 : index == 2 ? &skill2 : index == 3 ? &skill3 : nullptr;
    if (!name) {
        Log::Message("Ko co attack id : " + std::to_string(index));
        return;
    }
    std::shared_ptr<TrackEntry> entry = Play(*name, false);
    if (!skeletonAnimation) return;
    skeletonAnimation->Completed.Remove(this, &SpineAnimUnitBasic::CompAnimation_skill);
    skeletonAnimation->Completed.Add(this, &SpineAnimUnitBasic::CompAnimation_skill);
    if (entry) entry->mixDuration = 0.0f;
}

void SpineAnimUnitBasic::DieActive(float /*timeDie*/) {
    Play(Random::Range(0, 2) == 1 ? die : die2, false);
}

void SpineAnimUnitBasic::CheckEvent(TrackEntry& entry, const ClipEvent& e) {
    SpineUnit::CheckEvent(entry, e);
    if (eventDataEffect && e.data == eventDataEffect) ActiveEffect();
}

void SpineAnimUnitBasic::ReloadBullet() {
    Play(reload, false);
}

bool SpineAnimUnitBasic::TrackPlaysOneOf(const SkeletonClip* a, const SkeletonClip* b, const SkeletonClip* c) const {
    std::shared_ptr<TrackEntry> current = skeletonAnimation ? skeletonAnimation->Current(0) : nullptr;
    if (!current) return false;
    const SkeletonClip* clip = &current->Clip();
    return (a && clip == a) || (b && clip == b) || (c && clip == c);
}

void SpineAnimUnitBasic::CompAnimation_attack(TrackEntry& /*entry*/) {
    // Another animation took over: wait for the next completion.
    if (!TrackPlaysOneOf(attack1_End_Animation, attack2_End_Animation, attack3_End_Animation)) return;
    skeletonAnimation->Completed.Remove(this, &SpineAnimUnitBasic::CompAnimation_attack);
    EndAnimAttackActive();
}

void SpineAnimUnitBasic::CompAnimation_skill(TrackEntry& /*entry*/) {
    if (!TrackPlaysOneOf(skill1_End_Animation, skill2_End_Animation, skill3_End_Animation)) return;
    skeletonAnimation->Completed.Remove(this, &SpineAnimUnitBasic::CompAnimation_skill);
    EndAnimSkillActive();
}

void SpineAnimUnitBasic::ActiveEffect() {
    if (actionUnit && !actionUnit->ActiveEffect.Empty()) {
        actionUnit->ActiveEffect.Raise(CountEventEffect, isAttackEffect, idAttackOrSkill);
    }
    CountEventEffect += 1;
}

}  // namespace harrow
