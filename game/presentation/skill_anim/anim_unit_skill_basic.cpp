/*
 * Plays a unit's skill animation and turns its clip events and timers into damage reports and an
 * end. StartActive resolves the clip and event names; SetAnimationActive binds the unit, starts
 * the clip and chooses whether a timer or the clip's completion ends it. Both ends run
 * ActiveDestroy, which raises the unit's DieBienMatLuon; SkillDelete, subscribed there, unbinds,
 * stops the timers and gives the object back. CountEventAttack is the index sent with each damage
 * report.
 */
#include "game/presentation/skill_anim/anim_unit_skill_basic.h"

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/animation/skeleton/skeleton_clip.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/units/records/action_unit.h"

namespace harrow {

namespace {

// The first periodic damage tick comes this soon after the start, seconds.
constexpr float kFirstTick = 0.1f;

CountTimeFinish* Timers() {
    return CountTimeFinish::instance();
}

// Key 0 means no timer, and the key is cleared in each case, so stopping twice does nothing the
// second time.
void StopKey(int& key) {
    if (key > 0 && Timers()) Timers()->Stop(key);
    key = 0;
}

}  // namespace

// ---- base ----

void AnimationUnitSkillBase::SetupInfo() {
    if (ActionUnit* hub = actionUnit.TryGet()) {
        // SetTimeScale is virtual, so a subscription made with the base method still reaches the
        // override in AnimUnitSkillBasic.
        hub->SetTimeScale.Add(this, &AnimationUnitSkillBase::SetTimeScale);
        hub->DieAction.Add(this, &AnimationUnitSkillBase::SetupActiveDie);
    }
}

void AnimationUnitSkillBase::UpdateMe(float) {}

void AnimationUnitSkillBase::StartActive() {
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->listAniamtionUnitSkillUnit.push_back(this);
}

void AnimationUnitSkillBase::SetAnimationActive(Ref<ActionUnit> pActionUnit, bool, float, bool, float) {
    actionUnit = pActionUnit;
    SetupInfo();
}

void AnimationUnitSkillBase::SetTimeScale(float pTimeScale) {
    timeScale = pTimeScale;
}

void AnimationUnitSkillBase::SetupActiveDie(float) {
    isDie = true;
}

void AnimationUnitSkillBase::ActiveDmgUnitSkillActive() {
    ActionUnit* hub = actionUnit.TryGet();
    // The index is sent before it is raised: the first report carries 0, the next 1. It advances
    // even when nobody listens.
    if (hub && !hub->ActiveDmgUnitSkill.Empty()) hub->ActiveDmgUnitSkill.Raise(CountEventAttack);
    CountEventAttack += 1;
}

void AnimationUnitSkillBase::ActiveDestroy(int) {
    if (ActionUnit* hub = actionUnit.TryGet()) {
        hub->SetTimeScale.Remove(this, &AnimationUnitSkillBase::SetTimeScale);
        hub->DieAction.Remove(this, &AnimationUnitSkillBase::SetupActiveDie);
    }
}

void AnimationUnitSkillBase::ResetPool() {
    CountEventAttack = 0;
    isDie = false;
    // The virtual call also switches isUpdateSpine back on in AnimUnitSkillBasic if the last use
    // ended at scale 0.
    SetTimeScale(1.0f);
}

// ---- the skeletal skill animation ----

void AnimUnitSkillBasic::AwakeActive() {
    skeletonAnimation = GetComponent<SkeletonAnimator>();
    // Only the battle step advances a battle skeleton.
    if (skeletonAnimation) skeletonAnimation->autoAdvance = false;
    CountEventAttack = 0;
}

void AnimUnitSkillBasic::StartActive() {
    AnimationUnitSkillBase::StartActive();
    const Skeleton* data = skeletonAnimation ? skeletonAnimation->Data() : nullptr;
    if (data && !eventNameSkill.empty()) eventDataSkill = data->FindEvent(eventNameSkill);
    if (data && !eventNameAttack.empty()) eventDataAttack = data->FindEvent(eventNameAttack);
    if (skeletonAnimation) {
        // Removing before adding keeps a repeated start from subscribing twice, which would report
        // each damage event twice.
        skeletonAnimation->EventFired.Remove(this, &AnimUnitSkillBasic::HandleAnimationStateEvent);
        skeletonAnimation->EventFired.Add(this, &AnimUnitSkillBasic::HandleAnimationStateEvent);
    }
    if (data && !animActive.empty()) skill_End_Animation = data->FindClip(animActive);
}

void AnimUnitSkillBasic::SetAnimationActive(Ref<ActionUnit> pActionUnit, bool pIsCountTimeDestroy, float timeActive,
                                            bool pIsActiveDmgOnEnd, float timeActiveDMG) {
    // The base call comes first because it stores actionUnit, which the subscription below reads.
    AnimationUnitSkillBase::SetAnimationActive(pActionUnit, pIsCountTimeDestroy, timeActive, pIsActiveDmgOnEnd,
                                               timeActiveDMG);
    isCountTimeDestroy = pIsCountTimeDestroy;
    isActiveDmgOnEnd = pIsActiveDmgOnEnd;
    // With this subscription the animation also goes away when something other than ActiveDestroy
    // raises the unit's vanishing.
    if (ActionUnit* hub = actionUnit.TryGet()) hub->DieBienMatLuon.Add(this, &AnimUnitSkillBasic::SkillDelete);
    CountEventAttack = 0;
    std::shared_ptr<TrackEntry> entry;
    Ref<AnimUnitSkillBasic> self(this);
    if (pIsCountTimeDestroy) {
        // The clip loops here because the timer decides the end; in the other branch it plays once
        // and its completion does.
        if (skeletonAnimation) entry = skeletonAnimation->SetAnimation(0, animActive, true);
        StopKey(eCd);
        if (Timers()) {
            eCd = Timers()->SetInfo(
                timeActive,
                [self](int key) {
                    if (AnimUnitSkillBasic* p = self.TryGet()) p->ActiveDestroy(key);
                },
                nullptr, false, 0.0f, 0.0f);
        }
    } else if (skeletonAnimation) {
        entry = skeletonAnimation->SetAnimation(0, animActive, false);
        skeletonAnimation->Completed.Remove(this, &AnimUnitSkillBasic::CompAnimation_skill);
        skeletonAnimation->Completed.Add(this, &AnimUnitSkillBasic::CompAnimation_skill);
    }
    // A mix time of 0 starts the clip at once, with no blend from the pose of an earlier one.
    if (entry) entry->mixDuration = 0.0f;
    if (timeActiveDMG > 0.0f && Timers()) {
        StopKey(eCdTimeDPS);
        // Looping: the first tick after kFirstTick, then one every timeActiveDMG.
        eCdTimeDPS = Timers()->SetInfo(
            kFirstTick,
            [self](int key) {
                if (AnimUnitSkillBasic* p = self.TryGet()) p->ActiveCheckCollDMG(key);
            },
            nullptr, true, timeActiveDMG, timeActiveDMG);
    }
}

void AnimUnitSkillBasic::UpdateMe(float deltaTime) {
    if (isUpdateSpine && skeletonAnimation) skeletonAnimation->Advance(deltaTime);
}

void AnimUnitSkillBasic::SetTimeScale(float pTimeScale) {
    timeScale = pTimeScale;
    // At scale 0 the skeleton is not advanced at all and keeps its last non-zero speed, so the
    // pose freezes.
    isUpdateSpine = pTimeScale != 0.0f;
    if (isUpdateSpine && skeletonAnimation) skeletonAnimation->timeScale = pTimeScale;
}

void AnimUnitSkillBasic::HandleAnimationStateEvent(TrackEntry&, const ClipEvent& e) {
    CheckEvent(e);
}

void AnimUnitSkillBasic::CheckEvent(const ClipEvent& e) {
    // The event pointers come from StartActive; one left null, by an empty name for example,
    // matches nothing.
    if (eventDataAttack && e.data == eventDataAttack) ActiveDmgUnitSkillActive();
    if (eventDataSkill && e.data == eventDataSkill) ActiveDmgUnitSkillActive();
}

void AnimUnitSkillBasic::ActiveCheckCollDMG(int) {
    ActiveDmgUnitSkillActive();
    // Every tick after the first reports 1.
    CountEventAttack = 1;
}

void AnimUnitSkillBasic::CompAnimation_skill(TrackEntry& entry) {
    // Completion of a different clip is ignored. If StartActive found no clip, any completion ends
    // the skill.
    if (skill_End_Animation && &entry.Clip() != skill_End_Animation) return;
    if (skeletonAnimation) skeletonAnimation->Completed.Remove(this, &AnimUnitSkillBasic::CompAnimation_skill);
    // Timer keys in use are above 0, so -1 marks an end that no timer caused.
    ActiveDestroy(-1);
}

void AnimUnitSkillBasic::ActiveDestroy(int pKeyDic) {
    AnimationUnitSkillBase::ActiveDestroy(pKeyDic);
    // The unit vanishes; this animation's SkillDelete runs as one of its subscribers.
    ActionUnit* hub = actionUnit.TryGet();
    // When SkillDelete runs inside this Raise, it has already set both keys to 0 and the lines
    // below change nothing. They matter when the unit is gone: the fired key is then cleared and
    // the periodic damage stopped here.
    if (hub) hub->DieBienMatLuon.Raise();
    if (pKeyDic == eCd) eCd = 0;
    StopKey(eCdTimeDPS);
}

void AnimUnitSkillBasic::Unbind() {
    if (ActionUnit* hub = actionUnit.TryGet()) {
        hub->DieBienMatLuon.Remove(this, &AnimUnitSkillBasic::SkillDelete);
        // Passed as the base type so that the object and method pair is the one SetupInfo
        // subscribed.
        AnimationUnitSkillBase* base = this;
        hub->SetTimeScale.Remove(base, &AnimationUnitSkillBase::SetTimeScale);
        hub->DieAction.Remove(base, &AnimationUnitSkillBase::SetupActiveDie);
    }
}

void AnimUnitSkillBasic::SkillDelete() {
    // Unbinding first means a listener of the last damage report that raises the vanishing again
    // no longer finds this subscription. Unbind leaves actionUnit set, which that report needs.
    Unbind();
    if (isActiveDmgOnEnd) ActiveDmgUnitSkillActive();
    // Stopped before the release, or the periodic timer would go on reporting damage for an object
    // lying in the pool.
    StopTimers();
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

void AnimUnitSkillBasic::StopTimers() {
    StopKey(eCd);
    StopKey(eCdTimeDPS);
}

void AnimUnitSkillBasic::ResetPool() {
    AnimationUnitSkillBase::ResetPool();
    if (skeletonAnimation) skeletonAnimation->color.a = 1.0f;
    // Covers a reset that did not come through SkillDelete; otherwise the keys are already 0.
    StopTimers();
}

}  // namespace harrow
