#include "game/home/panels/stage_rewards_panel.h"

#include <map>

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "framework/core/component_extension.h"
#include "game/home/main_menu_panel.h"
#include "game/meta/builtin_data.h"
#include "game/meta/definitions.h"
#include "game/meta/game_data.h"
#include "game/meta/maps_group.h"

namespace harrow {
namespace {

std::shared_ptr<MapData> MapOf(const StageRewardDefinition& row) {
    GameData* data = GameData::Instance();
    return data ? data->MapsGroup().GetMap(row.mapId) : nullptr;
}

}  // namespace

void StageRewardView::Start() {
    if (m_BtnClaim) m_BtnClaim->clicked.Add(this, &StageRewardView::BtnClaim_Pressed);
}

void StageRewardView::Init(const StageRewardDefinition* row) {
    m_Data = row;
    if (!row) return;
    if (m_TxtStage) m_TxtStage->SetText(Format("{0}-{1}", row->mapId, row->stage));
    if (!m_RewardViews.empty() && m_RewardViews[0]) {
        Transform* parent = m_RewardViews[0]->GetTransform().Parent();
        ComponentExtension::Free(m_RewardViews);
        for (const std::shared_ptr<RewardInfo>& reward : row->GetRewards()) {
            if (!reward) continue;
            ItemView& tile = ComponentExtension::Obtain(m_RewardViews, parent);
            tile.Init(RewardInfo(reward->type, reward->id, reward->value, 1), 0);
            tile.GetTransform().SetAsLastSibling();
            tile.Owner().SetActive(true);
        }
    }
    std::shared_ptr<MapData> map = MapOf(*row);
    bool claimable = map && map->CanClaimStageReward(row->stage);
    bool claimed = map && map->IsClaimed(row->stage);
    if (m_BtnClaim) m_BtnClaim->Owner().SetActive(claimable);
    if (m_ImgStatus) m_ImgStatus->SetActive(claimed);
    if (m_ImgBg) m_ImgBg->SetSprite(claimable ? m_SptBgAvailable.TryGet() : m_SptBgUnavailable.TryGet());
    if (m_FullBar) m_FullBar->SetActive(claimable || claimed);
    if (m_EmptyBar) m_EmptyBar->SetActive(!(claimable || claimed));
}

void StageRewardView::BtnClaim_Pressed() {
    if (!m_Data) return;
    std::shared_ptr<MapData> map = MapOf(*m_Data);
    if (!map) return;
    std::optional<RewardList> rewards = map->ClaimStageRewards(*m_Data);
    if (!rewards) return;
    Init(m_Data);
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) {
        menu->ShowRewardPopup(*rewards);
        menu->RefreshShop();
    }
}

void StageRewardsPanel::Init() {
    PanelController::Init();
    Rebuild();
}

void StageRewardsPanel::Rebuild() {
    m_StageRewards.clear();
    GameData* data = GameData::Instance();
    if (!data) return;
    // Maps in the order they first appear in the table, rows in table order.
    std::vector<int> order;
    std::map<int, std::vector<const StageRewardDefinition*>> byMap;
    for (const StageRewardDefinition& row : BuiltinData::Instance().stageRewards) {
        if (byMap.find(row.mapId) == byMap.end()) order.push_back(row.mapId);
        byMap[row.mapId].push_back(&row);
    }
    for (int mapId : order)
        if (data->MapsGroup().GetMap(mapId))
            for (const StageRewardDefinition* row : byMap[mapId]) m_StageRewards.push_back(row);
    if (m_Rows.empty() || !m_Rows[0]) return;
    Transform* parent = m_Rows[0]->GetTransform().Parent();
    ComponentExtension::Free(m_Rows);
    // Newest stage first, as the list shows them.
    for (auto it = m_StageRewards.rbegin(); it != m_StageRewards.rend(); ++it) {
        StageRewardView& row = ComponentExtension::Obtain(m_Rows, parent);
        row.GetTransform().SetAsLastSibling();
        row.Owner().SetActive(true);
        row.Init(*it);
    }
}

void StageRewardsPanel::OnEnable() {
    Rebuild();
    StartRoutine(ScrollToClaimable());
}

Routine StageRewardsPanel::ScrollToClaimable() {
    co_await NextFrame{};
    if (!m_ScrollView) co_return;
    m_ScrollView->SetVerticalNormalized(0.0f);
    int count = static_cast<int>(m_StageRewards.size());
    for (int i = 0; i < count; ++i) {
        const StageRewardDefinition& row = *m_StageRewards[static_cast<size_t>(i)];
        std::shared_ptr<MapData> map = MapOf(row);
        if (!map || !map->CanClaimStageReward(row.stage)) continue;
        int listIndex = count - 1 - i;
        m_ScrollView->SetVerticalNormalized(count > 1 ? 1.0f - static_cast<float>(listIndex) / (count - 1) : 1.0f);
        break;
    }
}

StageRewardView* StageRewardsPanel::GetClaimableStageRewardView() const {
    for (const Ref<StageRewardView>& row : m_Rows)
        if (row && row->Owner().ActiveSelf() && row->BtnClaim() && row->BtnClaim()->Owner().ActiveSelf())
            return row.TryGet();
    return nullptr;
}

}  // namespace harrow
