// The stage editor's pictures, a designer data asset loaded once from "Collection/CreateMapAssetsCollection":
// unit, mount, door and zombies' base icons and the base's barrier objects, each list 1-based by id or type.
// A lookup outside a list gives nothing, and the caller then shows the id as text. Main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "framework/core/assets_list.h"

namespace harrow {

class CreateMapAssetsCollection : public Object {
public:
    FIELDS(iconUnit, iconMount, iconDoor, iconBarrier1002, objBarrier1002)

    static constexpr const char* kPath = "Collection/CreateMapAssetsCollection";

    // Loaded on first use and kept; null, logged, when the asset is missing.
    static CreateMapAssetsCollection* instance();

    // Ids above 999 are mounts: 2001 is the first mount picture, 1002 the second.
    Sprite* GetIconUnit(int id) const;
    Sprite* GetIconBarrier1002(int idSkin) const;
    SceneObject* GetObj1002(int idSkin) const;
    Sprite* GetIconDoor(int type) const;

    SpritesList iconUnit;
    SpritesList iconMount;
    // As many door types are offered as this holds.
    SpritesList iconDoor;
    SpritesList iconBarrier1002;
    GameObjectList objBarrier1002;
};

}  // namespace harrow
