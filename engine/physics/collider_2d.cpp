#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/physics/collider_registry.h"
#include "engine/scene/scene_object.h"

namespace harrow {

int Collider2D::Layer() const {
    return Owner().Layer();
}

BoxCollider2D::~BoxCollider2D() {
    if (registrySlot_ >= 0) ColliderRegistry::Get().Remove(*this);
}

void BoxCollider2D::SetOffset(Vector2 value) {
    offset = value;
    ColliderRegistry::Get().MarkChanged();
}

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    ColliderRegistry::Get().MarkChanged();
}

WorldBox BoxCollider2D::Bounds() const {
    const Matrix4& m = GetTransform().LocalToWorld();
    Vector3 center = m.MultiplyPoint({offset.x, offset.y, 0.0f});
    // The lengths of the matrix's x and y columns: the world scale without its sign or any turn.
    float scaleX = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]);
    float scaleY = std::sqrt(m.m[4] * m.m[4] + m.m[5] * m.m[5] + m.m[6] * m.m[6]);
    return {{center.x, center.y}, {std::fabs(size.x) * scaleX * 0.5f, std::fabs(size.y) * scaleY * 0.5f}};
}

void BoxCollider2D::OnEnable() {
    ColliderRegistry::Get().Add(*this);
}

void BoxCollider2D::OnDisable() {
    ColliderRegistry::Get().Remove(*this);
}

}  // namespace harrow
