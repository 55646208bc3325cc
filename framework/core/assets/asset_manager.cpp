/*
 * Moves a requested key through two maps held in one static state: TryGetOrLoad puts a new handle
 * in the loading map, and LoadCompleted takes it out and files it as loaded if the load succeeded.
 * Label loads run as separate operations given the same two maps. InstantiateInternal lists each
 * copy under its key, and the copy's tracker takes it off again. Unload undoes this in a fixed
 * order: map entry, copies, handle, event. Completion callbacks look the state up afresh, since a
 * key may be unloaded while its load runs.
 */
#include "framework/core/assets/asset_manager.h"

#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

// The maps are held by shared_ptr because label operations are given them too. Reset clears them
// in place, so every holder keeps seeing the same maps.
struct ManagerState {
    std::shared_ptr<HandleMap> m_LoadingAssets = std::make_shared<HandleMap>();
    std::shared_ptr<HandleMap> m_LoadedAssets = std::make_shared<HandleMap>();
    // One entry per key, searched in order by InstancesOf. Destroying a single copy shortens the
    // list but leaves the entry, so a list can be empty.
    std::vector<std::pair<std::string, std::vector<Ref<SceneObject>>>> m_InstantiatedObjects;
    Event<const std::string&, const AsyncOperationHandleAny&> OnAssetLoaded;
    Event<const std::string&> OnAssetUnloaded;
    // Keeps label operations alive until they finish.
    std::vector<std::shared_ptr<LoadAssetsByLabelOperation>> running;
};

ManagerState& M() {
    static ManagerState state;
    return state;
}

std::vector<Ref<SceneObject>>* InstancesOf(const std::string& key) {
    for (auto& [k, list] : M().m_InstantiatedObjects) {
        if (k == key) return &list;
    }
    return nullptr;
}

}  // namespace

HandleMap& AssetManager::Loaded() {
    return *M().m_LoadedAssets;
}

HandleMap& AssetManager::Loading() {
    return *M().m_LoadingAssets;
}

bool AssetManager::IsLoaded(const std::string& key) {
    return Loaded().Contains(key);
}

bool AssetManager::IsLoading(const std::string& key) {
    return Loading().Contains(key);
}

bool AssetManager::IsInstantiated(const std::string& key) {
    return InstancesOf(key) != nullptr;
}

int AssetManager::InstantiatedCount(const AssetReference& reference) {
    CheckRuntimeKey(reference);
    const std::vector<Ref<SceneObject>>* list = InstancesOf(reference.RuntimeKey());
    return list ? static_cast<int>(list->size()) : 0;
}

std::vector<std::any> AssetManager::LoadedAssets() {
    std::vector<std::any> results;
    for (const auto& [key, handle] : Loaded().Items()) results.push_back(handle.Result());
    return results;
}

int AssetManager::loadedAssetsCount() {
    return Loaded().Count();
}

int AssetManager::loadingAssetsCount() {
    return Loading().Count();
}

int AssetManager::instantiatedAssetsCount() {
    int total = 0;
    for (const auto& [key, list] : M().m_InstantiatedObjects) total += static_cast<int>(list.size());
    return total;
}

Event<const std::string&, const AsyncOperationHandleAny&>& AssetManager::OnAssetLoaded() {
    return M().OnAssetLoaded;
}

Event<const std::string&>& AssetManager::OnAssetUnloaded() {
    return M().OnAssetUnloaded;
}

void AssetManager::CheckRuntimeKey(const AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) {
        throw std::invalid_argument(
            Format("{0}{1} is not valid for '{2}'.", ERROR, "RuntimeKey", reference.ToString()));
    }
}

// Returns true only when the key was already loaded. While a load runs, later requests get its
// handle and false, so three requests for a new key made before it completes call load once.
bool AssetManager::TryGetOrLoad(const AssetReference& reference, AsyncOperationHandleAny& handle,
                                const std::function<AsyncOperationHandleAny()>& load) {
    CheckRuntimeKey(reference);
    const std::string& key = reference.RuntimeKey();
    if (const AsyncOperationHandleAny* loaded = Loaded().Find(key)) {
        handle = *loaded;
        return true;
    }
    if (const AsyncOperationHandleAny* loading = Loading().Find(key)) {
        handle = *loading;
        return false;
    }
    handle = load();
    // The entry must be in the loading map before the callback is attached: LoadCompleted drops a
    // handle it cannot find there, so a load that finished at once would never be recorded.
    Loading().TryAdd(key, handle);
    handle.Completed([key](AsyncOperationHandleAny done) { LoadCompleted(key, done); });
    return false;
}

