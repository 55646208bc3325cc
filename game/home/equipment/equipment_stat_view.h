// The rows of stat bars in the equipment panels: EquipmentStatView is one named three-layer bar of the item
// detail panel; EquipmentComparedStatView is one named pair of bars, one a weapon, of the comparison panel; a
// PerkView is the icon of one weapon perk, pressed to read the perk. Owned by their scene objects.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/home/equipment/upgrade_progress_bar.h"

namespace harrow {

struct WeaponPerkDefinition;

class EquipmentStatView : public Component {
public:
    FIELDS(m_TxtName, m_StatProgressBar)

    void Init(const std::string& name, float full, float value, float ceiling, float next);

    Ref<Text> m_TxtName;
    Ref<UpgradeProgressBar> m_StatProgressBar;
};

class EquipmentComparedStatView : public Component {
public:
    FIELDS(m_TxtName, m_StatProgressBar1, m_StatProgressBar2)

    void SetName(const std::string& name);
    void SetItem1(float full, float value, float ceiling, float next);
    void SetItem2(float full, float value, float ceiling, float next);
    void Validate();

    Ref<Text> m_TxtName;
    Ref<UpgradeProgressBar> m_StatProgressBar1;
    Ref<UpgradeProgressBar> m_StatProgressBar2;
};

class PerkView : public Component {
public:
    FIELDS(m_BtnSelect, m_ImgBackground, m_ImgIcon)

    using Selected = std::function<void(PerkView&)>;

    void Init(const WeaponPerkDefinition* perk, Selected onSelect);
    void BtnSelect_Pressed();
    const WeaponPerkDefinition* Data() const { return m_Data; }

    Ref<Button> m_BtnSelect;
    Ref<Image> m_ImgBackground;
    Ref<Image> m_ImgIcon;

protected:
    void Start() override;

private:
    // A row of the built-in perk table, which lives for the whole process.
    const WeaponPerkDefinition* m_Data = nullptr;
    Selected m_OnSelect;
};

}  // namespace harrow
