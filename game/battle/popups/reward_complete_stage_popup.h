// The stage-end reward popups: the stage's rewards (already claimed by the battle) with an OK button, and the
// boss box, which pays one reward from the world's box table for a rewarded video or is left behind. Panels of
// the battle display, owned by their scene objects; they close only through their buttons.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/ui/panel_controller.h"
#include "game/battle/popups/reward_info_ui_in_game.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

class RewardCompleteStagePopup : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, btnOK, m_TrContent, m_RewardViews)

    void SetInfo(const std::vector<RewardInfo>& rewards, std::function<void()> pActionOk);

    Ref<Button> btnOK;
    Ref<Transform> m_TrContent;
    // A pool of rows: the first entry is the template.
    std::vector<Ref<RewardInfoUIInGame>> m_RewardViews;
    std::function<void()> actionOk;

protected:
    void Start() override;

private:
    void BtnOK_Pressed();
};

class RewardOpenBoxBossPopup : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, btnOK, btnAds, mTxtBtnOk, iconBox, m_TrContent, m_RewardViews)

    static constexpr const char* kPlacement = "watch_OpenBox";

    void SetInfo(std::function<void()> pActionOk);

    Ref<Button> btnOK;
    Ref<Button> btnAds;
    Ref<Text> mTxtBtnOk;
    Ref<Image> iconBox;
    Ref<Transform> m_TrContent;
    std::vector<Ref<RewardInfoUIInGame>> m_RewardViews;
    std::function<void()> actionOk;

protected:
    void Start() override;

private:
    void BtnOK_Pressed();
    void BtnAds_Pressed();
    void OnBoxVideo(bool watched);
};

}  // namespace harrow
