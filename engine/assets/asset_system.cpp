#include "engine/assets/asset_system.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/assets/resources.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace harrow {
namespace {

// One asset held for the handles that claim it.
struct Entry {
    std::shared_ptr<Object> asset;
    int claims = 0;
    bool loading = false;
    std::vector<std::function<void()>> waiting;
};

struct State {
    std::vector<std::shared_ptr<ResourceLocator>> locators;
    std::map<std::string, Entry> entries;
    std::vector<std::function<void()>> pending;
    std::map<int, std::shared_ptr<AsyncOperation>> instances;
    int reads = 0;
    int sceneSerial = 0;
    int hook = 0;
};

State& S() {
    static State state;
    return state;
}

void RunPending() {
    std::vector<std::function<void()>> steps;
    steps.swap(S().pending);
    for (auto& step : steps) step();
}

// Runs on a later frame, never inside the call that asked.
void Later(std::function<void()> step) {
    if (!S().hook) S().hook = Loop::AddHook(LoopPhase::Input, RunPending);
    S().pending.push_back(std::move(step));
}

std::string EntryKey(const ResourceLocation& location) {
    return std::string(location.resourceType.name()) + "\n" + location.internalId;
}

LocationPtr FirstLocation(const std::string& key, std::type_index type) {
    for (const auto& locator : S().locators) {
        std::vector<LocationPtr> found;
        if (locator->Locate(key, type, found)) return found.front();
    }
    return nullptr;
}

std::shared_ptr<ResourceLocator> Catalog() {
    for (const auto& locator : S().locators) {
        if (locator->LocatorId() == AssetSystem::kCatalogId) return locator;
    }
    auto catalog = std::make_shared<ResourceLocator>(AssetSystem::kCatalogId);
    S().locators.insert(S().locators.begin(), catalog);
    return catalog;
}

// The last claim gone frees the asset; loads still waiting on it end as released.
void Drop(const std::string& key) {
    auto found = S().entries.find(key);
    if (found == S().entries.end() || --found->second.claims > 0) return;
    std::vector<std::function<void()>> waiting;
    waiting.swap(found->second.waiting);
    S().entries.erase(found);
    for (auto& done : waiting) done();
}

// Reads the asset once for every claim waiting on it; a claim given up meanwhile gets nothing.
void Read(const LocationPtr& location) {
    std::string key = EntryKey(*location);
    auto found = S().entries.find(key);
    if (found == S().entries.end()) return;
    std::string error;
    ++S().reads;
    std::shared_ptr<Object> asset = Resources::LoadUncached(location->resourceType, location->internalId, error);
    Entry& entry = found->second;
    entry.loading = false;
    entry.asset = asset;
    std::vector<std::function<void()>> waiting;
    waiting.swap(entry.waiting);
    for (auto& done : waiting) done();
    // A failed read keeps nothing: the next load tries the file again.
    if (!asset) {
        auto again = S().entries.find(key);
        if (again != S().entries.end() && again->second.claims <= 0) S().entries.erase(again);
    }
}

void Claim(const std::shared_ptr<AsyncOperation>& op, const LocationPtr& location, AssetSystem::Wrapper wrap) {
    std::string key = EntryKey(*location);
    Entry& entry = S().entries[key];
    ++entry.claims;
    op->onRelease = [key] { Drop(key); };
    std::weak_ptr<AsyncOperation> weak = op;
    auto finish = [weak, key, location, wrap] {
        std::shared_ptr<AsyncOperation> self = weak.lock();
        if (!self) return;
        if (self->Released()) {
            self->Complete({}, false, "released before the load of '" + location->internalId + "' completed");
            return;
        }
        auto found = S().entries.find(key);
        Object* asset = found == S().entries.end() ? nullptr : found->second.asset.get();
        if (asset) {
            self->Complete(wrap(asset), true);
        } else {
            self->Complete(wrap(nullptr), false, "cannot load '" + location->internalId + "'");
        }
    };
    if (entry.asset) {
        Later(finish);
        return;
    }
    entry.waiting.push_back(finish);
    if (entry.loading) return;
    entry.loading = true;
    Later([op, location] {
        op->SetProgress(0.5f);
        Later([location] { Read(location); });
    });
}

}  // namespace

std::vector<std::string> ResourceLocator::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, locations] : keys_) keys.push_back(key);
    return keys;
}

bool ResourceLocator::Locate(const std::string& key, std::type_index type, std::vector<LocationPtr>& locations) const {
    locations.clear();
    for (const auto& [k, list] : keys_) {
        if (k != key) continue;
        for (const LocationPtr& l : list) {
            if (type == typeid(void) || l->resourceType == type) locations.push_back(l);
        }
    }
    return !locations.empty();
}

void ResourceLocator::Add(const std::string& key, const LocationPtr& location) {
    for (auto& [k, list] : keys_) {
        if (k == key) {
            list.push_back(location);
            return;
        }
    }
    keys_.push_back({key, {location}});
}

