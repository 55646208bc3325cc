// The player's equipment (saved group 5): the inventory of items, the item equipped in each of the seven slots
// and whether the equipment feature is unlocked; creation, equipping, upgrade payment and merging. The equipped
// items feed the hero's stats. Owned by GameData.
#pragma once

#include <memory>
#include <vector>

#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/list_data.h"
#include "framework/data/nodes/value_data.h"
#include "game/meta/records/equipment_item.h"

namespace harrow {

struct EquipmentDefinition;

class EquipmentsGroup : public DataGroup {
public:
    static constexpr int SLOT_ENTRIES = 8;

    EquipmentsGroup();

    EquipmentInventoryData& Inventory() const { return *m_Inventory; }
    // Entry slot - 1 holds the inventory id in that slot, 0 for none.
    ListData<int>& EquipmentEquippedIds() const { return *m_EquipmentEquippedIds; }
    bool Unlocked() const { return m_Unlocked->Value(); }
    void Unlock();

    bool IsEquipped(const EquipmentItem& item) const;
    // The id stored in a slot entry; 0 for none or an entry the stored list lacks.
    int EquippedId(int slot) const;
    std::shared_ptr<EquipmentItem> GetEquipmentItemBySlot(int slot) const;
    void Equip(const std::shared_ptr<EquipmentItem>& item);
    void Unequip(int slot);

    // Not yet in the inventory; none when there is no such row.
    std::shared_ptr<EquipmentItem> CreateNewEquipmentItem(const EquipmentDefinition* row, int rarity, int level) const;
    std::shared_ptr<EquipmentItem> CreateNewEquipmentItem(int rowId, int rarity, int level) const;
    std::shared_ptr<EquipmentItem> CreateRandomEquipmentItem(int slot, int rarity, int level) const;
    std::shared_ptr<EquipmentItem> CreateNewEquipmentItemAndAddToInventory(const EquipmentDefinition* row, int rarity,
                                                                           int level);
    std::shared_ptr<EquipmentItem> CreateNewEquipmentItemAndAddToInventory(int rowId, int rarity, int level);
    std::shared_ptr<EquipmentItem> CreateRandomEquipmentItemAndAddToInventory(int slot, int rarity, int level);
    void AddToInventory(const std::shared_ptr<EquipmentItem>& item) { m_Inventory->Insert(item); }
    void DeleteEquipmentItem(int id) { m_Inventory->Delete(id); }
    // False, changing nothing, at rarity 6 or unless the materials are three distinct, held, unequipped other
    // items of the main item's material and rarity.
    bool Evolve(EquipmentItem& main, const std::vector<std::shared_ptr<EquipmentItem>>& materials);
    bool CheckNewWeapons() const { return m_Inventory->HasBuzz(); }
    // Called after an item was changed in place, so that the change is saved.
    void MarkItemsChanged() { m_Inventory->InternalChange(); }

    void PostLoad() override;

private:
    std::shared_ptr<EquipmentItem> Held(int id) const { return m_Inventory->GetItemById(id); }
    std::shared_ptr<EquipmentItem> AddNew(std::shared_ptr<EquipmentItem> item);
    bool ValidMaterials(const EquipmentItem& main, const std::vector<std::shared_ptr<EquipmentItem>>& materials) const;
    void AddPerksForRarity(EquipmentItem& item) const;
    void RepairEquippedList();

    std::shared_ptr<EquipmentInventoryData> m_Inventory;
    std::shared_ptr<ListData<int>> m_EquipmentEquippedIds;
    std::shared_ptr<BoolData> m_Unlocked;
};

}  // namespace harrow
