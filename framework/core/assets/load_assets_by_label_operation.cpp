/*
 * Starts loading the assets of one label together and files their handles under GUID keys in the
 * loading and loaded maps. Control runs from Execute through DoTask to Loaded, and reaches Finish
 * once the last load has completed. Loads are first recorded by internal id and the locators' keys
 * are then matched against those ids, so a key sits in the loading map while its asset loads and
 * moves to the loaded map at the end. The object must be owned by a shared_ptr, because pending
 * callbacks keep it alive through shared_from_this.
 */
#include "framework/core/assets/load_assets_by_label_operation.h"

namespace harrow {

LoadAssetsByLabelOperation::LoadAssetsByLabelOperation(std::shared_ptr<HandleMap> loadedDictionary,
                                                       std::shared_ptr<HandleMap> loadingDictionary, std::string label,
                                                       LoadedCallback loadedCallback)
    : _label(std::move(label)),
      _loadedDictionary(loadedDictionary ? std::move(loadedDictionary) : std::make_shared<HandleMap>()),
      _loadingDictionary(loadingDictionary ? std::move(loadingDictionary) : std::make_shared<HandleMap>()),
      _loadedCallback(std::move(loadedCallback)) {}

void LoadAssetsByLabelOperation::Execute() {
    DoTask();
}

bool LoadAssetsByLabelOperation::TryGetKeyLocationID(const ResourceLocator& locator, const std::string& key,
                                                     std::string& internalID) {
    std::vector<LocationPtr> locations;
    internalID.clear();
    if (!locator.Locate(key, typeid(void), locations) || locations.size() != 1) return false;
    internalID = locations.front()->internalId;
    return true;
}

void LoadAssetsByLabelOperation::DoTask() {
    auto self = shared_from_this();
    AssetSystem::LoadResourceLocationsAsync(_label).Completed(
        [self](AsyncOperationHandle<std::vector<LocationPtr>> found) { self->Loaded(found.Result()); });
}

// Every GUID key of every locator whose single location is one of `ids`.
template <class F>
void EachGuidKeyIn(const HandleMap& ids, F&& f) {
    // Walks every key of every locator on each call, so the cost follows the locators' size, not
    // the label's. An asset with two GUID keys gets two calls of f with the same handle.
    for (const auto& locator : AssetSystem::ResourceLocators()) {
        for (const std::string& key : locator->Keys()) {
            std::string id;
            if (!AssetSystem::IsGuid(key) || !LoadAssetsByLabelOperation::TryGetKeyLocationID(*locator, key, id)) {
                continue;
            }
            if (const AsyncOperationHandleAny* handle = ids.Find(id)) f(key, *handle);
        }
    }
}

void LoadAssetsByLabelOperation::Loaded(std::vector<LocationPtr> locations) {
    auto self = shared_from_this();
    for (const LocationPtr& location : locations) {
        AsyncOperationHandleAny handle(AssetSystem::LoadAssetAsync<Object>(location));
        handles_.push_back(handle);
        loadingInternalIdDic_.TryAdd(location->internalId, handle);
        std::string id = location->internalId;
        // Only an asset that did load counts as loaded.
        handle.Completed([self, id](AsyncOperationHandleAny done) {
            if (done.Status() == AsyncOperationStatus::Succeeded) self->loadedInternalIdDic.TryAdd(id, done);
        });
    }
    // Must come before the countdown below is attached: Finish takes these keys out again, and a
    // key entered after it would stay in the loading map.
    EachGuidKeyIn(loadingInternalIdDic_, [&](const std::string& key, const AsyncOperationHandleAny& h) {
        _loadingDictionary->TryAdd(key, h);
    });
    // With no handles no callback would ever count down, so an empty label has to finish here.
    if (handles_.empty()) {
        Finish();
        return;
    }
    // Starts at the full count before any countdown callback is attached, so a handle that
    // completes early cannot end the operation: three loads go 3, 2, 1, 0, and only 0 calls
    // Finish.
    auto left = std::make_shared<size_t>(handles_.size());
    for (const AsyncOperationHandleAny& handle : handles_) {
        handle.Completed([self, left](AsyncOperationHandleAny) {
            if (--*left == 0) self->Finish();
        });
    }
}

void LoadAssetsByLabelOperation::Finish() {
    EachGuidKeyIn(loadedInternalIdDic, [&](const std::string& key, const AsyncOperationHandleAny& h) {
        _loadingDictionary->Remove(key);
        if (_loadedDictionary->TryAdd(key, h) && _loadedCallback) _loadedCallback(key, h);
    });
    // A key whose load failed is not left loading for ever; its handle is given back.
    EachGuidKeyIn(loadingInternalIdDic_, [&](const std::string& key, const AsyncOperationHandleAny& h) {
        if (h.Status() == AsyncOperationStatus::Succeeded) return;
        if (_loadingDictionary->Remove(key)) AssetSystem::Release(h);
    });
    // Comes last so that listeners find both maps settled; the list also holds the handles of
    // failed loads.
    operation_->Complete(handles_, true);
}

void MonoTracker::OnDestroy() {
    onDestroyed.Raise(*this);
}

}  // namespace harrow
