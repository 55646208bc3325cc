// One piece of the player's equipment, an instance of a row of "Data/Equipments" with a rarity,
// a level and, for weapons, perks. Saved inside the equipment inventory; shared by the inventory and the screens
// that show it, and edited in place (the inventory must then be marked changed). EquipmentInventoryData is that
// inventory, with the merge test and the sort orders of the equipment screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/data/nodes/inventory_data.h"
#include "framework/data/nodes/inventory_item.h"

namespace harrow {

class Sprite;
struct Mod;
struct EquipmentDefinition;
struct WeaponPerkDefinition;

class EquipmentItem : public InventoryItem {
public:
    FIELDS_WITH_BASE(InventoryItem, perkIds)

    // Throws std::out_of_range when the row id is not in the table.
    const EquipmentDefinition& Definition() const;
    int MaxLevel() const;
    bool Maxed() const { return l >= MaxLevel(); }
    // The scrap currency of its slot; 0 outside the slots 1 to 7.
    int GetMaterialType() const;
    // The cost of going from that level (0 = its own) to the next.
    int GetCoinRequired(int level = 0) const;
    int GetMaterialsRequired(int level = 0) const;
    int GetPower(int level = 0, int rarity = 0) const;
    // Level and rarity 0 mean its own; the bonus is the hero's equipment percent.
    std::vector<Mod> GetMods(int level, int rarity, float bonusPercent) const;
    // None without perks.
    std::optional<std::vector<const WeaponPerkDefinition*>> GetPerks() const;
    Ref<Sprite> GetIcon() const;
    std::string GetSlotName() const;
    std::string GetRarityName() const;

    bool IsEquipped() const;
    bool CanEquipment() const;
    void Equip();
    void Unequip();
    bool CanUpgrade() const;
    // False, with nothing paid, at the level cap or when coin or scraps fall short.
    bool Upgrade();
    bool CanEvolve() const { return r < 6; }
    bool Evolve(const std::vector<std::shared_ptr<EquipmentItem>>& materials);

    // Ids of WeaponPerkDefinition rows; empty for an item without perks.
    std::vector<int> perkIds;
    Event<> onLevelChanged;
    Event<> onRarityChanged;
};

enum class InvSort { Level = 0, Rarity = 1, Slot = 2 };

class EquipmentInventoryData : public InventoryData<EquipmentItem> {
public:
    using InventoryData<EquipmentItem>::InventoryData;

    // At least four items of the item's material and rarity, the item itself included.
    bool CanEvolve(const EquipmentItem& item) const;
    bool HasEvolvableItem() const;
    void Sort(InvSort kind);
    // Drops, each with a logged error naming the stored key, the items that name no row of the equipment table
    // (a damaged save): they can be neither shown nor used, and every use of one would throw. The count dropped.
    int DropItemsWithoutRow();
    // Brings each item's rarity into 1 to 6 and its level into the rows of its slot's upgrade table, each
    // repair logged with the stored key; the items must name rows of the equipment table.
    void KeepItemsInRange();
    // The owner's test of whether an item is equipped, for the sort orders.
    std::function<bool(const EquipmentItem&)> isEquipped;
};

}  // namespace harrow
