/*
 * Fills the chest cards and handles the premium card's ten-pack button. The purchase handlers in
 * ShopItemView redraw through the virtual Init and report through the virtual SendEvent, so the
 * overrides here are what they reach. The premium card follows two offers, the chest in m_Data and
 * the pack in m_ChestX10Data, and a claim on either redraws both.
 */
#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "game/home/main_menu_panel.h"
#include "game/home/shop/shop_item_view.h"
#include "game/meta/records/definitions.h"
#include "game/meta/records/shop_item_data.h"
#include "game/meta/services/analytics.h"
#include "game/meta/services/general_assets.h"

namespace harrow {

void ChestView::Init(std::shared_ptr<ShopItemData> chest) {
    // Following comes before the type check, so a null chest still drops the old offer while the
    // card keeps its last look.
    Follow(chest);
    auto* data = dynamic_cast<ChestData*>(chest.get());
    if (!data) return;
    const ChestDefinition& def = data->ChestDefinitionRow();
    ShowCommon(chest, GeneralAssets::Instance().chestIcons.GetAsset(def.id - 1).TryGet());
    if (m_TxtDescription) m_TxtDescription->SetText(def.description);
    if (m_TxtDrawAttention) {
        // The description doubles as the format string for the draws left: a guarantee of 10 with
        // 3 counted passes in 7.
        bool shown = !def.guaranteeDescription.empty();
        m_TxtDrawAttention->Owner().SetActive(shown);
        if (shown)
            m_TxtDrawAttention->SetText(
                Format(def.guaranteeDescription, def.guaranteeNumber - data->GuaranteedCount()));
    }
    // ShowCommon has hidden the three buttons, so at most one comes back: owned keys win over a
    // free opening, and that over buying.
    if (data->StockNumber() > 0) {
        if (m_BtnOpenByKey) {
            m_BtnOpenByKey->Owner().SetActive(true);
            if (Text* label = m_BtnOpenByKey->Owner().GetComponentInChildren<Text>())
                label->SetText("x" + IntText(data->StockNumber()));
        }
    } else if (data->IsFree()) {
        if (m_BtnOpenByAds) m_BtnOpenByAds->Owner().SetActive(true);
    } else {
        if (m_BtnBuy) m_BtnBuy->Owner().SetActive(true);
        // The countdown to the next free key, while there is one to wait for.
        if (m_TxtSessionCoutdown) m_TxtSessionCoutdown->Owner().SetActive(data->GetSecondsTillNextSession() > 0.0);
    }
}

void ChestView::SendEvent(const std::string& name, bool free) {
    Analytics::LogEvent(Format("open_chest_{0}", name), "is_free", BoolText(free));
}

void ChestPremiumView::Start() {
    ChestView::Start();
    if (m_BtnBuyX10) m_BtnBuyX10->clicked.Add(this, &ChestPremiumView::BtnBuyX10_Pressed);
}

void ChestPremiumView::OnDestroy() {
    ChestView::OnDestroy();
    if (m_ChestX10Data) m_ChestX10Data->onClaimed.RemoveAll(this);
}

void ChestPremiumView::Init(std::shared_ptr<ShopItemData> chest) {
    // The base handlers know one offer only; passing the kept pack along refreshes the ten-pack
    // half on their redraws too.
    if (!m_ChestX10Data) return ChestView::Init(std::move(chest));
    Init(std::move(chest), m_ChestX10Data);
}

void ChestPremiumView::Init(std::shared_ptr<ShopItemData> chest, std::shared_ptr<ChestData> tenPack) {
    ChestView::Init(std::move(chest));
    // Unsubscribing first keeps a redraw with the same pack from leaving two subscriptions and
    // handling one claim twice.
    if (m_ChestX10Data) m_ChestX10Data->onClaimed.RemoveAll(this);
    m_ChestX10Data = std::move(tenPack);
    if (!m_ChestX10Data) return;
    m_ChestX10Data->onClaimed.Add(static_cast<ShopItemView*>(this), &ShopItemView::OnClaimed);
    if (m_TxtCostX10) m_TxtCostX10->SetText(FloatG7(m_ChestX10Data->Definition().price));
}

void ChestPremiumView::BtnBuyX10_Pressed() {
    // Init reassigns the member below, so a local pointer holds the pack until its name has been
    // logged.
    std::shared_ptr<ChestData> pack = m_ChestX10Data;
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!pack) return;
    if (!pack->CanPay()) {
        if (menu) menu->ShowToastMessage("Not enough gem!");
        return;
    }
    if (pack->ReachedMaxBuy()) {
        if (menu) menu->ShowToastMessage("Out of stock!");
        return;
    }
    if (!(pack->Buy(false) && pack->Use(false))) return;
    Init(m_Data, pack);
    Analytics::LogEvent(Format("open_chest_{0}", EventName(pack->Definition().name)), "is_free", BoolText(false));
}

}  // namespace harrow
