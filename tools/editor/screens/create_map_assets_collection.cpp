/*
 * Loads the picture asset on first use and looks up its lists by 1-based id or type, with one
 * bounds check shared by the lookups.
 */
#include "tools/editor/screens/create_map_assets_collection.h"

#include "engine/assets/data_asset.h"

namespace harrow {
namespace {

// The entry itself, never the list's default: a missing picture shows as the id in text.
template <class T>
T* Entry(const AssetsList<T>& list, int oneBased) {
    // Below 1 is ruled out before the cast to unsigned; id 1 reads slot 0.
    if (oneBased < 1 || static_cast<size_t>(oneBased) > list.source.size()) return nullptr;
    return list.source[static_cast<size_t>(oneBased - 1)].TryGet();
}

}  // namespace

CreateMapAssetsCollection* CreateMapAssetsCollection::instance() {
    static Ref<CreateMapAssetsCollection> mInstance;
    if (!mInstance) {
        // The loader has to be registered before Load can build this type. A load that yields
        // nothing is tried again on the next call.
        if (!Resources::HasLoader(typeid(CreateMapAssetsCollection))) RegisterDataAsset<CreateMapAssetsCollection>();
        mInstance = Resources::Load<CreateMapAssetsCollection>(kPath);
    }
    return mInstance.TryGet();
}

Sprite* CreateMapAssetsCollection::GetIconUnit(int id) const {
    // Only the last three digits pick the mount, so 1002 and 2002 share a picture and 2000 gives
    // none.
    if (id > 999) return Entry(iconMount, id % 1000);
    return Entry(iconUnit, id);
}

Sprite* CreateMapAssetsCollection::GetIconBarrier1002(int idSkin) const {
    return Entry(iconBarrier1002, idSkin);
}

SceneObject* CreateMapAssetsCollection::GetObj1002(int idSkin) const {
    return Entry(objBarrier1002, idSkin);
}

Sprite* CreateMapAssetsCollection::GetIconDoor(int type) const {
    return Entry(iconDoor, type);
}

}  // namespace harrow
