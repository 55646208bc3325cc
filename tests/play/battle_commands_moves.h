// How the playtest bot moves its hero in a fight: it keeps melee zombies at arm's length, stays within the
// gun's reach of the nearest enemy, keeps a clear line of fire past obstacles and steers clear of walls and the
// field's edge, judged on the battle's path grid. Used by the autoplay command; main thread only.
#pragma once

#include "engine/math/vector.h"

namespace harrow {

class BaseUnit;
class MainGamePlay;

class BattleBotMoves {
public:
    // The direction to lean the stick towards (length 1), or (0, 0) to stand and shoot.
    Vector2 Choose(MainGamePlay& battle, const BaseUnit& hero);
    // The heading that walks the hero to `goal` (a door) along the path grid, round every obstacle on the way;
    // (0, 0) once it stands there.
    Vector2 WalkTo(MainGamePlay& battle, const BaseUnit& hero, Vector2 goal);

private:
    // The open heading nearest to `towards`, for a goal the grid gives no way to.
    Vector2 Around(MainGamePlay& battle, const BaseUnit& hero, Vector2 towards);

    Vector2 last_{};
};

}  // namespace harrow
