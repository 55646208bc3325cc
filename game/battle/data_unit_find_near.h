// The per-step snapshot of one active unit, read by the bullet jobs, the planning batch and the off-screen
// indicators. A fixed-layout value record; the battle step empties and refills the list every step. Owned by
// the battle core.
#pragma once

#include "engine/math/vector.h"
#include "game/config/rows/blittable_bool.h"

namespace harrow {

struct DataUnitFindNear {
    int keyDicMain = 0;
    int idUnit = 0;
    int myRace = 0;
    BlittableBool isShowInBattle;
    BlittableBool isDie;
    Vector3 position;
    // Halves of the unit's hit box.
    float widthHalf = 0.0f;
    float heightHalf = 0.0f;
    float zVatTheHalf = 0.0f;
};

}  // namespace harrow
