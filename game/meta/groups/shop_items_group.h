// The shop (saved group 4): the state of every offer and every chest, and whether the shop feature is
// unlocked. Owned by GameData.
#pragma once

#include <memory>
#include <vector>

#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"
#include "game/meta/records/shop_item_data.h"

namespace harrow {

class ShopItemsGroup : public DataGroup {
public:
    ShopItemsGroup();

    bool Unlocked() const { return m_Unlocked->Value(); }
    void Unlock();
    std::shared_ptr<ShopItemData> GetShopItem(int id) const { return m_ShopItemsGroup->GetData<ShopItemData>(id); }
    std::shared_ptr<ChestData> GetChest(int id) const { return m_ChestsGroup->GetData<ChestData>(id); }
    // Visible rows only, in table order.
    std::vector<std::shared_ptr<ShopItemData>> GetShopItems() const;
    std::vector<std::shared_ptr<ShopItemData>> GetShopItems(int group) const;
    std::vector<std::shared_ptr<ChestData>> GetChests() const;
    bool CheckFreeShopItems() const;
    void ResetChests();

private:
    std::shared_ptr<DataGroup> m_ShopItemsGroup;
    std::shared_ptr<BoolData> m_Unlocked;
    std::shared_ptr<DataGroup> m_ChestsGroup;
};

}  // namespace harrow
