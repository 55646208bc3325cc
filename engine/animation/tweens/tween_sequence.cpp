#include "engine/animation/tweens/tween_sequence.h"

#include <algorithm>

#include "engine/animation/tweens/tweens.h"

namespace harrow {
namespace {

// A call on the timeline: a part with no length whose completion is the call.
class CallPart final : public TweenSetters<CallPart> {
public:
    CallPart() : TweenSetters<CallPart>(0.0f) {}
};

}  // namespace

TweenSequence::TweenSequence() : TweenSetters<TweenSequence>(0.0f) {}

void TweenSequence::Place(float time, Tween& tween) {
    std::shared_ptr<Tween> kept = tween.shared_from_this();  // before the system lets go of it
    Tweens::Adopt(tween);
    float at = time < 0.0f ? 0.0f : time;
    auto later = std::upper_bound(parts_.begin(), parts_.end(), at, [](float t, const Part& p) { return t < p.at; });
    parts_.insert(later, Part{std::move(kept), at});
    SetDuration(std::max(Duration(), at + tween.Length()));
    lastStart_ = at;
}

TweenSequence& TweenSequence::Append(Tween& tween) {
    Place(Duration(), tween);
    return *this;
}

TweenSequence& TweenSequence::Join(Tween& tween) {
    Place(lastStart_, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float time, Tween& tween) {
    Place(time, tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (seconds > 0.0f) SetDuration(Duration() + seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(Duration(), std::move(fn));
}

TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> fn) {
    auto call = std::make_shared<CallPart>();
    call->OnComplete(std::move(fn));
    float at = time < 0.0f ? 0.0f : time;
    auto later = std::upper_bound(parts_.begin(), parts_.end(), at, [](float t, const Part& p) { return t < p.at; });
    parts_.insert(later, Part{call, at});
    SetDuration(std::max(Duration(), at));
    return *this;
}

void TweenSequence::PlayParts(float position, bool forward) {
    // Parts may be killed by the callbacks of others; the list itself does not change while playing.
    if (forward) {
        for (size_t i = 0; i < parts_.size() && IsActive(); i++) {
            parts_[i].tween->Seek(position - parts_[i].at, true);
        }
        return;
    }
    for (size_t i = parts_.size(); i-- > 0;) parts_[i].tween->Seek(position - parts_[i].at, false);
}

void TweenSequence::PlayForwardTo(float position) {
    // Stops at every part's end on the way, so that a long frame completes parts in the order they end.
    while (IsActive()) {
        float next = position;
        for (const Part& p : parts_) {
            float end = p.at + p.tween->Length();
            if (end > played_ && end < next) next = end;
        }
        PlayParts(next, true);
        played_ = next;
        if (next >= position) return;
    }
}

void TweenSequence::Render(int loop, float position, bool forward) {
    if (loop != lastLoop_) {
        // Finish the pass that ended, then start the new one from its own beginning.
        bool wasBack = loopType_ == TweenLoop::Yoyo && lastLoop_ % 2 == 1;
        if (wasBack) {
            PlayParts(0.0f, false);
        } else {
            PlayForwardTo(Duration());
        }
        if (!IsActive()) return;
        bool nowBack = loopType_ == TweenLoop::Yoyo && loop % 2 == 1;
        if (!nowBack) {
            for (size_t i = parts_.size(); i-- > 0;) parts_[i].tween->Rewind();
        }
        played_ = nowBack ? Duration() : 0.0f;
        lastLoop_ = loop;
    }
    bool back = loopType_ == TweenLoop::Yoyo && loop % 2 == 1;
    if (back || !forward) {
        PlayParts(position, back ? !forward : forward);
        played_ = position;
        return;
    }
    PlayForwardTo(position);
}

}  // namespace harrow
