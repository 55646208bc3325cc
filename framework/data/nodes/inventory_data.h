// InventoryData<T>: a saved collection of shared item records, each with a unique positive id that the inventory
// hands out itself (reusing the most recently freed id first), and the ids of new items not yet looked at
// ("buzzed"). Children: 0 the items, 1 the last id handed out, 2 the freed ids, 3 the buzzed ids. It belongs to
// the group that creates it; derived inventories read and reorder the item list directly.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/inventory_item.h"
#include "framework/data/nodes/list_data.h"
#include "framework/data/nodes/value_data.h"

namespace harrow {

template <class T>
class InventoryData : public DataGroup {
public:
    using ItemPtr = std::shared_ptr<T>;

    explicit InventoryData(int id) : DataGroup(id) {
        mItems = AddData(std::make_shared<ListData<ItemPtr>>(0));
        mLastItemId = AddData(std::make_shared<IntegerData>(1, 0));
        mDeletedIds = AddData(std::make_shared<ListData<int>>(2));
        mBuzzIds = AddData(std::make_shared<ListData<int>>(3));
    }

    int Count() const { return mItems->Count(); }
    const ItemPtr& Item(int index) const { return mItems->Item(index); }
    void Item(int index, ItemPtr item) { mItems->Item(index, std::move(item)); }
    const ItemPtr& GetItemByIndex(int index) const { return mItems->Item(index); }
    int LastItemId() const { return mLastItemId->Value(); }

    // An item without an id gets one and is buzzed; one with an id already held is refused (logged).
    bool Insert(const ItemPtr& item) {
        if (item->Id() <= 0) {
            GiveId(*item, {});
        } else if (Holds(item->Id())) {
            Log::Error("Id of inventory item must be unique!");
            return false;
        }
        mItems->Add(item);
        if (mLastItemId->Value() < item->Id()) mLastItemId->Value(item->Id());
        return true;
    }

    // All or nothing: an id held already or repeated within the batch refuses the whole batch, though ids
    // given to earlier elements stay given.
    bool Insert(const std::vector<ItemPtr>& items) {
        std::set<int> taken;
        for (const ItemPtr& item : items) {
            if (item->Id() > 0) taken.insert(item->Id());
        }
        std::set<int> seen;
        for (const ItemPtr& item : items) {
            if (item->Id() <= 0) {
                GiveId(*item, taken);
                taken.insert(item->Id());
            } else if (Holds(item->Id()) || seen.count(item->Id())) {
                Log::Error("Id of inventory item must be unique!");
                return false;
            }
            seen.insert(item->Id());
        }
        int highest = mLastItemId->Value();
        for (const ItemPtr& item : items) {
            mItems->Add(item);
            if (item->Id() > highest) highest = item->Id();
        }
        mLastItemId->Value(highest);
        return true;
    }

    bool Update(const ItemPtr& item) {
        int at = PositionOf(item->Id());
        if (at < 0) {
            Log::Error("Could not update item, because Id is not found!");
            return false;
        }
        mItems->Item(at, item);
        return true;
    }

    bool Delete(const ItemPtr& item) { return Delete(item->Id()); }
    bool Delete(int id) {
        int at = PositionOf(id);
        if (at < 0) {
            Log::Error("Could not delete item, because Id is not found!");
            return false;
        }
        mItems->RemoveAt(at);
        mDeletedIds->Add(id);
        return true;
    }

    ItemPtr GetItemById(int id) const {
        if (id <= 0) return nullptr;
        int at = PositionOf(id);
        return at < 0 ? nullptr : mItems->Item(at);
    }

    void RemoveBuzzId(int id) {
        if (mBuzzIds->GetValues()) {
            mBuzzIds->Remove(id);
        } else {
            mBuzzIds->MarkChange();
        }
    }
    bool Buzzed(int id) const { return mBuzzIds->Contain(id); }
    bool HasBuzz() const { return mBuzzIds->Count() > 0; }
    std::vector<ItemPtr> GetBuzzedItems() const {
        std::vector<ItemPtr> buzzed;
        for (int i = 0; i < Count(); i++) {
            if (Item(i) && mBuzzIds->Contain(Item(i)->Id())) buzzed.push_back(Item(i));
        }
        return buzzed;
    }

    void SortyById(bool des = false) {
        ExchangeSort([](const T& t) { return t.Id(); }, des);
    }
    void SortyByRarity(bool des = false) {
        ExchangeSort([](const T& t) { return t.Rarity(); }, des);
    }
    void SortByLevel(bool des = false) {
        ExchangeSort([](const T& t) { return t.Level(); }, des);
    }
    void SortByQuantity(bool des = false) {
        ExchangeSort([](const T& t) { return t.Quantity(); }, des);
    }
    void SortByBaseId(bool des = false) {
        ExchangeSort([](const T& t) { return t.BaseId(); }, des);
    }
    // Marks the item list changed after an item was edited in place.
    void InternalChange() { mItems->MarkChange(); }

protected:
    std::shared_ptr<ListData<ItemPtr>> mItems;
    std::shared_ptr<IntegerData> mLastItemId;
    std::shared_ptr<ListData<int>> mDeletedIds;
    std::shared_ptr<ListData<int>> mBuzzIds;

private:
    bool Holds(int id) const { return PositionOf(id) >= 0; }
    // A saved list may hold null records ("null" in the file); they match nothing.
    int PositionOf(int id) const {
        for (int i = 0; i < Count(); i++) {
            if (Item(i) && Item(i)->Id() == id) return i;
        }
        return -1;
    }

    // The counter always advances; the most recently freed id is taken instead when there is one. An id that
    // is held (or taken within a batch) is never handed out: the next candidate is tried.
    void GiveId(T& item, const std::set<int>& taken) {
        int id = 0;
        do {
            mLastItemId->Value(mLastItemId->Value() + 1);
            id = mLastItemId->Value();
            int freed = mDeletedIds->Count();
            if (freed > 0) {
                id = mDeletedIds->Item(freed - 1);
                mDeletedIds->RemoveAt(freed - 1);
            }
        } while (id <= 0 || Holds(id) || taken.count(id));
        item.Id(id);
        mBuzzIds->Add(id);
    }

    // The exact exchange sort: its order of equal keys is part of the behaviour.
    template <class Key>
    void ExchangeSort(Key key, bool des) {
        int n = Count();
        for (int i = 0; i < n - 1; i++) {
            for (int j = i + 1; j < n; j++) {
                ItemPtr a = Item(i), b = Item(j);
                if (!a || !b) continue;
                bool swap = des ? key(*b) > key(*a) : key(*b) < key(*a);
                if (!swap) continue;
                mItems->Item(i, b);
                mItems->Item(j, a);
            }
        }
    }
};

}  // namespace harrow
