/*
 * Turns named clips into track entries and, on demand, into one character's pose. MakeEntry binds
 * the skeleton and finds the clip; tracks_ then holds a current entry for a track, the entry it
 * fades from, and a queue. Changing a track sets poseDirty_, and Pose() rebuilds from the setup
 * pose when it finds that flag. A hook after each update advances the enabled animators that have
 * autoAdvance on.
 */
#include "engine/animation/skeleton/skeleton_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton/skeleton_renderer.h"
#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

// More tracks than any character needs; an index past it is refused rather than growing without bound.
constexpr int kMaxTracks = 16;

std::vector<SkeletonAnimator*>& Running() {
    static std::vector<SkeletonAnimator*> running;
    return running;
}

}  // namespace

// With a 2 second clip, a track time of 5 gives 1 when looping and 2 when not; a negative time
// counts as 0.
float TrackEntry::AnimationTime() const {
    float d = clip_->Duration();
    float t = std::max(trackTime_, 0.0f);
    if (d <= 0.0f) return 0.0f;
    if (!loop) return std::min(t, d);
    float wrapped = std::fmod(t, d);
    // The last frame of a loop shows the end pose, not the start.
    return wrapped == 0.0f && t > 0.0f ? d : wrapped;
}

void RegisterSkeletonAnimation() {
    Skeleton::RegisterLoader();
    RegisterComponent<SkeletonAnimator>("SkeletonAnimator");
    RegisterComponent<SkeletonRenderer>("SkeletonRenderer");
}

// Without a skeleton the starting clip is passed over quietly, where SetAnimation would log an
// error.
void SkeletonAnimator::OnCreate() {
    if (Bind() && !animation.empty()) SetAnimation(0, animation, loop);
}

void SkeletonAnimator::OnEnable() {
    // The static's initialiser runs once in the process, so the hook is added once however many
    // animators are enabled.
    static const bool hooked = [] {
        Loop::AddHook(LoopPhase::AfterUpdate, [] { AdvanceRunning(); });
        return true;
    }();
    (void)hooked;
    Running().push_back(this);
}

void SkeletonAnimator::OnDisable() {
    std::erase(Running(), this);
}

void SkeletonAnimator::AdvanceRunning() {
    // A snapshot: handlers enable, disable and destroy animators while it runs.
    std::vector<Ref<SkeletonAnimator>> now(Running().begin(), Running().end());
    float dt = Time::DeltaTime();
    for (const auto& ref : now) {
        SkeletonAnimator* a = ref.TryGet();
        // A handler run earlier in this pass may have destroyed or disabled this animator, so it
        // is checked again here.
        if (!a || !a->autoAdvance || !a->IsActiveAndEnabled()) continue;
        try {
            a->Advance(dt);
        } catch (const std::exception& e) {
            Log::Exception(e, "skeleton animation");
        }
    }
}

// Compares the public skeleton field with the data in use, so assigning the field takes effect at
// the next call that binds. A change drops the tracks without raising Ended, as their entries
// point to clips of the old rig.
bool SkeletonAnimator::Bind() {
    if (bound_ && bound_ == skeleton) return true;
    bound_ = skeleton;
    tracks_.clear();
    const Skeleton* data = bound_.TryGet();
    if (!data) return false;
    pose_.Bind(*data);
    if (!data->FindSkin(skin)) skin = "default";
    poseDirty_ = true;
    return true;
}

void SkeletonAnimator::SetSkeleton(Ref<Skeleton> data) {
    skeleton = std::move(data);
    Bind();
}

SkeletonAnimator::Track& SkeletonAnimator::TrackAt(int track) {
    if (track < 0 || track >= kMaxTracks) throw std::out_of_range("no track " + std::to_string(track));
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    return tracks_[track];
}

