// Pieces of the asset manager: the operation that loads every asset of a label and records each one under every
// GUID key by which the locators know it; the tracker that reports when an instance made by the manager is
// destroyed; and an asset reference typed for sprite atlases.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_system.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/core/assets/asset_handles.h"

namespace harrow {

class LoadAssetsByLabelOperation : public std::enable_shared_from_this<LoadAssetsByLabelOperation> {
public:
    using LoadedCallback = std::function<void(const std::string& key, const AsyncOperationHandleAny& handle)>;

    // Null maps are replaced by new empty ones; otherwise the creator's maps are filled in place.
    LoadAssetsByLabelOperation(std::shared_ptr<HandleMap> loadedDictionary,
                               std::shared_ptr<HandleMap> loadingDictionary, std::string label,
                               LoadedCallback loadedCallback);

    // Starts the body and returns at once. The operation completes with the list of per-asset handles.
    void Execute();
    void DoTask();
    // The internal id of the key's single location (any type); false, with the empty text, for none or several.
    static bool TryGetKeyLocationID(const ResourceLocator& locator, const std::string& key, std::string& internalID);

    const std::shared_ptr<AsyncOperation>& Operation() const { return operation_; }

    std::string _label;
    std::shared_ptr<HandleMap> _loadedDictionary;
    std::shared_ptr<HandleMap> _loadingDictionary;
    LoadedCallback _loadedCallback;

private:
    void Loaded(std::vector<LocationPtr> locations);
    void Finish();

    std::shared_ptr<AsyncOperation> operation_ = std::make_shared<AsyncOperation>();
    std::vector<AsyncOperationHandleAny> handles_;
    HandleMap loadingInternalIdDic_;
    HandleMap loadedInternalIdDic;
};

// Tells its listeners when its object is destroyed.
class MonoTracker : public Component {
public:
    Event<MonoTracker&> onDestroyed;
    std::string key;

protected:
    void OnDestroy() override;
};

// The sprite atlases of this engine are built from the sprites themselves; the reference names the asset whose
// sprites it packs.
class AssetRef_SpriteAtlas : public AssetReferenceT<Object> {
public:
    explicit AssetRef_SpriteAtlas(std::string guid) : AssetReferenceT<Object>(std::move(guid)) {}
};

}  // namespace harrow
