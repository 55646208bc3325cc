// 2D colliders, components owned by their scene object. Boxes serve the queries of Physics: an axis-aligned
// box at `offset` from the object, of `size`, both in the object's local units, following its transform at once
// (a negative x scale mirrors the offset; the object's rotation does not turn the box). The box's layer and tag
// are its object's. Circles take part only in the contact simulation of RigidBody bodies, never in queries.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/physics/box_sweep.h"
#include "engine/scene/component.h"

namespace harrow {

class Collider : public Component {
public:
    FIELDS(isTrigger)

    // A trigger reports overlaps to contact bodies instead of pushing them; queries see it like any box.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger) { isTrigger = trigger; }
    int Layer() const;

protected:
    bool isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    FIELDS_WITH_BASE(Collider, offset, size)

    ~BoxCollider() override;

    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

    // Where the box stands now, in world units.
    WorldBox Bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderRegistry;

    Vector2 offset;
    Vector2 size{1.0f, 1.0f};
    int registrySlot_ = -1;
};

class CircleCollider final : public Collider {
public:
    FIELDS_WITH_BASE(Collider, offset, radius)

    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value) { offset = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

private:
    Vector2 offset;
    float radius = 0.5f;
};

}  // namespace harrow
