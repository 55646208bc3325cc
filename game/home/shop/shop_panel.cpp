/*
 * Resets the shop list on each showing and fills its cards from the game data. Refresh stops
 * building once a build has succeeded, while Init goes straight to RefreshItem and rebuilds; Fill
 * reuses pooled cards for the two offer groups.
 */
#include "game/home/shop/shop_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/helpers/component_extension.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/shop_items_group.h"
#include "game/meta/records/shop_item_data.h"

namespace harrow {

void ShopPanel::Refresh() {
    if (ScrollView* list = m_ScrollRect.TryGet(); list && list->content) {
        list->StopMovement();
        list->content->SetAnchoredPosition({0, 0});
    }
    // The flag is set only when the game data was ready, so a showing that came too early is
    // retried on the next.
    if (m_Initialized) return;
    RefreshItem();
}

void ShopPanel::RefreshItem() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) return;
    m_Initialized = true;
    ShopItemsGroup& shop = data->ShopItemsGroup();
    if (m_ChestNormal) m_ChestNormal->Init(shop.GetChest(1));
    if (m_ChestPremium) m_ChestPremium->Init(shop.GetChest(2), shop.GetChest(3));
    Fill(m_ShopItemGemViews, GEM_GROUP);
    Fill(m_ShopItemGoldViews, GOLD_GROUP);
}

void ShopPanel::Fill(std::vector<Ref<ShopItemView>>& pool, int group) {
    if (pool.empty() || !pool[0]) return;
    Transform* parent = pool[0]->GetTransform().Parent();
    ComponentExtension::Free(pool);
    // Used without a null check because RefreshItem has already made one.
    GameData* data = GameData::Instance();
    for (const std::shared_ptr<ShopItemData>& offer : data->ShopItemsGroup().GetShopItems(group)) {
        if (!offer) continue;
        ShopItemView& card = ComponentExtension::Obtain(pool, parent);
        // Moving each card to the end makes the row follow the offers' order, whichever pooled
        // card was handed out.
        card.GetTransform().SetAsLastSibling();
        card.Owner().SetActive(true);
        card.Init(offer);
    }
}

}  // namespace harrow
