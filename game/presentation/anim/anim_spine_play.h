// Skeletal one-shot effects of the battle. AnimSpinePlay plays an animation advanced only by the battle step and
// ends after a time by hiding, destroying itself or fading out (then its owner decides), with an optional key
// event for its owner; surfaces and the water bomb use it. AnimSpineEffectPlay hangs on a unit for a fixed
// time. Both join the battle's update lists when first enabled and leave them when destroyed. Owned by the
// battle pools; main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class SkeletonAnimator;
class TrackEntry;
class Transform;
struct ClipEvent;
struct EventData;

class AnimSpinePlay : public Component {
public:
    FIELDS(anim, timeDestroy, isFaceDontDestroy, isDestroy, skins, isActive, eventActive1, animEnd, isEndByAnim,
           timeAnimEnd, isPoolTransform, timeFace, timeWaitFace)

    void SetTimeDestroy(float time, bool pIsEndByAnim);
    void Hide();
    void SetEvent(const std::string& pEventActive1);
    void HandEventExplotion(TrackEntry& entry, const ClipEvent& e);
    // One battle step.
    void UpdateMe(float deltaTime);
    void ActiveFaceDie();
    void ActiveWaitFace();
    void ActiveActiveHide();
    void UpdateWaitFaceDie(float deltaTime);

    Ref<SkeletonAnimator> skeletonAnimation;
    std::string anim;
    float timeDestroy = 0.0f;
    // End by fading instead of hiding.
    bool isFaceDontDestroy = false;
    // Destroy instead of hide.
    bool isDestroy = false;
    std::vector<std::string> skins;
    bool isActive = false;
    std::function<void()> actionHide;
    std::string eventActive1;
    const EventData* eventDataActive1 = nullptr;
    std::function<void()> eventAction;
    std::string animEnd;
    bool isEndByAnim = false;
    float timeAnimEnd = 0.0f;
    bool isPoolTransform = false;
    float timeFace = 0.75f;
    float countTimeFace = 0.0f;
    bool isFaceDie = false;
    float timeWaitFace = 1.0f;
    bool isWaitFace = false;

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateFaceOut(float deltaTime);
    void SetAlpha(float alpha);
    int invokeHide = 0;
    bool isListed = false;
};

class AnimSpineEffectPlay : public Component {
public:
    FIELDS(anim, timeDestroy)

    void UpdateMe(float deltaTime);
    void SetActiveEffect();
    void Hide(int key);
    // Keeps the effect facing as it faces now.
    void SetScale(Vector3 localScale);
    void SetParent(Transform& parent, float heightUnit);

    Ref<SkeletonAnimator> skeletonAnimation;
    std::string anim;
    float timeDestroy = 0.0f;
    bool isActive = false;
    int eCd = 0;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool isListed = false;
};

}  // namespace harrow
