/*
 * Ties two structures together by item id: the inventory holds the items, while the equipped list
 * stores ids only, so whatever is worn is found through a lookup. New items come from one factory,
 * which gives weapons their perks, and AddNew puts them into the inventory as a separate step.
 * Slot changes, AddNew and Evolve all request a save. After loading, PostLoad mends both
 * structures and then fills an empty weapon slot, so it has to run before the worn items are read.
 */
#include "game/meta/groups/equipments_group.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "framework/core/debug.h"
#include "framework/core/events/event_dispatcher.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/meta_events.h"
#include "game/meta/meta_ids.h"

namespace harrow {

EquipmentsGroup::EquipmentsGroup() : DataGroup(5) {
    m_Inventory = AddData(std::make_shared<EquipmentInventoryData>(1));
    m_EquipmentEquippedIds = AddData(std::make_shared<ListData<int>>(2, std::vector<int>(SLOT_ENTRIES, 0)));
    m_Unlocked = AddData(std::make_shared<BoolData>(3, false));
    // Lets the inventory ask whether an item is worn. The callback captures this, so it must not
    // be called after the group is destroyed.
    m_Inventory->isEquipped = [this](const EquipmentItem& item) { return IsEquipped(item); };
}

void EquipmentsGroup::Unlock() {
    if (Unlocked()) return;
    m_Unlocked->Value(true);
    EventDispatcher::Raise(FeatureUnlockedEvent(IDs::FEATURE_EQUIPMENT));
}

bool EquipmentsGroup::IsEquipped(const EquipmentItem& item) const {
    // Empty slots hold 0, so without the first test an item whose id is still 0 would match any
    // empty slot and count as worn.
    return item.id > 0 && m_EquipmentEquippedIds->Contain(item.id);
}

int EquipmentsGroup::EquippedId(int slot) const {
    if (slot < 1 || slot > m_EquipmentEquippedIds->Count()) return 0;
    return m_EquipmentEquippedIds->Item(slot - 1);
}

std::shared_ptr<EquipmentItem> EquipmentsGroup::GetEquipmentItemBySlot(int slot) const {
    int id = EquippedId(slot);
    return id > 0 ? Held(id) : nullptr;
}

// Drones share slots 6 and 7, so the slot in a drone's row does not decide where it goes: slot 6
// is used when free, then 7, and with both taken the one in 6 is replaced. Any other item clears
// its own slot first, so the unequip event of the old item precedes the equip event of the new
// one.
void EquipmentsGroup::Equip(const std::shared_ptr<EquipmentItem>& item) {
    if (!item) return;
    int slot = item->Definition().slot;
    if (slot != IDs::EQ_SLOT_DRONE_1 && slot != IDs::EQ_SLOT_DRONE_2) {
        Unequip(slot);
    } else if (EquippedId(6) > 0 && EquippedId(7) > 0) {
        Unequip(6);
        slot = 6;
    } else {
        slot = EquippedId(6) > 0 ? 7 : 6;
    }
    m_EquipmentEquippedIds->Item(slot - 1, item->id);
    GameData::SaveUnforced();
    EventDispatcher::Raise(EquipmentEquippedEvent(item->id, slot));
}

void EquipmentsGroup::Unequip(int slot) {
    int id = EquippedId(slot);
    // An empty or unknown slot ends here without a save or an event, so Equip can call this
    // unconditionally.
    if (id <= 0) return;
    m_EquipmentEquippedIds->Item(slot - 1, 0);
    GameData::SaveUnforced();
    EventDispatcher::Raise(EquipmentUnEquippedEvent(id, slot));
}

std::shared_ptr<EquipmentItem> EquipmentsGroup::CreateNewEquipmentItem(const EquipmentDefinition* row, int rarity,
                                                                       int level) const {
    if (!row) return nullptr;
    auto item = std::make_shared<EquipmentItem>();
    item->b = row->id;
    item->r = rarity;
    item->l = level;
    item->q = 1;
    // Has to follow the assignments above, because the number of perks depends on the rarity and
    // the row.
    AddPerksForRarity(*item);
    return item;
}

std::shared_ptr<EquipmentItem> EquipmentsGroup::CreateNewEquipmentItem(int rowId, int rarity, int level) const {
    return CreateNewEquipmentItem(BuiltinData::Instance().GetEquipment(rowId, 0, true), rarity, level);
}

std::shared_ptr<EquipmentItem> EquipmentsGroup::CreateRandomEquipmentItem(int slot, int rarity, int level) const {
    return CreateNewEquipmentItem(BuiltinData::Instance().GetEquipmentRandomly(slot, true), rarity, level);
}

std::shared_ptr<EquipmentItem> EquipmentsGroup::AddNew(std::shared_ptr<EquipmentItem> item) {
    // Creation gives null when there is no row; passing it on here keeps a failed creation from
    // being saved or announced.
    if (!item) return nullptr;
    m_Inventory->Insert(item);
    GameData::SaveUnforced();
    EventDispatcher::Raise(EquipmentCraftedEvent(item->id));
    return item;
}

std::shared_ptr<EquipmentItem> EquipmentsGroup::CreateNewEquipmentItemAndAddToInventory(const EquipmentDefinition* row,
                                                                                        int rarity, int level) {
    return AddNew(CreateNewEquipmentItem(row, rarity, level));
}

std::shared_ptr<EquipmentItem> EquipmentsGroup::CreateNewEquipmentItemAndAddToInventory(int rowId, int rarity,
                                                                                        int level) {
    return AddNew(CreateNewEquipmentItem(rowId, rarity, level));
}

std::shared_ptr<EquipmentItem> EquipmentsGroup::CreateRandomEquipmentItemAndAddToInventory(int slot, int rarity,
                                                                                           int level) {
    return AddNew(CreateRandomEquipmentItem(slot, rarity, level));
}

// Weapons hold one perk at rarity 3 and two from rarity 4 on, of distinct groups; perks already held stay.
void EquipmentsGroup::AddPerksForRarity(EquipmentItem& item) const {
    const EquipmentDefinition& row = item.Definition();
    if (row.slot != IDs::EQ_SLOT_WEAPON || item.perkIds.size() > 1) return;
    // A weapon that goes from rarity 3 to 4 with one perk wants 2 and lacks 1, which is drawn with
    // the held perk's group avoided.
    int wanted = item.r >= IDs::RARITY_EPIC ? 2 : (item.r == IDs::RARITY_RARE ? 1 : 0);
    int missing = wanted - static_cast<int>(item.perkIds.size());
    if (missing <= 0) return;
    std::vector<int> avoided;
    if (std::optional<std::vector<const WeaponPerkDefinition*>> perks = item.GetPerks()) {
        for (const WeaponPerkDefinition* perk : *perks) avoided.push_back(perk->group);
    }
    for (const WeaponPerkDefinition* perk : BuiltinData::Instance().GetRandomPerks(missing, row.type, avoided)) {
        if (perk->id == 0) Debug::LogError("Something wrong here!");
        item.perkIds.push_back(perk->id);
    }
}

bool EquipmentsGroup::ValidMaterials(const EquipmentItem& main,
                                     const std::vector<std::shared_ptr<EquipmentItem>>& materials) const {
    if (materials.size() != 3) return false;
    std::set<int> ids;
    for (const std::shared_ptr<EquipmentItem>& m : materials) {
        // Comparing pointers and not just ids refuses a separate object that shares its id with a
        // held item. Worn items are refused because deleting one would leave its id in the
        // equipped list.
        if (!m || m->id == main.id || Held(m->id) != m || IsEquipped(*m)) return false;
        if (m->r != main.r || m->GetMaterialType() != main.GetMaterialType()) return false;
        ids.insert(m->id);
    }
    // The set drops repeats: one item passed three times leaves a single id against three
    // materials, and the merge is refused.
    return ids.size() == materials.size();
}

bool EquipmentsGroup::Evolve(EquipmentItem& main, const std::vector<std::shared_ptr<EquipmentItem>>& materials) {
    if (main.r > 5 || !ValidMaterials(main, materials)) return false;
    // Nothing has changed before this point, so a refused merge leaves everything as it was. The
    // rarity rises before AddPerksForRarity runs, since the perk count is derived from it.
    main.r++;
    for (const std::shared_ptr<EquipmentItem>& m : materials) {
        m_Inventory->Delete(m->id);
        // A consumed item must not keep the "new" badge lit.
        if (m_Inventory->Buzzed(m->id)) m_Inventory->RemoveBuzzId(m->id);
    }
    AddPerksForRarity(main);
    // The main item was changed through a reference, so the inventory has to be told before the
    // save is requested.
    MarkItemsChanged();
    main.onRarityChanged.Raise();
    GameData::SaveUnforced();
    return true;
}

// A stored list may be unreadable (no list), shorter than the slots, name items no longer held, or name one item
// in two slots (its stats would count twice); the first slot keeps it.
void EquipmentsGroup::RepairEquippedList() {
    std::vector<int> repaired(SLOT_ENTRIES, 0);
    std::set<int> seen;
    // Entries the stored list lacks stay 0 and surplus ones are ignored: with item 5 held, a
    // stored list of 5, 0, 5 becomes 5 followed by seven zeros.
    for (int i = 0; i < std::min(SLOT_ENTRIES, m_EquipmentEquippedIds->Count()); i++) {
        int id = m_EquipmentEquippedIds->Item(i);
        if (id <= 0 || !Held(id)) continue;
        if (!seen.insert(id).second) {
            Log::Error("The saved equipped list " + m_EquipmentEquippedIds->Key() + " holds item " +
                       std::to_string(id) + " in slot " + std::to_string(i + 1) + " as well; that slot is emptied");
            continue;
        }
        repaired[static_cast<size_t>(i)] = id;
    }
    const std::shared_ptr<std::vector<int>>& stored = m_EquipmentEquippedIds->GetValues();
    if (!stored || *stored != repaired) m_EquipmentEquippedIds->Values(std::make_shared<std::vector<int>>(repaired));
}

void EquipmentsGroup::PostLoad() {
    DataGroup::PostLoad();
    // The order matters: items without a table row go first because later steps read Definition(),
    // and the equipped list is repaired afterwards so that ids of items no longer held are cleared
    // before the weapon slot is tested.
    m_Inventory->DropItemsWithoutRow();
    m_Inventory->KeepItemsInRange();
    RepairEquippedList();
    if (EquippedId(IDs::EQ_SLOT_WEAPON) > 0) return;
    for (int i = 0; i < m_Inventory->Count(); i++) {
        const std::shared_ptr<EquipmentItem>& item = m_Inventory->Item(i);
        if (item && item->Definition().slot == IDs::EQ_SLOT_WEAPON) {
            Equip(item);
            return;
        }
    }
    Equip(CreateNewEquipmentItemAndAddToInventory(Constants::DEFAULT_WEAPON, IDs::RARITY_COMMON, 1));
}

}  // namespace harrow
