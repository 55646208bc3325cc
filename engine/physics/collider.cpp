#include "engine/physics/collider.h"

#include <cmath>

#include "engine/physics/collider_registry.h"
#include "engine/scene/scene_object.h"

namespace harrow {

int Collider::Layer() const {
    return Owner().Layer();
}

BoxCollider::~BoxCollider() {
    if (registrySlot_ >= 0) ColliderRegistry::Get().Remove(*this);
}

void BoxCollider::SetOffset(Vector2 value) {
    offset = value;
    ColliderRegistry::Get().MarkChanged();
}

void BoxCollider::SetSize(Vector2 value) {
    size = value;
    ColliderRegistry::Get().MarkChanged();
}

WorldBox BoxCollider::Bounds() const {
    const Matrix4& m = GetTransform().LocalToWorld();
    Vector3 center = m.MultiplyPoint({offset.x, offset.y, 0.0f});
    // The lengths of the matrix's x and y columns: the world scale without its sign or any turn.
    float scaleX = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]);
    float scaleY = std::sqrt(m.m[4] * m.m[4] + m.m[5] * m.m[5] + m.m[6] * m.m[6]);
    return {{center.x, center.y}, {std::fabs(size.x) * scaleX * 0.5f, std::fabs(size.y) * scaleY * 0.5f}};
}

void BoxCollider::OnEnable() {
    ColliderRegistry::Get().Add(*this);
}

void BoxCollider::OnDisable() {
    ColliderRegistry::Get().Remove(*this);
}

}  // namespace harrow
