// A particle effect: plays every emitter of its object and below, takes its life time from them, and can fly the
// particles of its controllable emitter to a destination, all together or one after another (a reward's coins
// flying to the purse). The movement routines are started by the caller on a host of its own. Owned by its
// scene object.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/particle_emitter.h"
#include "framework/ui/effects/cfx_component.h"

namespace harrow {

class CFX_ParticleComponent : public CFX_Component {
public:
    FIELDS_WITH_BASE(CFX_Component, isLoop, mMain, mParticleSystems, mControllableParticle)

    void Play(bool autoDeactive, float customLifeTime = 0.0f) override;
    void Stop() override;
    void Clear() override;
    void Validate() override;
    void Loop(bool value);
    const std::vector<Ref<ParticleEmitter>>& GetParticleSystems() const { return mParticleSystems; }

    void GetEmits();
    const std::vector<Vector3>& GetEmitsPosition();
    void StopMovement();

    // Each ends with onFinishedMovement. A separate movement starts one particle every duration / n seconds and
    // ends when the last one lands; with no particle alive it ends at once.
    Routine IE_MoveEmits(Ref<Transform> destination, float duration, float delay = 0.0f);
    Routine IE_MoveEmitsEase(Ref<Transform> destination, float duration, float delay = 0.0f);
    Routine IE_MoveEmitsSeparately(Ref<Transform> destination, float duration, float delay = 0.0f);
    // Flies one particle; it turns transparent on landing and onFinishedMovementSeparately is raised.
    void MoveEmit(Ref<Transform> destination, float duration, int index);

    void SetColor(Color color, bool keepAlpha = true);
    void SetColors(Color color1, Color color2, bool keepAlpha = true);
    // An emitter draws each start colour between two ends, so a gradient gives it its first and last keys.
    void SetGradient(const std::vector<ColorStop>& gradient);
    // Key i at time i / n; alpha i from `alphas` when given, else the colour's own.
    void SetGradient(const std::vector<Color>& colors, const std::vector<float>& alphas);
    void Scale(float factor);

    bool isLoop = false;
    std::function<void()> onFinishedMovement;
    std::function<void()> onFinishedMovementSeparately;
    Ref<ParticleEmitter> mMain;
    std::vector<Ref<ParticleEmitter>> mParticleSystems;
    Ref<ParticleEmitter> mControllableParticle;

private:
    void PlaceAll(Vector3 destinationWorld, float t);
    void FinishMovement();

    std::vector<Particle> mParticles;
    std::vector<Vector3> mParticlesPos;
};

}  // namespace harrow
