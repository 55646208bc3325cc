// The merge test and the sort orders of the equipment inventory.
#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "game/meta/builtin_data.h"
#include "game/meta/records/definitions.h"
#include "game/meta/records/equipment_item.h"
#include "game/meta/saved_ranges.h"

namespace harrow {

namespace {

// The keys of one item in the order they decide; larger sorts first, so ascending keys are negated.
using SortKeys = std::array<int, 6>;

// Arrays compare from the first key on, so the equipped flag outweighs the rest: sorted by level,
// an equipped item of level 3 stands before an unequipped one of level 40. The slot is negated to
// run upward, so slot 1 (-1) precedes slot 2 (-2), and the row id settles what is left.
SortKeys KeysOf(const EquipmentItem& item, bool equipped, InvSort kind) {
    const EquipmentDefinition& row = item.Definition();
    int e = equipped ? 1 : 0;
    switch (kind) {
        case InvSort::Level:
            return {e, item.l, item.r, -row.slot, row.type, row.id};
        case InvSort::Rarity:
            return {e, item.r, item.l, -row.slot, row.type, row.id};
        case InvSort::Slot:
            return {e, -row.slot, item.r, item.l, row.type, row.id};
    }
    // Reached only for a value outside the enum, which Sort turns away before it builds keys.
    return {};
}

}  // namespace

// The item counts itself only because it is met in the list, so an item held outside this
// inventory needs four others.
bool EquipmentInventoryData::CanEvolve(const EquipmentItem& item) const {
    int material = item.GetMaterialType();
    int alike = 0;
    for (int i = 0; i < Count(); i++) {
        const ItemPtr& other = Item(i);
        if (other && other->r == item.r && other->GetMaterialType() == material) alike++;
    }
    return alike >= 4;
}

// Each test walks the whole list, so the cost grows with the square of the item count when nothing
// can be merged.
bool EquipmentInventoryData::HasEvolvableItem() const {
    for (int i = 0; i < Count(); i++) {
        if (Item(i) && CanEvolve(*Item(i))) return true;
    }
    return false;
}

int EquipmentInventoryData::DropItemsWithoutRow() {
    const std::shared_ptr<std::vector<ItemPtr>>& items = mItems->GetValues();
    if (!items) return 0;
    const int rows = static_cast<int>(BuiltinData::Instance().equipments.size());
    size_t before = items->size();
    std::erase_if(*items, [&](const ItemPtr& item) {
        // Row ids run from 1 to the table size. An empty entry is dropped as well and logged as
        // item 0 of row 0.
        if (item && item->b >= 1 && item->b <= rows) return false;
        Log::Error("The saved equipment list " + mItems->Key() + " holds item " + std::to_string(item ? item->id : 0) +
                   " of row " + std::to_string(item ? item->b : 0) + ", which the equipment table lacks; dropped");
        return true;
    });
    // The list was edited in place, so the node has to be told; an untouched list is not marked.
    if (items->size() != before) mItems->MarkChange();
    return static_cast<int>(before - items->size());
}

void EquipmentInventoryData::KeepItemsInRange() {
    const std::shared_ptr<std::vector<ItemPtr>>& items = mItems->GetValues();
    if (!items) return;
    const BuiltinData& data = BuiltinData::Instance();
    const int rarities = static_cast<int>(BuiltinData::RARITY_NAMES.size());
    bool changed = false;
    for (const ItemPtr& item : *items) {
        if (!item) continue;
        std::string what = "of equipment item " + std::to_string(item->id) + " in " + mItems->Key();
        int rarity = SavedRanges::Kept(item->r, 1, rarities, "rarity " + what);
        // The lower bound of 1 keeps the range valid for a slot without upgrade rows: its items go
        // to level 1. Definition throws for an item without a row id, which is why
        // DropItemsWithoutRow belongs before this method.
        int levels = std::max(1, data.GetEquipmentUpgradeCount(item->Definition().slot));
        int level = SavedRanges::Kept(item->l, 1, levels, "level " + what);
        // Compared before the assignments below, which would make both sides equal and hide the
        // repair.
        changed = changed || rarity != item->r || level != item->l;
        item->r = rarity;
        item->l = level;
    }
    if (changed) mItems->MarkChange();
}

void EquipmentInventoryData::Sort(InvSort kind) {
    if (kind != InvSort::Level && kind != InvSort::Rarity && kind != InvSort::Slot) return;
    const std::shared_ptr<std::vector<ItemPtr>>& items = mItems->GetValues();
    if (!items) return;
    auto keys = [&](const ItemPtr& item) {
        // -1 is below the 0 of an unequipped item, so empty entries gather at the end.
        if (!item) return SortKeys{-1, 0, 0, 0, 0, 0};
        return KeysOf(*item, isEquipped && isEquipped(*item), kind);
    };
    // Items with equal keys, such as two copies of one row at the same level and rarity, keep
    // their order, so sorting again does not shuffle them.
    std::stable_sort(items->begin(), items->end(),
                     [&](const ItemPtr& a, const ItemPtr& b) { return keys(a) > keys(b); });
    mItems->MarkChange();
}

}  // namespace harrow
