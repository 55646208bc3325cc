/*
 * Turns normalised time into eased progress. EaseValue clamps the time, then picks a formula or
 * hands over to the helper of the ease's family. The helpers rely on that clamp and do not check
 * the range themselves, apart from pinning ends that their formula would miss. In-out eases are
 * built from two halves that meet at 0.5. Only the input is clamped: the Back and Elastic families
 * return values outside 0 to 1 on the way.
 */
#include "engine/animation/tweens/tween_ease.h"

#include <algorithm>
#include <cmath>

namespace harrow {
namespace {

constexpr float kPi = 3.14159265358979f;
// How far Back eases overshoot, the common choice (about 10 percent).
constexpr float kBack = 1.70158f;
// In-out halves each swing, so the larger factor, about 2.595, swings 20 percent per half and
// still shows as 10.
constexpr float kBackInOut = kBack * 1.525f;
// Times t * 10 this gives one swing per 0.3 of t; the in-out period, times t * 20, gives one per
// 0.225.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticPeriodInOut = 2.0f * kPi / 4.5f;

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; i++) r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
// The In curve turned about its centre: at t = 0.5 with n = 2, In gives 0.25 and Out 0.75.
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    // The factor 2^(n-1) brings the first half to 0.5 at the middle: for n = 3, 4 * 0.125 = 0.5.
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1 / d; each later
// one is shifted to its lowest point, with the added constant as its height there. At t = 0.5 the
// second gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(Ease ease, float t) {
    // The formulas miss an end by about 0.0005, so both ends are pinned and a finished tween lands
    // exactly on its value.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    switch (ease) {
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPeriod) + 1.0f;
        default:
            break;
    }
    // At t = 0.5 the sine is -1, which makes both halves 0.5.
    float s = std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut);
    return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                    : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
}

float Expo(Ease ease, float t) {
    // Pinned because 2^-10, about 0.001, would remain at the open end.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    switch (ease) {
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        default:
            break;
    }
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

// Needs t within 0 to 1; beyond that the roots would go negative and give NaN.
float Circ(Ease ease, float t) {
    switch (ease) {
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        default:
            break;
    }
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                    : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
}

// In dips below 0 first and Out passes 1 before settling: at t = 0.5 they give about -0.088 and
// 1.088.
float Back(Ease ease, float t) {
    switch (ease) {
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        default:
            break;
    }
    if (t < 0.5f) return (4.0f * t * t * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f;
    // u runs from -1 at the middle to 0 at the end, where the result is exactly 1.
    float u = 2.0f * t - 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
        case Ease::InCubic:
        case Ease::InQuart:
        case Ease::InQuint:
            // The power comes from the enum's order: In, Out and InOut of each power must stay
            // three apart, from Quad to Quint. InCubic is 3 after InQuad, so 2 + 3 / 3 = 3.
            return InPower(t, 2 + (static_cast<int>(ease) - static_cast<int>(Ease::InQuad)) / 3);
        case Ease::OutQuad:
        case Ease::OutCubic:
        case Ease::OutQuart:
        case Ease::OutQuint:
            return OutPower(t, 2 + (static_cast<int>(ease) - static_cast<int>(Ease::OutQuad)) / 3);
        case Ease::InOutQuad:
        case Ease::InOutCubic:
        case Ease::InOutQuart:
        case Ease::InOutQuint:
            return InOutPower(t, 2 + (static_cast<int>(ease) - static_cast<int>(Ease::InOutQuad)) / 3);
        case Ease::InExpo:
        case Ease::OutExpo:
        case Ease::InOutExpo:
            return Expo(ease, t);
        case Ease::InCirc:
        case Ease::OutCirc:
        case Ease::InOutCirc:
            return Circ(ease, t);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t);
        case Ease::InBounce:
            // The other bounces reuse OutBounce, reversed for In and at half size for each half of
            // InOut: t = 0.75 gives (1 + OutBounce(0.5)) / 2, about 0.883.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t);
    }
    // A value outside the listed eases plays as linear.
    return t;
}

}  // namespace harrow
