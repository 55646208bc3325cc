// The hero's attack and health as the equipment and talent tabs show them: the current hero's stats with the
// equipped weapon, each cut to a whole number.
#pragma once

namespace harrow {

struct HeroInfo {
    int attack = 0;
    int health = 0;
};

// Zero while the player's data is not loaded.
HeroInfo CurrentHeroInfo();

}  // namespace harrow
