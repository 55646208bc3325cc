// A unit's movement-blocking record: which of the four directions the unit may not move in this step, found
// from its start-of-step position and the blocking job's results. A fixed-layout value record inside the unit.
// Owned by the battle units; main thread only.
#pragma once

#include "engine/math/vector.h"

namespace harrow {

struct CheckMoveColl {
    static constexpr float kcCheckFinding = 0.2f;

    void SetInfo(int pTypeMove, float pWidth, float pHeight) {
        kcCheck = 0.2f;
        isActive = true;
        typeMove = pTypeMove;
        width = pWidth;
        height = pHeight;
        widthHalf = width * 0.5f;
        heightHalf = height * 0.5f;
    }
    // The block flags keep their last values.
    void UnActive() { isActive = false; }
    void ResetValue() { rightBlock = leftBlock = topBlock = botBlock = false; }
    void ActiveCheck(Vector3 pPosStart, Vector2 pDirectionMove, Vector2 pOffsetMove);

    float kcCheck = 0.0f;
    bool rightBlock = false;
    bool leftBlock = false;
    // Greater y.
    bool topBlock = false;
    bool botBlock = false;
    bool isActive = false;
    float width = 0.0f;
    float widthHalf = 0.0f;
    float height = 0.0f;
    float heightHalf = 0.0f;
    // TypeManager TYPE_UNIT_MOVE_.
    int typeMove = 0;
};

}  // namespace harrow
