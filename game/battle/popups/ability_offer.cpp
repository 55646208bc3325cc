/*
 * Both offers follow one path: a list with entries goes to the GameplayPanel popup together with
 * its completion, and otherwise the completion is run here, so the caller's flow goes on either
 * way.
 */
#include "game/battle/popups/ability_offer.h"

#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/world/world_control_stage.h"

namespace harrow {

void ShowAbilityOffer(const std::vector<int>& ids, std::function<void()> complete) {
    GameplayPanel* panel = GameplayPanel::instance();
    if (ids.empty() || !panel) {
        // Only an empty offer clears the saved flag; ids without a panel leave it as it was.
        if (ids.empty()) WorldControlStage::dataPlayerInWorldSave.isActivePickAbilitiesSkill = false;
        if (complete) complete();
        return;
    }
    panel->ShowPopupPickAbilitiesSkill(ids, std::move(complete));
}

void ShowArmoryOffer(const std::vector<int>& ids, std::function<void()> complete) {
    GameplayPanel* panel = GameplayPanel::instance();
    if (ids.empty() || !panel) {
        if (ids.empty()) WorldControlStage::dataPlayerInWorldSave.isActivePickAbilitiesSkillArmory = false;
        // The resume comes before the completion, and also runs when there are ids but no panel.
        if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->ResumeGame();
        if (complete) complete();
        return;
    }
    panel->ShowPopupPickAbilitiesSkillArmory(ids, std::move(complete));
}

}  // namespace harrow
