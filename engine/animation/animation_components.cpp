/*
 * Runs the skeleton, sprite animation and particle registrations behind one call, so callers need
 * none of their headers.
 */
#include "engine/animation/animation_components.h"

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/animation/sprite_animator.h"

namespace harrow {

void RegisterAnimationComponents() {
    RegisterSkeletonAnimation();
    RegisterSpriteAnimation();
    RegisterParticles();
}

}  // namespace harrow
