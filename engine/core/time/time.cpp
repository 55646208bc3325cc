/*
 * Keeps one process-wide set of frame clocks that the getters read straight out. BeginFrame
 * advances the scaled and unscaled clocks, and a BeginFixedStep and EndFixedStep pair swaps the
 * fixed clock in and out, so the same getters serve both kinds of step.
 */
#include "engine/core/time/time.h"

#include "engine/core/time/clock.h"

namespace harrow {
namespace {

struct FrameState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float fixedDelta = 1.0f / 60.0f;
    float time = 0.0f;
    float unscaledTime = 0.0f;
    float fixedTime = 0.0f;
    float scale = 1.0f;
    int64_t frame = 0;
    bool inFixed = false;
    // The frame's own delta and time, parked here while a fixed step shows its values instead.
    float savedDelta = 0.0f;
    float savedTime = 0.0f;
    int targetFps = 60;
    double realAtReset = 0.0;
};

FrameState state;

}  // namespace

float Time::DeltaTime() {
    return state.delta;
}
float Time::UnscaledDeltaTime() {
    return state.unscaledDelta;
}
float Time::FixedDeltaTime() {
    return state.fixedDelta;
}
void Time::SetFixedDeltaTime(float seconds) {
    state.fixedDelta = seconds > 0.0f ? seconds : state.fixedDelta;
}
float Time::TimeSinceStart() {
    return state.time;
}
float Time::UnscaledTime() {
    return state.unscaledTime;
}
float Time::FixedTime() {
    return state.fixedTime;
}
float Time::RealtimeSinceStartup() {
    // Subtracts as doubles and narrows last, so a large clock reading does not cost the difference
    // its precision.
    return static_cast<float>(Clocks::Get().RealSeconds() - state.realAtReset);
}
float Time::TimeScale() {
    return state.scale;
}
void Time::SetTimeScale(float scale) {
    state.scale = scale < 0.0f ? 0.0f : scale;
}
int64_t Time::FrameCount() {
    return state.frame;
}
bool Time::InFixedStep() {
    return state.inFixed;
}
int Time::TargetFrameRate() {
    return state.targetFps;
}
void Time::SetTargetFrameRate(int fps) {
    state.targetFps = fps;
}
float Time::MaximumDeltaTime() {
    return 1.0f / 3.0f;
}

void Time::BeginFrame(float unscaledDelta) {
    state.frame++;
    state.unscaledDelta = unscaledDelta;
    state.unscaledTime += unscaledDelta;
    float scaled = unscaledDelta * state.scale;
    // The cap applies after scaling: a 0.25 s frame at scale 2 gives 0.5, cut to 1/3, while
    // unscaledTime still moves by 0.25.
    if (scaled > MaximumDeltaTime()) scaled = MaximumDeltaTime();
    state.delta = scaled;
    state.time += scaled;
}

void Time::BeginFixedStep() {
    state.inFixed = true;
    // Steps must not nest: a second begin before the end would save fixed values over the frame's.
    state.savedDelta = state.delta;
    state.savedTime = state.time;
    state.fixedTime += state.fixedDelta;
    state.delta = state.fixedDelta;
    state.time = state.fixedTime;
}

void Time::EndFixedStep() {
    state.inFixed = false;
    state.delta = state.savedDelta;
    state.time = state.savedTime;
}

void Time::Reset() {
    // The frame rate target outlives a reset; scale and fixed step return to their defaults.
    int fps = state.targetFps;
    state = FrameState{};
    state.targetFps = fps;
    state.realAtReset = Clocks::Get().RealSeconds();
}

}  // namespace harrow
