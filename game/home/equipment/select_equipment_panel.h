// The detail panel of one inventory item: its picture, name, rarity, level and power, its stats (weapons: damage,
// range, fire rate, accuracy, reload speed and magazine as bars of now, the next level and the last; other gear:
// its mods), its
// perks, the cost of the next upgrade, and buttons to upgrade, equip or unequip, step to the neighbouring item and
// compare weapons.
// A panel owned by its scene object, opened through the main menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/panel_controller.h"
#include "game/home/equipment/equipment_stat_view.h"
#include "game/home/popups/item_view.h"
#include "game/meta/equipment_item.h"

namespace harrow {

class SelectEquipmentPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_ImgIcon, m_ImgFrame, m_TxtName, m_TxtLevel, m_TxtRarity, m_TxtDescription,
                     m_BtnCompare, m_TxtPower, m_BarStatsContainer, m_EquipmentStatViews, m_PerkViews, m_MaterialViews,
                     m_TextStatsContainer, m_TxtStats, m_BtnNext, m_BtnPrev, m_BtnEquip, m_BtnUpgrade)

    // One bar of a weapon: its full value and the stat at the item's level, the next and the rarity's last.
    struct StatRow {
        std::string name;
        float full = 0.0f;
        float value = 0.0f;
        float next = 0.0f;
        float maximum = 0.0f;
    };

    void Init(std::shared_ptr<EquipmentItem> item);
    // The weapon's six bars in the order shown; the next level stops at the table's last row.
    static std::vector<StatRow> WeaponStatRows(const EquipmentItem& item);
    static std::string ModLines(const EquipmentItem& item);
    // False, adding nothing, when the three values are all 0.
    bool ShowBarStat(const std::string& name, float full, float current, float next, float maximum);
    static int CalcStepBar(float current, float max, float min, int totalSteps, float minStep);
    static float CalcPercentBar(float current, float max, float min, int totalSteps, float minStep);
    void BtnUpgrade_Pressed();
    void BtnEquip_Pressed();
    void BtnDismantle_Pressed() {}
    void BtnPrev_Pressed();
    void BtnNext_Pressed();
    void BtnCompare_Pressed();

    Ref<Image> m_ImgIcon;
    Ref<Image> m_ImgFrame;
    Ref<Text> m_TxtName;
    Ref<Text> m_TxtLevel;
    Ref<Text> m_TxtRarity;
    Ref<Text> m_TxtDescription;
    Ref<Button> m_BtnCompare;
    Ref<Text> m_TxtPower;
    Ref<SceneObject> m_BarStatsContainer;
    // Pools: the first entry is the template.
    std::vector<Ref<EquipmentStatView>> m_EquipmentStatViews;
    std::vector<Ref<PerkView>> m_PerkViews;
    std::vector<Ref<ItemView>> m_MaterialViews;
    Ref<SceneObject> m_TextStatsContainer;
    Ref<Text> m_TxtStats;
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
    void ShowHeader(const EquipmentItem& item);
    void ShowButtons(const EquipmentItem& item);
    void ShowCosts();
    void ShowStats(const EquipmentItem& item);
    void ShowPerks(const EquipmentItem& item);
    void OnUpgradeRefused();

    std::shared_ptr<EquipmentItem> m_ItemData;
};

}  // namespace harrow
