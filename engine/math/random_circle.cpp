#include "engine/math/random_circle.h"

#include <cmath>

namespace harrow {
namespace {

constexpr float kSmallestRadius = 1e-4f;

}  // namespace

Vector2 RandomCircle::Inside(RandomGenerator& random) {
    // Rejection keeps to exact float operations, so every machine draws the same points.
    while (true) {
        Vector2 p{random.Value() * 2.0f - 1.0f, random.Value() * 2.0f - 1.0f};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vector2 RandomCircle::On(RandomGenerator& random) {
    while (true) {
        Vector2 p = Inside(random);
        float length = std::sqrt(p.SqrLength());
        if (length >= kSmallestRadius) return {p.x / length, p.y / length};
    }
}

}  // namespace harrow
