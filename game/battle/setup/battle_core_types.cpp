/*
 * Ties the battle's types to the names that scene and asset files refer to them by. The display
 * components have their own registration call.
 */
#include "game/battle/setup/battle_core_types.h"

#include "engine/assets/data_asset.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/component.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/hud/battle_display_types.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/battle/pools/pooled_effects.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"

namespace harrow {

void RegisterBattleCoreTypes() {
    RegisterComponent<MainGamePlay>("MainGamePlay");
    RegisterComponent<ControlStage>("ControlStage");
    RegisterComponent<ControlPoolsGP>("ControlPoolsGP");
    RegisterComponent<BulletShell>("BulletShell");
    RegisterBattleDisplayComponents();
    // The lookup goes by type, so a loader already registered for this collection is kept and not
    // registered twice.
    if (!Resources::HasLoader(typeid(GPAssetsCollection))) RegisterDataAsset<GPAssetsCollection>();
}

}  // namespace harrow
