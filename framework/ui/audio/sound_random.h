// The random stream of the sound layer (which effect of a list, how far the pitch strays). It is its own, so
// that whether a sound plays, or the effects are switched off, never moves the game's random sequence and a
// seeded battle goes the same way with or without sound. Main thread only.
#pragma once

#include "engine/core/random.h"

namespace harrow {

inline RandomGenerator& SoundRandom() {
    static RandomGenerator stream(0x50D);
    return stream;
}

}  // namespace harrow
