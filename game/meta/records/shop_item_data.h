// The saved state of one shop offer of "Data/Shop" (ShopItemData) or one chest of "Data/Chests" (ChestData):
// units bought in total and this session, units held (chest keys for chests), units used, and a saved countdown
// to the end of the current sale window. Buying adds a unit to stock; using one grants the rewards through the
// reward sink. Owned by ShopItemsGroup; the home screens listen to the callbacks while they show it.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"
#include "framework/data/timers/timer_task.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

struct ShopItemDefinition;
struct ChestDefinition;

class ShopItemData : public DataGroup {
public:
    explicit ShopItemData(int id);

    int SoldCount() const { return m_SoldCount->Value(); }
    int SoldCountOfSession() const { return m_SoldCountOfSession->Value(); }
    int StockNumber() const { return m_StockNumber->Value(); }
    int UsageNumber() const { return m_UsageNumber->Value(); }
    int Rarity() const { return m_Rarity; }
    void Rarity(int value) { m_Rarity = value; }

    void PostLoad() override;
    virtual const ShopItemDefinition& Definition() const;
    virtual bool IsFree() const;
    // The price to the nearest integer (a half to the even one); 0 when free.
    virtual int GetPrice() const;
    virtual bool CanBuy() const;
    virtual bool CanUse() const { return StockNumber() > 0; }
    // False, changing nothing, when it cannot be bought or an in-game payment fails.
    virtual bool Buy(bool forceFree = false);
    virtual bool Use(bool forceFree = false);
    virtual bool CanPay() const;
    virtual bool Displayable() const;
    virtual bool ReachedMaxBuy() const;
    virtual void AddToStock(int value);
    virtual bool InSession() const;
    virtual void ResetSoldCount();
    virtual void ResetSession();
    virtual RewardList GetDefaultRewards(bool firstTime) const;
    virtual RewardList ClaimRewards();

    int64_t GetSecondsTillEndSession() const;
    double GetSecondsTillNextSession() const;
    int64_t SessionCountdown() const { return m_SessionCountdownTimer->RemainSeconds(); }

    Event<> onStockNumberChanged;
    Event<> onSessionUpdated;
    Event<const RewardList&> onClaimed;

protected:
    std::shared_ptr<IntegerData> m_SoldCount;
    std::shared_ptr<IntegerData> m_SoldCountOfSession;
    std::shared_ptr<IntegerData> m_StockNumber;
    std::shared_ptr<IntegerData> m_UsageNumber;
    std::shared_ptr<TimerTask> m_SessionCountdownTimer;
    int m_Rarity = -1;
};

class ChestData : public ShopItemData {
public:
    explicit ChestData(int id);

    const ShopItemDefinition& Definition() const override;
    const ChestDefinition& ChestDefinitionRow() const;
    int GuaranteedCount() const { return m_GuaranteedCount->Value(); }
    void ResetGuaranteedCount() { m_GuaranteedCount->Value(0); }
    int SessionCount() const { return m_SessionCount->Value(); }

    bool CanBuy() const override { return ShopItemData::CanBuy(); }
    bool Buy(bool forceFree = false) override { return ShopItemData::Buy(forceFree); }
    bool ReachedMaxBuy() const override { return ShopItemData::ReachedMaxBuy(); }
    bool InSession() const override { return ShopItemData::InSession(); }
    void ResetSession() override;
    // Opening: the fixed rewards, then the equipment draws.
    RewardList ClaimRewards() override;

private:
    // One equipment draw on this chest's tables and pity counter.
    RewardList Draw(bool neverBought);

    std::shared_ptr<IntegerData> m_GuaranteedCount;
    std::shared_ptr<IntegerData> m_SessionCount;
};

}  // namespace harrow
