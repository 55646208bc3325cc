/*
 * Simulates particles on the CPU and submits each visible one as a sprite. Enabled emitters enter
 * a shared list, which a single hook steps after the update phase. A step ages, removes and moves
 * the live particles, then emits what the elapsed time calls for. Emission appends with rising
 * ids, and SetParticles depends on that order. Drawing reads the particles without changing them.
 */
#include "engine/animation/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/loop.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

std::vector<ParticleEmitter*>& Running() {
    static std::vector<ParticleEmitter*> running;
    return running;
}

// Share of life used, 0 at birth and 1 at death: a start of 2 s with 0.5 s left gives 0.75. The
// clamp matters because SetParticle can store a remaining life longer than the start.
float Life(const Particle& p) {
    return p.startLifetime > 0.0f ? Mathf::Clamp01(1.0f - p.remainingLifetime / p.startLifetime) : 1.0f;
}

}  // namespace

void RegisterParticles() {
    RegisterComponent<ParticleEmitter>("ParticleEmitter");
    // So that clip events and controls in data can start and empty an effect.
    RegisterOperation<ParticleEmitter>("ParticleEmitter", "Play", &ParticleEmitter::Play);
    RegisterOperation<ParticleEmitter>("ParticleEmitter", "Clear", &ParticleEmitter::Clear);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // The static initialiser runs once, at the first emitter enabled, so however many emitters
    // exist the list is stepped once per hook call.
    static const bool hooked = [] {
        Loop::AddHook(LoopPhase::AfterUpdate, [] { StepRunning(); });
        return true;
    }();
    (void)hooked;
    Running().push_back(this);
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    // Live particles are kept but no longer stepped, so they freeze until the emitter is enabled
    // again.
    std::erase(Running(), this);
}

