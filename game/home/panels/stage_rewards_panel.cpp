#include "game/home/panels/stage_rewards_panel.h"

#include <cmath>
#include <map>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/helpers/component_extension.h"
#include "game/home/main_menu_panel.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/maps_group.h"
#include "game/meta/records/definitions.h"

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
    std::shared_ptr<MapData> map = MapOf(*row);
    bool claimable = map && map->CanClaimStageReward(row->stage);
    bool claimed = map && map->IsClaimed(row->stage);
    // A stage not reached yet shares the claimed rows' background: its rewards in grey tell the two apart.
    if (!m_RewardViews.empty() && m_RewardViews[0]) {
        Transform* parent = m_RewardViews[0]->GetTransform().Parent();
        ComponentExtension::Free(m_RewardViews);
        for (const std::shared_ptr<RewardInfo>& reward : row->GetRewards()) {
            if (!reward) continue;
            ItemView& tile = ComponentExtension::Obtain(m_RewardViews, parent);
            tile.Init(RewardInfo(reward->type, reward->id, reward->value, 1), 0);
            tile.ShowGrey(!claimable && !claimed);
            tile.GetTransform().SetAsLastSibling();
            tile.Owner().SetActive(true);
        }
    }
    if (m_BtnClaim) m_BtnClaim->Owner().SetActive(claimable);
    if (m_ImgStatus) m_ImgStatus->SetActive(claimed);
    if (m_ImgBg) m_ImgBg->SetSprite(claimable ? m_SptBgAvailable.TryGet() : m_SptBgUnavailable.TryGet());
    if (m_ImgStage) m_ImgStage->SetSprite(claimable ? m_SptStageAvailable.TryGet() : m_SptStageUnavilable.TryGet());
    if (m_FullBar) m_FullBar->SetActive(claimable || claimed);
    if (m_EmptyBar) m_EmptyBar->SetActive(!(claimable || claimed));
}

void StageRewardView::UpdateContent(int index) {
    if (index == mIndex) return;
    mIndex = index;
    MainMenuPanel* menu = MainMenuPanel::Instance();
    StageRewardsPanel* panel = menu ? menu->GetStageRewardsPanel() : nullptr;
    if (panel) Init(panel->GetStageReward(index));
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
    BuildRows();
    ShowRows();
}

void StageRewardsPanel::BuildRows() {
    m_RowsBuilt = true;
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
}

void StageRewardsPanel::ShowRows() {
    if (!m_ScrollView || !m_StageRewardViewPrefab) return;
    FitViewToWholeRows();
    m_StageRewardViewPrefab->Owner().SetActive(false);
    m_ScrollView->Init(Ref<OptimizedScrollItem>(m_StageRewardViewPrefab.TryGet()), Count(), true);
    // A rebuilt list shows its rows afresh, also where a view keeps the index it had.
    for (const Ref<OptimizedScrollItem>& item : m_ScrollView->GetListItem())
        if (auto* row = dynamic_cast<StageRewardView*>(item.TryGet()); row && row->Owner().ActiveSelf())
            row->Init(GetStageReward(row->Index()));
}

// The list stops with a row's top at the view's top (or its last row at the bottom); a view as tall as a whole
// number of rows then shows whole rows there. The view gives up the rest at its bottom, keeping its top.
void StageRewardsPanel::FitViewToWholeRows() {
    ScrollView* view = m_ScrollView->scrollView.TryGet();
    auto* viewRect = view ? dynamic_cast<Rectangle*>(&view->GetTransform()) : nullptr;
    auto* rowRect = dynamic_cast<Rectangle*>(&m_StageRewardViewPrefab->GetTransform());
    if (!viewRect || !rowRect) return;
    const float pitch = rowRect->Size().y + m_ScrollView->spacing;
    const float height = viewRect->Size().y;
    if (pitch <= 0.0f || height < pitch) return;
    const float rest = height - std::floor(height / pitch) * pitch;
    if (rest < 0.5f) return;
    viewRect->SetSizeDelta(viewRect->SizeDelta() - Vector2{0.0f, rest});
    viewRect->SetAnchoredPosition(viewRect->AnchoredPosition() + Vector2{0.0f, rest * (1.0f - viewRect->Pivot().y)});
}

const StageRewardDefinition* StageRewardsPanel::GetStageReward(int index) const {
    int at = Count() - 1 - index;
    return at >= 0 && at < Count() ? m_StageRewards[static_cast<size_t>(at)] : nullptr;
}

// A panel placed in the scene rather than made from a template is never initialised by the panel stack: its rows
// are built at its first opening instead. An opening lays the list out over the rows, which a hidden list cannot.
void StageRewardsPanel::OnEnable() {
    if (!m_RowsBuilt) BuildRows();
    ShowRows();
    StartRoutine(ScrollToClaimable());
}

Routine StageRewardsPanel::ScrollToClaimable() {
    co_await NextFrame{};
    if (!m_ScrollView) co_return;
    m_ScrollView->MoveToBot();
    for (int i = 0; i < Count(); ++i) {
        const StageRewardDefinition& row = *m_StageRewards[static_cast<size_t>(i)];
        std::shared_ptr<MapData> map = MapOf(row);
        if (!map || !map->CanClaimStageReward(row.stage)) continue;
        m_ScrollView->MoveToTargetIndex(Count() - 1 - i);
        break;
    }
}

StageRewardView* StageRewardsPanel::GetClaimableStageRewardView() const {
    if (!m_ScrollView) return nullptr;
    for (const Ref<OptimizedScrollItem>& item : m_ScrollView->GetListItem()) {
        auto* row = dynamic_cast<StageRewardView*>(item.TryGet());
        if (row && row->Owner().ActiveSelf() && row->BtnClaim() && row->BtnClaim()->Owner().ActiveSelf()) return row;
    }
    return nullptr;
}

}  // namespace harrow
