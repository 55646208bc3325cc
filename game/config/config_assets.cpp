/*
 * Ties five data-asset types to the resource loader and two components to the names scene files
 * use for them; an asset or scene that needs one must be loaded after this has run.
 */
#include "game/config/config_assets.h"

#include "engine/assets/data_asset.h"
#include "engine/scene/component_type.h"
#include "game/config/info/info_gun.h"
#include "game/config/sound_settings_link.h"
#include "game/config/text/localized_label.h"

namespace harrow {

void RegisterConfigTypes() {
    RegisterDataAsset<SetInfoGunScriptable>();
    RegisterDataAsset<SetInfoStageScriptable>();
    RegisterDataAsset<LoadInfoStageScriptable>();
    RegisterDataAsset<LoadInfoUnitScriptable>();
    RegisterDataAsset<LoadInfoPlanAIUnitScriptable>();
    RegisterComponent<LocalizedLabel>("LocalizedLabel");
    RegisterComponent<SoundSettingsLink>("SoundSettingsLink");
}

}  // namespace harrow
