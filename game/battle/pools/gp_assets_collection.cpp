/*
 * Loads the shared asset collection on first use and finds its entries by id. Ids count from 1 and
 * lists from 0, so lookups shift by one, apart from four gun ids with fixed places. An id out of
 * range gives null, except for backgrounds, which fall back to the first.
 */
#include "game/battle/pools/gp_assets_collection.h"

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene_object.h"

namespace harrow {

GPAssetsCollection* GPAssetsCollection::instance() {
    static Ref<GPAssetsCollection> loaded;
    // A failed load leaves the reference empty, so the next call tries again.
    if (!loaded) {
        if (!Resources::HasLoader(typeid(GPAssetsCollection))) RegisterDataAsset<GPAssetsCollection>();
        loaded = Resources::Load<GPAssetsCollection>(kPath);
    }
    return loaded.TryGet();
}

namespace {

template <class T>
T* Entry(const std::vector<Ref<T>>& list, int index) {
    // The negative test comes before the cast: id 0 arrives as -1 and answers null.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].TryGet();
}

}  // namespace

SceneObject* GPAssetsCollection::GetTemplateBG(int pId) const {
    if (templateBg.empty()) return nullptr;
    // With three backgrounds, id 2 reads index 1, while 0 or 5 reads index 0.
    bool inside = pId >= 1 && static_cast<size_t>(pId - 1) < templateBg.size();
    std::string_view path = templateBg[inside ? static_cast<size_t>(pId - 1) : 0];
    if (path.starts_with('@')) path.remove_prefix(1);
    if (path.empty()) return nullptr;
    // The resource cache keeps the template, so a second stage on the same background loads nothing.
    return Resources::Load<SceneObject>(path).TryGet();
}

Sprite* GPAssetsCollection::GetIconAbilitiesSkill(int pId) const {
    return Entry(iconAbilitiesSkill, pId - 1);
}

Sprite* GPAssetsCollection::GetIconGun(int pId) const {
    switch (pId) {
        case 17:
            return Entry(iconGuns, 0);
        case 18:
            return Entry(iconGuns, 1);
        case 19:
            return Entry(iconGuns, 2);
        case 24:
            return Entry(iconGuns, 3);
        default:
            return Entry(iconGuns, pId - 1);
    }
}

SceneObject* GPAssetsCollection::GetTemplateDoor(int pId) const {
    return Entry(templateDoor, pId - 1);
}

}  // namespace harrow
