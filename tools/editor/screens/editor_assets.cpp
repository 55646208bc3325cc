/*
 * Finds battle backgrounds by id and loads the plain square picture.
 */
#include "tools/editor/screens/editor_assets.h"

#include "engine/assets/resources.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/battle/pools/gp_assets_collection.h"

namespace harrow {

int BackgroundCount() {
    const GPAssetsCollection* assets = GPAssetsCollection::instance();
    return assets ? static_cast<int>(assets->templateBg.size()) : 0;
}

// A missing registry counts as 0 backgrounds, so every id is refused before the instance is
// dereferenced.
SceneObject* BackgroundTemplate(int idBg) {
    if (idBg < 1 || idBg > BackgroundCount()) return nullptr;
    return GPAssetsCollection::instance()->GetTemplateBG(idBg);
}

Sprite* PlainSquare() {
    return Resources::Load<Sprite>("Art/Battle/Arena1/check_fill").TryGet();
}

}  // namespace harrow
