// The stage-reward list: every map's milestone rewards, newest stage first, with a claim button on each row whose
// stage the map's highest stage has reached. Opened from the campaign tab through the main menu. The list
// recycles a few row views as it scrolls; StageRewardView is one row. Owned by their scene objects.
#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/ui/optimized_vertical_scroll_view.h"
#include "framework/ui/panel_controller.h"
#include "game/home/popups/item_view.h"

namespace harrow {

struct StageRewardDefinition;

class StageRewardView : public OptimizedScrollItem {
public:
    FIELDS(m_ImgBg, m_SptBgAvailable, m_SptBgUnavailable, m_ImgStage, m_SptStageAvailable, m_SptStageUnavilable,
           m_TxtStage, m_RewardViews, m_BtnClaim, m_ImgStatus, m_FullBar, m_EmptyBar)

    void Init(const StageRewardDefinition* row);
    // The list's refill: shows the row of that list index when it is a new one.
    void UpdateContent(int index) override;
    void BtnClaim_Pressed();
    Button* BtnClaim() const { return m_BtnClaim.TryGet(); }

    Ref<Image> m_ImgBg;
    Ref<Sprite> m_SptBgAvailable;
    Ref<Sprite> m_SptBgUnavailable;
    Ref<Image> m_ImgStage;
    Ref<Sprite> m_SptStageAvailable;
    Ref<Sprite> m_SptStageUnavilable;
    Ref<Text> m_TxtStage;
    std::vector<Ref<ItemView>> m_RewardViews;
    Ref<Button> m_BtnClaim;
    Ref<SceneObject> m_ImgStatus;
    Ref<SceneObject> m_FullBar;
    Ref<SceneObject> m_EmptyBar;

protected:
    void Start() override;

private:
    const StageRewardDefinition* m_Data = nullptr;
};

class StageRewardsPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_ScrollView, m_StageRewardViewPrefab)

    void Init() override;
    // The row at a list index: the list shows the rows last first.
    const StageRewardDefinition* GetStageReward(int index) const;
    StageRewardView* GetClaimableStageRewardView() const;
    int Count() const { return static_cast<int>(m_StageRewards.size()); }

    Ref<OptimizedVerticalScrollView> m_ScrollView;
    Ref<StageRewardView> m_StageRewardViewPrefab;

protected:
    void OnEnable() override;

private:
    void BuildRows();
    void ShowRows();
    void FitViewToWholeRows();
    Routine ScrollToClaimable();

    std::vector<const StageRewardDefinition*> m_StageRewards;
    bool m_RowsBuilt = false;
};

}  // namespace harrow
