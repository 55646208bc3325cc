// Routines that run on the scheduler's host rather than on the object that starts them, so that they go on
// when that object is deactivated or its scene unloaded. CustomWait is a small countdown built on them.
#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "framework/core/events/wait_util.h"

namespace harrow {

class CoroutineUtil {
public:
    // The routine's first step runs now. Returns the id for StopCoroutine; 0 for an empty routine (logged).
    static int StartCoroutine(Routine routine);
    // 0 is ignored.
    static void StopCoroutine(int handle);
    // Waits while the real time since start-up is below its value at the first step plus `seconds`.
    static Routine WaitForRealSeconds(float seconds);
};

// A countdown in scaled time with start, completion and break callbacks, run as a routine on the host.
class CustomWait {
public:
    void Run();
    float GetProgress() const { return 1.0f - remainTime / waitTime; }
    void Kill();
    void Dispose() { Kill(); }

    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void()> onBreak;
    ConditionalDelegate breakCondition;
    float waitTime = 0.0f;
    float offsetTime = 0.0f;
    int routine = 0;
    float progress = 0.0f;
    bool isRunning = false;
    float remainTime = 0.0f;

    CustomWait() = default;
    // The routine points at this object, which therefore neither copies nor outlives it.
    CustomWait(const CustomWait&) = delete;
    CustomWait& operator=(const CustomWait&) = delete;
    ~CustomWait() { Kill(); }

private:
    static Routine Wait(CustomWait* self);
};

// Kept for callers that name it; it has no operations.
class CoroutineUtilMEC {};

}  // namespace harrow
