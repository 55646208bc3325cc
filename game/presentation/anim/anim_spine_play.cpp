/*
 * Runs skeletal effects on the battle's clock: automatic advance is switched off, and the skeleton
 * moves when UpdateMe is called. Start enters the component in a list of MainGamePlay and
 * OnDestroy takes it out. AnimSpinePlay can end by a delayed call or by a wait followed by a fade
 * or closing animation, which UpdateMe drives. AnimSpineEffectPlay ends by a CountTimeFinish timer
 * whose key it keeps. Both go back to the battle pool when hidden if they can, and are otherwise
 * switched off, so state left from one use has to be reset for the next.
 */
#include "game/presentation/anim/anim_spine_play.h"

#include <algorithm>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/presentation/face_out.h"

namespace harrow {

namespace {

// Removes the item and also any references that are already dead. Later entries shift down, so
// this must not run while the list is being walked.
template <class T>
void Forget(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return r.RawObject() == item || !r; });
}

}  // namespace

void AnimSpinePlay::OnCreate() {
    skeletonAnimation = GetComponent<SkeletonAnimator>();
    if (skeletonAnimation) skeletonAnimation->autoAdvance = false;
}

// Without a battle the component is not listed, and isListed stays false so that OnDestroy has
// nothing to remove.
void AnimSpinePlay::Start() {
    if (!MainGamePlay::Instance) return;
    MainGamePlay::Instance->listAnimSpinePlay.emplace_back(this);
    isListed = true;
}

void AnimSpinePlay::OnDestroy() {
    // Destruction happens at the end of a frame, outside the battle step that walks the list.
    if (isListed && MainGamePlay::Instance) Forget(MainGamePlay::Instance->listAnimSpinePlay, this);
}

// Restarts the effect at each enabling, which is what makes a pooled object reusable: a new random
// skin, the animation from its beginning and full opacity after an earlier fade.
void AnimSpinePlay::OnEnable() {
    if (skeletonAnimation && skeletonAnimation->Data()) {
        SkeletonAnimator& s = *skeletonAnimation;
        if (!skins.empty()) s.SetSkin(skins[static_cast<size_t>(Random::Range(0, static_cast<int>(skins.size())))]);
        s.SetAnimation(0, anim, false);
        s.SetSlotsToSetupPose();
        // A step of zero time applies the first pose now; otherwise the old pose could show until
        // the next battle step.
        s.Advance(0.0f);
        SetAlpha(1.0f);
    }
    // Rearms the ending for a reused effect. Passing false also clears an isEndByAnim left from
    // the last use.
    if (isActive) SetTimeDestroy(timeDestroy, false);
}

// Starts the countdown to the end in one of three ways: fade mode is driven by UpdateMe, the other
// two by a delayed destroy or hide. A later call in fade or hide mode replaces the earlier
// countdown.
void AnimSpinePlay::SetTimeDestroy(float time, bool pIsEndByAnim) {
    timeDestroy = time;
    isActive = true;
    isEndByAnim = pIsEndByAnim;
    if (isFaceDontDestroy) {
        isFaceDie = false;
        isWaitFace = true;
        countTimeFace = 0.0f;
        // The closing part is taken out of the total: with time 3 and timeFace 0.75 the wait is
        // 2.25 and the fade fills the rest.
        timeWaitFace = time - (pIsEndByAnim ? timeAnimEnd : timeFace);
        return;
    }
    // Outside fade mode, zero or less means no timed end: the effect stays until something else
    // hides it.
    if (time <= 0.0f) return;
    if (isDestroy) {
        Destroy(Owner(), time);
        return;
    }
    // A call left from an earlier use would hide the restarted effect too soon.
    if (invokeHide != 0) CancelInvoke(invokeHide);
    // The delayed call holds a Ref and checks it, since the component may be destroyed before the
    // time is up.
    Ref<AnimSpinePlay> self(this);
    invokeHide = Invoke(time, [self] {
        if (AnimSpinePlay* p = self.TryGet()) {
            p->invokeHide = 0;
            p->Hide();
        }
    });
}

void AnimSpinePlay::Hide() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (isPoolTransform && battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(GetTransform());
    } else {
        Owner().SetActive(false);
    }
}

// Finds the event's data once, so that HandEventExplotion can compare pointers instead of names.
// An unknown name leaves null and the action is not called.
void AnimSpinePlay::SetEvent(const std::string& pEventActive1) {
    eventActive1 = pEventActive1;
    const Skeleton* data = skeletonAnimation ? skeletonAnimation->Data() : nullptr;
    eventDataActive1 = data ? data->FindEvent(eventActive1) : nullptr;
    if (!skeletonAnimation) return;
    // Removing first keeps a repeated SetEvent from registering the handler twice.
    skeletonAnimation->EventFired.Remove(this, &AnimSpinePlay::HandEventExplotion);
    skeletonAnimation->EventFired.Add(this, &AnimSpinePlay::HandEventExplotion);
}

