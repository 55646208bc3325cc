// The tween system. It holds the running tweens and advances them once a frame, after the updates and
// routines (LoopPhase::AfterUpdate), in the order they were made; a tween made during that pass first moves on
// the next frame. Callbacks may make, kill or complete tweens meanwhile. An exception from a callback is logged
// and kills that tween. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/tween_sequence.h"
#include "engine/animation/tween_value.h"

namespace harrow {

class Tweens {
public:
    // Drives a value from what `get` reads at the start to `end` over `duration` seconds. The value's type is
    // what `get` returns: float, Vector2, Vector3 or Color.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
    static ValueTween<T>& To(Get get, Set set, std::type_identity_t<T> end, float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
        ValueTween<T>& made = *tween;
        Add(std::move(tween));
        return made;
    }
    static TweenSequence& Sequence();

    // Stops every running tween with this id, or on this target, without completing it; the parts of a sequence
    // go with their sequence, not on their own. Returns how many.
    static int Kill(int64_t id);
    static int Kill(const Object& target);
    // Jumps every running tween with this id to its end and completes it. Returns how many.
    static int Complete(int64_t id);
    static bool IsTweening(int64_t id);
    static int Count();
    // Drops every tween without a callback; for scene resets and tests.
    static void Clear();

    // One frame of the system; the loop hook calls it with the frame's scaled and real time.
    static void Update(float scaledDelta, float unscaledDelta);

    static void Add(std::shared_ptr<Tween> tween);
    // Hands a tween over to a sequence: the system stops driving it.
    static void Adopt(Tween& tween);
};

}  // namespace harrow
