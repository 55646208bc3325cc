// The per-step target-finding input of one active unit: who it is, where, and how many attackers already aim
// at it. A fixed-layout value record; the battle step empties and refills the list every step. Owned by the
// battle core.
#pragma once

#include "engine/math/vector.h"
#include "game/config/rows/blittable_bool.h"

namespace harrow {

struct InfoUnitToFindTarget {
    int keyDicMain = 0;
    int myRace = 0;
    int idUnit = 0;
    BlittableBool isDie;
    int countRangeUnitLook = 0;
    int maxRangeUnitLook = 0;
    int countMeleeUnitLook = 0;
    Vector3 position;
    float zVatTheHalf = 0.0f;
    float widthHalf = 0.0f;
    BlittableBool isShowInBattle;
};

}  // namespace harrow
