/*
 * Shows what a finished stage pays and passes control on through a stored callback. The stage
 * popup only lists its rewards, while the boss box draws, claims and records one when its video
 * has been watched. In both, OK closes the panel first and then runs the callback, whether or not
 * the box was opened. SetInfo must come before each showing, since it replaces the callback and
 * resets the rows.
 */
#include "game/battle/popups/reward_complete_stage_popup.h"

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/core/helpers/component_extension.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/popups/lose_popup.h"
#include "game/battle/popups/reward_info_ui_in_game.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/text/localization.h"
#include "game/meta/services/ads_helper.h"
#include "game/meta/services/analytics.h"
#include "game/meta/services/general_api.h"

namespace harrow {

void RewardCompleteStagePopup::Start() {
    if (btnOK) btnOK->clicked.Add(this, &RewardCompleteStagePopup::BtnOK_Pressed);
}

void RewardCompleteStagePopup::SetInfo(const std::vector<RewardInfo>& rewards, std::function<void()> pActionOk) {
    actionOk = std::move(pActionOk);
    ListRewardRows(m_RewardViews, m_TrContent.TryGet(), rewards);
}

void RewardCompleteStagePopup::BtnOK_Pressed() {
    // Copied first, because closing the panel or running the callback may replace actionOk or end
    // this popup. Closing comes before the call, so the callback can open the next popup.
    std::function<void()> ok = actionOk;
    if (GameplayPanel* panel = GameplayPanel::instance()) panel->ExitClaimPopup();
    if (ok) ok();
}

void RewardOpenBoxBossPopup::Start() {
    if (btnOK) btnOK->clicked.Add(this, &RewardOpenBoxBossPopup::BtnOK_Pressed);
    if (btnAds) btnAds->clicked.Add(this, &RewardOpenBoxBossPopup::BtnAds_Pressed);
}

// Puts back all that OnBoxVideo changes: the box icon, the video button, the OK label and the
// rows.
void RewardOpenBoxBossPopup::SetInfo(std::function<void()> pActionOk) {
    actionOk = std::move(pActionOk);
    if (iconBox) iconBox->Owner().SetActive(true);
    if (btnAds) btnAds->Owner().SetActive(true);
    if (mTxtBtnOk) mTxtBtnOk->SetText("Lost it");
    // An empty list frees the rows left from an earlier box.
    ListRewardRows(m_RewardViews, m_TrContent.TryGet(), {});
    AdsHelper* ads = AdsHelper::Instance();
    if (ads && ads->IsVideoRewardedAdReady()) {
        Analytics::LogEvent("rewarded_ads_offer", "placement", std::string(kPlacement));
        // Gives "rewarded_ads_watch_OpenBox_offer".
        Analytics::LogEvent(Format("rewarded_ads_{0}_offer", std::string_view(kPlacement)));
    }
}

void RewardOpenBoxBossPopup::BtnAds_Pressed() {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    Ref<RewardOpenBoxBossPopup> self(this);
    ads->ShowVideoRewardedAd(kPlacement, [self](bool watched) {
        if (RewardOpenBoxBossPopup* popup = self.TryGet()) popup->OnBoxVideo(watched);
    });
}

// A skipped or failed video leaves the box closed; "Lost it" still goes on.
void RewardOpenBoxBossPopup::OnBoxVideo(bool watched) {
    // The table is read when the video ends, so the draw uses the world that is current then.
    const WorldInfoGameplayDefinition* table = WorldControlStage::worldInfoGameplayCurrent.get();
    RewardInfo drawn;
    // The order matters: a reward is drawn only after a watched video and with a table, and a
    // failed draw leaves the box as it was.
    if (!watched || !table || !table->GetRewardOpenBox(drawn)) return;
    RewardList granted = GeneralAPI::ClaimReward(std::make_shared<RewardInfo>(drawn));
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // The battle records what the claim granted, not what was drawn, and skips null entries.
    for (const std::shared_ptr<RewardInfo>& reward : granted)
        if (reward && battle) battle->AddRewardListAll(*reward);
    // Hiding the button keeps one box from paying twice.
    if (btnAds) btnAds->Owner().SetActive(false);
    // One row only: the first granted reward, or the drawn one if the claim returned nothing
    // usable. With two granted, both are recorded above but just the first is shown.
    ListRewardRows(m_RewardViews, m_TrContent.TryGet(), {granted.empty() || !granted[0] ? drawn : *granted[0]});
    std::string claim = Localization::Get(Localization::ID::CLAIM);
    // A missing translation comes back empty and falls back to the English word.
    if (mTxtBtnOk) mTxtBtnOk->SetText(claim.empty() ? "Claim" : claim);
    if (iconBox) iconBox->Owner().SetActive(false);
}

void RewardOpenBoxBossPopup::BtnOK_Pressed() {
    std::function<void()> ok = actionOk;
    if (GameplayPanel* panel = GameplayPanel::instance()) panel->ExitOpenBoxBossPopup();
    if (ok) ok();
}

}  // namespace harrow
