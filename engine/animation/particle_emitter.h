// A particle system on one object: emits by rate and bursts, moves its particles under gravity, fades and sizes
// them over their life, and draws them as sprites. Owned by its object. Cosmetic: it draws from its own random
// stream, so effects never change the game's random draws.
//
// Live particles are kept in emission order (oldest first) and are read and written by that index, so that code
// can move them one by one; positions and velocities are in the simulation space (the emitter's local space, or
// the world with worldSpace), see ToWorld and FromWorld.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/curve.h"
#include "engine/render/device/renderer.h"

namespace harrow {

struct FloatRange {
    FIELDS(min, max)
    float min = 0.0f;
    float max = 0.0f;
};

struct ParticleBurst {
    FIELDS(time, count)
    // Seconds into each cycle of `duration`.
    float time = 0.0f;
    int count = 10;
};

struct ColorStop {
    FIELDS(time, color)
    // 0 at birth, 1 at death.
    float time = 0.0f;
    Color color;
};

struct Particle {
    // Unique within the emitter; a particle keeps it for its life.
    uint32_t id = 0;
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 1.0f;
    float size = 0.1f;
    // Degrees.
    float rotation = 0.0f;
    Color color;
};

class ParticleEmitter : public Renderer {
public:
    FIELDS_WITH_BASE(Renderer, sprite, playOnEnable, loop, duration, emissionRate, bursts, maxParticles, lifetime,
                     startSpeed, startSize, startRotation, startColor, startColor2, direction, spread, gravity,
                     colorOverLife, alphaOverLife, sizeOverLife, worldSpace, additive, unscaledTime, seed)

    void Play();
    // Stops emitting; live particles play out unless cleared.
    void Stop(bool clear = false);
    void Clear();
    // Emits now, whether playing or not.
    void Emit(int count);
    // Moves the system on; the frame loop calls it for every enabled emitter.
    void Step(float seconds);

    bool IsPlaying() const { return playing_; }
    // Still emitting, or with live particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // An index outside [0, ParticleCount()) reads a default particle and writes nothing.
    Particle GetParticle(int index) const;
    void SetParticle(int index, const Particle& particle);
    // All live particles, and back: particles are matched by id, so one that died in between stays dead and
    // the others keep their places. A remaining life of 0 or less kills a particle.
    void GetParticles(std::vector<Particle>& out) const { out = particles_; }
    void SetParticles(const std::vector<Particle>& in);
    Vector3 ToWorld(Vector3 simulationPoint) const;
    Vector3 FromWorld(Vector3 worldPoint) const;

    void Submit(DrawList& list, const Affine2& worldToView) override;
    Rect WorldBounds() override;

    Ref<Sprite> sprite;
    bool playOnEnable = true;
    bool loop = false;
    // Seconds of one emission cycle.
    float duration = 1.0f;
    // Particles a second.
    float emissionRate = 0.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 100;
    FloatRange lifetime{1.0f, 1.0f};
    // World units a second.
    FloatRange startSpeed{1.0f, 1.0f};
    // World units across.
    FloatRange startSize{0.1f, 0.1f};
    FloatRange startRotation;
    // Each particle's colour lies at random between the two.
    Color startColor = Color::White();
    Color startColor2 = Color::White();
    // Degrees from +x, and the spread around it (360 for every way).
    float direction = 90.0f;
    float spread = 360.0f;
    // World units a second squared.
    Vector2 gravity;
    std::vector<ColorStop> colorOverLife;
    // Multipliers over the life (0..1); no keys keep 1.
    AnimationCurve alphaOverLife;
    AnimationCurve sizeOverLife;
    bool worldSpace = false;
    bool additive = false;
    bool unscaledTime = false;
    int seed = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void StepRunning();
    void EmitOne();
    void EmitDue(float from, float to);
    Color ColorAt(const Particle& p) const;

    std::vector<Particle> particles_;
    RandomGenerator random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool firstStep_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    uint32_t nextId_ = 1;
};

void RegisterParticles();

}  // namespace harrow
