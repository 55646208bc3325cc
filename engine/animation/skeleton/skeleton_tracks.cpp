// The advance of a SkeletonAnimator's tracks and the delivery of starts, key events, completions and ends.
//
// Occurrences are found by absolute track time: a key at t of a looping clip of length d happens at k * d + t for
// every loop k, and is delivered by the step whose window (from, to] holds it (the entry's first step also holds
// its start time). Consecutive steps share their bounds exactly, so an occurrence falls into exactly one window.
#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/scene/scene_object.h"

namespace harrow {
namespace {

// A clip so short against the step that it would loop more often than this is delivered for its last loops only.
constexpr int64_t kMaxLoopsAStep = 1000;

}  // namespace

// Negative seconds and negative time scales count as zero. A listener that calls Advance during a
// step returns at once, as advancing_ is still set.
void SkeletonAnimator::Advance(float seconds) {
    if (advancing_ || !Bind()) return;
    float delta = std::max(seconds, 0.0f) * std::max(timeScale, 0.0f);
    // std::max lets a NaN in its first argument through, so this test stops NaN and infinity
    // before they reach a track time.
    if (!std::isfinite(delta)) return;
    auto life = Core();
    advancing_ = true;
    // AdvanceTrack passes over an entry whose born_ equals this number, so such an entry waits for
    // a later step.
    advanceSerial_++;
    poseDirty_ = true;
    try {
        // The size is read again on each pass because listeners may change tracks_, and life is
        // checked because one may destroy the animator.
        for (int t = 0; t < static_cast<int>(tracks_.size()) && !life->destroyed; t++) AdvanceTrack(t, delta);
    } catch (...) {
        // Without this reset, one throwing listener would make every later Advance return at once.
        advancing_ = false;
        throw;
    }
    advancing_ = false;
}

bool SkeletonAnimator::StillCurrent(int track, const TrackEntry& entry) const {
    return !IsDestroyed() && track < static_cast<int>(tracks_.size()) && tracks_[track].current.get() == &entry;
}

// Spends the step on the current entry and, when the front of the queue is due, the rest on its
// successor. With 0.1 s left, a time scale of 2 and a switch 0.06 ahead, the entry moves by 0.06,
// which costs 0.03 s, and the next one gets 0.07 s.
void SkeletonAnimator::AdvanceTrack(int track, float seconds) {
    float remaining = seconds;
    bool first = true;
    while (true) {
        // A shared copy, so the entry outlives callbacks that replace it on the track.
        std::shared_ptr<TrackEntry> cur = tracks_[track].current;
        // The first pass runs even for a step of zero, so a new entry can still fire its start.
        if (!cur || cur->born_ == advanceSerial_ || (!first && remaining <= 0.0f)) break;
        first = false;
        float scale = std::max(cur->timeScale, 0.0f);
        float step = remaining * scale;
        std::shared_ptr<TrackEntry> next = tracks_[track].queue.empty() ? nullptr : tracks_[track].queue.front();
        bool switching = false;
        if (next) {
            WorkOutSwitch(*cur, *next);
            float limit = std::max(next->switchAt_ - cur->trackTime_, 0.0f);
            switching = step >= limit;
            if (switching) step = limit;
        }
        float from = cur->trackTime_;
        cur->trackTime_ = from + step;
        if (cur->from_) AdvanceMix(*cur, step);
        if (!Fire(track, cur, from, cur->trackTime_)) return;
        if (!switching) break;
        // At scale 0 a switch that is already due costs no time, and dividing by the scale is
        // avoided.
        remaining = scale > 0.0f ? std::max(remaining - step / scale, 0.0f) : remaining;
        StartNext(track);
    }
}

// The mix is timed by the new entry's track time: with a mixDuration of 0.2, the step from 0.15 to
// 0.25 ends the old entry. Until then the old one moves on without key events, since Fire is
// called for the current entry only.
void SkeletonAnimator::AdvanceMix(TrackEntry& entry, float seconds) {
    TrackEntry& from = *entry.from_;
    from.trackTime_ += seconds * std::max(from.timeScale, 0.0f);
    if (entry.trackTime_ < entry.mixDuration) return;
    std::shared_ptr<TrackEntry> done = std::move(entry.from_);
    EndEntry(done);
}

// Worked out once and kept while switchAt_ is not negative. A positive delay is itself the track
// time of the switch. Otherwise it counts back from the end of the clip or of the loop now
// playing: with 1 s loops, track time 2.3, no delay and a mix of 0.2, it is 3 - 0.2 = 2.8.
void SkeletonAnimator::WorkOutSwitch(const TrackEntry& current, TrackEntry& next) const {
    if (next.switchAt_ >= 0.0f) return;
    if (next.delay_ > 0.0f) {
        next.switchAt_ = next.delay_;
        return;
    }
    float d = current.Duration();
    float end = d;
    if (current.loop && d > 0.0f) end = (std::floor(std::max(current.trackTime_, 0.0f) / d) + 1.0f) * d;
    next.switchAt_ = std::max(end + next.delay_ - next.mixDuration, 0.0f);
}

// The queue must not be empty. Ended is raised last, when the track is already in its new state,
// and t is not used after that because a listener may change tracks_.
void SkeletonAnimator::StartNext(int track) {
    Track& t = tracks_[track];
    std::shared_ptr<TrackEntry> next = std::move(t.queue.front());
    t.queue.pop_front();
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    // An entry mixes from one predecessor at most, so if old was still mixing in, the one before
    // it ends now.
    std::shared_ptr<TrackEntry> dropped = old ? std::move(old->from_) : nullptr;
    bool blend = old && next->mixDuration > 0.0f;
    if (blend) next->from_ = old;
    next->trackTime_ = 0.0f;
    t.current = next;
    // Switch times are measured against the current entry, so the new front has to work out its
    // own.
    if (!t.queue.empty()) t.queue.front()->switchAt_ = -1.0f;
    if (dropped) EndEntry(dropped);
    if (old && !blend) EndEntry(old);
}

void SkeletonAnimator::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (entry->ended_) return;
    // Set before raising, so a listener that leads back here causes no second Ended.
    entry->ended_ = true;
    auto keep = entry;
    entry->Ended.Raise(*entry);
    if (!IsDestroyed()) Ended.Raise(*entry);
}

