// A leg of movement: target, arrival sides and a taxicab-unit direction from the unit's state record.
#include <cmath>

#include "game/units/motion/motition_data.h"
#include "game/units/records/base_unit_data.h"

namespace harrow {

void MotitionData::ChangePosMoveTo(const BaseUnitData& baseUnitData, Vector3 pPosTarget, bool pIsCheckCompleteMove) {
    isCheckCompleteMove = pIsCheckCompleteMove;
    completePosTarget = false;
    posTarget = pPosTarget;
    // Reads posTarget, so it has to come after the assignment above.
    SetCheckDone(baseUnitData);
    const Vector3 from = baseUnitData.position;
    if (pPosTarget.x == from.x && pPosTarget.y == from.y) {
        directionMove = Vector2{};
        return;
    }
    const float dx = pPosTarget.x - from.x;
    const float dy = pPosTarget.y - from.y;
    const float sum = std::fabs(dx) + std::fabs(dy);
    // A leg from (0, 0) to (3, -1) has sum 4 and direction (0.75, -0.25).
    directionMove = sum == 0.0f ? Vector2{} : Vector2{dx / sum, dy / sum};
}

// A level axis counts as right or up, so its >= test already holds without movement, and a leg of
// zero length can still arrive.
void MotitionData::SetCheckDone(const BaseUnitData& baseUnitData) {
    isRight = baseUnitData.position.x <= posTarget.x;
    isUp = baseUnitData.position.y <= posTarget.y;
}

}  // namespace harrow
