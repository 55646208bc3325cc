/*
 * Counts frames and the time they take, and turns them into a rate once at least a second has
 * gathered, after which the count starts again from zero. The benchmark is reached through one
 * shared reference that Instance, Start and OnDestroy keep in step. StartBenchmark sets up a run
 * and enables the component; its Update then counts the duration down and disables it before
 * reporting.
 */
#include "framework/core/debug/fps_counter.h"

#include "engine/core/time/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene.h"

namespace harrow {
namespace {

constexpr int kNoLowYet = 1000;

// Divides by the time really gathered, which overshoots a second by part of a frame: 61 frames in
// 1.016 s give 60.04, so 60.
int WholeRate(int frames, float seconds) {
    return Mathf::RoundToInt(static_cast<float>(frames) / seconds);
}

}  // namespace

void FPSCounter::Update(float pDeltaTime) {
    mTimeEslap += pDeltaTime;
    mCountFrame += 1;
    updated = false;
    if (mTimeEslap < 1.0f) return;
    fps = WholeRate(mCountFrame, mTimeEslap);
    mTimeEslap = 0.0f;
    mCountFrame = 0;
    updated = true;
}

Ref<Benchmark>& Benchmark::mInstance() {
    static Ref<Benchmark> instance;
    return instance;
}

Benchmark& Benchmark::Instance() {
    Ref<Benchmark>& instance = mInstance();
    if (!instance) {
        Benchmark& made = CreateObject("Benchmark").AddComponent<Benchmark>();
        instance = &made;
        made.SetEnabled(false);
    }
    return *instance;
}

void Benchmark::Start() {
    Ref<Benchmark>& instance = mInstance();
    if (!instance) {
        instance = this;
    } else if (instance.TryGet() != this) {
        // A second benchmark takes its whole owner object with it, not only the component.
        Destroy(Owner());
    }
}

void Benchmark::OnDestroy() {
    // A duplicate being destroyed must leave the registered instance in place.
    if (mInstance().TryGet() == this) mInstance() = nullptr;
}

void Benchmark::StartBenchmark(float pDuration, Finished pOnFinishedBenchmark, float pDelayStart) {
    mDelayStart = pDelayStart;
    mBenchmarkDuration = pDuration;
    minFps = kNoLowYet;
    maxFps = 0;
    mOnFinishedBenchmark = std::move(pOnFinishedBenchmark);
    // Each run waits out its own delay.
    mDelayWait = 0.0f;
    SetEnabled(true);
}

void Benchmark::Update() {
    float dt = Time::DeltaTime();
    if (mDelayStart > 0.0f) {
        mDelayWait += dt;
        if (mDelayWait < mDelayStart) return;
    }
    mElapsedTime += dt;
    mCountFrame += 1;
    if (mElapsedTime >= 1.0f) {
        fps = WholeRate(mCountFrame, mElapsedTime);
        if (fps > maxFps) maxFps = fps;
        if (fps < minFps) minFps = fps;
        mElapsedTime = 0.0f;
        mCountFrame = 0;
    }
    // Reached only after the delay, so a duration of 5 with a delay of 2 ends about 7 seconds
    // after the start.
    mBenchmarkDuration -= dt;
    if (mBenchmarkDuration > 0.0f) return;
    SetEnabled(false);
    // A run started without a callback just ends.
    if (mOnFinishedBenchmark) mOnFinishedBenchmark(fps, minFps, maxFps);
}

}  // namespace harrow
