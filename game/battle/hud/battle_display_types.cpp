/*
 * Ties each component class of the battle display to the name under which scene files refer to it.
 */
#include "game/battle/hud/battle_display_types.h"

#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/component_type.h"
#include "game/battle/doors/armory_chest.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/hud/ui_enemy_out_scene.h"
#include "game/battle/popups/get_mount_popup.h"
#include "game/battle/popups/lose_popup.h"
#include "game/battle/popups/pause_game_popup.h"
#include "game/battle/popups/pick_ability_skill_popup.h"
#include "game/battle/popups/reward_complete_stage_popup.h"
#include "game/battle/popups/reward_info_ui_in_game.h"

namespace harrow {

void RegisterBattleDisplayComponents() {
    // Each string is part of the scene file format: renaming a class is harmless while its string
    // stays, but a changed string no longer matches scenes that hold the old name. A new component
    // needs its own line here before a scene can use it.
    RegisterComponent<GameplayPanel>("GameplayPanel");
    RegisterComponent<UIEnemyOutScene>("UIEnemyOutScene");
    RegisterComponent<PauseGamePopup>("PauseGamePopup");
    RegisterComponent<LosePopup>("LosePopup");
    RegisterComponent<WinPopup>("WinPopup");
    RegisterComponent<PickAbilitySkillPopup>("PickAbilitySkillPopup");
    RegisterComponent<GetMountPopup>("GetMountPopup");
    RegisterComponent<RewardCompleteStagePopup>("RewardCompleteStagePopup");
    RegisterComponent<RewardOpenBoxBossPopup>("RewardOpenBoxBossPopup");
    RegisterComponent<RewardInfoUIInGame>("RewardInfoUIInGame");
    RegisterComponent<ItemPickAbilitySkill>("ItemPickAbilitySkill");
    // Stands on the field and not in the panel stack, but is registered here with the rest.
    RegisterComponent<ArmoryChest>("ArmoryChest");
}

}  // namespace harrow
