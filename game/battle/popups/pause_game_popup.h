// The battle's pause popup: the run's picked abilities (for reading), the hero's stats, the stored music and
// sound switches, and the resume, replay and menu buttons. A panel of the battle display, owned by its scene object; it
// closes only through its buttons.
#pragma once

#include <vector>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "framework/ui/panel_controller.h"
#include "game/battle/popups/reward_info_ui_in_game.h"

namespace harrow {

class PauseGamePopup : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_TogMusic, m_TogSFX, m_TogVibration, m_BtnReplay, m_BtnMenu, m_BtnResume,
                     txtDebugStatsHero, mRectSkillPickContainer, mListItemSkillPick)

    void SetInfo();

    // Show and set the stored switches; vibration has no behaviour.
    Ref<Toggle> m_TogMusic;
    Ref<Toggle> m_TogSFX;
    Ref<Toggle> m_TogVibration;
    Ref<Button> m_BtnReplay;
    Ref<Button> m_BtnMenu;
    Ref<Button> m_BtnResume;
    Ref<Text> txtDebugStatsHero;
    Ref<Rectangle> mRectSkillPickContainer;
    // A pool of rows: the first entry is the template.
    std::vector<Ref<ItemPickAbilitySkill>> mListItemSkillPick;

protected:
    void Start() override;

private:
    void ShowSoundSettings();
    void BtnResume_Pressed();
    void BtnReplay_Pressed();
    void BtnMenu_Pressed();
};

}  // namespace harrow
