// The fade that takes a dead body or a spent effect off the screen: an optional wait, then a countdown whose
// remaining share (1 to 0) is the alpha to show. Shared by the unit drivers and the skeletal effect player,
// which keep the counters as their own fields. Header only; main thread.
#pragma once

#include <algorithm>

namespace harrow::FaceOut {

// Counts the wait up; true in the step it runs out, when the wait flag goes off.
inline bool WaitDone(bool& isWaitFace, float& countTimeFace, float timeWaitFace, float deltaTime) {
    if (!isWaitFace) return false;
    if (countTimeFace < timeWaitFace) {
        countTimeFace += deltaTime;
        return false;
    }
    isWaitFace = false;
    return true;
}

struct Step {
    bool running = false;
    // The share still shown, 1 to 0.
    float rate = 0.0f;
    // The countdown had reached 0 and the fade is over; the flag is off.
    bool ended = false;
};

// Counts the fade down by one step; nothing while the fade flag is off.
inline Step Advance(bool& isFaceDie, float& countTimeFace, float timeFace, float deltaTime) {
    if (!isFaceDie) return {};
    if (countTimeFace > 0.0f) {
        countTimeFace = std::max(countTimeFace - deltaTime, 0.0f);
        return {true, countTimeFace / timeFace, false};
    }
    countTimeFace = 0.0f;
    isFaceDie = false;
    return {true, 0.0f, true};
}

}  // namespace harrow::FaceOut