void AnimSpinePlay::HandEventExplotion(TrackEntry& /*entry*/, const ClipEvent& e) {
    if (eventDataActive1 && e.data == eventDataActive1 && eventAction) eventAction();
}

// The ending is worked out before the skeleton advances, so a closing animation started in this
// step also moves in it. The skeleton advances even when isActive is false.
void AnimSpinePlay::UpdateMe(float deltaTime) {
    if (isActive) {
        UpdateWaitFaceDie(deltaTime);
        UpdateFaceOut(deltaTime);
    }
    if (skeletonAnimation) skeletonAnimation->Advance(deltaTime);
}

void AnimSpinePlay::UpdateWaitFaceDie(float deltaTime) {
    if (FaceOut::WaitDone(isWaitFace, countTimeFace, timeWaitFace, deltaTime)) ActiveFaceDie();
}

void AnimSpinePlay::UpdateFaceOut(float deltaTime) {
    FaceOut::Step step = FaceOut::Advance(isFaceDie, countTimeFace, timeFace, deltaTime);
    if (!step.running) return;
    // An effect that ends by its own animation is not faded, only hidden at the end.
    if (step.ended || !isEndByAnim) SetAlpha(step.rate);
    if (step.ended && actionHide) actionHide();
}

// Switches from waiting to ending. countTimeFace serves both phases: the wait starts it at 0, the
// ending starts it at its full length.
void AnimSpinePlay::ActiveFaceDie() {
    isFaceDie = true;
    if (isEndByAnim) {
        countTimeFace = timeAnimEnd;
        if (skeletonAnimation && !animEnd.empty()) skeletonAnimation->SetAnimation(0, animEnd, false);
    } else {
        countTimeFace = timeFace;
    }
}

void AnimSpinePlay::ActiveWaitFace() {
    isWaitFace = true;
    isFaceDie = false;
    countTimeFace = 0.0f;
}

void AnimSpinePlay::ActiveActiveHide() {
    if (actionHide) actionHide();
}

void AnimSpinePlay::SetAlpha(float alpha) {
    if (skeletonAnimation) skeletonAnimation->color.a = alpha;
}

void AnimSpineEffectPlay::OnCreate() {
    skeletonAnimation = GetComponent<SkeletonAnimator>();
    if (skeletonAnimation) skeletonAnimation->autoAdvance = false;
}

void AnimSpineEffectPlay::Start() {
    if (!MainGamePlay::Instance) return;
    MainGamePlay::Instance->listAnimSpineEffectPlay.emplace_back(this);
    isListed = true;
}

void AnimSpineEffectPlay::OnDestroy() {
    if (isListed && MainGamePlay::Instance) Forget(MainGamePlay::Instance->listAnimSpineEffectPlay, this);
}

void AnimSpineEffectPlay::UpdateMe(float deltaTime) {
    if (isActive && skeletonAnimation) skeletonAnimation->Advance(deltaTime);
}

// Can be called again while the effect runs: the old timer is stopped first, so it cannot cut the
// new run short. Without a timer service the effect plays but gets no timed end.
void AnimSpineEffectPlay::SetActiveEffect() {
    isActive = true;
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, anim, false);
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (eCd > 0 && timers) timers->Stop(eCd);
    eCd = 0;
    if (!timers) return;
    Ref<AnimSpineEffectPlay> self(this);
    eCd = timers->SetInfo(
        timeDestroy,
        [self](int key) {
            if (AnimSpineEffectPlay* p = self.TryGet()) p->Hide(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

// The key tells who calls. With eCd 5, Hide(5) comes from the timer and clears the key without
// stopping it, while Hide(0) stops timer 5 first.
void AnimSpineEffectPlay::Hide(int key) {
    isActive = false;
    // Called by its own timer's completion: that key is already spent.
    if (key != 0 && key == eCd) eCd = 0;
    if (eCd > 0 && CountTimeFinish::instance()) CountTimeFinish::instance()->Stop(eCd);
    eCd = 0;
    // Undoes mirroring and size before the pool gets the effect back; SetScale reads the sign of
    // x, so a left-over -1 would mirror the next use.
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

void AnimSpineEffectPlay::SetScale(Vector3 localScale) {
    Transform& t = GetTransform();
    // With a current x of -1, a requested scale of (2, 2, 1) becomes (-2, 2, 1).
    if (t.LocalScale().x < 0.0f) localScale.x = -localScale.x;
    t.SetLocalScale(localScale);
}

void AnimSpineEffectPlay::SetParent(Transform& parent, float heightUnit) {
    Transform& t = GetTransform();
    t.SetParent(&parent, true);
    // The height is added to the present local position, so a second call raises the effect again.
    t.SetLocalPosition(t.LocalPosition() + Vector3{0.0f, heightUnit, 0.0f});
}

}  // namespace harrow
