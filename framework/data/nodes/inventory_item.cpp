/*
 * Orders items by the first of id, rarity and level that differs, comparing without subtraction so
 * that extreme values cannot overflow.
 */
#include "framework/data/nodes/inventory_item.h"

namespace harrow {

namespace {

int Compare(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

int InventoryItem::CompareTo(const IInventoryItem& other) const {
    if (id != other.Id()) return Compare(id, other.Id());
    if (r != other.Rarity()) return Compare(r, other.Rarity());
    return Compare(l, other.Level());
}

}  // namespace harrow
