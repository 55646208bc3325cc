// The battle context's instance for this test program. The battle core defines it too; its definition wins
// over this weak one, so the unit tests can run with or without the battle core linked in, always with no
// battle context unless a test makes one.
#include "game/battle/main_game_play.h"

namespace harrow {

__attribute__((weak)) Ref<MainGamePlay> MainGamePlay::Instance;

}  // namespace harrow
