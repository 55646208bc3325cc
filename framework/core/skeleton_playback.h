// Short-hand playback on track 0 of a skeleton: play by name (queued after the current entry when it is the
// one already named), play from the start, or play as a routine, each with optional completion and key-event
// listeners; and questions about a rig's skins, clips and clip lengths. The scene form works on a skeleton
// animator in the world; the UI form on one drawn inside a canvas, which compares with its starting animation.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/scene/routine.h"

namespace harrow {

// A skeleton animator drawn in the UI; its `animation` field is the starting animation.
struct UiSkeleton {
    Ref<SkeletonAnimator> animator;
};

class SpineAnimationExtension {
public:
    using OnComplete = std::function<void(TrackEntry&)>;
    using OnEvent = std::function<void(TrackEntry&, const ClipEvent&)>;

    static std::shared_ptr<TrackEntry> Play(SkeletonAnimator& skeleton, const std::string& animationToSet, bool isLoop,
                                            OnComplete onComplete = {}, OnEvent onEvent = {});
    static std::shared_ptr<TrackEntry> PlayFromStart(SkeletonAnimator& skeleton, const std::string& animationToSet,
                                                     bool isLoop, OnComplete onComplete = {}, OnEvent onEvent = {});
    // Plays as Play does, waits the started entry's animation time, and ends on the following step.
    static Routine IEPlay(Ref<SkeletonAnimator> skeleton, std::string animationToSet, bool isLoop,
                          OnComplete onComplete = {}, OnEvent onEvent = {});

    static std::shared_ptr<TrackEntry> Play(UiSkeleton skeleton, const std::string& animationToSet, bool isLoop,
                                            OnComplete onComplete = {}, OnEvent onEvent = {});
    static std::shared_ptr<TrackEntry> PlayFromStart(UiSkeleton skeleton, const std::string& animationToSet,
                                                     bool isLoop, OnComplete onComplete = {}, OnEvent onEvent = {});
    static Routine IEPlay(UiSkeleton skeleton, std::string animationToSet, bool isLoop, OnComplete onComplete = {},
                          OnEvent onEvent = {});

    // Seconds; 0 when the rig has no such clip.
    static float GetDuration(SkeletonAnimator& skeleton, const std::string& animation);
    static bool ContainSkin(const Skeleton& data, const std::string& pSkinName);
    static bool ContainAnim(const Skeleton& data, const std::string& pAnim);
};

}  // namespace harrow
