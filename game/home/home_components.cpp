/*
 * Connects the home scene to the rest of the program by filling in callbacks and names. Two
 * callbacks on MetaServices::Home let meta-game code ask for the main menu and show a toast
 * without depending on its class. The component types are then paired with the strings that stand
 * for them in scene files, and the debug panel's cheats with operation names. This has to run
 * before a home scene is loaded.
 */
#include "game/home/home_components.h"

#include "engine/scene/component_type.h"
#include "engine/scene/operations.h"
#include "game/home/currency_view.h"
#include "game/home/equipment/blacksmith_panel.h"
#include "game/home/equipment/compare_equipments_panel.h"
#include "game/home/equipment/equipment_panel.h"
#include "game/home/equipment/equipment_stat_view.h"
#include "game/home/equipment/select_equipment_panel.h"
#include "game/home/equipment/upgrade_progress_bar.h"
#include "game/home/game_init.h"
#include "game/home/main_menu_panel.h"
#include "game/home/panels/campaign_panel.h"
#include "game/home/panels/stage_rewards_panel.h"
#include "game/home/panels/talent_panel.h"
#include "game/home/panels/world_map_view.h"
#include "game/home/popups/home_debug_panel.h"
#include "game/home/popups/item_view.h"
#include "game/home/popups/messages_popup.h"
#include "game/home/popups/rewards_popup.h"
#include "game/home/popups/save_trouble_notice.h"
#include "game/home/popups/settings_panel.h"
#include "game/home/popups/system_panel.h"
#include "game/home/shop/shop_panel.h"
#include "game/home/ui_fx_manager.h"
#include "game/meta/game_data.h"
#include "game/meta/services/ads_helper.h"
#include "game/meta/services/meta_services.h"

namespace harrow {

void RegisterHomeComponents() {
    // The meta-game's facades answer at home through the main menu: "no ad to show" is a toast there.
    MetaServices::Home().isMainMenuShown = [] { return MainMenuPanel::Instance() != nullptr; };
    // The menu is looked up on each call, not captured, because it comes and goes with its scene.
    // A toast asked for while there is no menu is dropped.
    MetaServices::Home().showToastMessage = [](const std::string& text) {
        if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowToastMessage(text);
    };
    // A save that fails is told in the home's message popup.
    SaveTroubleNotice::Install();
    // The string belongs to the scene files and the template argument to the code: a class can be
    // renamed as long as its string stays, while a changed string no longer matches the scenes
    // that use it.
    RegisterComponent<GameData>("GameData");
    RegisterComponent<AdsHelper>("AdsHelper");
    RegisterComponent<GameInit>("GameInit");
    RegisterComponent<SceneHome>("SceneHome");
    RegisterComponent<MainMenuPanel>("MainMenuPanel");
    RegisterComponent<CurrencyView>("CurrencyView");
    RegisterComponent<WorldMapView>("WorldMapView");
    RegisterComponent<MapView>("MapView");
    RegisterComponent<CampaignPanel>("CampaignPanel");
    RegisterComponent<TalentPanel>("TalentPanel");
    RegisterComponent<TalentView>("TalentView");
    // The base type is registered as well as the tab screens built on it, so a scene object can
    // carry a plain item that only shows and hides its content.
    RegisterComponent<MainMenuScrollItem>("MainMenuScrollItem");
    RegisterComponent<StageRewardsPanel>("StageRewardsPanel");
    RegisterComponent<StageRewardView>("StageRewardView");
    RegisterComponent<MessagesPopup>("MessagesPopup");
    RegisterComponent<LoadingPopup>("LoadingPopup");
    RegisterComponent<ItemView>("ItemView");
    RegisterComponent<RewardsPopup>("RewardsPopup");
    RegisterComponent<RewardOneByOnePopup>("RewardOneByOnePopup");
    RegisterComponent<LevelUpBonusPopup>("LevelUpBonusPopup");
    RegisterComponent<UIFXManager>("UIFXManager");
    RegisterComponent<OfflineRewardPopup>("OfflineRewardPopup");
    RegisterComponent<SettingsPanel>("SettingsPanel");
    RegisterComponent<SystemPanel>("SystemPanel");
    RegisterComponent<FPS>("FPS");
    RegisterComponent<ShopPanel>("ShopPanel");
    RegisterComponent<DebugPanel>("DebugPanel");
    RegisterComponent<HomeDebugPanel>("HomeDebugPanel");
    // The cheats share one signature, without arguments or result, so that one array can hold
    // them.
    struct Cheat {
        const char* name;
        void (HomeDebugPanel::*action)();
    };
    // Each row becomes one operation: the first is registered as "AddGold" on "HomeDebugPanel".
    // The type name here must equal the one registered above. The rows are registered whatever the
    // developer settings say; CampaignPanel decides whether the button that opens the panel is
    // shown.
    for (const Cheat& c : {Cheat{"AddGold", &HomeDebugPanel::AddGold}, Cheat{"AddGems", &HomeDebugPanel::AddGems},
                           Cheat{"AddExp", &HomeDebugPanel::AddExp}, Cheat{"ShowMessage", &HomeDebugPanel::ShowMessage},
                           Cheat{"ShowLoading", &HomeDebugPanel::ShowLoading},
                           Cheat{"ShowOffline", &HomeDebugPanel::ShowOffline}, Cheat{"Crash", &HomeDebugPanel::Crash}})
        RegisterOperation<HomeDebugPanel>("HomeDebugPanel", c.name, c.action);
    RegisterComponent<EquipmentPanel>("EquipmentPanel");
    RegisterComponent<EquipmentSlot>("EquipmentSlot");
    RegisterComponent<EquipmentEquippedSlot>("EquipmentEquippedSlot");
    RegisterComponent<CharacterView>("CharacterView");
    RegisterComponent<SelectEquipmentPanel>("SelectEquipmentPanel");
    RegisterComponent<BlacksmithPanel>("BlacksmithPanel");
    RegisterComponent<CompareEquipmentsPanel>("CompareEquipmentsPanel");
    RegisterComponent<EquipmentStatView>("EquipmentStatView");
    RegisterComponent<EquipmentComparedStatView>("EquipmentComparedStatView");
    RegisterComponent<PerkView>("PerkView");
    RegisterComponent<UpgradeProgressBar>("UpgradeProgressBar");
    RegisterComponent<ShopItemView>("ShopItemView");
    RegisterComponent<ChestView>("ChestView");
    RegisterComponent<ChestPremiumView>("ChestPremiumView");
}

}  // namespace harrow
