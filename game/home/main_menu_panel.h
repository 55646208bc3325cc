// The shell of the home scene: the four tab screens on a snap pager, the currency counters, the player's level
// and experience, the stamina countdown, the tab badges, and every popup and child panel of the home screens,
// which the other screens open through its static instance. A scene singleton owned by its scene object.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "framework/ui/horizontal_snap_scroll_view.h"
#include "framework/ui/messages_manager.h"
#include "framework/ui/panel_controller.h"
#include "game/home/currency_view.h"
#include "game/home/equipment/blacksmith_panel.h"
#include "game/home/equipment/compare_equipments_panel.h"
#include "game/home/equipment/equipment_panel.h"
#include "game/home/equipment/select_equipment_panel.h"
#include "game/home/main_menu_scroll_item.h"
#include "game/home/panels/campaign_panel.h"
#include "game/home/panels/stage_rewards_panel.h"
#include "game/home/panels/talent_panel.h"
#include "game/home/popups/home_debug_panel.h"
#include "game/home/popups/messages_popup.h"
#include "game/home/popups/rewards_popup.h"
#include "game/home/popups/settings_panel.h"
#include "game/home/shop/shop_panel.h"
#include "game/meta/meta_events.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

class MainMenuPanel : public PanelController {
public:
    enum class Tab { None = -1, Shop = 0, Equipment = 1, Campain = 2, Talent = 3 };

    FIELDS_WITH_BASE(PanelController, m_GemView, m_GoldView, m_StaminaView, m_TxtStaminaCountdown, m_TxtLevel, m_ExpBar,
                     m_HorizontalSnapScrollView, m_Screens, m_CampainScreen, m_TalentScreen, m_ShopScreen,
                     m_EquipmentScreen, m_Container, m_MessagePopup, m_MessagesManager, m_LoadingPopup, m_RewardPopup,
                     m_SettingsPanel, m_StageRewardsPanel, m_SelectEquipmentPanel, m_BlacksmithPanel,
                     m_CompareEquipmentsPanel, m_HomeDebugPanel, m_OfflineRewardPopup, m_LevelUpBonusPopup, m_TabShop,
                     m_TabEquipment, m_TabCampain, m_TabTalent, m_BuzzShop, m_BuzzEquipment, m_BuzzTalent)

    static MainMenuPanel* Instance() { return mInstance.TryGet(); }

    void Init() override;
    // Init has run: popups may open over the menu.
    bool IsSetUp() const { return m_SetUp; }
    void SwitchTab(Tab tab, bool force);
    Tab CurrentTab() const { return m_CurTap; }
    // The toggle of a tab on the tab bar; null for Tab::None or a toggle the scene does not set.
    Toggle* TabToggle(Tab tab) const;
    void CheckNotifications();
    // Rebuilds the shop's cards after rewards that may add chest keys.
    void RefreshShop();

    MessagesPopup* ShowMessagePopup(const MessagesPopup::Message& message);
    Transform* ShowMessageBubble(Rectangle* target, const std::string& message, Vector2 size, bool blockInput);
    Transform* ShowWarningBubble(Rectangle* target, const std::string& message, Vector2 size, bool blockInput);
    void ShowToastMessage(const std::string& text);
    LoadingPopup* ShowLoadingPanel();
    void HideLoadingPanel();
    RewardsPopup* ShowRewardPopup(const RewardList& rewards);
    SettingsPanel* ShowSettingsPanel();
    void ShowStageRewardsPanel();
    void ShowOfflineRewards(const RewardList& rewards);
    void ShowOfflineRewardsOnlyBonus();
    void ShowLevelUpBonusPopup(const RewardList& rewards);
    void ShowSelectEquipmentPanel(std::shared_ptr<EquipmentItem> item);
    void ShowBlacksmithPanel();
    CompareEquipmentsPanel* ShowCompareEquipmentsPanel(std::shared_ptr<EquipmentItem> item);
    void ShowDebugPanel();

