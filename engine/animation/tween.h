// A tween: a value driven from a start to an end over time with an ease, or a sequence of tweens. Tweens are
// shared records owned by the tween system (Tweens in tweens.h) while they run, and by their sequence once
// added to one; callers configure them right after making them and may keep the shared pointer to look at them
// or to kill them. Setters chain:
//
//     Tweens::To<float>([&] { return bar.FillAmount(); }, [&](float v) { bar.SetFillAmount(v); }, 1.0f, 0.4f)
//         .SetEase(Ease::OutBack).SetTarget(bar).SetId(bar.GetInstanceId(), true).OnComplete(Done);
//
// Time is counted from the tween's first frame: the delay first, then `loops` passes of `duration` each. OnStart
// runs once when the delay is over, OnUpdate after every frame's new value, OnComplete once at the end. Killing
// stops a tween where it stands and never completes it. A tween whose target has been destroyed stops silently,
// before it would touch the target again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/tween_ease.h"
#include "engine/core/object.h"

namespace harrow {

enum class TweenLoop { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int kForever = -1;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void Kill() { killed_ = true; }
    // Jumps to the end (of the current pass, for endless loops) and completes.
    void Complete();

    bool IsActive() const { return !killed_ && !completed_; }
    bool IsKilled() const { return killed_; }
    bool IsCompleted() const { return completed_; }
    bool HasStarted() const { return started_; }
    bool HasId() const { return hasId_; }
    int64_t Id() const { return id_; }
    bool IsTargeting(const Object& target) const { return target_.Core() == target.Core(); }
    bool Unscaled() const { return unscaled_; }
    // One pass, without the delay.
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    // Delay and every pass; endless loops count once.
    float Length() const;
    // Seconds since the tween's first frame, delay included.
    float Elapsed() const { return elapsed_; }

    // Moves the play head to `time` (delay included). With `callbacks` false (a sequence rewinding or playing
    // backwards) values are set but nothing is called. Used by the tween system and by sequences.
    void Seek(float time, bool callbacks);
    void Advance(float seconds) { Seek(elapsed_ + seconds, true); }
    // Back to the start of the first pass, keeping the start values; for a sequence that plays again.
    void Rewind();

protected:
    explicit Tween(float duration);

    // Called once, when play reaches the end of the delay; value tweens read their start value here.
    virtual void Begin() {}
    // Called on the first frame, delay or not; a tween that plays from a given value sets it here.
    virtual void Prepare() {}
    // Shows the state at `position` seconds into pass `loop` (already mirrored for a yoyo's way back).
    // `forward` tells whether the play head moved forward.
    virtual void Render(int loop, float position, bool forward);
    float Progress(float position) const;
    void SetDuration(float seconds) { duration_ = seconds; }

    void DoSetDelay(float seconds);
    void DoSetEase(Ease ease);
    void DoSetCurve(std::function<float(float)> curve);
    void DoSetLoops(int count, TweenLoop type);
    void DoSetId(int64_t id, bool killRunning);
    void DoSetTarget(const Object& target);
    void DoSetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void DoSetRelative(bool relative) { relative_ = relative; }

    bool relative_ = false;
    TweenLoop loopType_ = TweenLoop::Restart;

private:
    bool TargetGone() const { return !target_.IsReallyNull() && !target_; }
    bool Call(const std::function<void()>& fn);
    void MoveHead(float time);
    bool BeginOnce(bool callbacks);
    void ShowPlayed(float played, bool forward, bool callbacks);

    float duration_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    int loops_ = 1;
    Ease ease_ = Ease::OutQuad;
    std::function<float(float)> curve_;
    int64_t id_ = 0;
    bool hasId_ = false;
    RefBase target_;
    bool unscaled_ = false;
    bool prepared_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;

protected:
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

// The chaining setters, each returning the tween's own type.
template <class Self>
class TweenSetters : public Tween {
public:
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return Me();
    }
    Self& SetEase(Ease ease) {
        DoSetEase(ease);
        return Me();
    }
    // A custom ease: normalised time to progress, such as a designer's curve.
    Self& SetEase(std::function<float(float)> curve) {
        DoSetCurve(std::move(curve));
        return Me();
    }
    // `count` passes, or kForever.
    Self& SetLoops(int count, TweenLoop type = TweenLoop::Restart) {
        DoSetLoops(count, type);
        return Me();
    }
    // With `killRunning`, every running tween with the same id is killed first.
    Self& SetId(int64_t id, bool killRunning = false) {
        DoSetId(id, killRunning);
        return Me();
    }
    Self& SetTarget(const Object& target) {
        DoSetTarget(target);
        return Me();
    }
    // Runs on real time, unaffected by the time scale (pause menus, effects during a pause).
    Self& SetUnscaled(bool unscaled = true) {
        DoSetUnscaled(unscaled);
        return Me();
    }
    Self& OnStart(std::function<void()> fn) {
        onStart_ = std::move(fn);
        return Me();
    }
    Self& OnUpdate(std::function<void()> fn) {
        onUpdate_ = std::move(fn);
        return Me();
    }
    Self& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return Me();
    }

protected:
    using Tween::Tween;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace harrow
