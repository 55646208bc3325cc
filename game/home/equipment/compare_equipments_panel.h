// Two weapons of the inventory side by side: their cards and powers above, one row of two bars a stat below,
// and the grid of every weapon from which the two are picked. A panel owned by its scene object, opened through
// the main menu with the weapon of the detail panel as the first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/panel_controller.h"
#include "game/home/equipment/equipment_slot.h"
#include "game/home/equipment/equipment_stat_view.h"

namespace harrow {

struct WeaponComparion;

class CompareEquipmentsPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_ItemView1, m_ItemView2, m_ComparedStatViews, m_EquipmentViews, m_TxtPower1,
                     m_TxtPower2)

    // A pair of values, one a weapon.
    struct Pair {
        float item1 = 0.0f;
        float item2 = 0.0f;
    };

    void SetItems(std::shared_ptr<EquipmentItem> item1, std::shared_ptr<EquipmentItem> item2);
    void CompareSimple();
    void CompareDetails();
    void ShowBarStat(const std::string& name, float full, Pair current, Pair next, Pair ceiling);
    void OnSelectEquipment(EquipmentSlot& card);
    void OnSelectItem1_Pressed(EquipmentSlot& card);
    void OnSelectItem2_Pressed(EquipmentSlot& card);
    const std::shared_ptr<EquipmentItem>& Item1() const { return m_Item1; }
    const std::shared_ptr<EquipmentItem>& Item2() const { return m_Item2; }
    // The weapon's comparison row, or a row of zeros without a weapon or a row.
    static WeaponComparion ComparisonRow(const EquipmentItem* item);

    Ref<EquipmentSlot> m_ItemView1;
    Ref<EquipmentSlot> m_ItemView2;
    // Pools: the first entry is the template.
    std::vector<Ref<EquipmentComparedStatView>> m_ComparedStatViews;
    std::vector<Ref<EquipmentSlot>> m_EquipmentViews;
    Ref<Text> m_TxtPower1;
    Ref<Text> m_TxtPower2;

protected:
    void OnEnable() override;

private:
    void RefreshGrid();
    void MarkGrid();

    std::shared_ptr<EquipmentItem> m_Item1;
    std::shared_ptr<EquipmentItem> m_Item2;
};

}  // namespace harrow
