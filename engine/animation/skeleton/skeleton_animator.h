// Plays the clips of a shared Skeleton on one character: tracks of entries (track 0 the body, higher tracks laid
// over it), queueing, mixing, time scale, skins, attachments and the setup pose. Owns the character's pose.
// Sits on the object that a SkeletonRenderer draws.
//
// Advance(seconds) moves every track and delivers, inside the call and in time order, each entry's start, its key
// events, its completions (every loop of a looping entry) and the end of entries it leaves. None is skipped or
// delivered twice, whatever the step: 0, a frame, or a long step across several loops and queued entries. A
// handler may set or queue animations or release the object meanwhile; an entry it replaces delivers nothing more.
// Entries set inside an Advance start moving at the next one. The pose is applied only when Pose() is asked for
// (drawing asks), so events need no window and no drawing.
//
// With autoAdvance on (the default) the animator advances itself every frame by the scaled frame time; code that
// keeps animation in step with its own clock switches it off and calls Advance.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/skeleton_clip.h"
#include "engine/animation/skeleton/skeleton_pose.h"
#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

// One clip playing, or queued, on one track. Shared between the animator and the code that set it; a handler
// keeps it safely after it has ended.
class TrackEntry {
public:
    const SkeletonClip& Clip() const { return *clip_; }
    const std::string& Name() const { return clip_->Name(); }
    int TrackIndex() const { return track_; }
    float Duration() const { return clip_->Duration(); }
    // Seconds since the entry started, scaled; negative while a queued entry waits out its delay.
    float TrackTime() const { return trackTime_; }
    void SetTrackTime(float seconds) { trackTime_ = seconds; }
    // Where in the clip it stands: wrapped for a looping entry, held at the end for another.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime_ >= clip_->Duration(); }
    bool HasEnded() const { return ended_; }

    bool loop = false;
    float timeScale = 1.0f;
    // How much it covers the tracks below, or the setup pose for track 0.
    float alpha = 1.0f;
    // Seconds of blending from the entry it replaced; set it to 0 for a hard cut before the next advance.
    float mixDuration = 0.0f;

private:
    friend class SkeletonAnimator;

    // Read by every advance, so declared before the events: with the fields above they share a cache line.
    const SkeletonClip* clip_ = nullptr;
    int track_ = 0;
    float trackTime_ = 0.0f;
    float delay_ = 0.0f;
    // The previous entry's track time at which this one takes over; below 0 until worked out.
    float switchAt_ = -1.0f;
    std::shared_ptr<TrackEntry> from_;
    bool started_ = false;
    bool ended_ = false;
    int64_t born_ = -1;

public:
    Event<TrackEntry&> Started;
    Event<TrackEntry&> Completed;
    Event<TrackEntry&> Ended;
    Event<TrackEntry&, const ClipEvent&> EventFired;
};

class SkeletonAnimator : public Component {
public:
    FIELDS(skeleton, skin, animation, loop, timeScale, autoAdvance)

    // Null when the clip does not exist (logged). Replaces the track's entry and clears its queue.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Plays after the track's last entry: `delay` seconds after that entry starts, or with delay <= 0 at its end
    // (the end of the loop in progress) less the mix and plus the delay. On an empty track it starts after delay.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> Current(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    // Moves by seconds times timeScale; negative steps count as 0.
    void Advance(float seconds);

    // The skeleton data in use; null before one is set.
    const Skeleton* Data() const { return bound_.TryGet(); }
    void SetSkeleton(Ref<Skeleton> data);
    // False when the rig has no skin of that name; attachments then keep the current one.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return skin; }
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // An empty name hides the slot. False when the slot is unknown.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // What a slot shows now in the current skin (default skin as fallback); null when hidden. Applies the pose.
    const AttachmentData* AttachmentOf(int slot);
    // Multiplies every slot; its alpha fades the whole character.
    Color color = Color::White();

    // The current pose with bone transforms in rig space; applies the tracks first when they moved.
    const SkeletonPose& Pose();
    // A bone's position in the world; the object's position for an unknown bone.
    Vector3 BoneWorldPosition(std::string_view bone);

    // Raised for every entry of every track, after the entry's own listeners.
    Event<TrackEntry&> Started;
    Event<TrackEntry&> Completed;
    Event<TrackEntry&> Ended;
    Event<TrackEntry&, const ClipEvent&> EventFired;

    Ref<Skeleton> skeleton;
    std::string skin = "default";
    // Played on track 0 when the animator is created; empty for none.
    std::string animation;
    bool loop = true;
    float timeScale = 1.0f;
    bool autoAdvance = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    static void AdvanceRunning();
    bool Bind();
    Track& TrackAt(int track);
    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    void AdvanceTrack(int track, float seconds);
    void AdvanceMix(TrackEntry& entry, float seconds);
    bool Fire(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to);
    bool FireLooped(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to, bool fromIncluded);
    bool FireOnce(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to, bool fromIncluded);
    bool StillCurrent(int track, const TrackEntry& entry) const;
    void WorkOutSwitch(const TrackEntry& current, TrackEntry& next) const;
    void StartNext(int track);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void ApplyTracks();

    // The data the pose and tracks point into; tracks are dropped if it goes.
    Ref<Skeleton> bound_;
    SkeletonPose pose_;
    std::vector<Track> tracks_;
    bool poseDirty_ = true;
    bool advancing_ = false;
    int64_t advanceSerial_ = 0;
};

void RegisterSkeletonAnimation();

}  // namespace harrow
