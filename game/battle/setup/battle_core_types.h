// Makes the battle core's components and data assets known to scene and asset files. The application calls
// it once at start.
#pragma once

namespace harrow {

void RegisterBattleCoreTypes();

}  // namespace harrow