// False means that a listener replaced the entry or destroyed the animator, and the caller must
// stop. Nothing fires while the track time is still below 0.
bool SkeletonAnimator::Fire(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    if (to < 0.0f) return true;
    bool fromIncluded = false;
    if (!entry->started_) {
        entry->started_ = true;
        fromIncluded = true;
        from = std::max(from, 0.0f);
        entry->Started.Raise(*entry);
        if (!StillCurrent(track, *entry)) return false;
        Started.Raise(*entry);
        if (!StillCurrent(track, *entry)) return false;
    }
    if (from < 0.0f) {
        from = 0.0f;
        fromIncluded = true;
    }
    // A looping clip of zero length takes the single path, because FireLooped divides by the
    // duration.
    if (entry->loop && entry->Duration() > 0.0f) return FireLooped(track, entry, from, to, fromIncluded);
    return FireOnce(track, entry, from, to, fromIncluded);
}

bool SkeletonAnimator::FireOnce(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to,
                                bool fromIncluded) {
    float d = entry->Duration();
    auto inWindow = [&](float at) { return (at > from || (fromIncluded && at == from)) && at <= to; };
    for (const ClipEvent& e : entry->clip_->events) {
        if (e.time > d || !inWindow(e.time)) continue;
        entry->EventFired.Raise(*entry, e);
        if (!StillCurrent(track, *entry)) return false;
        EventFired.Raise(*entry, e);
        if (!StillCurrent(track, *entry)) return false;
    }
    // A clip of zero length that starts at 0 completes on its first step, as fromIncluded lets the
    // start time itself count.
    if (!inWindow(d)) return true;
    entry->Completed.Raise(*entry);
    if (!StillCurrent(track, *entry)) return false;
    Completed.Raise(*entry);
    return StillCurrent(track, *entry);
}

bool SkeletonAnimator::FireLooped(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to,
                                  bool fromIncluded) {
    float d = entry->Duration();
    auto inWindow = [&](float at) { return (at > from || (fromIncluded && at == from)) && at <= to; };
    // One loop early: from / d may round up past the loop that `from` lies in.
    int64_t first = std::max<int64_t>(static_cast<int64_t>(std::floor(from / d)) - 1, 0);
    // With d = 1 and a window from 0.9 to 2.1, k runs from 0 to 2: loop 0 gives its keys after 0.9
    // and the completion at 1, loop 1 its keys and the completion at 2, loop 2 its keys up to 0.1.
    int64_t last = static_cast<int64_t>(std::floor(to / d));
    // Both ends are walked: when last is 5000, the loops from 4000 to 5000 are delivered.
    first = std::max(first, last - kMaxLoopsAStep);
    for (int64_t k = first; k <= last; k++) {
        float base = static_cast<float>(k) * d;
        for (const ClipEvent& e : entry->clip_->events) {
            if (e.time > d || !inWindow(base + e.time)) continue;
            entry->EventFired.Raise(*entry, e);
            if (!StillCurrent(track, *entry)) return false;
            EventFired.Raise(*entry, e);
            if (!StillCurrent(track, *entry)) return false;
        }
        if (!inWindow(static_cast<float>(k + 1) * d)) continue;
        entry->Completed.Raise(*entry);
        if (!StillCurrent(track, *entry)) return false;
        Completed.Raise(*entry);
        if (!StillCurrent(track, *entry)) return false;
    }
    return true;
}

}  // namespace harrow
