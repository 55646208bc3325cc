// A process-wide cache over the asset system: every asset is loaded once by its runtime key (a GUID text) and
// shared, templates are copied with a tracker on each copy and the copies listed per key, and unloading a key
// destroys its copies and gives its load back. Only loads that succeed, and are still wanted, are recorded as
// loaded; a failed one is reported through its handle and the log. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_system.h"
#include "engine/core/event.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "framework/core/assets/asset_handles.h"
#include "framework/core/assets/load_assets_by_label_operation.h"

namespace harrow {

// The Try calls share a convention: true comes back only when the asset was already loaded at the
// time of the call, and the result or handle is written to the last parameter. The Async forms
// start a load when the key has none; the Sync forms only look in the loaded map.
class AssetManager {
public:
    static inline const std::string ERROR = "<color=#ffa500>AssetManager Error:</color> ";

    // The reference overloads of these three queries look the key up as it stands, without a
    // validity check, whereas InstantiatedCount throws for an invalid key.
    static bool IsLoaded(const AssetReference& reference) { return IsLoaded(reference.RuntimeKey()); }
    static bool IsLoaded(const std::string& key);
    static bool IsLoading(const AssetReference& reference) { return IsLoading(reference.RuntimeKey()); }
    static bool IsLoading(const std::string& key);
    static bool IsInstantiated(const AssetReference& reference) { return IsInstantiated(reference.RuntimeKey()); }
    static bool IsInstantiated(const std::string& key);
    static int InstantiatedCount(const AssetReference& reference);
    static std::vector<std::any> LoadedAssets();
    static int loadedAssetsCount();
    static int loadingAssetsCount();
    static int instantiatedAssetsCount();

    // T decides what is loaded only when this call starts the load. For a key that is loaded or
    // loading, the existing handle is wrapped as a Ref of T, so requests for one key need to agree
    // on T.
    template <class T>
    static bool TryGetOrLoadObjectAsync(const AssetReference& reference, AsyncOperationHandle<Ref<T>>& handle) {
        AsyncOperationHandleAny any;
        bool loaded =
            TryGetOrLoad(reference, any, [&] { return AsyncOperationHandleAny(reference.LoadAssetAsync<T>()); });
        handle = AsyncOperationHandle<Ref<T>>(any);
        return loaded;
    }
    // The template's T component once it is ready.
    template <class T>
    static bool TryGetOrLoadComponentAsync(const AssetReference& reference, AsyncOperationHandle<Ref<T>>& handle) {
        AsyncOperationHandleAny any;
        // The template is loaded and cached as a SceneObject, not as T, so requests for the object
        // and for any of its components share one load.
        bool loaded = TryGetOrLoad(reference, any,
                                   [&] { return AsyncOperationHandleAny(reference.LoadAssetAsync<SceneObject>()); });
        // The caller gets a chained operation, not the cached handle, even when the template is
        // loaded. Its status is that of the load, so it can succeed with an empty Ref if the
        // template has no T; the Ref needs its own test.
        handle = AsyncOperationHandle<Ref<T>>(Chain(any, [](const std::any& r) {
            const auto* object = std::any_cast<Ref<SceneObject>>(&r);
            return std::any(Ref<T>(object && *object ? (*object)->GetComponent<T>() : nullptr));
        }));
        return loaded;
    }
    // The return value speaks of the load and not of the type. A key loaded as a SceneObject but
    // asked for as another T returns true with an empty result, because the pointer form of
    // any_cast gives null on a mismatch instead of throwing.
    template <class T>
    static bool TryGetObjectSync(const AssetReference& reference, Ref<T>& result) {
        CheckRuntimeKey(reference);
        const AsyncOperationHandleAny* handle = Loaded().Find(reference.RuntimeKey());
        const Ref<T>* value = handle ? std::any_cast<Ref<T>>(&handle->Operation()->Result()) : nullptr;
        result = value ? *value : Ref<T>();
        return handle != nullptr;
    }
    // True means the template is loaded, not that it has a T, so callers must test result as well.
    template <class T>
    static bool TryGetComponentSync(const AssetReference& reference, Ref<T>& result) {
        Ref<SceneObject> object;
        bool loaded = TryGetObjectSync(reference, object);
        result = object ? object->GetComponent<T>() : nullptr;
        return loaded;
    }
    static AsyncOperationHandleAny LoadAssetsByLabelAsync(const std::string& label);
    // Given to label operations as their callback, so assets loaded by label reach the same
    // OnAssetLoaded listeners as single loads.
    static void AssetLoadedCallback(const std::string& key, const AsyncOperationHandleAny& handle);

