/*
 * Makes tracked scene copies of a template, either at once from the loaded map or later from a
 * chained load. The Async calls go through TryGetOrLoadObjectAsync, and Chain makes the copies
 * when a pending load completes; the Sync calls give up if the template is not loaded. Each path
 * ends in InstantiateInternal, so copies are listed under their key however they were made.
 */
#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "framework/core/assets/asset_manager.h"

namespace harrow {

bool AssetManager::TryInstantiateOrLoadAsync(const AssetReference& reference, Vector3 position, Quaternion rotation,
                                             Transform* parent, AsyncOperationHandle<Ref<SceneObject>>& handle) {
    AsyncOperationHandle<Ref<SceneObject>> load;
    if (TryGetOrLoadObjectAsync<SceneObject>(reference, load)) {
        auto op = std::make_shared<AsyncOperation>();
        Ref<SceneObject> loaded = load.Result();
        // The copy exists before the call returns, and the handle wraps an operation that is
        // already complete. An empty template gives a failed operation, though the call still
        // returns true.
        op->Complete(loaded ? Ref<SceneObject>(&InstantiateInternal(reference, *loaded, position, rotation, parent))
                            : Ref<SceneObject>(),
                     static_cast<bool>(loaded));
        handle = AsyncOperationHandle<Ref<SceneObject>>(op);
        return true;
    }
    if (!load.IsValid()) {
        std::string text = Format("Load Operation was invalid: {0}.", reference.ToString());
        Log::Error(text);
        auto op = std::make_shared<AsyncOperation>();
        op->Complete(Ref<SceneObject>(), false, text);
        handle = AsyncOperationHandle<Ref<SceneObject>>(op);
        return false;
    }
    // The load may outlast the caller's objects, so the lambda keeps a Ref to the parent, resolved
    // only when the copy is made, and its own copy of the reference.
    Ref<Transform> under(parent);
    AssetReference ref = reference;
    handle = AsyncOperationHandle<Ref<SceneObject>>(
        Chain(AsyncOperationHandleAny(load), [ref, position, rotation, under](const std::any& r) {
            const auto* loaded = std::any_cast<Ref<SceneObject>>(&r);
            if (!loaded || !*loaded) return std::any(Ref<SceneObject>());
            return std::any(Ref<SceneObject>(&InstantiateInternal(ref, **loaded, position, rotation, under.TryGet())));
        }));
    return false;
}

bool AssetManager::TryInstantiateMultiOrLoadAsync(const AssetReference& reference, int count, Vector3 position,
                                                  Quaternion rotation, Transform* parent,
                                                  AsyncOperationHandle<std::vector<Ref<SceneObject>>>& handle) {
    AsyncOperationHandle<Ref<SceneObject>> load;
    bool loaded = TryGetOrLoadObjectAsync<SceneObject>(reference, load);
    Ref<Transform> under(parent);
    AssetReference ref = reference;
    // Serves both a loaded and a pending template. A count of 3 gives three copies with the same
    // position, rotation and parent; a count of zero or less, or a load without a template, gives
    // an empty list.
    auto make = [ref, count, position, rotation, under](const std::any& r) {
        std::vector<Ref<SceneObject>> list;
        const auto* source = std::any_cast<Ref<SceneObject>>(&r);
        for (int i = 0; source && *source && i < count; ++i) {
            list.emplace_back(&InstantiateInternal(ref, **source, position, rotation, under.TryGet()));
        }
        return std::any(list);
    };
    handle = AsyncOperationHandle<std::vector<Ref<SceneObject>>>(Chain(AsyncOperationHandleAny(load), make));
    return loaded;
}

bool AssetManager::TryInstantiateSync(const AssetReference& reference, Vector3 position, Quaternion rotation,
                                      Transform* parent, Ref<SceneObject>& result) {
    Ref<SceneObject> loaded;
    result = nullptr;
    // No load is started here, so a caller that gets false has to request the asset by another
    // call first. Result was emptied above and holds nothing from before.
    if (!TryGetObjectSync(reference, loaded) || !loaded) return false;
    result = &InstantiateInternal(reference, *loaded, position, rotation, parent);
    return true;
}

bool AssetManager::TryInstantiateMultiSync(const AssetReference& reference, int count, Vector3 position,
                                           Quaternion rotation, Transform* parent,
                                           std::vector<Ref<SceneObject>>& result) {
    Ref<SceneObject> loaded;
    result.clear();
    if (!TryGetObjectSync(reference, loaded) || !loaded) return false;
    // A count of zero or less makes no copies but still returns true, since the return value
    // reports the template and not the number made.
    for (int i = 0; i < count; ++i)
        result.emplace_back(&InstantiateInternal(reference, *loaded, position, rotation, parent));
    return true;
}

}  // namespace harrow
