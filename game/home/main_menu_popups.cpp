// The popups, bubbles and toasts that the main menu opens for the other home screens.
#include "engine/scene/scene_object.h"
#include "engine/ui/rectangle.h"
#include "framework/ui/simple_lean_fx.h"
#include "game/home/main_menu_panel.h"
#include "game/home/panels/stage_rewards_panel.h"
#include "game/home/popups/rewards_popup.h"
#include "game/home/popups/settings_panel.h"

namespace harrow {
namespace {

constexpr float kToastSeconds = 1.0f;
constexpr float kBubbleSeconds = 0.25f;

// Without a bubble or an effects instance nothing is animated; the bubble itself, if there is one,
// stays shown as it is.
void PlayBubble(Transform* shown) {
    if (shown && SimpleLeanFX::instance()) SimpleLeanFX::instance()->Bubble(*shown, {1, 1, 1}, kBubbleSeconds);
}

}  // namespace

MessagesPopup* MainMenuPanel::ShowMessagePopup(const MessagesPopup::Message& message) {
    // The push hands back the panel to fill, so it comes first; a null result leaves the message
    // unshown and is passed on to the caller.
    MessagesPopup* popup = PushPanelToTop(m_MessagePopup);
    if (popup) popup->InitMessage(message);
    return popup;
}

Transform* MainMenuPanel::ShowMessageBubble(Rectangle* target, const std::string& message, Vector2 size,
                                            bool blockInput) {
    // Both bubble kinds share ShowBubble; only the member function that makes the bubble differs.
    return ShowBubble(&MessagesManager::ShowMessageBubble, target, MessagesManager::Bubble(message, size, blockInput));
}

Transform* MainMenuPanel::ShowWarningBubble(Rectangle* target, const std::string& message, Vector2 size,
                                            bool blockInput) {
    return ShowBubble(&MessagesManager::ShowWarningBubble, target, MessagesManager::Bubble(message, size, blockInput));
}

// A bubble shows above every other panel of the menu and pops in.
Transform* MainMenuPanel::ShowBubble(BubbleShow show, Rectangle* target, const MessagesManager::Bubble& bubble) {
    MessagesManager* manager = m_MessagesManager.TryGet();
    if (!manager) return nullptr;
    manager->Owner().SetActive(true);
    // Repeated on every call, because a panel pushed since the last bubble may have taken the last
    // place.
    manager->GetTransform().SetAsLastSibling();
    Transform* shown = (manager->*show)(target, bubble);
    PlayBubble(shown);
    return shown;
}

// Takes the same steps as ShowBubble to come to the front, but passes a duration and gets no
// transform back to animate.
void MainMenuPanel::ShowToastMessage(const std::string& text) {
    MessagesManager* manager = m_MessagesManager.TryGet();
    if (!manager) return;
    manager->Owner().SetActive(true);
    manager->GetTransform().SetAsLastSibling();
    manager->ShowToastMessage(text, kToastSeconds);
}

LoadingPopup* MainMenuPanel::ShowLoadingPanel() {
    LoadingPopup* popup = PushPanelToTop(m_LoadingPopup);
    // Held locked until HideLoadingPanel, which undoes these steps in the opposite order: first
    // the lock, then the place on the stack.
    if (popup) popup->Lock(true);
    return popup;
}

void MainMenuPanel::HideLoadingPanel() {
    if (LoadingPopup* popup = m_LoadingPopup.TryGet()) {
        popup->Lock(false);
        PopTillNoPanel(popup);
    }
}

RewardsPopup* MainMenuPanel::ShowRewardPopup(const RewardList& rewards) {
    RewardsPopup* popup = PushPanelToTop(m_RewardPopup);
    if (popup) popup->Init(rewards);
    return popup;
}

SettingsPanel* MainMenuPanel::ShowSettingsPanel() {
    return PushPanelToTop(m_SettingsPanel);
}

void MainMenuPanel::ShowStageRewardsPanel() {
    PushPanelToTop(m_StageRewardsPanel);
}

void MainMenuPanel::ShowOfflineRewards(const RewardList& rewards) {
    if (OfflineRewardPopup* popup = PushPanelToTop(m_OfflineRewardPopup)) popup->Init(rewards);
}

// Opens the same popup as ShowOfflineRewards but without a new list, for bonus rewards it already
// holds; CampaignPanel uses it when the offline list is empty.
void MainMenuPanel::ShowOfflineRewardsOnlyBonus() {
    if (OfflineRewardPopup* popup = PushPanelToTop(m_OfflineRewardPopup)) popup->ShowOnlyBonusRewards();
}

void MainMenuPanel::ShowLevelUpBonusPopup(const RewardList& rewards) {
    // A separate popup from m_RewardPopup, though held as the same type, so a level bonus does not
    // overwrite rewards being shown there.
    if (RewardsPopup* popup = PushPanelToTop(m_LevelUpBonusPopup)) popup->Init(rewards);
}

void MainMenuPanel::ShowSelectEquipmentPanel(std::shared_ptr<EquipmentItem> item) {
    if (SelectEquipmentPanel* panel = PushPanelToTop(m_SelectEquipmentPanel)) panel->Init(std::move(item));
}

void MainMenuPanel::ShowBlacksmithPanel() {
    PushPanelToTop(m_BlacksmithPanel);
}

CompareEquipmentsPanel* MainMenuPanel::ShowCompareEquipmentsPanel(std::shared_ptr<EquipmentItem> item) {
    CompareEquipmentsPanel* panel = PushPanelToTop(m_CompareEquipmentsPanel);
    // The second item starts out null; the caller gets the panel back to go on with it.
    if (panel) panel->SetItems(std::move(item), nullptr);
    return panel;
}

void MainMenuPanel::ShowDebugPanel() {
    if (HomeDebugPanel* panel = PushPanelToTop(m_HomeDebugPanel)) panel->Init();
}

void MainMenuPanel::RefreshShop() {
    if (ShopPanel* shop = m_ShopScreen.TryGet()) shop->RefreshItem();
}

OfflineRewardPopup* MainMenuPanel::GetOfflineRewardPopup() const {
    // Looks the popup up without pushing it: CampaignPanel only asks whether bonus rewards wait
    // there. Null is a possible answer, which callers must test.
    return GetCachedPanel(m_OfflineRewardPopup);
}

StageRewardsPanel* MainMenuPanel::GetStageRewardsPanel() const {
    return GetCachedPanel(m_StageRewardsPanel);
}

}  // namespace harrow