// Only a load that succeeded and is still the one wanted for its key is recorded; a key unloaded meanwhile has
// had its handle released already.
void AssetManager::LoadCompleted(const std::string& key, const AsyncOperationHandleAny& handle) {
    // A key requested again after an unload can have an entry with a newer handle, hence the
    // comparison as well as the null test. Remove erases the element that pending points to, so it
    // is not read after that.
    const AsyncOperationHandleAny* pending = Loading().Find(key);
    if (!pending || !(*pending == handle)) return;
    // Removed before the status test, so a failed key ends up in neither map and the next request
    // starts a new load.
    Loading().Remove(key);
    if (handle.Status() != AsyncOperationStatus::Succeeded) {
        Log::Error(ERROR + "cannot load '" + key + "': " + handle.OperationException());
        AssetSystem::Release(handle);
        return;
    }
    Loaded().TryAdd(key, handle);
    OnAssetLoaded().Raise(key, handle);
}

// Gives a new operation that completes when base does, with map applied to the result and the
// status and error text carried over. Map also runs when base failed, so it has to cope with a
// std::any that is empty or of another type. The new operation is entered in neither map.
AsyncOperationHandleAny AssetManager::Chain(const AsyncOperationHandleAny& base,
                                            std::function<std::any(const std::any&)> map) {
    auto op = std::make_shared<AsyncOperation>();
    base.Completed([op, map](AsyncOperationHandleAny done) {
        op->Complete(map(done.Result()), done.Status() == AsyncOperationStatus::Succeeded, done.OperationException());
    });
    return AsyncOperationHandleAny(op);
}

AsyncOperationHandleAny AssetManager::LoadAssetsByLabelAsync(const std::string& label) {
    auto operation = std::make_shared<LoadAssetsByLabelOperation>(M().m_LoadedAssets, M().m_LoadingAssets, label,
                                                                  &AssetManager::AssetLoadedCallback);
    M().running.push_back(operation);
    // The callback is stored with the operation it refers to, so a strong pointer in it could form
    // a cycle that keeps the operation alive. The weak one serves only to find the entry to erase.
    std::weak_ptr<LoadAssetsByLabelOperation> weak = operation;
    operation->Operation()->OnCompleted(
        [weak](AsyncOperation&) { std::erase_if(M().running, [&](const auto& op) { return op == weak.lock(); }); });
    return AssetSystem::StartOperation(operation->Operation(), [operation] { operation->Execute(); });
}

void AssetManager::AssetLoadedCallback(const std::string& key, const AsyncOperationHandleAny& handle) {
    OnAssetLoaded().Raise(key, handle);
}

SceneObject& AssetManager::InstantiateInternal(const AssetReference& reference, SceneObject& loaded, Vector3 position,
                                               Quaternion rotation, Transform* parent) {
    SceneObject& copy = Instantiate(loaded, position, rotation, parent);
    MonoTracker& tracker = copy.AddComponent<MonoTracker>();
    tracker.key = reference.RuntimeKey();
    tracker.onDestroyed.Add(nullptr, [](MonoTracker& t) { TrackerDestroyed(t); });
    if (std::vector<Ref<SceneObject>>* list = InstancesOf(tracker.key)) {
        list->emplace_back(&copy);
    } else {
        M().m_InstantiatedObjects.push_back({tracker.key, {Ref<SceneObject>(&copy)}});
    }
    return copy;
}

// Finding no list is normal: DestroyAllInstances and Reset remove the entry first. Otherwise this
// drops the tracker's owner, along with references that are already empty.
void AssetManager::TrackerDestroyed(MonoTracker& tracker) {
    std::vector<Ref<SceneObject>>* list = InstancesOf(tracker.key);
    if (!list) return;
    std::erase_if(*list, [&](const Ref<SceneObject>& o) { return !o || o.TryGet() == &tracker.Owner(); });
}

