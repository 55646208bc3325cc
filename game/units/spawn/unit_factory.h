// The battle's unit factory: turns a unit id into a placed, active unit object taken from the battle pools (the
// caller then sets the unit up), and answers the coordinates of the numbered spawn positions. A component of
// the battle scene. Owned by the battle units; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class BaseUnit;
class Transform;

class UnitFactory : public Component {
public:
    FIELDS(unitParent)

    // At the stage's spawn point of that id; none when the id has no pool.
    BaseUnit* SpawmUnit(int id, int slotSpawm);
    // At the given point; only its x and y count, the depth is always y + 500.
    BaseUnit* SpawmUnit(int id, Vector3 posSpawm);
    // Spawn positions 0 to 17; 0, logged, for any other index.
    float GetXSpawm(int indexPos) const;
    float GetYSpawm(int indexPos) const;
    // Allies of the boss mode, positions 1 to 15; nothing calls them.
    Vector3 GetPosAlly(int indexPos) const;
    float GetXPosAlly(int indexPos) const;
    float GetYPosAlly(int indexPos) const;

    // Designer: the parent of the units when the stage controller names none.
    Ref<Transform> unitParent;

private:
    BaseUnit* Place(BaseUnit* unit, float x, float y);
    Transform* ParentOfUnits() const;
};

}  // namespace harrow
