// The named eases of the tween system: each maps normalised time t in [0, 1] to progress, 0 at t = 0 and 1 at
// t = 1 (Back and Elastic overshoot on the way). Owned by nobody; tweens call EaseValue.
#pragma once

namespace harrow {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutElastic) + 1;

// t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

}  // namespace harrow
