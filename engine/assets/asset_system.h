// Assets by key: a catalog gives each asset a GUID text, an optional address and labels, and loads go through
// counted handles. Two loads of one asset read it once and share it; it is freed when the last handle that
// claims it is released. Loads finish on a later frame (the first reports half way), so callers always see
// them complete asynchronously. Locators map keys to resource locations; the catalog is the first locator and
// others can be added. Scenes load by name (one at a time: the engine keeps one active scene). Everything is
// local, so downloads have nothing to fetch. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace harrow {

class SceneObject;
class Transform;

struct ResourceLocation {
    // The resource path the asset is read from.
    std::string internalId;
    std::string primaryKey;
    std::type_index resourceType = typeid(void);
};
using LocationPtr = std::shared_ptr<const ResourceLocation>;

class ResourceLocator {
public:
    explicit ResourceLocator(std::string id) : id_(std::move(id)) {}
    const std::string& LocatorId() const { return id_; }
    // In the order first added.
    std::vector<std::string> Keys() const;
    // The key's locations of that type (any type for typeid(void)); false when there are none.
    bool Locate(const std::string& key, std::type_index type, std::vector<LocationPtr>& locations) const;
    void Add(const std::string& key, const LocationPtr& location);

private:
    std::string id_;
    std::vector<std::pair<std::string, std::vector<LocationPtr>>> keys_;
};

enum class MergeMode { None = 0, Union = 1, Intersection = 2 };
enum class LoadSceneMode { Single = 0, Additive = 1 };

struct SceneInstance {
    std::string name;
    int serial = 0;
    bool IsValid() const { return serial != 0; }
};

class AssetSystem {
public:
    static constexpr const char* kCatalogId = "Catalog";

    // Adds an asset to the catalog, reachable by its GUID, its address (when not empty) and each label.
    static LocationPtr Register(const std::string& guid, const std::string& address, const std::string& path,
                                std::type_index type, const std::vector<std::string>& labels = {});
    static void AddResourceLocator(std::shared_ptr<ResourceLocator> locator);
    static const std::vector<std::shared_ptr<ResourceLocator>>& ResourceLocators();
    // "0123abcd-..." or 32 hex digits, with or without braces.
    static bool IsGuid(const std::string& text);

    template <class T>
    static AsyncOperationHandle<Ref<T>> LoadAssetAsync(const std::string& key) {
        return AsyncOperationHandle<Ref<T>>(Load(typeid(T), key, nullptr, Wrap<T>()));
    }
    template <class T>
    static AsyncOperationHandle<Ref<T>> LoadAssetAsync(const LocationPtr& location) {
        return AsyncOperationHandle<Ref<T>>(Load(typeid(T), {}, location, Wrap<T>()));
    }
    // The assets of the keys merged by the mode, each in location order; fails when one fails.
    template <class T>
    static AsyncOperationHandle<std::vector<Ref<T>>> LoadAssetsAsync(const std::vector<std::string>& keys,
                                                                     MergeMode mode) {
        return AsyncOperationHandle<std::vector<Ref<T>>>(
            LoadMany(typeid(T), keys, mode, [](const std::vector<Object*>& all) {
                std::vector<Ref<T>> list;
                for (Object* o : all) list.emplace_back(dynamic_cast<T*>(o));
                return std::any(list);
            }));
    }
    static AsyncOperationHandle<std::vector<LocationPtr>> LoadResourceLocationsAsync(
        const std::string& key, std::type_index type = typeid(void));
    // A copy of the template under `parent`; releasing the handle destroys the copy.
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const std::string& key, Transform* parent = nullptr,
                                                                   bool worldSpace = false);
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const LocationPtr& location,
                                                                   Transform* parent = nullptr,
                                                                   bool worldSpace = false);
    // Destroys a copy made by InstantiateAsync and releases its handle; false for any other object.
    static bool ReleaseInstance(SceneObject& instance);

    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& key);
    static AsyncOperationHandleAny DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle);
    static AsyncOperationHandle<bool> ClearDependencyCacheAsync(const std::string& key);

    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                              bool activateOnLoad = true, int priority = 100);
    // Fails for the scene still active: the engine replaces a scene, it never leaves none.
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const SceneInstance& scene, bool autoReleaseHandle);

    // Starts an operation made elsewhere: `execute` runs now and completes it in its own time.
    static AsyncOperationHandleAny StartOperation(std::shared_ptr<AsyncOperation> op, std::function<void()> execute);
    template <class T>
    static void Release(const AsyncOperationHandle<T>& handle) {
        if (handle.Operation()) handle.Operation()->Release();
    }

    // Assets held now, and how many reads of an asset file there have been.
    static int HeldAssetCount();
    static int ReadCount();
    // Forgets every locator, asset and pending step (between tests).
    static void Reset();

    using Wrapper = std::function<std::any(Object*)>;

private:
    template <class T>
    static Wrapper Wrap() {
        return [](Object* o) { return std::any(Ref<T>(dynamic_cast<T*>(o))); };
    }
    static std::shared_ptr<AsyncOperation> Load(std::type_index type, const std::string& key,
                                                const LocationPtr& location, Wrapper wrap);
    static std::shared_ptr<AsyncOperation> LoadMany(std::type_index type, const std::vector<std::string>& keys,
                                                    MergeMode mode,
                                                    std::function<std::any(const std::vector<Object*>&)> wrap);
};

// A designer-set reference to one asset by GUID.
class AssetReference {
public:
    FIELDS(guid)

    AssetReference() = default;
    explicit AssetReference(std::string guidText) : guid(std::move(guidText)) {}
    virtual ~AssetReference() = default;

    const std::string& RuntimeKey() const { return guid; }
    bool RuntimeKeyIsValid() const { return AssetSystem::IsGuid(guid); }
    std::string ToString() const { return "[" + guid + "]"; }
    template <class T>
    AsyncOperationHandle<Ref<T>> LoadAssetAsync() const {
        return AssetSystem::LoadAssetAsync<T>(guid);
    }
    AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(Transform* parent = nullptr,
                                                            bool worldSpace = false) const {
        return AssetSystem::InstantiateAsync(guid, parent, worldSpace);
    }

    std::string guid;
};

// A reference whose asset is of type T.
template <class T>
class AssetReferenceT : public AssetReference {
public:
    using AssetType = T;
    using AssetReference::AssetReference;
    AsyncOperationHandle<Ref<T>> LoadAssetAsync() const { return AssetSystem::LoadAssetAsync<T>(guid); }
};

}  // namespace harrow
