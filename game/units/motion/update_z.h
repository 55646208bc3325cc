// Gives a standing unit or battle object its draw depth from its y (y + 500; 875 - y for things lying on the
// ground), so that what stands lower on the screen is drawn in front. Active sorters register in the battle's
// depth list and follow their object every fixed step. Owned by the battle units; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class BaseUnit;

class UpdateZ : public Component {
public:
    FIELDS(isActive, isGround, isNotFixZ)

    void UpdateMe(float deltaTime);
    void UpdateZFromY();
    void FixZ();
    void ResetPool() { isActive = true; }
    // The depth of a standing (or lying) thing at y.
    static float ZFromY(float y, bool isGround);

    // Recomputed every step.
    bool isActive = true;
    Ref<BaseUnit> baseUnit;
    bool isUnit = false;
    // Designer: lies on the ground.
    bool isGround = false;
    // Designer: the depth is never changed.
    bool isNotFixZ = false;
    Vector3 posYOld;

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace harrow
