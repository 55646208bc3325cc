// The offer cards of the shop tab. ShopItemView shows one offer and buys it with gems, through the store, with an
// owned key or for a rewarded video; ChestView is the card of a chest with its guarantee counter; the premium
// chest card adds the ten-pack. Each card follows the claim callback of the offers it shows and drops it when it
// shows another or is destroyed. Owned by their scene objects under the shop tab.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

class ShopItemData;
class ChestData;

class ShopItemView : public Component {
public:
    FIELDS(m_ImgIcon, m_TxtName, m_TxtCost, m_BtnBuy, m_BtnOpenByKey, m_BtnOpenByAds, m_ImgCurrency, m_TxtValue,
           m_TxtSessionCoutdown)

    static constexpr int MONEY = 4;

    virtual void Init(std::shared_ptr<ShopItemData> offer);
    virtual void BtnBuy_Pressed();
    virtual void BtnOpenByKey_Pressed();
    virtual void BtnOpenByAds_Pressed();
    virtual void SendEvent(const std::string& name, bool free);
    virtual void OnClaimed(const RewardList& rewards);
    const std::shared_ptr<ShopItemData>& Data() const { return m_Data; }
    // The offer's name in lower case with spaces as "_", as the analytics events and ad placements take it.
    static std::string EventName(const std::string& name);

    Ref<Image> m_ImgIcon;
    Ref<Text> m_TxtName;
    Ref<Text> m_TxtCost;
    Ref<Button> m_BtnBuy;
    Ref<Button> m_BtnOpenByKey;
    Ref<Button> m_BtnOpenByAds;
    Ref<Image> m_ImgCurrency;
    Ref<Text> m_TxtValue;
    Ref<Text> m_TxtSessionCoutdown;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Follow(const std::shared_ptr<ShopItemData>& offer);
    void ShowCommon(const std::shared_ptr<ShopItemData>& offer, Sprite* icon);
    void HideButtons();
    // Buys and opens; false, paying nothing, when either is refused.
    static bool BuyAndUse(ShopItemData& offer, bool forceFree);
    void OnStorePurchase(bool purchased);
    void OnVideo(bool completed);

    std::shared_ptr<ShopItemData> m_Data;

private:
    Routine Countdown();
};

class ChestView : public ShopItemView {
public:
    FIELDS_WITH_BASE(ShopItemView, m_TxtDescription, m_TxtDrawAttention)

    void Init(std::shared_ptr<ShopItemData> chest) override;
    void SendEvent(const std::string& name, bool free) override;

    Ref<Text> m_TxtDescription;
    Ref<Text> m_TxtDrawAttention;
};

class ChestPremiumView : public ChestView {
public:
    FIELDS_WITH_BASE(ChestView, m_BtnBuyX10, m_TxtCostX10)

    void Init(std::shared_ptr<ShopItemData> chest) override;
    void Init(std::shared_ptr<ShopItemData> chest, std::shared_ptr<ChestData> tenPack);
    void BtnBuyX10_Pressed();

    Ref<Button> m_BtnBuyX10;
    Ref<Text> m_TxtCostX10;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ChestData> m_ChestX10Data;
};

}  // namespace harrow
