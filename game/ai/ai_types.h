// Makes the unit AI's components known to scene and template files and its plan assets loadable by path.
// Called once at start, with the other type registrations.
#pragma once

namespace harrow {

void RegisterAiTypes();

}  // namespace harrow
