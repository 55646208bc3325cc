// Skill animations: the skeletal picture of a unit turned into a skill item (a thrown or dropped object that
// flies, lies or spins for a while). It reports its damage moments through the unit's event hub
// (ActiveDmgUnitSkill, received by the attack part) and, when it ends, makes the unit vanish (DieBienMatLuon)
// and returns itself to the battle pools. A pooled object hung under the unit's animation holder and advanced
// by the battle step through MainGamePlay::listAniamtionUnitSkillUnit; owned by the battle presentation; main
// thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace harrow {

class ActionUnit;
class SkeletonAnimator;
class SkeletonClip;
class TrackEntry;
struct ClipEvent;
struct EventData;

class AnimationUnitSkillBase : public Component {
public:
    virtual void SetupInfo();
    virtual void UpdateMe(float deltaTime);
    virtual void SetTimeScale(float pTimeScale);
    virtual void SetAnimationActive(Ref<ActionUnit> pActionUnit, bool pIsCountTimeDestroy, float timeActive,
                                    bool pIsActiveDmgOnEnd, float timeActiveDMG);
    virtual void AwakeActive() {}
    virtual void StartActive();
    virtual void ResetPool();
    virtual void ActiveDmgUnitSkillActive();
    virtual void ActiveDestroy(int pKeyDic);
    void SetupActiveDie(float time);

    float timeScale = 1.0f;
    Ref<ActionUnit> actionUnit;
    // Damage moments reported since the start.
    int CountEventAttack = 0;
    bool isDie = false;
    bool isCountTimeDestroy = false;

protected:
    void OnCreate() override { AwakeActive(); }
    void Start() override { StartActive(); }
};

class AnimUnitSkillBasic : public AnimationUnitSkillBase {
public:
    FIELDS(animActive, eventNameAttack, eventNameSkill)

    void SetAnimationActive(Ref<ActionUnit> pActionUnit, bool pIsCountTimeDestroy, float timeActive,
                            bool pIsActiveDmgOnEnd, float timeActiveDMG) override;
    void AwakeActive() override;
    void StartActive() override;
    void UpdateMe(float deltaTime) override;
    void SetTimeScale(float pTimeScale) override;
    void ResetPool() override;
    void ActiveDestroy(int pKeyDic) override;
    virtual void CheckEvent(const ClipEvent& e);
    void HandleAnimationStateEvent(TrackEntry& entry, const ClipEvent& e);
    void CompAnimation_skill(TrackEntry& entry);
    void ActiveCheckCollDMG(int pKeyDic);
    void SkillDelete();

    std::string animActive;
    std::string eventNameAttack;
    const EventData* eventDataAttack = nullptr;
    std::string eventNameSkill;
    const EventData* eventDataSkill = nullptr;
    Ref<SkeletonAnimator> skeletonAnimation;
    bool isUpdateSpine = true;
    // Timer keys: the timed end and the periodic damage; 0 none.
    int eCd = 0;
    int eCdTimeDPS = 0;
    bool isActiveDmgOnEnd = false;
    const SkeletonClip* skill_End_Animation = nullptr;

private:
    void StopTimers();
    void Unbind();
};

}  // namespace harrow
