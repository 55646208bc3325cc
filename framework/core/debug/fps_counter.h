// Frame-rate counters. FPSCounter is a plain object its owner ticks once a frame; it recomputes a whole-number
// rate once per elapsed second. Benchmark is a scene component, reached through one lazily made instance, that
// measures over a given duration after an optional delay and reports the last, lowest and highest whole-second
// rates to a callback. Main thread only.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/core/events/wait_util.h"

namespace harrow {

class FPSCounter : public IUpdate {
public:
    FPSCounter() = default;

    // One tick with the seconds since the previous one.
    void Update(float pDeltaTime) override;

    int fps = 0;
    float mTimeEslap = 0.0f;
    int mCountFrame = 0;
    // For the owner's use; never set here.
    int id = 0;
    // True only after the tick that recomputed fps.
    bool updated = false;
};

class Benchmark : public Component {
public:
    // Reports (fps, minFps, maxFps).
    using Finished = std::function<void(int, int, int)>;

    static Benchmark& Instance();
    // Restarts the duration and the extremes and replaces the callback, also during a run.
    void StartBenchmark(float pDuration, Finished pOnFinishedBenchmark, float pDelayStart = 0.0f);

    int fps = 0;
    int minFps = 0;
    int maxFps = 0;
    Finished mOnFinishedBenchmark;
    float mElapsedTime = 0.0f;
    int mCountFrame = 0;
    float mDelayStart = 0.0f;
    float mBenchmarkDuration = 0.0f;
    float mDelayWait = 0.0f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Ref<Benchmark>& mInstance();
};

}  // namespace harrow
