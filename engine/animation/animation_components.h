// Makes the skeletal animator and renderer, the sprite animator and the particle emitter known to scene files,
// and their rig, clip and controller files loadable. The program calls it once at start.
#pragma once

namespace harrow {

void RegisterAnimationComponents();

}  // namespace harrow