void AssetManager::DestroyInternal(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        Destroy(component->Owner());
    } else if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        Destroy(*sceneObject);
    }
}

void AssetManager::DestroyAllInstances(const AssetReference& reference) {
    if (!IsInstantiated(reference.RuntimeKey())) {
        Log::Warning(Format("{0} '{1}' has not been instantiated. 0 Instances destroyed.", "AssetReference",
                            reference.ToString()));
        return;
    }
    DestroyAllInstances(reference.RuntimeKey());
}

void AssetManager::DestroyAllInstances(const std::string& key) {
    auto& all = M().m_InstantiatedObjects;
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& item) { return item.first == key; });
    if (it == all.end()) return;
    // The list is moved out and its entry erased before anything is destroyed. Otherwise
    // TrackerDestroyed could erase from the very list this loop walks. Copies go in reverse order:
    // of three, index 2 goes first, then 1, then 0.
    std::vector<Ref<SceneObject>> list = std::move(it->second);
    all.erase(it);
    for (size_t i = list.size(); i-- > 0;) {
        if (SceneObject* o = list[i].TryGet()) DestroyInternal(*o);
    }
}

void AssetManager::Unload(const AssetReference& reference) {
    CheckRuntimeKey(reference);
    Unload(reference.RuntimeKey());
}

void AssetManager::Unload(const std::string& key) {
    CheckRuntimeKey(key);
    AsyncOperationHandleAny handle;
    if (const AsyncOperationHandleAny* loading = Loading().Find(key)) {
        handle = *loading;
        // With the entry gone, LoadCompleted ignores this load when it ends later, so no loaded
        // event follows the unload.
        Loading().Remove(key);
    } else if (const AsyncOperationHandleAny* loaded = Loaded().Find(key)) {
        handle = *loaded;
        Loaded().Remove(key);
    } else {
        Log::Warning(Format("{0}Cannot {1} RuntimeKey '{2}': It is not loading or loaded.", ERROR, "Unload", key));
        return;
    }
    // Copies are destroyed before the handle is released, as they may still use what the asset
    // provides. The event comes last, when the key is in neither map.
    if (IsInstantiated(key)) DestroyAllInstances(key);
    AssetSystem::Release(handle);
    OnAssetUnloaded().Raise(key);
}

// Works backwards from locations to keys: the internal id of each GUID key in each locator is
// compared with the ids of the given locations. The break stops several matching locations from
// adding a key twice, but a key that matches in two locators is listed twice.
std::vector<std::string> AssetManager::GetKeysFromLocations(const std::vector<LocationPtr>& locations) {
    std::vector<std::string> keys;
    for (const auto& locator : AssetSystem::ResourceLocators()) {
        for (const std::string& key : locator->Keys()) {
            std::string id;
            if (!AssetSystem::IsGuid(key) || !TryGetKeyLocationID(*locator, key, id)) continue;
            for (const LocationPtr& l : locations) {
                if (l->internalId == id) {
                    keys.push_back(key);
                    break;
                }
            }
        }
    }
    return keys;
}

void AssetManager::UnloadByLabel(const std::string& label) {
    if (Trim(label).empty()) {
        Log::Error("Label cannot be empty.");
        return;
    }
    AssetSystem::LoadResourceLocationsAsync(label).Completed(
        [label](AsyncOperationHandle<std::vector<LocationPtr>> found) {
            if (found.Status() != AsyncOperationStatus::Succeeded) {
                Log::Error("Cannot Unload by label '" + label + "'");
                return;
            }
            for (const std::string& key : GetKeysFromLocations(found.Result())) {
                // Keys without a load are passed over, which avoids Unload's warning. A key listed
                // twice is passed over the second time, because the first Unload took it out of
                // the maps.
                if (IsLoaded(key) || IsLoading(key)) Unload(key);
            }
            AssetSystem::Release(found);
        });
}

// Copies stay in the scene, and their trackers later find no list. A load started by TryGetOrLoad
// that is still running finds no entry when it ends and is not recorded.
void AssetManager::Reset() {
    M().m_LoadingAssets->Clear();
    M().m_LoadedAssets->Clear();
    M().m_InstantiatedObjects.clear();
    M().running.clear();
    M().OnAssetLoaded.Clear();
    M().OnAssetUnloaded.Clear();
}

}  // namespace harrow
