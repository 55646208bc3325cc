// What a unit knows of the ground surfaces under it: the attack, tick period and countdown of each periodic
// surface, and the entered-this-step and standing-in flags of each kind. A value record inside the unit,
// zeroed at creation. Owned by the battle units; main thread only.
#pragma once

#include "game/config/info/info_attack_unit.h"

namespace harrow {

struct InfoAreaJoinData {
    // Clears the six entered-this-step flags.
    void ClearNewFlags() {
        isTriggerSurfaceOilNew = isTriggerSurfaceWaterNew = isTriggerSurfaceFireNew = false;
        isTriggerSurfaceIceNew = isTriggerSurfaceThunderNew = isTriggerSurfaceMedkitNew = false;
    }

    InfoAttackUnit infoAttackMedkit;
    // Seconds.
    float timePerDamMedkit = 0.0f;
    float countTimePerDamMedkit = 0.0f;
    InfoAttackUnit infoAttackThunder;
    float timePerDamThunder = 0.0f;
    float countTimePerDamThunder = 0.0f;
    InfoAttackUnit infoDamFirearea;
    float timePerDamFire = 0.0f;
    float countTimePerDamFire = 0.0f;
    bool isTriggerSurfaceOilNew = false;
    bool isTriggerSurfaceWaterNew = false;
    bool isTriggerSurfaceFireNew = false;
    bool isTriggerSurfaceIceNew = false;
    bool isTriggerSurfaceThunderNew = false;
    bool isTriggerSurfaceMedkitNew = false;
    bool isTriggerSurfaceOil = false;
    bool isTriggerSurfaceFire = false;
    bool isTriggerSurfaceIce = false;
    bool isTriggerSurfaceMedkit = false;
    bool isTriggerSurfaceThunder = false;
    bool isTriggerSurfaceWater = false;
};

}  // namespace harrow
