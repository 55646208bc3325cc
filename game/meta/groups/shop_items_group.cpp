/*
 * Keeps one node per row of the built-in shop and chest tables and answers queries over them. The
 * constructor creates the nodes in table order, and the list queries walk them in that order,
 * leaving out rows that do not report themselves as displayable. Unlocking is separate from the
 * rows: it sets one stored flag and raises an event.
 */
#include "game/meta/groups/shop_items_group.h"

#include "framework/core/events/event_dispatcher.h"
#include "game/meta/builtin_data.h"
#include "game/meta/meta_events.h"
#include "game/meta/meta_ids.h"

namespace harrow {

ShopItemsGroup::ShopItemsGroup() : DataGroup(4) {
    m_ShopItemsGroup = AddData(std::make_shared<DataGroup>(0));
    m_Unlocked = AddData(std::make_shared<BoolData>(1, false));
    m_ChestsGroup = AddData(std::make_shared<DataGroup>(2));
    BuiltinData& data = BuiltinData::Instance();
    for (const ShopItemDefinition& row : data.shopItems)
        m_ShopItemsGroup->AddData(std::make_shared<ShopItemData>(row.id));
    for (const ChestDefinition& row : data.chests) m_ChestsGroup->AddData(std::make_shared<ChestData>(row.id));
}

void ShopItemsGroup::Unlock() {
    if (Unlocked()) return;
    // The flag is set before the event, so a listener that asks Unlocked() gets true; the early
    // return above keeps a second call from raising the event again.
    m_Unlocked->Value(true);
    EventDispatcher::Raise(FeatureUnlockedEvent(IDs::FEATURE_SHOP));
}

std::vector<std::shared_ptr<ShopItemData>> ShopItemsGroup::GetShopItems() const {
    std::vector<std::shared_ptr<ShopItemData>> items;
    for (const auto& child : *m_ShopItemsGroup->Children()) {
        // The cast is unchecked and holds because the constructor adds nothing but ShopItemData to
        // this group.
        auto item = std::static_pointer_cast<ShopItemData>(child);
        if (item->Displayable()) items.push_back(item);
    }
    return items;
}

std::vector<std::shared_ptr<ShopItemData>> ShopItemsGroup::GetShopItems(int group) const {
    std::vector<std::shared_ptr<ShopItemData>> items;
    // Starts from the displayable list, so a hidden row stays out even when its group matches.
    for (const auto& item : GetShopItems()) {
        if (item->Definition().group == group) items.push_back(item);
    }
    return items;
}

std::vector<std::shared_ptr<ChestData>> ShopItemsGroup::GetChests() const {
    std::vector<std::shared_ptr<ChestData>> chests;
    for (const auto& child : *m_ChestsGroup->Children()) {
        auto chest = std::static_pointer_cast<ChestData>(child);
        if (chest->Displayable()) chests.push_back(chest);
    }
    return chests;
}

bool ShopItemsGroup::CheckFreeShopItems() const {
    for (const auto& child : *m_ShopItemsGroup->Children()) {
        auto item = std::static_pointer_cast<ShopItemData>(child);
        if (item->IsFree() || item->StockNumber() > 0) return true;
    }
    for (const auto& child : *m_ChestsGroup->Children()) {
        auto chest = std::static_pointer_cast<ChestData>(child);
        if (chest->IsFree() || chest->StockNumber() > 0) return true;
    }
    return false;
}

void ShopItemsGroup::ResetChests() {
    for (const auto& child : *m_ShopItemsGroup->Children()) {
        if (std::static_pointer_cast<ShopItemData>(child)->Definition().group == IDs::SHOP_GROUP_CHEST) child->Reset();
    }
}

}  // namespace harrow
