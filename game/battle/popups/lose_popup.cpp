/*
 * Ends a world run for the player: SetInfo claims the play experience, fills the reward rows and
 * then reports the result through the virtual SendAnalytics. WinPopup reuses that sequence and
 * adds its own line of text. Every SetInfo call claims the experience again, so it must be called
 * once per ended run. ListRewardRows is a free function because the stage-end popups fill their
 * rows with it too.
 */
#include "game/battle/popups/lose_popup.h"

#include "engine/scene/scene_object.h"
#include "framework/core/helpers/component_extension.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/popups/reward_info_ui_in_game.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/maps_group.h"
#include "game/meta/services/analytics.h"
#include "game/meta/services/general_api.h"

namespace harrow {
namespace {

constexpr int kRewardExperience = 5;

}  // namespace

// The first row is the template, so an empty pool or a null first entry lists nothing. All rows
// are freed before any is obtained, which lets a second call reuse those of the first.
void ListRewardRows(std::vector<Ref<RewardInfoUIInGame>>& rows, Transform* content,
                    const std::vector<RewardInfo>& rewards) {
    if (rows.empty() || !rows[0]) return;
    // Without a container the rows go beside the template.
    Transform* parent = content ? content : rows[0]->GetTransform().Parent();
    ComponentExtension::Free(rows);
    int index = 0;
    for (const RewardInfo& reward : rewards) {
        RewardInfoUIInGame& row = ComponentExtension::Obtain(rows, parent);
        row.Owner().SetActive(true);
        row.Init(reward, index++);
        // Moving each row to the end in turn leaves the siblings in reward order, whatever order
        // the pooled rows had before.
        row.GetTransform().SetAsLastSibling();
    }
}

void LosePopup::Start() {
    if (m_BtnReset) m_BtnReset->clicked.Add(this, &LosePopup::BtnReset_Pressed);
    if (m_BtnHome) m_BtnHome->clicked.Add(this, &LosePopup::BtnHome_Pressed);
}

void LosePopup::SetInfo(const std::vector<RewardInfo>& rewards) {
    ShowRewards(rewards);
    SendAnalytics();
}

void LosePopup::ShowRewards(const std::vector<RewardInfo>& rewards) {
    GameData* data = GameData::Instance();
    if (data) {
        std::shared_ptr<MapData> map = data->MapsGroup().GetMap(Config::worldIdSelect);
        // An unknown world grants no experience, but its rewards are still listed below.
        if (map) GeneralAPI::ClaimReward(std::make_shared<RewardInfo>(kRewardExperience, 0, map->expPlay(), 1));
    }
    ListRewardRows(m_RewardViews, m_TrContent.TryGet(), rewards);
}

void LosePopup::SendAnalytics() {
    Analytics::SendEventMapLose(Config::worldIdSelect, WorldControlStage::indexStageInWorld);
}

// The trial case is tested first, so Line(false, true) still gives the stage line without loot.
std::string WinPopup::Line(bool runPlay, bool anyLoot) {
    if (!runPlay) return "The stage is cleared.";
    return anyLoot ? "The world is cleared. Loot:" : "The world is cleared.";
}

void WinPopup::SetInfo(const std::vector<RewardInfo>& rewards) {
    // The base call reaches WinPopup's SendAnalytics through the virtual call, so a win is not
    // also reported as a loss.
    LosePopup::SetInfo(rewards);
    if (m_TxtLine) m_TxtLine->SetText(Line(Config::PlaysRun(), !rewards.empty()));
}

void WinPopup::SendAnalytics() {
    Analytics::SendEventMapWin(Config::worldIdSelect);
}

// The run has ended, so the battle scene starts a new one.
void LosePopup::BtnReset_Pressed() {
    GameplayPanel::LoadGamePlayScreen(false);
}

void LosePopup::BtnHome_Pressed() {
    GameplayPanel::LoadHomeScreen(false);
}

}  // namespace harrow
