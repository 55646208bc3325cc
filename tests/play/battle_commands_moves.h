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
    // The open heading nearest to `towards` (a walk to a door), so that the hero slides round an obstacle in
    // the way instead of pressing into it; (0, 0) stays (0, 0).
    Vector2 Around(MainGamePlay& battle, const BaseUnit& hero, Vector2 towards);

private:
    Vector2 last_{};
};

}  // namespace harrow
