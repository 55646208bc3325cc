/*
 * Puts a stat's name and numbers on scene widgets that may be missing, so each widget is checked
 * before use. The four bar numbers go through unchanged to UpgradeProgressBar::Set, in the order
 * full, value, ceiling, next. A perk icon hands itself to the callback it was given when pressed.
 */
#include "game/home/equipment/equipment_stat_view.h"

#include "engine/scene/scene_object.h"
#include "game/meta/records/definitions.h"
#include "game/meta/services/general_assets.h"

namespace harrow {

void EquipmentStatView::Init(const std::string& name, float full, float value, float ceiling, float next) {
    Owner().SetName(name);
    if (m_TxtName) m_TxtName->SetText(name);
    if (m_StatProgressBar) m_StatProgressBar->Set(full, value, ceiling, next);
}

void EquipmentComparedStatView::SetName(const std::string& name) {
    Owner().SetName(name);
    if (m_TxtName) m_TxtName->SetText(name);
}

void EquipmentComparedStatView::SetItem1(float full, float value, float ceiling, float next) {
    if (m_StatProgressBar1) m_StatProgressBar1->Set(full, value, ceiling, next);
}

void EquipmentComparedStatView::SetItem2(float full, float value, float ceiling, float next) {
    if (m_StatProgressBar2) m_StatProgressBar2->Set(full, value, ceiling, next);
}

// Fills just the references still empty, so ones already set are kept. The first bar found becomes
// item 1 and the second item 2.
void EquipmentComparedStatView::Validate() {
    if (!m_TxtName) m_TxtName = Owner().GetComponentInChildren<Text>();
    std::vector<UpgradeProgressBar*> bars = Owner().GetComponentsInChildren<UpgradeProgressBar>(true);
    if (!m_StatProgressBar1 && !bars.empty()) m_StatProgressBar1 = bars[0];
    if (!m_StatProgressBar2 && bars.size() > 1) m_StatProgressBar2 = bars[1];
}

void PerkView::Start() {
    if (m_BtnSelect) m_BtnSelect->clicked.Add(this, &PerkView::BtnSelect_Pressed);
}

void PerkView::Init(const WeaponPerkDefinition* perk, Selected onSelect) {
    m_Data = perk;
    m_OnSelect = std::move(onSelect);
    // Perk groups count from 1 and the icon list from 0: group 3 takes icon 2. A null perk leaves
    // the former sprite.
    if (m_ImgIcon && perk)
        m_ImgIcon->SetSprite(GeneralAssets::Instance().perkGroupIcons.GetAsset(perk->group - 1).TryGet());
}

void PerkView::BtnSelect_Pressed() {
    if (m_OnSelect) m_OnSelect(*this);
}

}  // namespace harrow
