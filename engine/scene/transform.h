// Where a scene object stands: local position, rotation and scale under its parent, and the parent and the
// ordered children. Every scene object has exactly one, as its first component. The world matrix is cached and
// recomputed on the next read after this transform or an ancestor changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class Transform : public Component {
public:
    FIELDS(localPosition, localRotation, localScale)

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as far as a matrix can tell it; a mirrored ancestor shows as a negative x.
    Vector3 LossyScale() const;

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorld().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocal().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 TransformVector(Vector3 v) const { return LocalToWorld().MultiplyVector(v); }
    Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
    Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }
    void Translate(Vector3 delta) { SetLocalPosition(localPosition + delta); }

    Transform* Parent() const { return parent_; }
    // With worldPositionStays the object keeps where it stands in the world; otherwise its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& other) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    // nullptr for an index out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // By a path of child names such as "Body/Head"; inactive children count. nullptr when absent.
    Transform* Find(std::string_view path) const;

    // Counts every change to any transform of the process; caches of world positions (the collider queries)
    // compare it to know whether anything moved since they were filled.
    static uint64_t ChangeCount();

protected:
    // Derived transforms (UI rectangles) add their own offset to the local matrix.
    virtual Matrix4 LocalMatrix() const;
    void MarkDirty();

private:
    friend class SceneObject;
    friend class SceneRuntime;
    void RemoveChild(Transform* child);
    std::vector<Transform*>& Siblings();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4 world_;
    // world_ needs building again: this transform changed since it was built.
    mutable bool dirty_ = true;
    // The stamp of world_, fresh for each build, and the parent's stamp that world_ was built on.
    mutable uint64_t worldStamp_ = 0;
    mutable uint64_t parentStamp_ = 0;
};

}  // namespace harrow
