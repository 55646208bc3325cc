// The equipment tab: the seven equipped slots around the hero holding the equipped weapon type, the hero's
// attack and health, the inventory as a grid of cards sorted by a choosable key, and the four scrap currencies.
// A card opens the item's detail panel; the blacksmith button opens the merge panel. Follows the equipment and
// currency events of the player's data. Owned by its scene object under the main menu's pager.
#pragma once

#include <memory>
#include <vector>

#include "game/home/equipment/equipment_slot.h"
#include "game/home/main_menu_scroll_item.h"
#include "game/home/popups/item_view.h"
#include "game/meta/meta_events.h"

namespace harrow {

class EquipmentPanel : public MainMenuScrollItem {
public:
    FIELDS_WITH_BASE(MainMenuScrollItem, m_SlotWeapon, m_SlotHelmet, m_SlotGloves, m_SlotArmor, m_SlotBoots,
                     m_SlotDrone2, m_SlotDrone1, m_AllItemViews, m_MaterialViews, m_TxtTotalHP, m_TxtTotalDps,
                     m_BtnBlacksmith, m_BtnSort, m_CharacterView, m_BuzzBlacksmith, m_TxtCount)

    static constexpr int SLOT_COUNT = 7;

    void Init() override;
    void Refresh() override;
    void RefreshEquippedSlots();
    void RefreshEquipmentsGrid();
    void RefreshMaterialsGrid();
    void RefreshHeroInfo();
    std::shared_ptr<EquipmentItem> GetPrevEquipmentItem(const EquipmentItem& item) const;
    std::shared_ptr<EquipmentItem> GetNextEquipmentItem(const EquipmentItem& item) const;
    EquipmentSlot* GetItemView(int id) const;
    // The scrap tile of that currency, or null.
    ItemView* GetMaterialView(int currencyId) const;
    void OnSelectEquipment(EquipmentSlot& card);
    void BtnSort_Pressed();
    void BtnBlackSmith_Pressed();
    InvSort Sort() const { return m_Sort; }

    // The card bound to an equipment slot (1 weapon ... 7 drone 2), or null.
    EquipmentEquippedSlot* SlotCard(int slot) const;

    Ref<EquipmentEquippedSlot> m_SlotWeapon;
    Ref<EquipmentEquippedSlot> m_SlotHelmet;
    Ref<EquipmentEquippedSlot> m_SlotGloves;
    Ref<EquipmentEquippedSlot> m_SlotArmor;
    Ref<EquipmentEquippedSlot> m_SlotBoots;
    Ref<EquipmentEquippedSlot> m_SlotDrone2;
    Ref<EquipmentEquippedSlot> m_SlotDrone1;
    // Pools: the first entry is the template.
    std::vector<Ref<EquipmentSlot>> m_AllItemViews;
    std::vector<Ref<ItemView>> m_MaterialViews;
    Ref<Text> m_TxtTotalHP;
    Ref<Text> m_TxtTotalDps;
    Ref<Button> m_BtnBlacksmith;
    Ref<Button> m_BtnSort;
    Ref<CharacterView> m_CharacterView;
    Ref<SceneObject> m_BuzzBlacksmith;
    Ref<Text> m_TxtCount;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEquipped(const EquipmentEquippedEvent& e);
    void OnUnequipped(const EquipmentUnEquippedEvent& e);
    void OnUpgraded(const EquipmentUpgradedEvent& e);
    void OnCurrencyChanged(const CurrencyChangedEvent& e);
    std::vector<EquipmentSlot*> ShownCards() const;

    InvSort m_Sort = InvSort::Level;
};

}  // namespace harrow
