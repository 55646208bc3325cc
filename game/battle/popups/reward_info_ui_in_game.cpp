/*
 * Fills the pooled rows of the battle popups and handles presses on ability rows. Since rows are
 * reused, Init and SetInfo overwrite what the previous use left in them. An ability row keeps its
 * id and the place it is shown, and a later press uses that place to choose which GameplayPanel
 * call gets the pick.
 */
#include "game/battle/popups/reward_info_ui_in_game.h"

#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "framework/core/helpers/component_extension.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/battle/world/world_control_stage.h"
#include "game/meta/records/reward_info.h"
#include "game/meta/services/analytics.h"
#include "game/meta/services/general_assets.h"

namespace harrow {
namespace {

// The icon's part of the frame on each axis: a 150 by 150 frame gives a 120 by 120 icon.
constexpr float kIconShare = 0.8f;

}  // namespace

void RewardInfoUIInGame::Init(const RewardInfo& reward, int pId) {
    id = pId;
    // Rarity counts from 1 and the slots from 0, so rarity 1 takes slot 0.
    if (imgBg) imgBg->SetSprite(GeneralAssets::Instance().raritySlots.GetAsset(reward.rarity - 1).TryGet());
    if (imgIcon) {
        imgIcon->SetSprite(reward.Icon().TryGet());
        imgIcon->preserveAspect = true;
        // The casts are to references, so an image whose transform is not a Rectangle throws
        // std::bad_cast.
        Vector2 frame = imgBg ? dynamic_cast<Rectangle&>(imgBg->GetTransform()).Size() : Vector2{};
        // One side without a size replaces both: a 200 by 0 frame becomes maxBgSize, not 200 by
        // 150.
        if (frame.x <= 0.0f || frame.y <= 0.0f) frame = maxBgSize;
        dynamic_cast<Rectangle&>(imgIcon->GetTransform()).SetSize({frame.x * kIconShare, frame.y * kIconShare});
    }
    if (txtValue) txtValue->SetText("x" + IntText(reward.value));
}

void ItemPickAbilitySkill::Start() {
    if (m_Btn) m_Btn->clicked.Add(this, &ItemPickAbilitySkill::Btn_Pressed);
}

void ItemPickAbilitySkill::SetInfo(int pIdAbilitySkill, int pTypeWhere) {
    idAbilitySkill = pIdAbilitySkill;
    typeWhere = pTypeWhere;
    GPAssetsCollection* assets = GPAssetsCollection::instance();
    if (icon) {
        // Without the asset the sprite is set to null, which also removes the icon of the row's
        // previous ability.
        icon->SetSprite(assets ? assets->GetIconAbilitiesSkill(pIdAbilitySkill) : nullptr);
        icon->preserveAspect = true;
    }
    const AbilitiesSkillDefinition* definition =
        WorldControlStage::worldInfoGameplay ? WorldControlStage::worldInfoGameplay->GetAbilitySkill(pIdAbilitySkill)
                                             : nullptr;
    // An unknown ability, or no world info, clears the text rather than leaving that of the
    // previous use.
    if (txtName) txtName->SetText(definition ? definition->GetNameAbilitySkill() : std::string());
    if (txtDescription) txtDescription->SetText(definition ? definition->GetDescriptionAbilitySkill() : std::string());
}

void ItemPickAbilitySkill::Btn_Pressed() {
    GameplayPanel* panel = GameplayPanel::instance();
    // Rows of the pause list are for reading only.
    if (!panel || typeWhere == kPauseList) return;
    // Copied because the pick may close the popup and refill this row with another id before the
    // event is sent.
    int picked = idAbilitySkill;
    if (typeWhere == kAfterStage) {
        panel->PickAbilitiSkill(picked);
    } else {
        // The armory call takes a list, so a single pick goes in as a list of one.
        panel->PickAbilitiSkillArmory({picked});
    }
    Analytics::SendEventUseAbility(picked);
}

}  // namespace harrow
