// Counts the strikes of every battle unit, frame by frame, so that a script can see how often units attack
// and whether they stood on ice when they did. A strike is a restart of the unit's attack wait.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace harrow {

class BaseUnit;

class StrikeCounter {
public:
    // Looks at every live unit after a frame of `seconds`.
    void Sample(float seconds);
    // One line per unit id and side: strikes on and off ice and the mean time between two strikes made on the
    // same footing.
    std::vector<std::string> Report() const;
    // True when units of the id, on any side, struck on and off ice and waited longer between strikes on it.
    bool SlowerOnIce(int idUnit, std::string& why) const;
    // Forgets every count, so that the next report covers only what follows.
    void Clear();

private:
    struct UnitStrikes {
        const BaseUnit* unit = nullptr;
        int idUnit = 0;
        int tag = 0;
        float lastWait = 0.0f;
        float lastStrike = -1.0f;
        bool lastOnIce = false;
    };
    struct Footing {
        int strikes = 0;
        int gaps = 0;
        float gapSeconds = 0.0f;
    };
    // By unit id and side: off ice, on ice.
    struct Totals {
        Footing footing[2];
    };

    void Strike(UnitStrikes& unit, bool onIce);

    float now_ = 0.0f;
    std::map<int, UnitStrikes> units_;
    std::map<std::pair<int, int>, Totals> totals_;
};

}  // namespace harrow