    CampaignPanel* CampainScreen() const { return m_CampainScreen.TryGet(); }
    TalentPanel* TalentScreen() const { return m_TalentScreen.TryGet(); }
    ShopPanel* ShopScreen() const { return m_ShopScreen.TryGet(); }
    EquipmentPanel* EquipmentScreen() const { return m_EquipmentScreen.TryGet(); }
    CurrencyView* GemView() const { return m_GemView.TryGet(); }
    CurrencyView* CoinView() const { return m_GoldView.TryGet(); }
    OfflineRewardPopup* GetOfflineRewardPopup() const;
    StageRewardsPanel* GetStageRewardsPanel() const;

    // Invoked after a child panel hid or showed, for screens that follow the menu's stack.
    std::function<void(PanelController*)> onAnyChildHide;
    std::function<void(PanelController*)> onAnyChildShow;

    void OnAnyChildHide(PanelController* panel) override;
    void OnAnyChildShow(PanelController* panel) override;

    // Operations for the tab buttons of the scene.
    void TabShop() { SwitchTab(Tab::Shop, false); }
    void TabEquipment() { SwitchTab(Tab::Equipment, false); }
    void TabCampain() { SwitchTab(Tab::Campain, false); }
    void TabTalent() { SwitchTab(Tab::Talent, false); }

    Ref<CurrencyView> m_GemView;
    Ref<CurrencyView> m_GoldView;
    Ref<CurrencyView> m_StaminaView;
    Ref<Text> m_TxtStaminaCountdown;
    Ref<Text> m_TxtLevel;
    Ref<Slider> m_ExpBar;
    Ref<HorizontalSnapScrollView> m_HorizontalSnapScrollView;
    // The tab screens by tab number.
    std::vector<Ref<MainMenuScrollItem>> m_Screens;
    Ref<CampaignPanel> m_CampainScreen;
    Ref<TalentPanel> m_TalentScreen;
    Ref<ShopPanel> m_ShopScreen;
    Ref<EquipmentPanel> m_EquipmentScreen;
    Ref<PanelController> m_Container;
    Ref<MessagesPopup> m_MessagePopup;
    Ref<MessagesManager> m_MessagesManager;
    Ref<LoadingPopup> m_LoadingPopup;
    Ref<RewardsPopup> m_RewardPopup;
    Ref<SettingsPanel> m_SettingsPanel;
    Ref<StageRewardsPanel> m_StageRewardsPanel;
    Ref<SelectEquipmentPanel> m_SelectEquipmentPanel;
    Ref<BlacksmithPanel> m_BlacksmithPanel;
    Ref<CompareEquipmentsPanel> m_CompareEquipmentsPanel;
    Ref<HomeDebugPanel> m_HomeDebugPanel;
    Ref<OfflineRewardPopup> m_OfflineRewardPopup;
    Ref<RewardsPopup> m_LevelUpBonusPopup;
    Ref<Toggle> m_TabShop;
    Ref<Toggle> m_TabEquipment;
    Ref<Toggle> m_TabCampain;
    Ref<Toggle> m_TabTalent;
    Ref<SceneObject> m_BuzzShop;
    Ref<SceneObject> m_BuzzEquipment;
    Ref<SceneObject> m_BuzzTalent;

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Ref<MainMenuPanel> mInstance;

    using BubbleShow = Transform* (MessagesManager::*)(Rectangle*, const MessagesManager::Bubble&);
    Transform* ShowBubble(BubbleShow show, Rectangle* target, const MessagesManager::Bubble& bubble);
    void RefreshLevel();
    void OnLevelChanged(const PlayerLevelChangedEvent&) { RefreshLevel(); }
    void OnExpChanged(const PlayerExpChangedEvent&) { RefreshLevel(); }
    void OnIndexChanged(int index);
    void OnScrollStart();
    void OnScrollEnd();
    MainMenuScrollItem* Screen(int index) const;
    void PlaceBackButton();
    // Each page is as wide as the pager, whatever the screen's shape.
    void FitPages();
    Routine StaminaCountdown();
    Routine Checkin();

    Tab m_CurTap = Tab::None;
    bool m_DisplayCooldownTimer = false;
    bool m_SetUp = false;
};

}  // namespace harrow
