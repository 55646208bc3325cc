// Makes the combat and presentation components known to scene and template files, with the operations that
// animation clips call by name. The application calls it once at start-up with the other registrations.
#pragma once

namespace harrow {

void RegisterCombatPresentationComponents();

}  // namespace harrow
