// The engine's random numbers: a xorshift128 generator with explicit state, the same sequence for a seed on
// every machine (only integer steps and exact float operations). Random is the process-wide stream that game
// code draws from on the main thread; RandomGenerator is a stream of one's own (a worker, a preview).
#pragma once

#include <cstdint>

#include "engine/core/fields.h"

namespace harrow {

struct RandomState {
    FIELDS(s0, s1, s2, s3)

    uint32_t s0 = 0;
    uint32_t s1 = 0;
    uint32_t s2 = 0;
    uint32_t s3 = 0;
    bool operator==(const RandomState&) const = default;
};

class RandomGenerator {
public:
    explicit RandomGenerator(int seed = 0) { InitState(seed); }

    void InitState(int seed);
    RandomState GetState() const { return state_; }
    // An all-zero state would repeat zero forever, so it is taken as the state of seed 0.
    void SetState(RandomState state);

    // The next raw 32-bit draw.
    uint32_t NextUInt();
    // [min, max); an empty or reversed range gives min.
    int Range(int min, int max);
    // [min, max], both ends reachable.
    float Range(float min, float max);
    // [0, 1], both ends reachable.
    float Value();

private:
    RandomState state_;
};

class Random {
public:
    static void InitState(int seed);
    static RandomState GetState();
    static void SetState(RandomState state);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    // The shared stream itself, for code that takes a generator.
    static RandomGenerator& Shared();
};

}  // namespace harrow
