// Makes the battle display's components (the display, its arrows, popups and rows) known to scene files.
// Called once at start by the battle core's registration.
#pragma once

namespace harrow {

void RegisterBattleDisplayComponents();

}  // namespace harrow
