#include "game/config/config_assets.h"

#include "engine/assets/data_asset.h"
#include "game/config/info_gun.h"

namespace harrow {

void RegisterConfigTypes() {
    RegisterDataAsset<SetInfoGunScriptable>();
    RegisterDataAsset<SetInfoStageScriptable>();
    RegisterDataAsset<LoadInfoStageScriptable>();
    RegisterDataAsset<LoadInfoUnitScriptable>();
    RegisterDataAsset<LoadInfoPlanAIUnitScriptable>();
}

}  // namespace harrow
