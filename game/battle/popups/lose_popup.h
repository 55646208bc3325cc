// The popups that end a world run: lose and win. Each grants the map's play experience when it opens, lists the
// rewards claimed during the run, and offers replay (a new run) and home. Panels of the battle display, owned
// by their scene objects; they close only through their buttons.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/panel_controller.h"
#include "game/battle/popups/reward_info_ui_in_game.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

class LosePopup : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_BtnReset, m_BtnHome, m_TrContent, m_RewardViews)

    virtual void SetInfo(const std::vector<RewardInfo>& rewards);

    Ref<Button> m_BtnReset;
    Ref<Button> m_BtnHome;
    Ref<Transform> m_TrContent;
    // A pool of rows: the first entry is the template.
    std::vector<Ref<RewardInfoUIInGame>> m_RewardViews;

protected:
    void Start() override;
    // The experience of the selected map, then the rows; the list itself never holds the experience.
    void ShowRewards(const std::vector<RewardInfo>& rewards);
    virtual void SendAnalytics();

private:
    void BtnReset_Pressed();
    void BtnHome_Pressed();
};

class WinPopup : public LosePopup {
public:
    FIELDS_WITH_BASE(LosePopup, m_TxtLine)

    // The line over the rewards: a run names its loot, and a trial, which has none, names the stage it cleared.
    static std::string Line(bool runPlay, bool anyLoot);

    void SetInfo(const std::vector<RewardInfo>& rewards) override;

    // Optional.
    Ref<Text> m_TxtLine;

protected:
    void SendAnalytics() override;
};

// Fills a popup's reward rows, one per reward in list order, under the content container.
void ListRewardRows(std::vector<Ref<RewardInfoUIInGame>>& rows, Transform* content,
                    const std::vector<RewardInfo>& rewards);

}  // namespace harrow
