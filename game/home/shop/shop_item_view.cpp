/*
 * Draws one offer and runs the ways of getting it. Init subscribes to the offer, fills the common
 * fields and turns on the control that fits its state. The button handlers buy or use the offer,
 * call Init again so the card reflects the new state, then send the event. Store purchases and
 * videos answer later, through OnStorePurchase and OnVideo. A claim arrives through OnClaimed,
 * which redraws and opens the reward popup; these paths share m_Data.
 */
#include "game/home/shop/shop_item_view.h"

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "framework/core/time/time_helper.h"
#include "game/home/main_menu_panel.h"
#include "game/meta/records/definitions.h"
#include "game/meta/records/shop_item_data.h"
#include "game/meta/services/ads_helper.h"
#include "game/meta/services/analytics.h"
#include "game/meta/services/general_assets.h"
#include "services/payment/game_payment.h"

namespace harrow {
namespace {

void Toast(const std::string& text) {
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowToastMessage(text);
}

void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

void SetLabel(const Ref<Button>& button, const std::string& text) {
    if (!button) return;
    if (Text* label = button->Owner().GetComponentInChildren<Text>()) label->SetText(text);
}

}  // namespace

// Besides the lower case only spaces change, so "Gem Pack 2!" becomes "gem_pack_2!".
std::string ShopItemView::EventName(const std::string& name) {
    std::string out = ToLower(name);
    for (char& c : out)
        if (c == ' ') c = '_';
    return out;
}

void ShopItemView::Start() {
    if (m_BtnBuy) m_BtnBuy->clicked.Add(this, &ShopItemView::BtnBuy_Pressed);
    if (m_BtnOpenByKey) m_BtnOpenByKey->clicked.Add(this, &ShopItemView::BtnOpenByKey_Pressed);
    if (m_BtnOpenByAds) m_BtnOpenByAds->clicked.Add(this, &ShopItemView::BtnOpenByAds_Pressed);
}

void ShopItemView::OnEnable() {
    StartRoutine(Countdown());
}

void ShopItemView::OnDestroy() {
    if (m_Data) m_Data->onClaimed.RemoveAll(this);
}

void ShopItemView::Follow(const std::shared_ptr<ShopItemData>& offer) {
    // Init runs again for the same offer after each purchase; without this removal every redraw
    // would add a subscription and one claim would be handled several times.
    if (m_Data) m_Data->onClaimed.RemoveAll(this);
    m_Data = offer;
    if (m_Data) m_Data->onClaimed.Add(this, &ShopItemView::OnClaimed);
}

void ShopItemView::ShowCommon(const std::shared_ptr<ShopItemData>& offer, Sprite* icon) {
    const ShopItemDefinition& def = offer->Definition();
    if (m_TxtName) m_TxtName->SetText(def.name);
    bool money = def.currency == MONEY;
    if (m_TxtCost) m_TxtCost->SetText(def.CostText());
    if (m_ImgIcon) m_ImgIcon->SetSprite(icon);
    // An offer sold for money shows no currency picture. Currencies count from 1 and pictures from
    // 0, so currency 2 takes picture 1.
    if (m_ImgCurrency) {
        m_ImgCurrency->Owner().SetActive(!money);
        m_ImgCurrency->SetSprite(GeneralAssets::Instance().currencyIcons.GetAsset(def.currency - 1).TryGet());
    }
    // A chest may have draws only and no fixed reward: then there is no amount to show.
    RewardList rewards = offer->GetDefaultRewards(offer->UsageNumber() == 0);
    // Only the first reward is shown: a value of 50 reads "x50", and an empty list or a null first
    // entry clears the text.
    if (m_TxtValue) m_TxtValue->SetText(!rewards.empty() && rewards[0] ? "x" + IntText(rewards[0]->value) : "");
    HideButtons();
}

void ShopItemView::HideButtons() {
    if (m_TxtSessionCoutdown) m_TxtSessionCoutdown->Owner().SetActive(false);
    ShowButton(m_BtnOpenByKey, false);
    ShowButton(m_BtnOpenByAds, false);
    ShowButton(m_BtnBuy, false);
}

void ShopItemView::Init(std::shared_ptr<ShopItemData> offer) {
    Follow(offer);
    if (!offer) return;
    ShowCommon(offer, GeneralAssets::Instance().shopItemIcons.GetAsset(offer->Definition().id - 1).TryGet());
    // The first match wins: an offer with 2 in stock shows the key button with "x2" even if it is
    // also free. The countdown stands in for the buy button once the purchase limit is reached.
    if (offer->StockNumber() > 0) {
        ShowButton(m_BtnOpenByKey, true);
        SetLabel(m_BtnOpenByKey, "x" + IntText(offer->StockNumber()));
    } else if (offer->IsFree()) {
        ShowButton(m_BtnOpenByAds, true);
    } else if (offer->ReachedMaxBuy()) {
        if (m_TxtSessionCoutdown) m_TxtSessionCoutdown->Owner().SetActive(true);
    } else {
        ShowButton(m_BtnBuy, true);
    }
}

bool ShopItemView::BuyAndUse(ShopItemData& offer, bool forceFree) {
    return offer.Buy(forceFree) && offer.Use(false);
}

void ShopItemView::BtnBuy_Pressed() {
    if (!m_Data) return;
    const ShopItemDefinition& def = m_Data->Definition();
    // Payment is checked before stock, so an offer failing both tests gives the gem message.
    if (!m_Data->CanPay()) return Toast("Not enough gem!");
    if (m_Data->ReachedMaxBuy() || !m_Data->CanBuy()) return Toast("Out of stock!");
    // An offer with a sku leaves the method here; delivery, redraw and event wait for the store's
    // answer in OnStorePurchase.
    if (!def.sku.empty()) {
        // The store is asked only for an offer that can still be sold, so nobody pays for nothing.
        Ref<ShopItemView> self(this);
        PaymentHelper::Purchase(def.sku, [self](bool purchased) {
            if (ShopItemView* view = self.TryGet()) view->OnStorePurchase(purchased);
        });
        return;
    }
    // Init reassigns m_Data, so a local pointer keeps the offer alive throughout.
    std::shared_ptr<ShopItemData> offer = m_Data;
    if (!BuyAndUse(*offer, false)) return;
    Init(offer);
    SendEvent(EventName(def.name), false);
}

void ShopItemView::OnStorePurchase(bool purchased) {
    if (!m_Data) return;
    if (!purchased) return Toast("FAIL request!!!");
    std::shared_ptr<ShopItemData> offer = m_Data;
    // Money was taken: deliver even if the sale window closed while the store was open.
    if (!offer->Buy(false)) offer->Buy(true);
    offer->Use(false);
    Init(offer);
    SendEvent(EventName(offer->Definition().name), false);
}

void ShopItemView::BtnOpenByKey_Pressed() {
    if (!m_Data) return;
    std::shared_ptr<ShopItemData> offer = m_Data;
    // What is opened is already in stock, so Use runs without a Buy, and the event reports it as
    // free.
    if (!offer->Use(false)) return;
    Init(offer);
    SendEvent(EventName(offer->Definition().name), true);
}

void ShopItemView::BtnOpenByAds_Pressed() {
    AdsHelper* ads = AdsHelper::Instance();
    if (!m_Data || !ads) return;
    if (!m_Data->CanBuy()) return Toast("Out of stock!");
    // The video ends later, when the card may be gone; the Ref then yields null, where a captured
    // this would dangle.
    Ref<ShopItemView> self(this);
    ads->ShowVideoRewardedAd(EventName(m_Data->Definition().name), [self](bool completed) {
        if (ShopItemView* view = self.TryGet()) view->OnVideo(completed);
    });
}

void ShopItemView::OnVideo(bool completed) {
    if (!completed || !m_Data) return;
    std::shared_ptr<ShopItemData> offer = m_Data;
    // Time has passed since the button was pressed, so Buy decides afresh whether the offer can
    // still be had.
    if (!BuyAndUse(*offer, false)) return;
    Init(offer);
    SendEvent(EventName(offer->Definition().name), true);
}

void ShopItemView::SendEvent(const std::string& name, bool free) {
    Analytics::LogEvent(Format("open_pack_{0}", name), "is_free", BoolText(free));
}

void ShopItemView::OnClaimed(const RewardList& rewards) {
    // Copied first because Init drops and renews the subscription this call came through, and the
    // list belongs to the caller.
    RewardList shown = rewards;
    Init(m_Data);
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowRewardPopup(shown);
}

Routine ShopItemView::Countdown() {
    while (true) {
        // The loop has no end of its own, so each pass checks again that the text is visible and
        // an offer is set.
        if (m_TxtSessionCoutdown && m_TxtSessionCoutdown->Owner().ActiveInHierarchy() && m_Data)
            m_TxtSessionCoutdown->SetText("Free in: " +
                                          TimeHelper::FormatHHMMss(m_Data->GetSecondsTillNextSession(), true));
        co_await Seconds{1.0f};
    }
}

}  // namespace harrow
