// Makes the ground surfaces, the water bomb, the homing arrow and the blinking value element known to scene
// files. Called once with the other battle components.
#pragma once

namespace harrow {

void RegisterSurfaceComponents();

}  // namespace harrow
