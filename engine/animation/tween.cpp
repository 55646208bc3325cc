#include "engine/animation/tween.h"

#include <cmath>

#include "engine/animation/tweens.h"

namespace harrow {

Tween::Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

Tween::~Tween() = default;

float Tween::Length() const {
    return delay_ + duration_ * static_cast<float>(loops_ > 0 ? loops_ : 1);
}

void Tween::DoSetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
}
void Tween::DoSetEase(Ease ease) {
    ease_ = ease;
    curve_ = nullptr;
}
void Tween::DoSetCurve(std::function<float(float)> curve) {
    curve_ = std::move(curve);
}
void Tween::DoSetLoops(int count, TweenLoop type) {
    loops_ = count < 0 ? kForever : (count == 0 ? 1 : count);
    loopType_ = type;
}
void Tween::DoSetTarget(const Object& target) {
    target_.Retarget(&target);
}

void Tween::DoSetId(int64_t id, bool killRunning) {
    hasId_ = false;
    if (killRunning) Tweens::Kill(id);
    id_ = id;
    hasId_ = true;
}

float Tween::Progress(float position) const {
    float t = duration_ > 0.0f ? position / duration_ : 1.0f;
    return curve_ ? curve_(t) : EaseValue(ease_, t);
}

void Tween::Render(int, float, bool) {}

// Callbacks may kill this tween; false then, and the caller stops.
bool Tween::Call(const std::function<void()>& fn) {
    if (fn) fn();
    return !killed_;
}

void Tween::Seek(float time, bool callbacks) {
    if (killed_) return;
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    const bool forward = time >= elapsed_;
    if (completed_ && forward) return;  // nothing left to show; a later tween may own the value now
    MoveHead(time);
    if (!prepared_ && callbacks) {
        prepared_ = true;
        Prepare();
    }
    const float played = elapsed_ - delay_;
    if (time < 0.0f || played < 0.0f) {
        // Before its start in this pass; played back to here, it shows its start again.
        if (started_ && !forward) Render(0, 0.0f, false);
        return;
    }
    if (BeginOnce(callbacks)) ShowPlayed(played, forward, callbacks);
}

// The play head at `time`, held within the delay and every pass; an endless tween has no end.
void Tween::MoveHead(float time) {
    elapsed_ = time < 0.0f ? 0.0f : time;
    if (loops_ == kForever) return;
    const float end = delay_ + duration_ * static_cast<float>(loops_);
    if (elapsed_ > end) elapsed_ = end;
}

// Begins the tween at its first played moment. False while it may not run yet (a seek without callbacks) and
// when its start callback killed it.
bool Tween::BeginOnce(bool callbacks) {
    if (started_) return true;
    if (!callbacks) return false;
    started_ = true;
    Begin();
    return Call(onStart_);
}

// Shows the pass and the point in it that `played` seconds reach, then reports the update and the completion.
void Tween::ShowPlayed(float played, bool forward, bool callbacks) {
    const bool endless = loops_ == kForever;
    const float passes = static_cast<float>(endless ? 1 : loops_);
    int loop = 0;
    float local = 0.0f;
    bool done = false;
    if (duration_ <= 0.0f || (!endless && played >= duration_ * passes)) {
        loop = endless ? 0 : loops_ - 1;
        local = duration_;
        done = !endless;
    } else {
        loop = static_cast<int>(std::floor(played / duration_));
        local = played - static_cast<float>(loop) * duration_;
    }
    const bool mirrored = loopType_ == TweenLoop::Yoyo && loop % 2 == 1;
    Render(loop, mirrored ? duration_ - local : local, forward);
    if (killed_ || !callbacks) return;
    if (!Call(onUpdate_)) return;
    if (done) {
        completed_ = true;
        Call(onComplete_);
    }
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    if (loops_ != kForever) {
        Seek(Length(), true);
        return;
    }
    if (!started_) Seek(delay_, true);
    if (!IsActive()) return;
    // Endless loops end where the pass under way ends.
    float played = elapsed_ - delay_;
    int pass = duration_ > 0.0f && played > 0.0f ? static_cast<int>(std::floor(played / duration_)) : 0;
    bool mirrored = loopType_ == TweenLoop::Yoyo && pass % 2 == 1;
    Render(pass, mirrored ? 0.0f : duration_, true);
    if (!IsActive() || !Call(onUpdate_)) return;
    completed_ = true;
    Call(onComplete_);
}

void Tween::Rewind() {
    elapsed_ = 0.0f;
    completed_ = false;
    if (started_) Render(0, 0.0f, false);
}

}  // namespace harrow
