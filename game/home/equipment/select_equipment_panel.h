// The detail panel of one inventory item: its picture, name, rarity, level and power, its stats (weapons: damage,
// range, fire rate, accuracy, reload speed and magazine now and at the next level; other gear: its mods), its
// perks, the cost of the next upgrade, and buttons to upgrade, equip or unequip and step to the neighbouring item.
// A panel owned by its scene object, opened through the main menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/panel_controller.h"
#include "game/home/popups/item_view.h"
#include "game/meta/equipment_item.h"

namespace harrow {

class SelectEquipmentPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_ImgIcon, m_ImgFrame, m_TxtName, m_TxtLevel, m_TxtRarity, m_TxtDescription,
                     m_TxtPower, m_TxtStats, m_MaterialViews, m_BtnNext, m_BtnPrev, m_BtnEquip, m_BtnUpgrade)

    void Init(std::shared_ptr<EquipmentItem> item);
    // The weapon's stat lines at a level and the next, as the panel writes them.
    static std::string WeaponStatLines(const EquipmentItem& item);
    static std::string ModLines(const EquipmentItem& item);
    void BtnUpgrade_Pressed();
    void BtnEquip_Pressed();
    void BtnPrev_Pressed();
    void BtnNext_Pressed();

    Ref<Image> m_ImgIcon;
    Ref<Image> m_ImgFrame;
    Ref<Text> m_TxtName;
    Ref<Text> m_TxtLevel;
    Ref<Text> m_TxtRarity;
    Ref<Text> m_TxtDescription;
    Ref<Text> m_TxtPower;
    Ref<Text> m_TxtStats;
    // A pool: the first entry is the template.
    std::vector<Ref<ItemView>> m_MaterialViews;
    Ref<Button> m_BtnNext;
    Ref<Button> m_BtnPrev;
    Ref<Button> m_BtnEquip;
    Ref<Button> m_BtnUpgrade;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Follow(std::shared_ptr<EquipmentItem> item);
    void Reinit() { Init(m_ItemData); }
    void ShowCosts();
    void OnUpgradeRefused();

    std::shared_ptr<EquipmentItem> m_ItemData;
};

}  // namespace harrow