LocationPtr AssetSystem::Register(const std::string& guid, const std::string& address, const std::string& path,
                                  std::type_index type, const std::vector<std::string>& labels) {
    auto location = std::make_shared<ResourceLocation>(ResourceLocation{path, address.empty() ? guid : address, type});
    std::shared_ptr<ResourceLocator> catalog = Catalog();
    catalog->Add(guid, location);
    if (!address.empty()) catalog->Add(address, location);
    for (const std::string& label : labels) catalog->Add(label, location);
    return location;
}

void AssetSystem::AddResourceLocator(std::shared_ptr<ResourceLocator> locator) {
    S().locators.push_back(std::move(locator));
}

const std::vector<std::shared_ptr<ResourceLocator>>& AssetSystem::ResourceLocators() {
    return S().locators;
}

bool AssetSystem::IsGuid(const std::string& text) {
    std::string_view t = text;
    if (t.size() >= 2 && t.front() == '{' && t.back() == '}') t = t.substr(1, t.size() - 2);
    std::string digits;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '-' && (i == 8 || i == 13 || i == 18 || i == 23) && t.size() == 36) continue;
        if (!std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
        digits += t[i];
    }
    return digits.size() == 32;
}

std::shared_ptr<AsyncOperation> AssetSystem::Load(std::type_index type, const std::string& key,
                                                  const LocationPtr& location, Wrapper wrap) {
    auto op = std::make_shared<AsyncOperation>();
    LocationPtr where = location ? location : FirstLocation(key, type);
    if (!where) {
        Later([op, key, wrap] { op->Complete(wrap(nullptr), false, "no asset has the key '" + key + "'"); });
        return op;
    }
    Claim(op, where, std::move(wrap));
    return op;
}

std::shared_ptr<AsyncOperation> AssetSystem::LoadMany(std::type_index type, const std::vector<std::string>& keys,
                                                      MergeMode mode,
                                                      std::function<std::any(const std::vector<Object*>&)> wrap) {
    std::vector<LocationPtr> merged;
    for (size_t k = 0; k < keys.size(); ++k) {
        std::vector<LocationPtr> found;
        for (const auto& locator : S().locators) {
            std::vector<LocationPtr> some;
            if (locator->Locate(keys[k], type, some)) found.insert(found.end(), some.begin(), some.end());
        }
        auto has = [](const std::vector<LocationPtr>& list, const LocationPtr& l) {
            return std::any_of(list.begin(), list.end(),
                               [&](const LocationPtr& m) { return m->internalId == l->internalId; });
        };
        if (k == 0 || mode == MergeMode::Union || mode == MergeMode::None) {
            for (const LocationPtr& l : found) {
                if (!has(merged, l)) merged.push_back(l);
            }
        } else {
            std::erase_if(merged, [&](const LocationPtr& l) { return !has(found, l); });
        }
    }
    auto op = std::make_shared<AsyncOperation>();
    auto parts = std::make_shared<std::vector<std::shared_ptr<AsyncOperation>>>();
    for (const LocationPtr& l : merged) parts->push_back(Load(type, {}, l, [](Object* o) { return std::any(o); }));
    op->onRelease = [parts] {
        for (auto& part : *parts) part->Release();
    };
    auto finish = [weak = std::weak_ptr<AsyncOperation>(op), parts, wrap] {
        auto self = weak.lock();
        if (!self || self->IsDone()) return;
        std::vector<Object*> all;
        for (auto& part : *parts) {
            if (!part->IsDone()) return;
            if (part->Status() == AsyncOperationStatus::Failed) {
                self->Complete(wrap({}), false, part->OperationException());
                return;
            }
            all.push_back(std::any_cast<Object*>(part->Result()));
        }
        self->Complete(wrap(all), true);
    };
    if (parts->empty()) {
        Later([op, wrap] { op->Complete(wrap({}), false, "no asset matches the keys"); });
    }
    for (auto& part : *parts) part->OnCompleted([finish](AsyncOperation&) { finish(); });
    return op;
}

AsyncOperationHandle<std::vector<LocationPtr>> AssetSystem::LoadResourceLocationsAsync(const std::string& key,
                                                                                       std::type_index type) {
    auto op = std::make_shared<AsyncOperation>();
    Later([op, key, type] {
        std::vector<LocationPtr> all;
        for (const auto& locator : S().locators) {
            std::vector<LocationPtr> some;
            if (locator->Locate(key, type, some)) all.insert(all.end(), some.begin(), some.end());
        }
        op->Complete(all, true);
    });
    return AsyncOperationHandle<std::vector<LocationPtr>>(op);
}

AsyncOperationHandle<Ref<SceneObject>> AssetSystem::InstantiateAsync(const std::string& key, Transform* parent,
                                                                     bool worldSpace) {
    return InstantiateAsync(FirstLocation(key, typeid(SceneObject)), parent, worldSpace);
}

