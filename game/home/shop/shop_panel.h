// The shop tab: the normal chest, the premium chest with its ten-pack, and the gem and gold offers. The lists are
// built the first time the tab comes into view and rebuilt after rewards that may add keys. Owned by its scene
// object under the main menu's pager.
#pragma once

#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "game/home/main_menu_scroll_item.h"
#include "game/home/shop/shop_item_view.h"

namespace harrow {

class ShopPanel : public MainMenuScrollItem {
public:
    FIELDS_WITH_BASE(MainMenuScrollItem, m_ScrollRect, m_ChestNormal, m_ChestPremium, m_ShopItemGoldViews,
                     m_ShopItemGemViews)

    static constexpr int GOLD_GROUP = 1;
    static constexpr int GEM_GROUP = 2;

    void Init() override { RefreshItem(); }
    void Refresh() override;
    void RefreshItem();

    // The offers' list, back at its top each time the tab comes into view.
    Ref<ScrollView> m_ScrollRect;
    Ref<ChestView> m_ChestNormal;
    Ref<ChestPremiumView> m_ChestPremium;
    // Pools: the first entry is the template.
    std::vector<Ref<ShopItemView>> m_ShopItemGoldViews;
    std::vector<Ref<ShopItemView>> m_ShopItemGemViews;

private:
    void Fill(std::vector<Ref<ShopItemView>>& pool, int group);
    bool m_Initialized = false;
};

}  // namespace harrow
