/*
 * Every popup here builds its row through AddTile, which draws tiles from a pool, and keeps its
 * rewards in m_RewardInfos. In the plain and offline popups that list is what is shown, in the
 * one-by-one popup it is the queue still to deal. Only the level-up and offline popups grant
 * anything, and they do so when a button is pressed, not in Init. They unlock, claim, close and
 * then call ShowEffects, in that order.
 */
#include "game/home/popups/rewards_popup.h"

#include "engine/scene/scene_object.h"
#include "framework/core/helpers/component_extension.h"
#include "game/home/main_menu_panel.h"
#include "game/home/panels/campaign_panel.h"
#include "game/home/ui_fx_manager.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/misc_group.h"
#include "game/meta/services/ads_helper.h"
#include "game/meta/services/general_api.h"

namespace harrow {
namespace {

// Halving 1 in whole numbers gives 0, so smaller rewards would leave an empty bonus.
constexpr int kBonusMinimum = 2;
constexpr int kCurrencyReward = 1;

}  // namespace

void RewardsPopup::Start() {
    if (m_BtnConfirm) m_BtnConfirm->clicked.Add(this, &RewardsPopup::BtnConfirm_Pressed);
}

void RewardsPopup::Init(const RewardList& rewards) {
    m_RewardInfos = rewards;
    ShowTiles(rewards);
}

void RewardsPopup::ShowTiles(const RewardList& rewards) {
    ComponentExtension::Free(m_RewardViews);
    for (const std::shared_ptr<RewardInfo>& reward : rewards)
        if (reward) AddTile(*reward);
    // Without a table there is no glide to wait for, so the lock stays as the caller set it.
    if (!m_TableAlignment) return;
    Lock(true);
    // The glide may end after the popup is destroyed, hence the Ref instead of a bare pointer.
    Ref<RewardsPopup> self(this);
    m_TableAlignment->AlignByTweener([self] {
        if (RewardsPopup* popup = self.TryGet()) popup->Lock(false);
    });
}

ItemView* RewardsPopup::AddTile(const RewardInfo& reward) {
    if (m_RewardViews.empty() || !m_RewardViews[0]) return nullptr;
    ItemView& tile = ComponentExtension::Obtain(m_RewardViews, m_RewardViews[0]->GetTransform().Parent());
    tile.Init(reward, 0);
    // A reused tile still has its old place among the siblings; moving it last keeps the row in
    // the order the rewards were added.
    tile.GetTransform().SetAsLastSibling();
    tile.Owner().SetActive(true);
    return &tile;
}

void RewardsPopup::BtnConfirm_Pressed() {
    Close();
}

void RewardsPopup::Close() {
    Lock(false);
    Back();
}

void RewardOneByOnePopup::Init(const RewardList& rewards) {
    m_RewardInfos = rewards;
    Lock(true);
    ComponentExtension::Free(m_RewardViews);
    ShowRewardOneByOne();
}

void RewardOneByOnePopup::ShowRewardOneByOne() {
    // Null entries go first, so that an empty queue really means nothing is left to show. With
    // three rewards, the first deal leaves two: confirm is hidden and the hint is up. The third
    // leaves none, and they swap.
    std::erase(m_RewardInfos, nullptr);
    if (m_RewardInfos.empty()) return;
    // Copied, because the erase below may release the last owner of the reward.
    RewardInfo reward = *m_RewardInfos.front();
    m_RewardInfos.erase(m_RewardInfos.begin());
    if (m_BtnConfirm) m_BtnConfirm->Owner().SetActive(m_RewardInfos.empty());
    if (m_Hint) m_Hint->SetActive(!m_RewardInfos.empty());
    ItemView* tile = AddTile(reward);
    if (!tile) return;
    Ref<ItemView> shown(tile);
    bool currency = reward.type == kCurrencyReward;
    int currencyId = reward.id;
    // This can run once the glide ends, after the function has returned, so it captures values and
    // a Ref, not the local reward.
    auto fly = [shown, currency, currencyId] {
        UIFXManager* fx = UIFXManager::instance();
        if (currency && fx && shown) fx->PlayCurrencyFX(currencyId, &shown->GetTransform());
    };
    if (m_TableAlignment) {
        m_TableAlignment->AlignByTweener(fly);
    } else {
        fly();
    }
}

void RewardOneByOnePopup::BtnConfirm_Pressed() {
    if (!m_RewardInfos.empty()) return ShowRewardOneByOne();
    Close();
}

// Back also deals the next reward while any are left, so none is skipped unseen.
void RewardOneByOnePopup::BtnBack_Pressed() {
    if (!m_RewardInfos.empty()) return ShowRewardOneByOne();
    Lock(false);
    PanelController::BtnBack_Pressed();
}

void LevelUpBonusPopup::Init(const RewardList& rewards) {
    Lock(true);
    RewardsPopup::Init(rewards);
}

void LevelUpBonusPopup::BtnConfirm_Pressed() {
    Lock(false);
    // The amount comes from the misc group's own pending bonus; the list given to Init is only for
    // display.
    if (GameData* data = GameData::Instance()) data->MiscGroup().ClaimBonusGems();
    Close();
    ShowEffects();
}

void OfflineRewardPopup::Start() {
    RewardsPopup::Start();
    if (m_BtnBonus) m_BtnBonus->clicked.Add(this, &OfflineRewardPopup::BtnBonus_Pressed);
}

void OfflineRewardPopup::Init(const RewardList& rewards) {
    Lock(true);
    RewardsPopup::Init(rewards);
    bonusRewards = nullptr;
    if (m_BtnConfirm) m_BtnConfirm->Owner().SetActive(true);
    if (m_BtnBonus) m_BtnBonus->Owner().SetActive(true);
}

void OfflineRewardPopup::ShowOnlyBonusRewards() {
    Lock(true);
    // The base Init is named because this class's own would clear bonusRewards and bring confirm
    // back. It also puts the halves in m_RewardInfos, which is what OnBonusVideo claims.
    RewardsPopup::Init(bonusRewards ? *bonusRewards : RewardList{});
    if (m_BtnConfirm) m_BtnConfirm->Owner().SetActive(false);
    if (m_BtnBonus) m_BtnBonus->Owner().SetActive(true);
}

void OfflineRewardPopup::BtnConfirm_Pressed() {
    Lock(false);
    // The bonus is built from what ClaimRewards returns, not from the list shown.
    bonusRewards = std::make_shared<RewardList>(HalfBonus(GeneralAPI::ClaimRewards(m_RewardInfos)));
    if (GameData* data = GameData::Instance()) data->ResetOfflineTime();
    Close();
    ShowEffects();
}

RewardList OfflineRewardPopup::HalfBonus(const RewardList& granted) {
    RewardList bonus;
    for (const std::shared_ptr<RewardInfo>& reward : granted) {
        if (!reward || reward->value < kBonusMinimum) continue;
        // A value of 5 gives 2 and a value of 2 gives 1; type, id and rarity carry over.
        bonus.push_back(std::make_shared<RewardInfo>(reward->type, reward->id, reward->value / 2, reward->rarity));
    }
    return bonus;
}

void OfflineRewardPopup::BtnBonus_Pressed() {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    Ref<OfflineRewardPopup> self(this);
    ads->ShowVideoRewardedAd(VIDEO_PLACEMENT, [self](bool completed) {
        if (OfflineRewardPopup* popup = self.TryGet()) popup->OnBonusVideo(completed);
    });
}

void OfflineRewardPopup::OnBonusVideo(bool completed) {
    // An unfinished video changes nothing: the popup stays open and the rewards can still be
    // claimed.
    if (!completed) return;
    Lock(false);
    bonusRewards = nullptr;
    // Claims whichever list is on show: the full earnings after Init, the halves after
    // ShowOnlyBonusRewards.
    GeneralAPI::ClaimRewards(m_RewardInfos);
    if (GameData* data = GameData::Instance()) data->ResetOfflineTime();
    Close();
    ShowEffects();
    if (MainMenuPanel* menu = MainMenuPanel::Instance())
        if (CampaignPanel* campaign = menu->CampainScreen()) campaign->HideOfflineRewards();
}

// Leaving this way claims nothing, and neither the waiting bonus nor the offline time is reset.
void OfflineRewardPopup::BtnBack_Pressed() {
    Lock(false);
    PanelController::BtnBack_Pressed();
}

}  // namespace harrow
