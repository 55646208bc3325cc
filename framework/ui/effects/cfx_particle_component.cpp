/*
 * Plays, stops and colours a group of particle emitters and steers the live particles of one of
 * them towards a moving target. A flight first copies the particles and their start positions into
 * two parallel buffers, then places each particle between its start and the target and writes the
 * buffer back to the emitter. The three routines differ in pace: linear, eased, or one particle
 * after another. They share those buffers, so only one flight at a time can use them.
 */
#include "framework/ui/effects/cfx_particle_component.h"

#include <algorithm>

#include "engine/animation/tweens/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene_object.h"
#include "framework/core/helpers/misc_extension.h"

namespace harrow {
namespace {

bool Emitting(const ParticleEmitter& e) {
    return e.emissionRate > 0.0f || !e.bursts.empty();
}

// Takes the upper end of the range, or the lower one when the upper is not above 0: 1 to 3 gives
// 3, and 2 to 0 gives 2.
float StartLifetime(const ParticleEmitter& e) {
    return e.lifetime.max > 0.0f ? e.lifetime.max : e.lifetime.min;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

}  // namespace

void CFX_ParticleComponent::Play(bool autoDeactive, float customLifeTime) {
    // The first call fills the emitter list through Validate, so it has to come before the loop.
    Initialize();
    Owner().SetActive(true);
    for (const Ref<ParticleEmitter>& e : mParticleSystems) {
        if (!e) continue;
        // Particles left from an earlier play are dropped, so a replay starts empty.
        e->Clear();
        e->Play();
    }
    CFX_Component::Play(autoDeactive, customLifeTime);
}

void CFX_ParticleComponent::Stop() {
    for (const Ref<ParticleEmitter>& e : mParticleSystems) {
        if (e) e->Stop();
    }
}

void CFX_ParticleComponent::Clear() {
    for (const Ref<ParticleEmitter>& e : mParticleSystems) {
        if (e) e->Clear();
    }
}

void CFX_ParticleComponent::Validate() {
    isLoop = false;
    const std::vector<ParticleEmitter*> found = Owner().GetComponentsInChildren<ParticleEmitter>(true);
    // What designers have set is kept; the main emitter and the two lists are filled from the
    // object and its children only where they are empty.
    if (!mMain && !found.empty()) mMain = found.front();
    if (mParticleSystems.empty()) mParticleSystems.assign(found.begin(), found.end());
    if (renderers.empty()) renderers.assign(found.begin(), found.end());
    std::vector<float> durations;
    float longest = 0.0f;
    int emitting = 0;
    for (const Ref<ParticleEmitter>& e : mParticleSystems) {
        if (!e) {
            Log::Error("Missing particle system in effect " + Owner().Name());
            continue;
        }
        durations.push_back(e->duration);
        if (!Emitting(*e)) continue;
        emitting++;
        longest = std::max(longest, StartLifetime(*e));
        isLoop = isLoop || e->loop;
    }
    // With no emitter that emits, the life time set by designers stands.
    if (emitting == 0) return;
    for (int i = 0; i < emitting && i < static_cast<int>(durations.size()); i++) {
        longest = std::max(longest, durations[static_cast<size_t>(i)]);
    }
    lifeTime = longest;
}

void CFX_ParticleComponent::Loop(bool value) {
    isLoop = value;
    for (const Ref<ParticleEmitter>& e : mParticleSystems) {
        if (e) e->loop = value;
    }
}

void CFX_ParticleComponent::GetEmits() {
    // This only empties the buffer and makes room in it. GetEmitsPosition reads the particles, so
    // a flight calls the two in this order.
    mParticles.clear();
    if (mControllableParticle) mParticles.reserve(static_cast<size_t>(mControllableParticle->ParticleCount()));
}

const std::vector<Vector3>& CFX_ParticleComponent::GetEmitsPosition() {
    // Entry i here is the start of entry i in mParticles. PlaceAll and MoveEmit rely on that
    // pairing.
    mParticlesPos.clear();
    if (mControllableParticle) mControllableParticle->GetParticles(mParticles);
    for (const Particle& p : mParticles) mParticlesPos.push_back(p.position);
    return mParticlesPos;
}

void CFX_ParticleComponent::StopMovement() {
    if (!mControllableParticle) return;
    mControllableParticle->GetParticles(mParticles);
    for (Particle& p : mParticles) p.velocity = {};
    mControllableParticle->SetParticles(mParticles);
}

void CFX_ParticleComponent::PlaceAll(Vector3 destinationWorld, float t) {
    if (!mControllableParticle) return;
    const Vector3 to = mControllableParticle->FromWorld(destinationWorld);
    for (size_t i = 0; i < mParticles.size() && i < mParticlesPos.size(); i++) {
        // Measured from the stored start, not from the current position, so t is the share of the
        // whole way: from x = 2 to x = 10, t = 0.25 gives 4 however often it is called.
        mParticles[i].position = Lerp(mParticlesPos[i], to, t);
    }
    mControllableParticle->SetParticles(mParticles);
}

void CFX_ParticleComponent::FinishMovement() {
    MiscExtension::Raise(onFinishedMovement);
}

Routine CFX_ParticleComponent::IE_MoveEmits(Ref<Transform> destination, float duration, float delay) {
    Ref<CFX_ParticleComponent> self(this);
    if (delay > 0.0f) co_await Seconds{delay};
    // The component can be destroyed during a wait, so self is tested after each one before a
    // member is touched.
    if (!self) co_return;
    GetEmits();
    GetEmitsPosition();
    float t = 0.0f;
    while (true) {
        // Clamped so that the last step lands exactly on the target: with a duration of 0.5 and
        // frames of 0.2, t runs 0.2, 0.4, 0.5 and the share 0.4, 0.8, 1. A duration of 0 places
        // everything at once.
        t = std::min(t + Time::DeltaTime(), duration);
        // The target is read again on every step, so the particles follow it when it moves. If it
        // is destroyed they are no longer placed, but the time runs on and the end is still
        // raised.
        if (destination) PlaceAll(destination->Position(), duration > 0.0f ? t / duration : 1.0f);
        if (t >= duration) break;
        co_await NextFrame{};
        if (!self) co_return;
    }
    FinishMovement();
}

Routine CFX_ParticleComponent::IE_MoveEmitsEase(Ref<Transform> destination, float duration, float delay) {
    Ref<CFX_ParticleComponent> self(this);
    if (delay > 0.0f) co_await Seconds{delay};
    if (!self) co_return;
    GetEmits();
    GetEmitsPosition();
    // Shared with the tween's callbacks, which may outlive this routine's frame. Only OnComplete
    // sets done, so the routine waits until the tween completes or the component is gone.
    auto progress = std::make_shared<float>(0.0f);
    auto done = std::make_shared<bool>(false);
    Tweens::To([progress] { return *progress; }, [progress](float v) { *progress = v; }, 1.0f, duration)
        .SetEase(Ease::InCirc)
        .SetTarget(*this)
        .OnUpdate([self, destination, progress] {
            if (self && destination) self->PlaceAll(destination->Position(), *progress);
        })
        .OnComplete([done] { *done = true; });
    while (!*done && self) co_await NextFrame{};
    if (self) FinishMovement();
}

Routine CFX_ParticleComponent::IE_MoveEmitsSeparately(Ref<Transform> destination, float duration, float delay) {
    Ref<CFX_ParticleComponent> self(this);
    if (delay > 0.0f) co_await Seconds{delay};
    if (!self) co_return;
    GetEmits();
    GetEmitsPosition();
    const int n = static_cast<int>(mParticles.size());
    // With nothing to fly the movement is over before it starts; waiting would never end.
    if (n == 0) {
        FinishMovement();
        co_return;
    }
    const float step = duration / static_cast<float>(n);
    for (int i = 0; i < n; i++) {
        MoveEmit(destination, duration, i);
        co_await Seconds{step};
        if (!self) co_return;
    }
    // The loop has already waited one step after the last start, so only the rest of that flight
    // is left. With 4 particles and a duration of 2, the step is 0.5, the starts are at 0, 0.5, 1
    // and 1.5, the loop ends at 2, and 1.5 more gives 3.5, when the last one lands.
    co_await Seconds{duration - step};
    if (self) FinishMovement();
}

void CFX_ParticleComponent::MoveEmit(Ref<Transform> destination, float duration, int index) {
    // The index points into the buffers of the last snapshot, so GetEmits and GetEmitsPosition
    // must have run before; an index outside the buffer is ignored.
    if (index < 0 || index >= static_cast<int>(mParticles.size()) || !mControllableParticle) return;
    Ref<CFX_ParticleComponent> self(this);
    auto progress = std::make_shared<float>(0.0f);
    const size_t i = static_cast<size_t>(index);
    Tweens::To([progress] { return *progress; }, [progress](float v) { *progress = v; }, 1.0f, duration)
        .SetEase(Ease::InCirc)
        .SetTarget(*this)
        .OnUpdate([self, destination, progress, i] {
            if (!self || !destination || !self->mControllableParticle || i >= self->mParticles.size()) return;
            const Vector3 to = self->mControllableParticle->FromWorld(destination->Position());
            self->mParticles[i].position = Lerp(self->mParticlesPos[i], to, *progress);
            // Writes the whole buffer, so the latest positions of the other flights under way go
            // with it.
            self->mControllableParticle->SetParticles(self->mParticles);
        })
        .OnComplete([self, i] {
            if (!self) return;
            if (i < self->mParticles.size()) self->mParticles[i].color.a = 0.0f;
            MiscExtension::Raise(self->onFinishedMovementSeparately);
        });
}

void CFX_ParticleComponent::SetColor(Color color, bool keepAlpha) {
    for (const Ref<ParticleEmitter>& e : mParticleSystems) {
        if (!e) continue;
        // Both ends get the same colour, so the emitter has no range left to draw from. A kept
        // alpha comes from the first end.
        const Color c = keepAlpha ? WithAlpha(color, e->startColor.a) : color;
        e->startColor = c;
        e->startColor2 = c;
    }
}

void CFX_ParticleComponent::SetColors(Color color1, Color color2, bool keepAlpha) {
    for (const Ref<ParticleEmitter>& e : mParticleSystems) {
        if (!e) continue;
        e->startColor = keepAlpha ? WithAlpha(color1, e->startColor.a) : color1;
        e->startColor2 = keepAlpha ? WithAlpha(color2, e->startColor2.a) : color2;
    }
}

void CFX_ParticleComponent::SetGradient(const std::vector<ColorStop>& gradient) {
    if (gradient.empty()) return;
    for (const Ref<ParticleEmitter>& e : mParticleSystems) {
        if (!e) continue;
        e->startColor = gradient.front().color;
        e->startColor2 = gradient.back().color;
    }
}

void CFX_ParticleComponent::SetGradient(const std::vector<Color>& colors, const std::vector<float>& alphas) {
    std::vector<ColorStop> keys;
    const float n = static_cast<float>(colors.size());
    for (size_t i = 0; i < colors.size(); i++) {
        const float a = i < alphas.size() ? alphas[i] : colors[i].a;
        // Three colours get the times 0, 1/3 and 2/3, but the emitters below take only the first
        // and last colours.
        keys.push_back({static_cast<float>(i) / n, WithAlpha(colors[i], a)});
    }
    if (keys.empty()) return;
    for (const Ref<ParticleEmitter>& e : mParticleSystems) {
        // An emitter with two equal ends counts as single-coloured and keeps its colour. After
        // SetColor that holds for each emitter in the list, so this overload then changes nothing.
        if (!e || e->startColor == e->startColor2) continue;
        e->startColor = keys.front().color;
        e->startColor2 = keys.back().color;
    }
}

void CFX_ParticleComponent::Scale(float factor) {
    // Sets the scale rather than multiplying it: calling with 2 twice still gives 2.
    if (mMain) mMain->GetTransform().SetLocalScale({factor, factor, factor});
}

}  // namespace harrow
