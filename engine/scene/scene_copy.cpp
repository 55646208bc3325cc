// A field-by-field copy of an object tree. Only declared fields are copied, so run-time state
// (listeners, caches) starts fresh in the copy; references into the original tree are pointed into the copy.
#include <unordered_map>

#include "engine/scene/scene_runtime.h"

namespace harrow {
namespace {

// Leads from the core of each original to its copy. A RefBase exposes a core too, so one lookup
// tells whether it points into the copied tree; a reference that is not found keeps its target.
class CopyMap final : public RefRemapper {
public:
    void Add(const Object& original, const Object& copy) { map_[original.Core().get()] = &copy; }
    void Remap(RefBase& ref) override {
        auto it = map_.find(ref.Core().get());
        if (it != map_.end()) ref.Retarget(it->second);
    }

private:
    std::unordered_map<const ObjectCore*, const Object*> map_;
};

std::unique_ptr<Component> MakeLike(const Component& original) {
    const ComponentType& type = original.Type();
    if (!type.create) throw std::logic_error("component type " + type.name + " cannot be copied");
    std::unique_ptr<Component> copy = type.create();
    // Without a copy function the new component keeps the state that create gave it.
    if (type.copy) type.copy(*copy, original);
    return copy;
}

}  // namespace

struct SceneRuntime::TreeCopy {
    CopyMap map;
    std::vector<Component*> copies;
};

SceneObject& SceneRuntime::Copy(const SceneObject& original, Transform* parent, Scene& scene) {
    TreeCopy tree;
    BeginBuild();
    SceneObject* root = nullptr;
    try {
        root = &CopyTree(original, parent, scene, tree);
        // References are remapped in a second pass because a target may be copied after its user:
        // with children B and C, a reference from B to C has no copy of C to point at until the
        // walk is over.
        for (Component* c : tree.copies) {
            if (c->Type().remap) c->Type().remap(*c, tree.map);
        }
    } catch (...) {
        // Closes the build with nothing to wake; left open, it would keep objects made later
        // inactive.
        EndBuild({});
        throw;
    }
    EndBuild({root});
    return *root;
}

SceneObject& SceneRuntime::CopyTree(const SceneObject& src, Transform* under, Scene& scene, TreeCopy& tree) {
    std::unique_ptr<Component> t = MakeLike(src.GetTransform());
    // Set before the SceneObject constructor runs, which looks a type up only when none is set.
    t->type_ = &src.GetTransform().Type();
    std::unique_ptr<Transform> transform(static_cast<Transform*>(t.release()));
    SceneObject& dst = CreateObjectWith(src.Name(), std::move(transform), under, under ? nullptr : &scene);
    dst.tag_ = src.tag_;
    dst.layer_ = src.layer_;
    dst.activeSelf_ = src.activeSelf_;
    tree.map.Add(src, dst);
    tree.map.Add(src.GetTransform(), dst.GetTransform());
    tree.copies.push_back(&dst.GetTransform());
    CopyComponents(src, dst, tree);
    for (Transform* child : src.GetTransform().Children()) CopyTree(child->Owner(), &dst.GetTransform(), scene, tree);
    return dst;
}

// Every component but the transform, which the object was made with.
void SceneRuntime::CopyComponents(const SceneObject& src, SceneObject& dst, TreeCopy& tree) {
    // Starts at 1 because the SceneObject constructor puts the transform at index 0.
    for (size_t i = 1; i < src.components_.size(); i++) {
        const Component& c = *src.components_[i];
        std::unique_ptr<Component> copy = MakeLike(c);
        copy->type_ = &c.Type();
        copy->owner_ = &dst;
        copy->enabled_ = c.enabled_;
        tree.map.Add(c, *copy);
        tree.copies.push_back(copy.get());
        // Added directly, without AddComponent and its ComponentAdded call, as the references in
        // the copy are not yet remapped at this point.
        dst.components_.push_back(std::move(copy));
    }
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    Scene& scene = parent ? parent->Owner().GetScene() : Scenes::Active();
    return SceneRuntime::Get().Copy(original, parent, scene);
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    SceneRuntime& runtime = SceneRuntime::Get();
    Scene& scene = parent ? parent->Owner().GetScene() : Scenes::Active();
    // This build encloses the one in Copy, so that position and rotation are set before the last
    // EndBuild receives the copy.
    runtime.BeginBuild();
    SceneObject* copy = nullptr;
    try {
        copy = &runtime.Copy(original, parent, scene);
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
    } catch (...) {
        runtime.EndBuild({});
        throw;
    }
    runtime.EndBuild({copy});
    return *copy;
}

}  // namespace harrow
