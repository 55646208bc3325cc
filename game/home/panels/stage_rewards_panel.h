// The stage-reward list: every map's milestone rewards, newest stage first, with a claim button on each row whose
// stage the map's highest stage has reached. Opened from the campaign tab through the main menu. The rows are
// few (a handful a map), so the list is a plain pool of rows in a scroll view. StageRewardView is one row.
// Owned by their scene objects.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/ui/panel_controller.h"
#include "game/home/popups/item_view.h"

namespace harrow {

struct StageRewardDefinition;

class StageRewardView : public Component {
public:
    FIELDS(m_ImgBg, m_SptBgAvailable, m_SptBgUnavailable, m_TxtStage, m_RewardViews, m_BtnClaim, m_ImgStatus, m_FullBar,
           m_EmptyBar)

    void Init(const StageRewardDefinition* row);
    void BtnClaim_Pressed();
    Button* BtnClaim() const { return m_BtnClaim.TryGet(); }

    Ref<Image> m_ImgBg;
    Ref<Sprite> m_SptBgAvailable;
    Ref<Sprite> m_SptBgUnavailable;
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
    FIELDS_WITH_BASE(PanelController, m_ScrollView, m_Rows)

    void Init() override;
    StageRewardView* GetClaimableStageRewardView() const;

    Ref<ScrollView> m_ScrollView;
    // A pool: the first entry is the row template.
    std::vector<Ref<StageRewardView>> m_Rows;

protected:
    void OnEnable() override;

private:
    void Rebuild();
    Routine ScrollToClaimable();

    std::vector<const StageRewardDefinition*> m_StageRewards;
};

}  // namespace harrow
