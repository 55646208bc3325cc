/*
 * Registers UiMaterial as a data asset unless Resources already has a loader for it.
 */
#include "engine/ui/ui_material.h"

#include "engine/assets/data_asset.h"

namespace harrow {

void RegisterUiMaterials() {
    if (!Resources::HasLoader(typeid(UiMaterial))) RegisterDataAsset<UiMaterial>();
}

}  // namespace harrow