    static bool TryInstantiateOrLoadAsync(const AssetReference& reference, Vector3 position, Quaternion rotation,
                                          Transform* parent, AsyncOperationHandle<Ref<SceneObject>>& handle);
    static bool TryInstantiateMultiOrLoadAsync(const AssetReference& reference, int count, Vector3 position,
                                               Quaternion rotation, Transform* parent,
                                               AsyncOperationHandle<std::vector<Ref<SceneObject>>>& handle);
    static bool TryInstantiateSync(const AssetReference& reference, Vector3 position, Quaternion rotation,
                                   Transform* parent, Ref<SceneObject>& result);
    static bool TryInstantiateMultiSync(const AssetReference& reference, int count, Vector3 position,
                                        Quaternion rotation, Transform* parent, std::vector<Ref<SceneObject>>& result);
    // The copies' T components.
    template <class T>
    static bool TryInstantiateOrLoadAsync(const AssetReference& reference, Vector3 position, Quaternion rotation,
                                          Transform* parent, AsyncOperationHandle<Ref<T>>& handle) {
        AsyncOperationHandle<Ref<SceneObject>> objects;
        // This reaches the non-template overload and does not recurse: with a handle to a
        // SceneObject both overloads match equally well, and C++ then prefers the non-template
        // one.
        bool loaded = TryInstantiateOrLoadAsync(reference, position, rotation, parent, objects);
        handle = AsyncOperationHandle<Ref<T>>(Chain(AsyncOperationHandleAny(objects), [](const std::any& r) {
            const auto* object = std::any_cast<Ref<SceneObject>>(&r);
            return std::any(Ref<T>(object && *object ? (*object)->GetComponent<T>() : nullptr));
        }));
        return loaded;
    }
    // The copy is made before its component is looked up. If it has no T, result is empty and the
    // return value is still true, while the copy stays in the scene and in the list of its key.
    template <class T>
    static bool TryInstantiateSync(const AssetReference& reference, Vector3 position, Quaternion rotation,
                                   Transform* parent, Ref<T>& result) {
        Ref<SceneObject> object;
        bool loaded = TryInstantiateSync(reference, position, rotation, parent, object);
        result = object ? object->GetComponent<T>() : nullptr;
        return loaded;
    }

    static void Unload(const AssetReference& reference);
    static void Unload(const std::string& key);
    static void UnloadByLabel(const std::string& label);
    static void DestroyAllInstances(const AssetReference& reference);
    static void DestroyAllInstances(const std::string& key);

    // Throws std::invalid_argument naming the reference when its key is not a GUID.
    static void CheckRuntimeKey(const AssetReference& reference);
    // Answers with a bool, where the overload taking a reference throws.
    static bool CheckRuntimeKey(const std::string& key) { return AssetSystem::IsGuid(key); }
    static bool TryGetKeyLocationID(const ResourceLocator& locator, const std::string& key, std::string& internalId) {
        return LoadAssetsByLabelOperation::TryGetKeyLocationID(locator, key, internalId);
    }
    static std::vector<std::string> GetKeysFromLocations(const std::vector<LocationPtr>& locations);

    static Event<const std::string&, const AsyncOperationHandleAny&>& OnAssetLoaded();
    // Raised at the end of Unload, after the handle is released and the key is in neither map, so
    // a listener that requests the key again starts a new load.
    static Event<const std::string&>& OnAssetUnloaded();
    // Forgets everything, listeners included, without releasing (between tests).
    static void Reset();

private:
    static HandleMap& Loaded();
    static HandleMap& Loading();
    // Calls load at most once, before returning, and only for a key in neither map. That is why
    // callers can pass lambdas that capture their locals by reference.
    static bool TryGetOrLoad(const AssetReference& reference, AsyncOperationHandleAny& handle,
                             const std::function<AsyncOperationHandleAny()>& load);
    static void LoadCompleted(const std::string& key, const AsyncOperationHandleAny& handle);
    static AsyncOperationHandleAny Chain(const AsyncOperationHandleAny& base,
                                         std::function<std::any(const std::any&)> map);
    static SceneObject& InstantiateInternal(const AssetReference& reference, SceneObject& loaded, Vector3 position,
                                            Quaternion rotation, Transform* parent);
    static void TrackerDestroyed(MonoTracker& tracker);
    static void DestroyInternal(Object& object);
};

}  // namespace harrow
