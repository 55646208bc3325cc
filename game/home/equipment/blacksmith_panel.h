// The merge panel: the player picks a main item and three material items of the same scrap type and rarity, and
// evolves the main item to the next rarity, consuming the materials. Which cards can be picked is worked out
// again after every rebuild of the grid, with the chosen items kept dimmed. A panel owned by its scene object.
#pragma once

#include <vector>

#include "framework/ui/panel_controller.h"
#include "game/home/equipment/equipment_slot.h"

namespace harrow {

class BlacksmithPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_MainItemView, m_ItemView1, m_ItemView2, m_ItemView3, m_AllItemViews, m_BtnEvole)

    void RefreshGrid();
    void HighlightItems();
    EquipmentSlot* GetItemFromGrid(int id) const;
    bool Check() const;
    void OnGridItemSelected(EquipmentSlot& card);
    void OnMainItemPressed();
    // The three material cards' presses: the card's item goes back to the grid.
    void OnItemView1Pressed() { ReturnMaterial(0); }
    void OnItemView2Pressed() { ReturnMaterial(1); }
    void OnItemView3Pressed() { ReturnMaterial(2); }
    void BtnEvolve_Pressed();

    Ref<EquipmentSlot> m_MainItemView;
    Ref<EquipmentSlot> m_ItemView1;
    Ref<EquipmentSlot> m_ItemView2;
    Ref<EquipmentSlot> m_ItemView3;
    // A pool: the first entry is the template.
    std::vector<Ref<EquipmentSlot>> m_AllItemViews;
    Ref<Button> m_BtnEvole;

protected:
    void Start() override;
    void OnEnable() override;

private:
    EquipmentSlot* Material(int index) const;
    void BindMaterial(int index, std::shared_ptr<EquipmentItem> item);
    void ReturnMaterial(int index);
    bool Chosen(const EquipmentItem& item) const;
    void EmptyCards();
};

}  // namespace harrow
