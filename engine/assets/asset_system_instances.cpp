// Copies of templates made by key, destroyed again when their handle is released.
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace harrow {

AsyncOperationHandle<Ref<SceneObject>> AssetSystem::InstantiateAsync(const std::string& key, Transform* parent,
                                                                     bool worldSpace) {
    return InstantiateAsync(AssetStore::FirstLocation(key, typeid(SceneObject)), parent, worldSpace);
}

// Loads the template first and copies it when that load completes. The returned operation is
// separate from the load: its result is the copy, and releasing it destroys the copy before the
// load is released.
AsyncOperationHandle<Ref<SceneObject>> AssetSystem::InstantiateAsync(const LocationPtr& location, Transform* parent,
                                                                     bool worldSpace) {
    auto op = std::make_shared<AsyncOperation>();
    if (!location) {
        AssetStore::Later([op] { op->Complete(Ref<SceneObject>(), false, "no template has that key"); });
        return AsyncOperationHandle<Ref<SceneObject>>(op);
    }
    std::shared_ptr<AsyncOperation> load =
        Load(typeid(SceneObject), {}, location, [](Object* o) { return std::any(o); });
    // The copy may be made frames later, so the parent is held as a Ref and asked again then.
    Ref<Transform> under(parent);
    // Shared by the release and the load's listener. It stays empty until a copy exists, so a
    // release before that only gives back the load.
    auto instance = std::make_shared<Ref<SceneObject>>();
    op->onRelease = [load, instance] {
        if (SceneObject* made = instance->TryGet()) {
            AssetStore::Get().instances.erase(made->GetInstanceId());
            Destroy(*made);
        }
        load->Release();
    };
    // The load is held by op->onRelease, so a strong pointer to op in the load's listener would
    // close a ring and keep both alive.
    load->OnCompleted([weak = std::weak_ptr<AsyncOperation>(op), under, instance, worldSpace](AsyncOperation& done) {
        auto self = weak.lock();
        if (!self) return;
        auto* source = dynamic_cast<SceneObject*>(std::any_cast<Object*>(done.Result()));
        if (done.Status() != AsyncOperationStatus::Succeeded || !source || self->Released()) {
            self->Complete(Ref<SceneObject>(), false, done.OperationException());
            return;
        }
        SceneObject& copy = Instantiate(*source, under.TryGet());
        if (worldSpace && under) copy.GetTransform().SetPosition(source->GetTransform().LocalPosition());
        *instance = &copy;
        // Leads ReleaseInstance from the object to its operation, and holds the operation when the
        // caller drops the handle.
        AssetStore::Get().instances[copy.GetInstanceId()] = self;
        self->Complete(Ref<SceneObject>(&copy), true);
    });
    return AsyncOperationHandle<Ref<SceneObject>>(op);
}

bool AssetSystem::ReleaseInstance(SceneObject& instance) {
    auto& instances = AssetStore::Get().instances;
    auto found = instances.find(instance.GetInstanceId());
    if (found == instances.end()) return false;
    // Takes its own pointer before the erase, since the map may hold the last one.
    std::shared_ptr<AsyncOperation> op = found->second;
    instances.erase(found);
    op->Release();
    return true;
}

}  // namespace harrow
