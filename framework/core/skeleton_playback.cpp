/*
 * Starts clips by name on one fixed track and returns the entry with the caller's listeners
 * attached. SetOrQueue chooses between restart and queue by comparing the name with the animator's
 * `animation` field. PlayFromStart writes that field too, so a later Play of the same name queues
 * behind it. The UI overloads first resolve their animator and do nothing when it is gone; UI Play
 * then hands over to the scene overload.
 */
#include "framework/core/skeleton_playback.h"

namespace harrow {
namespace {

constexpr int kTrack = 0;

// Empty callbacks are not added, because calling an empty std::function throws. A null entry is
// accepted, so callers can pass on whatever the animator gave them.
void Listen(const std::shared_ptr<TrackEntry>& entry, const SpineAnimationExtension::OnComplete& onComplete,
            const SpineAnimationExtension::OnEvent& onEvent) {
    if (!entry) return;
    if (onComplete) entry->Completed.Add(onComplete);
    if (onEvent) entry->EventFired.Add(onEvent);
}

// Binds the rig when the animator has none yet; false when it has no data to play.
bool Ready(SkeletonAnimator& skeleton) {
    // Binding happens on first need. Data() is read again afterwards, since the animator may have
    // no rig to bind.
    if (!skeleton.Data() && skeleton.skeleton) skeleton.SetSkeleton(skeleton.skeleton);
    return skeleton.Data() != nullptr;
}

// Restarts when the name differs from `current`, else queues behind the entry playing.
std::shared_ptr<TrackEntry> SetOrQueue(SkeletonAnimator& skeleton, const std::string& name, bool isLoop) {
    // With `animation` at "idle", a request for "run" stores "run", clears the track and starts
    // it; a second request for "run" finds the names equal and is added behind the first.
    if (skeleton.animation != name) {
        skeleton.animation = name;
        skeleton.ClearTrack(kTrack);
        return skeleton.SetAnimation(kTrack, name, isLoop);
    }
    return skeleton.AddAnimation(kTrack, name, isLoop, 0.0f);
}

}  // namespace

std::shared_ptr<TrackEntry> SpineAnimationExtension::Play(SkeletonAnimator& skeleton, const std::string& animationToSet,
                                                          bool isLoop, OnComplete onComplete, OnEvent onEvent) {
    std::shared_ptr<TrackEntry> entry = SetOrQueue(skeleton, animationToSet, isLoop);
    Listen(entry, onComplete, onEvent);
    return entry;
}

std::shared_ptr<TrackEntry> SpineAnimationExtension::PlayFromStart(SkeletonAnimator& skeleton,
                                                                   const std::string& animationToSet, bool isLoop,
                                                                   OnComplete onComplete, OnEvent onEvent) {
    // Checked before anything is written, so an unknown clip leaves both the `animation` field and
    // the track as they were.
    if (!Ready(skeleton) || !ContainAnim(*skeleton.Data(), animationToSet)) return nullptr;
    skeleton.animation = animationToSet;
    // The name is not compared here, so a clip that is already playing starts over instead of
    // queueing.
    skeleton.ClearTrack(kTrack);
    std::shared_ptr<TrackEntry> entry = skeleton.SetAnimation(kTrack, animationToSet, isLoop);
    Listen(entry, onComplete, onEvent);
    return entry;
}

// The parameters are taken by value so that they live in the coroutine's frame and stay valid
// across its waits.
Routine SpineAnimationExtension::IEPlay(Ref<SkeletonAnimator> skeleton, std::string animationToSet, bool isLoop,
                                        OnComplete onComplete, OnEvent onEvent) {
    if (!skeleton) co_return;
    std::shared_ptr<TrackEntry> entry = Play(*skeleton, animationToSet, isLoop, onComplete, onEvent);
    // A null entry waits zero seconds, and the routine still ends through the NextFrame step.
    co_await Seconds{entry ? entry->AnimationTime() : 0.0f};
    co_await NextFrame{};
}

std::shared_ptr<TrackEntry> SpineAnimationExtension::Play(UiSkeleton skeleton, const std::string& animationToSet,
                                                          bool isLoop, OnComplete onComplete, OnEvent onEvent) {
    SkeletonAnimator* animator = skeleton.animator.TryGet();
    // An unknown clip is turned away before the scene overload can store its name or clear the
    // track.
    if (!animator || !Ready(*animator) || !ContainAnim(*animator->Data(), animationToSet)) return nullptr;
    return Play(*animator, animationToSet, isLoop, std::move(onComplete), std::move(onEvent));
}

std::shared_ptr<TrackEntry> SpineAnimationExtension::PlayFromStart(UiSkeleton skeleton,
                                                                   const std::string& animationToSet, bool isLoop,
                                                                   OnComplete onComplete, OnEvent onEvent) {
    SkeletonAnimator* animator = skeleton.animator.TryGet();
    if (!animator || !Ready(*animator)) return nullptr;
    animator->animation = animationToSet;
    animator->ClearTrack(kTrack);
    // Not checked against the rig: an unknown name leaves the track empty.
    std::shared_ptr<TrackEntry> entry = animator->SetAnimation(kTrack, animationToSet, isLoop);
    Listen(entry, onComplete, onEvent);
    return entry;
}

Routine SpineAnimationExtension::IEPlay(UiSkeleton skeleton, std::string animationToSet, bool isLoop,
                                        OnComplete onComplete, OnEvent onEvent) {
    // This raw pointer is used only before the first co_await. Code added after a wait must
    // resolve it again, since the animator may be gone by then.
    SkeletonAnimator* animator = skeleton.animator.TryGet();
    if (!animator) co_return;
    std::shared_ptr<TrackEntry> entry = SetOrQueue(*animator, animationToSet, isLoop);
    Listen(entry, onComplete, onEvent);
    co_await Seconds{entry ? entry->AnimationTime() : 0.0f};
    co_await NextFrame{};
}

float SpineAnimationExtension::GetDuration(SkeletonAnimator& skeleton, const std::string& animation) {
    // Asking for a length can bind the rig, which is why the animator is not const.
    if (!Ready(skeleton)) return 0.0f;
    return skeleton.Data()->ClipDuration(animation);
}

bool SpineAnimationExtension::ContainSkin(const Skeleton& data, const std::string& pSkinName) {
    return data.FindSkin(pSkinName) != nullptr;
}

bool SpineAnimationExtension::ContainAnim(const Skeleton& data, const std::string& pAnim) {
    return data.FindClip(pAnim) != nullptr;
}

}  // namespace harrow
