// The ability popup: one row per offered ability, after a stage (pick one) or at the armory (pick one, or take
// every offered ability for a rewarded video). A panel of the battle display, owned by its scene object; it
// closes only through a pick.
#pragma once

#include <vector>

#include "framework/ui/panel_controller.h"
#include "game/battle/popups/reward_info_ui_in_game.h"

namespace harrow {

class PickAbilitySkillPopup : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, btnGetAll, mRectDKTriggerWaveContainer, mListDKTriggerWaveUnit)

    static constexpr const char* kPlacementAll = "Watch_All_Armory";

    // pTypeWhere: ItemPickAbilitySkill::kAfterStage or kArmory.
    void SetInfo(const std::vector<int>& ids, int pTypeWhere);

    Ref<Button> btnGetAll;
    Ref<Rectangle> mRectDKTriggerWaveContainer;
    // A pool of rows: the first entry is the template.
    std::vector<Ref<ItemPickAbilitySkill>> mListDKTriggerWaveUnit;
    std::vector<int> listIdAbilitiesSkill;

protected:
    void Start() override;

private:
    void BtnGetAll_Pressed();
    void OnGetAllVideo(bool watched);
};

}  // namespace harrow
