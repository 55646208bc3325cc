/*
 * Fills the pause panel from three sources each time SetInfo runs: the stored sound switches, the
 * picks in the saved run data and the live stats of the controlled unit. The toggles write their
 * setting at once, so there is nothing to save on closing. Resume continues the battle and goes
 * back, while replay and menu load a screen without resuming first.
 */
#include "game/battle/popups/pause_game_popup.h"

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "framework/core/helpers/component_extension.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/popups/reward_info_ui_in_game.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/rows/unmanaged_data.h"
#include "game/units/base_unit.h"

namespace harrow {

void PauseGamePopup::Start() {
    if (m_BtnResume) m_BtnResume->clicked.Add(this, &PauseGamePopup::BtnResume_Pressed);
    if (m_BtnReplay) m_BtnReplay->clicked.Add(this, &PauseGamePopup::BtnReplay_Pressed);
    if (m_BtnMenu) m_BtnMenu->clicked.Add(this, &PauseGamePopup::BtnMenu_Pressed);
    // The same stored switches as the home settings; the scene's sound link carries them to the manager.
    if (m_TogMusic) m_TogMusic->valueChanged.Add(this, [](bool on) { UnmanagedData::EnableMusic(on); });
    if (m_TogSFX) m_TogSFX->valueChanged.Add(this, [](bool on) { UnmanagedData::EnableSFX(on); });
    // The switches are shown both here and in SetInfo, so they are right whichever of the two runs
    // first.
    ShowSoundSettings();
}

// Set without notifying, since a normal change would call the listeners from Start and write the
// value just read back to the settings.
void PauseGamePopup::ShowSoundSettings() {
    if (m_TogMusic) m_TogMusic->SetIsOnWithoutNotify(UnmanagedData::EnableMusic());
    if (m_TogSFX) m_TogSFX->SetIsOnWithoutNotify(UnmanagedData::EnableSFX());
}

void PauseGamePopup::SetInfo() {
    ShowSoundSettings();
    if (!mListItemSkillPick.empty() && mListItemSkillPick[0]) {
        // The cast gives both branches of the conditional the same pointer type.
        Transform* parent = mRectSkillPickContainer ? static_cast<Transform*>(mRectSkillPickContainer.TryGet())
                                                    : mListItemSkillPick[0]->GetTransform().Parent();
        ComponentExtension::Free(mListItemSkillPick);
        // One row per entry in saved order, so an id that is in the list twice gets two rows.
        for (int id : WorldControlStage::dataPlayerInWorldSave.listIdAbilitiesSkillPick) {
            ItemPickAbilitySkill& row = ComponentExtension::Obtain(mListItemSkillPick, parent);
            row.Owner().SetActive(true);
            // kPauseList makes the row ignore presses.
            row.SetInfo(id, ItemPickAbilitySkill::kPauseList);
            row.GetTransform().SetAsLastSibling();
        }
    }
    // The stats text is optional and this return ends the method, so anything that must run
    // without it belongs above.
    if (!txtDebugStatsHero) return;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // The unit is looked up anew on each call; no battle or no such unit gives the error text
    // instead of stats.
    BaseUnit* hero = battle ? battle->GetUnitDic(battle->keyUnitControl) : nullptr;
    if (!hero) {
        txtDebugStatsHero->SetText("ERROR!!!");
        return;
    }
    const InfoUnitData& stats = hero->infoUnit;
    // Each Format call counts its placeholders from {0}, and the space that ends the first keeps
    // the two halves apart.
    txtDebugStatsHero->SetText(
        Format("Max HP:{0} Atk:{1} Crit change:{2} ", stats.hp, stats.atkRange, stats.luck) +
        Format("Crit Dmg:{0} Atk speed:{1} Move Speed:{2}", stats.critDmg, stats.atkSpeedRange, stats.moveSpeed));
}

void PauseGamePopup::BtnResume_Pressed() {
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->ResumeGame();
    // The popup goes back even when there is no battle to resume.
    Back();
}

// The run is not advanced, so the same stage is played again.
void PauseGamePopup::BtnReplay_Pressed() {
    GameplayPanel::LoadGamePlayScreen(false);
}

void PauseGamePopup::BtnMenu_Pressed() {
    GameplayPanel::LoadHomeScreen(false);
}

}  // namespace harrow
