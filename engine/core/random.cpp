#include "engine/core/random.h"

#include <cmath>

#include "engine/core/time/clock.h"

namespace harrow {
namespace {

// Each state word follows from the last, as in the Mersenne Twister seeding.
constexpr uint32_t kSeedMultiplier = 1812433253u;
constexpr uint32_t kValueMask = 0x7FFFFF;
constexpr float kValueScale = 1.0f / 8388607.0f;

}  // namespace

void RandomGenerator::InitState(int seed) {
    state_.s0 = static_cast<uint32_t>(seed);
    state_.s1 = state_.s0 * kSeedMultiplier + 1u;
    state_.s2 = state_.s1 * kSeedMultiplier + 1u;
    state_.s3 = state_.s2 * kSeedMultiplier + 1u;
}

void RandomGenerator::SetState(RandomState state) {
    if (state == RandomState{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // The span reaches 2^32 - 1 for the whole int range; scaling a 32-bit draw by it in 64 bits cannot overflow.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float RandomGenerator::Value() {
    return static_cast<float>(NextUInt() & kValueMask) * kValueScale;
}

float RandomGenerator::Range(float min, float max) {
    float t = Value();
    // Written so that t = 0 and t = 1 give the ends exactly.
    return min * (1.0f - t) + max * t;
}

RandomGenerator& Random::Shared() {
    // Seeded from the wall clock, so that runs differ unless a seed is set.
    static RandomGenerator shared(static_cast<int>(Clocks::Get().WallMicrosUtc()));
    return shared;
}

void Random::InitState(int seed) {
    Shared().InitState(seed);
}
RandomState Random::GetState() {
    return Shared().GetState();
}
void Random::SetState(RandomState state) {
    Shared().SetState(state);
}
int Random::Range(int min, int max) {
    return Shared().Range(min, max);
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
float Random::Value() {
    return Shared().Value();
}

}  // namespace harrow
