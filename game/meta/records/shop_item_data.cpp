/*
 * Tracks one shop offer for the player: how often it was bought and used, how many are in stock,
 * and when its sale window is open. Buying checks limits, window and price, then adds to the
 * stock; using takes from the stock and claims the rewards. The per-session count drives both the
 * free purchases and the session limit, and a countdown to the window's end resets it. Loading
 * must finish with PostLoad, which brings that countdown in line with the clock.
 */
#include "game/meta/records/shop_item_data.h"

#include <cmath>

#include "framework/core/time/time_helper.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/meta_ids.h"
#include "game/meta/saved_ranges.h"
#include "game/meta/services/general_api.h"

namespace harrow {

namespace {

// Whether the sale window of a session group can be open on that weekday.
bool OpenOn(int sessionGroup, Weekday day) {
    int d = static_cast<int>(day);
    // Groups 1 to 7 stand for single days, one above the day's own number: group 1 opens on day 0,
    // group 7 on day 6.
    if (sessionGroup >= 1 && sessionGroup <= 7) return d == sessionGroup - 1;
    if (sessionGroup == IDs::SHOP_SESSION_WEEKDAY) return day != Weekday::Saturday && day != Weekday::Sunday;
    if (sessionGroup == IDs::SHOP_SESSION_WEEKEND) return day == Weekday::Saturday || day == Weekday::Sunday;
    // The everyday group ends up here, and so does a group that none of the tests know.
    return true;
}

CurrenciesGroup& Currencies() {
    GameData* data = GameData::Instance();
    if (!data) throw std::logic_error("The player data is not set up");
    return data->CurrenciesGroup();
}

}  // namespace

ShopItemData::ShopItemData(int id) : DataGroup(id) {
    // The entries carry the distinct numbers 0 to 4, and the members keep what AddData returns, so
    // the methods below work on the group's own entries.
    m_SoldCount = AddData(std::make_shared<IntegerData>(0, 0));
    m_SoldCountOfSession = AddData(std::make_shared<IntegerData>(1, 0));
    m_StockNumber = AddData(std::make_shared<IntegerData>(2, 0));
    m_UsageNumber = AddData(std::make_shared<IntegerData>(3, 0));
    m_SessionCountdownTimer = AddData(std::make_shared<TimerTask>(4));
}

const ShopItemDefinition& ShopItemData::Definition() const {
    return BuiltinData::Instance().GetShopItem(Id());
}

bool ShopItemData::IsFree() const {
    // With freeAtStartSession at 2, the first two purchases of a session cost nothing and the
    // third is charged; a session reset brings the free ones back.
    return Definition().currency == 0 || SoldCountOfSession() < Definition().freeAtStartSession;
}

int ShopItemData::GetPrice() const {
    // Rounds to a whole amount, halves to the even neighbour in the default rounding mode: 2.5
    // costs 2 and 3.5 costs 4.
    return IsFree() ? 0 : static_cast<int>(std::nearbyint(Definition().price));
}

// The price tested is the one Buy charges.
bool ShopItemData::CanPay() const {
    const ShopItemDefinition& row = Definition();
    // Offers with a product id are paid through the store, so no balance in the game is tested for
    // them.
    if (!row.sku.empty() || row.price <= 0.0f) return true;
    return Currencies().CanPay(row.currency, GetPrice());
}

bool ShopItemData::CanBuy() const {
    // Being free lifts only the price; the purchase limits and the sale window still apply.
    return (IsFree() || CanPay()) && !ReachedMaxBuy() && InSession();
}

bool ShopItemData::Buy(bool forceFree) {
    // A forced purchase skips the limits, the window and the payment, but is counted and stocked
    // like the others below.
    if (!CanBuy() && !forceFree) return false;
    if (!forceFree && !IsFree()) {
        int currency = Definition().currency;
        // Real money was taken by the store before this call.
        if (currency != IDs::CURRENCY_MONEY && !Currencies().Pay(currency, GetPrice())) return false;
    }
    // Counted only once payment has succeeded. The session count also decides IsFree, so raising
    // it before the price is read could turn a free purchase into a paid one.
    m_SoldCount->Value(SoldCount() + 1);
    m_SoldCountOfSession->Value(SoldCountOfSession() + 1);
    AddToStock(1);
    GameData::SaveUnforced();
    return true;
}

bool ShopItemData::Use(bool forceFree) {
    if (!CanUse() && !forceFree) return false;
    // Must come before ClaimRewards, which recognises the first use by a count of exactly 1.
    m_UsageNumber->Value(UsageNumber() + 1);
    // A forced use hands out the rewards without taking from the stock, so it also works with none
    // owned.
    if (!forceFree) AddToStock(-1);
    ClaimRewards();
    GameData::SaveUnforced();
    return true;
}

bool ShopItemData::Displayable() const {
    return Definition().visible;
}

bool ShopItemData::ReachedMaxBuy() const {
    const ShopItemDefinition& row = Definition();
    // A limit of 0 means no limit. The first two count purchases, while maxOwned counts the stock,
    // so using an item makes room to buy again.
    return (row.maxBuy > 0 && SoldCount() >= row.maxBuy) ||
           (row.maxBuyPerSession > 0 && SoldCountOfSession() >= row.maxBuyPerSession) ||
           (row.maxOwned > 0 && StockNumber() >= row.maxOwned);
}

void ShopItemData::AddToStock(int value) {
    m_StockNumber->Value(StockNumber() + value);
    onStockNumberChanged.Raise();
}

bool ShopItemData::InSession() const {
    // Without a duration the offer is always on sale; the seconds alone would not tell, as they
    // are 0 for such an offer too.
    return Definition().sessionDuration == 0 || GetSecondsTillEndSession() > 0;
}

void ShopItemData::ResetSoldCount() {
    m_SoldCount->Value(0);
    m_SoldCountOfSession->Value(0);
    onSessionUpdated.Raise();
}

// Leaves the lifetime count alone, so maxBuy still holds across sessions, unlike ResetSoldCount,
// which clears both.
void ShopItemData::ResetSession() {
    m_SoldCountOfSession->Value(0);
    onSessionUpdated.Raise();
}

RewardList ShopItemData::GetDefaultRewards(bool firstTime) const {
    const ShopItemDefinition& row = Definition();
    RewardList rewards;
    // An offer without reward ids gives nothing, even when it lists types; a list that is merely
    // too short is filled with 0 below.
    if (row.rewardIds.empty()) return rewards;
    // The first-use values replace the whole list or none of it: two of them against three normal
    // values are ignored.
    bool useFirst = firstTime && !row.rewardValues1st.empty() && row.rewardValues1st.size() == row.rewardValues.size();
    const std::vector<int>& values = useFirst ? row.rewardValues1st : row.rewardValues;
    for (size_t i = 0; i < row.rewardTypes.size(); i++) {
        int id = i < row.rewardIds.size() ? row.rewardIds[i] : 0;
        int value = i < values.size() ? values[i] : 0;
        auto reward = std::make_shared<RewardInfo>(row.rewardTypes[i], id, value, 1);
        // Offline time is converted before it joins the list, so callers receive the converted
        // reward.
        if (reward->type == IDs::REWARD_OFFLINE_SECONDS) GeneralAPI::ConvertOfflineRewardToReward(reward);
        rewards.push_back(reward);
    }
    return rewards;
}

RewardList ShopItemData::ClaimRewards() {
    // Use has already counted itself, so 1 means this is the first.
    RewardList claimed = GeneralAPI::ClaimRewards(GetDefaultRewards(UsageNumber() == 1));
    onClaimed.Raise(claimed);
    return claimed;
}

int64_t ShopItemData::GetSecondsTillEndSession() const {
    const ShopItemDefinition& row = Definition();
    if (row.sessionDuration <= 0) return 0;
    DateTime now = TimerTaskManager::instance().GetNow();
    // Seconds since midnight, the unit of sessionStartTime: 10:30:00 gives 37800.
    int t = now.Hour() * 3600 + now.Minute() * 60 + now.Second();
    if (!OpenOn(row.sessionGroup, now.DayOfWeek())) return 0;
    int64_t end = static_cast<int64_t>(row.sessionStartTime) + row.sessionDuration;
    // The end is exclusive, so an open window has at least 1 second left and 0 can stand for
    // closed. A start of 36000 with a duration of 7200 ends at 43200; at 37800 that leaves 5400.
    if (t < row.sessionStartTime || t >= end) return 0;
    return end - t;
}

double ShopItemData::GetSecondsTillNextSession() const {
    const ShopItemDefinition& row = Definition();
    if (row.sessionDuration <= 0) return 0.0;
    DateTime now = TimerTaskManager::instance().GetNow();
    // A group outside the table has no next day: its base is 0, so only the start time of day is left.
    double base = 0.0;
    int group = row.sessionGroup;
    if (group == IDs::SHOP_SESSION_EVERYDAY) {
        base = TimeHelper::GetSecondsTillMindNight(now);
    } else if (group >= 1 && group <= 7) {
        base = TimeHelper::GetSecondsTillDayOfWeek(group - 1, now);
    } else if (group == IDs::SHOP_SESSION_WEEKDAY) {
        base = TimeHelper::GetSecondsTillDayOfWeek(static_cast<int>(Weekday::Monday), now);
    } else if (group == IDs::SHOP_SESSION_WEEKEND) {
        base = TimeHelper::GetSecondsTillDayOfWeek(static_cast<int>(Weekday::Saturday), now);
    }
    // The base reaches the start of the coming day and the start time is added to it: with 7200
    // seconds to midnight and a start of 36000, the result is 43200.
    return base + row.sessionStartTime;
}

// The stored countdown is first brought up to date for the time away; a window that ended meanwhile resets the
// session once, but a load outside any window starts no session (or each restart would hand out free keys).
void ShopItemData::PostLoad() {
    DataGroup::PostLoad();
    if (Definition().sessionDuration <= 0) return;
    TimerTaskManager& timers = TimerTaskManager::instance();
    // Cleared first so that a countdown running out in the update below does not call
    // ResetSession; whether to reset is decided afterwards.
    m_SessionCountdownTimer->SetOnComplete({});
    SavedRanges::RepairCountdown(*m_SessionCountdownTimer, Definition().sessionDuration, "session countdown");
    if (m_SessionCountdownTimer->IsRunning())
        m_SessionCountdownTimer->Update(timers.GetCurrentServerSeconds(), timers.GetSecondsSinceBoot(), 0);
    int64_t windowLeft = GetSecondsTillEndSession();
    // Has to be tested before Start, which sets the timer running again. A countdown still running
    // means the same session goes on, so its count is kept.
    if (!m_SessionCountdownTimer->IsRunning() && windowLeft > 0) ResetSession();
    // Restarted from the clock, so the countdown ends with the window whatever time was stored.
    if (windowLeft > 0) m_SessionCountdownTimer->Start(windowLeft);
    // Attached last, so from here on the end of a window during play resets the session.
    m_SessionCountdownTimer->SetOnComplete([this](TimerTask&, int64_t) { ResetSession(); });
}

}  // namespace harrow
