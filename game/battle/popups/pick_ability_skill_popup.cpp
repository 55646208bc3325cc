/*
 * Lists the offered abilities and, at the armory, sells the whole list for a video. A single pick
 * does not pass through this class: each row sends its own to the GameplayPanel. SetInfo keeps a
 * copy of the ids because the video callback needs them long after the call has returned.
 */
#include "game/battle/popups/pick_ability_skill_popup.h"

#include "engine/scene/scene_object.h"
#include "framework/core/helpers/component_extension.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/popups/reward_info_ui_in_game.h"
#include "game/meta/services/ads_helper.h"
#include "game/meta/services/analytics.h"

namespace harrow {

void PickAbilitySkillPopup::Start() {
    if (btnGetAll) btnGetAll->clicked.Add(this, &PickAbilitySkillPopup::BtnGetAll_Pressed);
}

void PickAbilitySkillPopup::SetInfo(const std::vector<int>& ids, int pTypeWhere) {
    // Stored before the early return below, so taking all works even without a row template.
    listIdAbilitiesSkill = ids;
    // With kAfterStage (1) the button is hidden, with kArmory (2) it is shown.
    if (btnGetAll) btnGetAll->Owner().SetActive(pTypeWhere == ItemPickAbilitySkill::kArmory);
    if (mListDKTriggerWaveUnit.empty() || !mListDKTriggerWaveUnit[0]) return;
    Transform* parent = mRectDKTriggerWaveContainer ? static_cast<Transform*>(mRectDKTriggerWaveContainer.TryGet())
                                                    : mListDKTriggerWaveUnit[0]->GetTransform().Parent();
    ComponentExtension::Free(mListDKTriggerWaveUnit);
    for (int id : ids) {
        ItemPickAbilitySkill& row = ComponentExtension::Obtain(mListDKTriggerWaveUnit, parent);
        row.Owner().SetActive(true);
        row.SetInfo(id, pTypeWhere);
        row.GetTransform().SetAsLastSibling();
    }
}

void PickAbilitySkillPopup::BtnGetAll_Pressed() {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    // The popup may be gone when the video ends, so it is looked up through a Ref.
    Ref<PickAbilitySkillPopup> self(this);
    ads->ShowVideoRewardedAd(kPlacementAll, [self](bool watched) {
        if (PickAbilitySkillPopup* popup = self.TryGet()) popup->OnGetAllVideo(watched);
    });
}

// A skipped or failed video leaves the offer as it was.
void PickAbilitySkillPopup::OnGetAllVideo(bool watched) {
    GameplayPanel* panel = GameplayPanel::instance();
    if (!watched || !panel) return;
    // A copy, because the pick may lead to a new SetInfo that replaces the member while the ids
    // are still needed for the events.
    std::vector<int> ids = listIdAbilitiesSkill;
    panel->PickAbilitiSkillArmory(ids);
    // One event per ability: three offered ids send three events.
    for (int id : ids) Analytics::SendEventUseAbility(id);
}

}  // namespace harrow
