// Frame time as game code reads it. The loop advances it; inside a fixed step DeltaTime is the fixed step.
// All values are 32-bit floats, as the game's arithmetic is.
#pragma once

#include <cstdint>

namespace harrow {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled game time at the start of this frame (or of this fixed step); frozen while the scale is 0.
    static float TimeSinceStart();
    static float UnscaledTime();
    static float FixedTime();
    static float RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static bool InFixedStep();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // At most this much game time is caught up in one frame, in fixed steps.
    static float MaximumDeltaTime();

    // Used by the loop only.
    static void BeginFrame(float unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace harrow