std::shared_ptr<TrackEntry> SkeletonAnimator::MakeEntry(int track, std::string_view name, bool looping) {
    if (!Bind()) {
        Log::Error(Owner().Name() + ": no skeleton to play \"" + std::string(name) + "\" on");
        return nullptr;
    }
    const SkeletonClip* clip = bound_->FindClip(name);
    if (!clip) {
        Log::Error(Owner().Name() + ": the rig has no clip \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->clip_ = clip;
    entry->track_ = track;
    entry->loop = looping;
    // The serial marks an entry made during an advance; -1 marks one made outside and can match no
    // serial, as those start at 0.
    entry->born_ = advancing_ ? advanceSerial_ : -1;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimator::SetAnimation(int track, std::string_view name, bool looping) {
    Track& t = TrackAt(track);
    auto entry = MakeEntry(track, name, looping);
    if (!entry) return nullptr;
    t.queue.clear();
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    if (old) entry->mixDuration = bound_->MixDuration(old->Name(), name);
    bool blend = old && old->started_ && entry->mixDuration > 0.0f;
    // A fade holds two entries at most: if A is fading into B when C is set, A is dropped and B
    // becomes what C fades from.
    std::shared_ptr<TrackEntry> dropped = blend ? std::move(old->from_) : nullptr;
    if (blend) entry->from_ = old;
    tracks_[track].current = entry;
    poseDirty_ = true;
    // Ended goes out last: its handlers may set the track again, and theirs must win.
    if (dropped) EndEntry(dropped);
    if (old && !blend) EndEntry(old);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimator::AddAnimation(int track, std::string_view name, bool looping,
                                                           float delay) {
    Track& t = TrackAt(track);
    if (!t.current) {
        auto entry = SetAnimation(track, name, looping);
        // The delay is kept as negative track time: 0.5 starts the entry at -0.5, and ApplyTracks
        // skips it until it reaches 0.
        if (entry) entry->trackTime_ = -std::max(delay, 0.0f);
        return entry;
    }
    auto entry = MakeEntry(track, name, looping);
    if (!entry) return nullptr;
    const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
    entry->mixDuration = bound_->MixDuration(last.Name(), name);
    entry->delay_ = delay;
    tracks_[track].queue.push_back(entry);
    // The switch time is measured on the current entry's track time, so it can be worked out only
    // for the head of the queue.
    if (tracks_[track].queue.size() == 1) WorkOutSwitch(*tracks_[track].current, *entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimator::Current(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

void SkeletonAnimator::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    tracks_[track].queue.clear();
    // The track is emptied before Ended goes out, so an animation set by a handler is not wiped
    // afterwards.
    std::shared_ptr<TrackEntry> old = std::move(tracks_[track].current);
    poseDirty_ = true;
    if (!old) return;
    if (old->from_) EndEntry(std::move(old->from_));
    EndEntry(old);
}

void SkeletonAnimator::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); i++) ClearTrack(i);
}

// The pose need not be marked dirty: the skin is only a name that AttachmentOf looks up on each
// call.
bool SkeletonAnimator::SetSkin(std::string_view name) {
    const Skeleton* data = Data();
    if (!data || !data->FindSkin(name)) return false;
    skin = std::string(name);
    return true;
}

void SkeletonAnimator::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void SkeletonAnimator::SetBonesToSetupPose() {
    if (!Bind()) return;
    pose_.BonesToSetup();
    poseDirty_ = true;
}

void SkeletonAnimator::SetSlotsToSetupPose() {
    if (!Bind()) return;
    pose_.SlotsToSetup();
    pose_.DrawOrderToSetup();
    poseDirty_ = true;
}

// The attachment name is not checked. One that neither the current nor the default skin holds
// makes AttachmentOf return null, and a later attachment key of a playing clip overwrites it.
bool SkeletonAnimator::SetAttachment(std::string_view slot, std::string_view attachment) {
    if (!Bind()) return false;
    int index = bound_->FindSlot(slot);
    if (index < 0) return false;
    pose_.slots[index].attachment = std::string(attachment);
    return true;
}

const AttachmentData* SkeletonAnimator::AttachmentOf(int slot) {
    const Skeleton* data = Data();
    if (!data || slot < 0 || slot >= static_cast<int>(pose_.slots.size())) return nullptr;
    const std::string& name = Pose().slots[slot].attachment;
    if (name.empty()) return nullptr;
    const SkinData* s = data->FindSkin(skin);
    const AttachmentData* found = s ? s->Find(slot, name) : nullptr;
    const SkinData* fallback = data->DefaultSkin();
    if (!found && fallback) found = fallback->Find(slot, name);
    return found;
}

// Several calls between two changes cost one rebuild. World transforms come after the tracks
// because they are worked out from the bone values the tracks write. With no skeleton the stored
// pose is returned as it is.
const SkeletonPose& SkeletonAnimator::Pose() {
    if (Bind() && poseDirty_) {
        ApplyTracks();
        pose_.UpdateWorld();
        poseDirty_ = false;
    }
    return pose_;
}

Vector3 SkeletonAnimator::BoneWorldPosition(std::string_view bone) {
    const Skeleton* data = Data();
    int index = data ? data->FindBone(bone) : -1;
    if (index < 0) return GetTransform().Position();
    const Affine2& rig = Pose().world[index];
    // Rig space is in pixels: at 100 pixels per unit, a bone at 250 lies 2.5 units from the
    // object's origin.
    float k = 1.0f / data->PixelsPerUnit();
    return GetTransform().TransformPoint({rig.tx * k, rig.ty * k, 0.0f});
}

// Attachments and draw order are not reset here, so they hold until a key, SetAttachment or
// SetSlotsToSetupPose changes them.
void SkeletonAnimator::ApplyTracks() {
    // A state that keys no colour shows the rest colour: a hit flash cut short by another state does not stay.
    pose_.BonesToSetup();
    pose_.ColorsToSetup();
    for (const Track& t : tracks_) {
        const TrackEntry* e = t.current.get();
        if (!e || e->trackTime_ < 0.0f) continue;
        const TrackEntry* from = e->from_.get();
        if (!from) {
            e->clip_->Apply(pose_, e->AnimationTime(), e->alpha);
            continue;
        }
        float mix = e->mixDuration > 0.0f ? std::min(e->trackTime_ / e->mixDuration, 1.0f) : 1.0f;
        // The old clip goes on at full alpha where both clips key a bone, and the new one covers
        // it by the mix. At 0.05 s of a 0.2 s mix that gives 75% old and 25% new; fading the old
        // one as well would let the setup pose show through. Bones that only the old clip keys get
        // 0.75 and so return to setup.
        from->clip_->Apply(pose_, from->AnimationTime(), e->alpha, e->clip_, e->alpha * (1.0f - mix));
        e->clip_->Apply(pose_, e->AnimationTime(), e->alpha * mix);
    }
}

}  // namespace harrow
