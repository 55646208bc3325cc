#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace harrow {
namespace {
uint64_t changeCount = 0;
// Hands out a fresh stamp for every world matrix computed, so that a child can tell its parent's matrix changed.
uint64_t worldStamps = 0;
}  // namespace

uint64_t Transform::ChangeCount() {
    return changeCount;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation = q;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale = s;
    MarkDirty();
}

Matrix4 Transform::LocalMatrix() const {
    return Matrix4::TRS(localPosition, localRotation, localScale);
}

// Only this transform is marked: descendants find out on their next read, through their parent's stamp, so a
// move costs the same however large the subtree below it.
void Transform::MarkDirty() {
    changeCount++;
    dirty_ = true;
}

const Matrix4& Transform::LocalToWorld() const {
    if (parent_) {
        const Matrix4& parentWorld = parent_->LocalToWorld();
        if (dirty_ || parentStamp_ != parent_->worldStamp_) {
            // A rectangle's local matrix may write its base position back and so mark this transform again:
            // the flag is cleared only once the matrix is built.
            world_ = parentWorld * LocalMatrix();
            parentStamp_ = parent_->worldStamp_;
            worldStamp_ = ++worldStamps;
            dirty_ = false;
        }
    } else if (dirty_) {
        world_ = LocalMatrix();
        worldStamp_ = ++worldStamps;
        dirty_ = false;
    }
    return world_;
}

Matrix4 Transform::WorldToLocal() const {
    // The units of a crowd move one after another under one parent, each asking for the same inverse: the last
    // one this thread worked out is kept under the stamp of the matrix it inverts, which no other build shares.
    thread_local uint64_t lastStamp = 0;
    thread_local Matrix4 lastInverse;
    const Matrix4& world = LocalToWorld();
    if (worldStamp_ != lastStamp) {
        lastInverse = world.Inverse();
        lastStamp = worldStamp_;
    }
    return lastInverse;
}

Vector3 Transform::Position() const {
    return LocalToWorld().Translation();
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();

    SceneObject& self = Owner();
    if (parent && &parent->Owner().GetScene() != &self.GetScene()) MoveToScene(self, parent->Owner().GetScene());
    Scene& scene = self.GetScene();
    if (parent_) {
        parent_->RemoveChild(this);
    } else {
        std::erase(scene.roots_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        scene.roots_.push_back(this);
    }
    if (worldPositionStays) {
        localPosition = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation = parent_ ? parent_->Rotation().Inverse() * worldRot : worldRot;
        Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3{1, 1, 1};
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                      divide(worldScale.z, parentScale.z)};
    }
    MarkDirty();
    self.RefreshActivity();
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

std::vector<Transform*>& Transform::Siblings() {
    return parent_ ? parent_->children_ : Owner().GetScene().roots_;
}

int Transform::SiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    siblings.push_back(this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->Owner().Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

void Transform::RemoveChild(Transform* child) {
    std::erase(children_, child);
}

}  // namespace harrow
