/*
 * Searches an object tree by name and replaces single coordinates of a position; the setters
 * return their transform so that calls can be chained.
 */
#include "framework/core/component_extension.h"

namespace harrow {

// Depth first, starting with root itself: a parent wins over its children, and an earlier child's
// whole subtree over a later sibling.
SceneObject* ComponentExtension::FindChildObject(SceneObject& root, std::string_view name, bool contain) {
    if (contain ? Contains(root.Name(), name) : root.Name() == name) return &root;
    for (Transform* child : root.GetTransform().Children()) {
        if (SceneObject* found = FindChildObject(child->Owner(), name, contain)) return found;
    }
    return nullptr;
}

Transform& TransformExtension::SetPosX(Transform& t, float x) {
    Vector3 p = t.Position();
    t.SetPosition({x, p.y, p.z});
    return t;
}

Transform& TransformExtension::SetPosY(Transform& t, float y) {
    Vector3 p = t.Position();
    t.SetPosition({p.x, y, p.z});
    return t;
}

Transform& TransformExtension::SetPosZ(Transform& t, float z) {
    Vector3 p = t.Position();
    t.SetPosition({p.x, p.y, z});
    return t;
}

}  // namespace harrow
