// The popups that show rewards as a row of tiles: the plain one for rewards already granted, the one that deals
// them a tile at a time with the coins and gems flying to the purse, the level-up popup
// that claims the pending gems, and the offline popup that claims the earnings of the time away, keeps a bonus
// of half their size for later and offers them again for a rewarded video. Panels owned by their scene objects
// and opened through the main menu.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/layout/table_alignment_ui.h"
#include "framework/ui/panel_controller.h"
#include "game/home/popups/item_view.h"

namespace harrow {

class RewardsPopup : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_BtnConfirm, m_RewardViews, m_TableAlignment)

    virtual void Init(const RewardList& rewards);
    virtual void BtnConfirm_Pressed();
    virtual void ShowEffects() {}

    Ref<Button> m_BtnConfirm;
    // A pool: the first entry is the template.
    std::vector<Ref<ItemView>> m_RewardViews;
    // Optional: arranges the tiles with a glide, the popup locked meanwhile.
    Ref<TableAlignmentUI> m_TableAlignment;

protected:
    void Start() override;
    void ShowTiles(const RewardList& rewards);
    ItemView* AddTile(const RewardInfo& reward);
    void Close();

    RewardList m_RewardInfos;
};

class RewardOneByOnePopup : public RewardsPopup {
public:
    FIELDS_WITH_BASE(RewardsPopup, m_Hint)

    void Init(const RewardList& rewards) override;
    void ShowRewardOneByOne();
    void BtnConfirm_Pressed() override;
    void BtnBack_Pressed() override;
    int RewardsLeft() const { return static_cast<int>(m_RewardInfos.size()); }

    // Optional: the invitation to tap for the next reward, up while one is left.
    Ref<SceneObject> m_Hint;
};

class LevelUpBonusPopup : public RewardsPopup {
public:
    FIELDS_WITH_BASE(RewardsPopup)

    void Init(const RewardList& rewards) override;
    void BtnConfirm_Pressed() override;
};

class OfflineRewardPopup : public RewardsPopup {
public:
    FIELDS_WITH_BASE(RewardsPopup, m_BtnBonus)

    static constexpr const char* VIDEO_PLACEMENT = "offline_reward";

    // Half of each granted reward of 2 or more (rounded down), kept for a video.
    static RewardList HalfBonus(const RewardList& granted);

    void Init(const RewardList& rewards) override;
    void ShowOnlyBonusRewards();
    void BtnConfirm_Pressed() override;
    void BtnBonus_Pressed();
    void BtnBack_Pressed() override;
    const std::shared_ptr<RewardList>& BonusRewards() const { return bonusRewards; }

    Ref<Button> m_BtnBonus;

protected:
    void Start() override;

private:
    void OnBonusVideo(bool completed);

    // Null when no bonus is waiting; not saved.
    std::shared_ptr<RewardList> bonusRewards;
};

}  // namespace harrow