AsyncOperationHandle<Ref<SceneObject>> AssetSystem::InstantiateAsync(const LocationPtr& location, Transform* parent,
                                                                     bool worldSpace) {
    auto op = std::make_shared<AsyncOperation>();
    if (!location) {
        Later([op] { op->Complete(Ref<SceneObject>(), false, "no template has that key"); });
        return AsyncOperationHandle<Ref<SceneObject>>(op);
    }
    std::shared_ptr<AsyncOperation> load =
        Load(typeid(SceneObject), {}, location, [](Object* o) { return std::any(o); });
    Ref<Transform> under(parent);
    auto instance = std::make_shared<Ref<SceneObject>>();
    op->onRelease = [load, instance] {
        if (SceneObject* made = instance->TryGet()) {
            S().instances.erase(made->GetInstanceId());
            Destroy(*made);
        }
        load->Release();
    };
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
        S().instances[copy.GetInstanceId()] = self;
        self->Complete(Ref<SceneObject>(&copy), true);
    });
    return AsyncOperationHandle<Ref<SceneObject>>(op);
}

bool AssetSystem::ReleaseInstance(SceneObject& instance) {
    auto found = S().instances.find(instance.GetInstanceId());
    if (found == S().instances.end()) return false;
    std::shared_ptr<AsyncOperation> op = found->second;
    S().instances.erase(found);
    op->Release();
    return true;
}

namespace {

bool Known(const std::string& key) {
    for (const auto& locator : S().locators) {
        std::vector<LocationPtr> some;
        if (locator->Locate(key, typeid(void), some)) return true;
    }
    return false;
}

// Local assets have nothing to download: known keys answer at once, on a later frame.
template <class T>
AsyncOperationHandle<T> Answer(const std::string& key, T value) {
    auto op = std::make_shared<AsyncOperation>();
    Later([op, key, value] {
        if (Known(key)) {
            op->Complete(value, true);
        } else {
            op->Complete(T{}, false, "no asset has the key '" + key + "'");
        }
    });
    return AsyncOperationHandle<T>(op);
}

}  // namespace

AsyncOperationHandle<int64_t> AssetSystem::GetDownloadSizeAsync(const std::string& key) {
    return Answer<int64_t>(key, 0);
}

AsyncOperationHandleAny AssetSystem::DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle) {
    AsyncOperationHandle<bool> handle = Answer<bool>(key, true);
    if (autoReleaseHandle) handle.Operation()->OnCompleted([](AsyncOperation& done) { done.Release(); });
    return AsyncOperationHandleAny(handle);
}

AsyncOperationHandle<bool> AssetSystem::ClearDependencyCacheAsync(const std::string& key) {
    return Answer<bool>(key, true);
}

AsyncOperationHandle<SceneInstance> AssetSystem::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                                bool activateOnLoad, int /*priority*/) {
    auto op = std::make_shared<AsyncOperation>();
    if (mode == LoadSceneMode::Additive || !Scenes::IsKnown(key)) {
        std::string why = mode == LoadSceneMode::Additive ? "scenes load one at a time, never added to another"
                                                          : "no scene is called '" + key + "'";
        Later([op, why] { op->Complete(SceneInstance{}, false, why); });
        return AsyncOperationHandle<SceneInstance>(op);
    }
    std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(key, activateOnLoad);
    int serial = ++S().sceneSerial;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [op, load, key, serial, poll] {
        op->SetProgress(load->progress);
        if (load->failed) {
            op->Complete(SceneInstance{}, false, "the scene '" + key + "' did not load");
        } else if (load->done) {
            op->Complete(SceneInstance{key, serial}, true);
        } else {
            Later(*poll);
        }
    };
    Later(*poll);
    return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandle<SceneInstance> AssetSystem::UnloadSceneAsync(const SceneInstance& scene, bool autoReleaseHandle) {
    auto op = std::make_shared<AsyncOperation>();
    Later([op, scene, autoReleaseHandle] {
        bool active = scene.IsValid() && Scenes::HasActive() && Scenes::Active().Name() == scene.name;
        if (!scene.IsValid()) {
            op->Complete(scene, false, "not a scene that was loaded");
        } else if (active) {
            op->Complete(scene, false, "the scene '" + scene.name + "' is the active one; load another in its place");
        } else {
            op->Complete(scene, true);
        }
        if (autoReleaseHandle) op->Release();
    });
    return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandleAny AssetSystem::StartOperation(std::shared_ptr<AsyncOperation> op, std::function<void()> execute) {
    if (execute) execute();
    return AsyncOperationHandleAny(std::move(op));
}

int AssetSystem::HeldAssetCount() {
    int held = 0;
    for (const auto& [key, entry] : S().entries) held += entry.asset ? 1 : 0;
    return held;
}

int AssetSystem::ReadCount() {
    return S().reads;
}

void AssetSystem::Reset() {
    State& s = S();
    s.locators.clear();
    s.entries.clear();
    s.pending.clear();
    s.instances.clear();
    s.reads = 0;
}

}  // namespace harrow
