// A sequence: tweens and calls placed on one timeline, itself a tween with its own delay, loops, id and
// callbacks. Tweens added to it leave the tween system's own list and play only as parts of the sequence; add
// them right after making them, before they first play. Made by Tweens::Sequence.
//
// Parts play in the order of their start times (the order of adding for equal times). An endless part counts
// as one pass. When a sequence plays backwards (the way back of a yoyo) values are set but no part's callbacks
// run; when a frame crosses several passes at once, the passes in between are skipped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tweens/tween.h"

namespace harrow {

class TweenSequence final : public TweenSetters<TweenSequence> {
public:
    TweenSequence();

    // At the current end of the sequence.
    TweenSequence& Append(Tween& tween);
    // At the start of the part appended or joined last.
    TweenSequence& Join(Tween& tween);
    // At `time` seconds from the sequence's start.
    TweenSequence& Insert(float time, Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float time, std::function<void()> fn);

    int PartCount() const { return static_cast<int>(parts_.size()); }

protected:
    void Render(int loop, float position, bool forward) override;

private:
    struct Part {
        std::shared_ptr<Tween> tween;
        float at = 0.0f;
    };

    void Place(float time, Tween& tween);
    void PlayParts(float position, bool forward);
    void PlayForwardTo(float position);

    std::vector<Part> parts_;
    float lastStart_ = 0.0f;
    int lastLoop_ = 0;
    // Position within the pass already played.
    float played_ = 0.0f;
};

}  // namespace harrow