void ParticleEmitter::StepRunning() {
    // Iterates over a copy, so a change to the shared list during a step cannot invalidate the
    // loop. Each ref is tested again before use.
    std::vector<Ref<ParticleEmitter>> now(Running().begin(), Running().end());
    for (const auto& ref : now) {
        ParticleEmitter* e = ref.TryGet();
        if (e && e->IsActiveAndEnabled()) e->Step(e->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

// Restarts the emission clock only. Live particles stay and the random stream runs on, so a replay
// does not repeat the first run's draws.
void ParticleEmitter::Play() {
    playing_ = true;
    firstStep_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() {
    particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; i++) EmitOne();
}

void ParticleEmitter::EmitOne() {
    // At the limit the particle is dropped, not postponed, and no random numbers are drawn. A
    // negative limit counts as 0.
    if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
    if (!seeded_) {
        random_.InitState(seed);
        seeded_ = true;
    }
    Particle p;
    p.id = nextId_++;
    // The draws run in a fixed order: angle, speed, life, size, rotation, colour. Reordering them
    // changes how every effect looks for its seed.
    float angle = (direction + random_.Range(-spread * 0.5f, spread * 0.5f)) * Mathf::Deg2Rad;
    float speed = random_.Range(startSpeed.min, startSpeed.max);
    Vector3 velocity{std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
    // World-space particles take the emitter's place and orientation at birth and then ignore its
    // movement; local ones start at the origin and follow it.
    p.position = worldSpace ? GetTransform().Position() : Vector3{};
    p.velocity = worldSpace ? GetTransform().TransformVector(velocity) : velocity;
    p.startLifetime = std::max(random_.Range(lifetime.min, lifetime.max), 0.0f);
    p.remainingLifetime = p.startLifetime;
    p.size = random_.Range(startSize.min, startSize.max);
    p.rotation = random_.Range(startRotation.min, startRotation.max);
    p.color = Color::Lerp(startColor, startColor2, random_.Value());
    particles_.push_back(p);
}

// Bursts and the rate's share of the time from `from` to `to` in the cycle, which may wrap for a loop.
void ParticleEmitter::EmitDue(float from, float to) {
    // Bursts fire in the interval after `from` up to and including `to`, so one on a step boundary
    // fires once. The first step after Play also accepts `from` itself, without which a burst at
    // time 0 would be missed.
    bool first = firstStep_;
    firstStep_ = false;
    float d = std::max(duration, 1e-3f);
    for (const ParticleBurst& b : bursts) {
        // Starts one cycle early to catch a burst timed past the duration. With a duration of 1
        // and a burst at 1.05, the step from 2.0 to 2.1 finds it through cycle 1, at 2.05.
        int64_t k0 = std::max<int64_t>(static_cast<int64_t>(std::floor(from / d)) - 1, 0);
        int64_t k1 = loop ? static_cast<int64_t>(std::floor(to / d)) : 0;
        for (int64_t k = k0; k <= k1; k++) {
            float at = static_cast<float>(k) * d + b.time;
            if ((at > from || (first && at == from)) && at <= to) Emit(b.count);
        }
    }
    // Without looping, only time inside the duration counts: a step from 0.95 to 1.05 with a
    // duration of 1 emits for 0.05 s.
    float emitting = loop ? to - from : std::max(std::min(to, d) - from, 0.0f);
    // Carries the fraction over, so low rates still emit. At 20 a second and steps of 0.03 s the
    // debt is 0.6, which emits none, then 1.2, which emits one and leaves 0.2.
    emitDebt_ += emissionRate * emitting;
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleEmitter::Step(float seconds) {
    float dt = std::max(seconds, 0.0f);
    // Ageing comes first so that dead particles are not moved. Emission comes last, so new
    // particles keep their full life and birth place until the next step.
    for (Particle& p : particles_) p.remainingLifetime -= dt;
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    Vector3 g{gravity.x, gravity.y, 0.0f};
    for (Particle& p : particles_) {
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    if (!playing_) return;
    float from = time_;
    time_ += dt;
    EmitDue(from, time_);
    if (!loop && time_ >= duration) playing_ = false;
}

Particle ParticleEmitter::GetParticle(int index) const {
    if (index < 0 || index >= ParticleCount()) return {};
    return particles_[index];
}

void ParticleEmitter::SetParticle(int index, const Particle& particle) {
    if (index < 0 || index >= ParticleCount()) return;
    uint32_t id = particles_[index].id;
    particles_[index] = particle;
    // The slot's own id is kept whatever the caller passes, which preserves the ascending ids
    // SetParticles needs.
    particles_[index].id = id;
}

// The input must be in ascending id order. With 3, 5, 8 alive and 3, 4, 8 passed in, 3 and 8 are
// overwritten, 4 is skipped and 5 keeps its state.
void ParticleEmitter::SetParticles(const std::vector<Particle>& in) {
    size_t j = 0;
    for (Particle& p : particles_) {
        // Both lists run in emission order, so ids are found by walking forward.
        while (j < in.size() && in[j].id < p.id) j++;
        if (j < in.size() && in[j].id == p.id) p = in[j];
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

Vector3 ParticleEmitter::ToWorld(Vector3 point) const {
    return worldSpace ? point : GetTransform().TransformPoint(point);
}

Vector3 ParticleEmitter::FromWorld(Vector3 point) const {
    return worldSpace ? point : GetTransform().InverseTransformPoint(point);
}

// Stops must be in ascending time. Before the first stop and after the last their colours hold;
// between stops at 0.2 and 0.6, a life of 0.3 blends a quarter of the way. The result multiplies
// the particle's own colour.
Color ParticleEmitter::ColorAt(const Particle& p) const {
    float t = Life(p);
    Color c = p.color;
    if (!colorOverLife.empty()) {
        size_t i = 0;
        while (i + 1 < colorOverLife.size() && colorOverLife[i + 1].time <= t) i++;
        Color over = colorOverLife[i].color;
        if (i + 1 < colorOverLife.size() && t > colorOverLife[i].time) {
            const ColorStop& a = colorOverLife[i];
            const ColorStop& b = colorOverLife[i + 1];
            over = Color::Lerp(a.color, b.color, (t - a.time) / std::max(b.time - a.time, 1e-6f));
        }
        c = c * over;
    }
    if (alphaOverLife.Length() > 0) c.a *= alphaOverLife.Evaluate(t);
    return c;
}

void ParticleEmitter::Submit(DrawList& list, const Affine2& worldToView) {
    const Sprite* s = sprite.TryGet();
    if (particles_.empty()) return;
    // World-space positions need no emitter transform, so the identity stands in and the same
    // product below serves both cases.
    Affine2 space = worldSpace ? Affine2{} : Affine2::FromMatrix4(GetTransform().LocalToWorld());
    DrawOrder order = Order(list);
    for (const Particle& p : particles_) {
        float size = p.size * (sizeOverLife.Length() > 0 ? sizeOverLife.Evaluate(Life(p)) : 1.0f);
        SpriteDraw draw;
        draw.sprite = s;
        draw.transform = worldToView * space * Affine2::TRS(p.position.XY(), p.rotation, {1, 1});
        draw.size = {size, size};
        draw.tint = ColorAt(p);
        draw.blend = additive ? BlendMode::Additive : BlendMode::Normal;
        draw.order = order;
        if (draw.tint.a > 0.0f) list.AddSprite(draw);
    }
}

Rect ParticleEmitter::WorldBounds() {
    // Particles fly anywhere; an empty rectangle is never culled.
    return {};
}

}  // namespace harrow
