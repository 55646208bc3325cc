#include "game/battle/pools/gp_assets_collection.h"

#include "engine/assets/data_asset.h"
#include "engine/scene/scene_object.h"

namespace harrow {

GPAssetsCollection* GPAssetsCollection::instance() {
    static Ref<GPAssetsCollection> loaded;
    if (!loaded) {
        if (!Resources::HasLoader(typeid(GPAssetsCollection))) RegisterDataAsset<GPAssetsCollection>();
        loaded = Resources::Load<GPAssetsCollection>(kPath);
    }
    return loaded.TryGet();
}

SceneObject* GPAssetsCollection::GetTemplateBG(int pId) const {
    if (pId < 1 || templateBg.empty()) return nullptr;
    size_t index = static_cast<size_t>(pId - 1) < templateBg.size() ? static_cast<size_t>(pId - 1) : 0;
    return templateBg[index].TryGet();
}

SceneObject* GPAssetsCollection::GetTemplateDoor(int pId) const {
    if (pId < 1 || static_cast<size_t>(pId - 1) >= templateDoor.size()) return nullptr;
    return templateDoor[static_cast<size_t>(pId - 1)].TryGet();
}

}  // namespace harrow
