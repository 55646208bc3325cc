/*
 * Keeps the stored currencies and drives stamina regeneration. Every change goes through a
 * CurrencyData, which stores the value and raises the change event. The stamina methods then call
 * CheckFullStamina, which starts or stops the countdown, and the countdown's completion adds
 * stamina and so comes back to the same check. Stamina changed through the generic Add, Set or Pay
 * skips that check.
 */
#include "game/meta/groups/currencies_group.h"

#include <algorithm>
#include <cstdint>

#include "framework/core/events/event_dispatcher.h"
#include "framework/core/time/time_helper.h"
#include "game/config/rows/unmanaged_data.h"
#include "game/meta/meta_events.h"
#include "game/meta/meta_ids.h"
#include "game/meta/saved_ranges.h"

namespace harrow {

namespace {

// Currencies are uncapped 32-bit sums; they wrap instead of overflowing.
int WrappingSum(int a, int b) {
    // Unsigned addition wraps by definition where signed overflow would be undefined: 2147483647 +
    // 1 gives -2147483648.
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int kStoredCurrencies[] = {1, 2, 3, 5, 6, 7, 8};
// 50 points of 300 s.
constexpr int kSecondsToFill = Constants::MAX_STAMINA * Constants::SECONDS_PER_STAMINA;
// Lower bound in seconds for the wait until the full-stamina notification.
constexpr int kShortestNotification = 3600;

}  // namespace

CurrencyData::CurrencyData(int id, int defaultValue) : DataGroup(id) {
    mValue = AddData(std::make_shared<IntegerData>(0, defaultValue));
}

void CurrencyData::Set(int value) {
    if (value == Value()) return;
    mValue->Value(value);
    EventDispatcher::Raise(CurrencyChangedEvent(Id(), value, value));
}

void CurrencyData::Add(int value) {
    mValue->Value(WrappingSum(Value(), value));
    EventDispatcher::Raise(CurrencyChangedEvent(Id(), value, Value()));
}

// Goes through Add, so the event carries the cost as a negative amount.
bool CurrencyData::Pay(int value) {
    if (Value() < value) return false;
    Add(-value);
    return true;
}

CurrenciesGroup::CurrenciesGroup() : DataGroup(1) {
    m_Currencies = AddData(std::make_shared<DataGroup>(1));
    for (int id : kStoredCurrencies) {
        // A new player starts with full stamina and none of the other currencies.
        int initial = id == IDs::CURRENCY_STAMINA ? Constants::MAX_STAMINA : 0;
        m_Currencies->AddData(std::make_shared<CurrencyData>(id, initial));
    }
    m_StaminaRegenTimer = AddData(std::make_shared<TimerTask>(2));
}

std::shared_ptr<CurrencyData> CurrenciesGroup::Find(int id) const {
    return m_Currencies->GetData<CurrencyData>(id);
}

int CurrenciesGroup::Value(int id) const {
    std::shared_ptr<CurrencyData> currency = Find(id);
    return currency ? currency->Value() : 0;
}

void CurrenciesGroup::Set(int id, int value) {
    if (std::shared_ptr<CurrencyData> currency = Find(id)) currency->Set(value);
}

void CurrenciesGroup::Add(int id, int value) {
    if (std::shared_ptr<CurrencyData> currency = Find(id)) currency->Add(value);
}

bool CurrenciesGroup::Pay(int id, int value) {
    std::shared_ptr<CurrencyData> currency = Find(id);
    return currency && currency->Pay(value);
}

bool CurrenciesGroup::CanPay(int id, int value) const {
    if (id == IDs::CURRENCY_MONEY) return true;
    return Value(id) >= value;
}

// A refused payment changes nothing, so the countdown is left alone.
bool CurrenciesGroup::PayStamina(int value) {
    if (!Pay(IDs::CURRENCY_STAMINA, value)) return false;
    CheckFullStamina();
    return true;
}

void CurrenciesGroup::AddStamina(int value, bool limited) {
    int amount = TotalStamina();
    // At 48, adding 5 is cut to 2. At 60, adding 1 becomes 0, which keeps the surplus.
    if (limited && WrappingSum(amount, value) > Constants::MAX_STAMINA)
        value = std::max(0, Constants::MAX_STAMINA - amount);
    Add(IDs::CURRENCY_STAMINA, value);
    CheckFullStamina();
}

void CurrenciesGroup::SetStamina(int value) {
    // Only the upper end is limited here.
    Set(IDs::CURRENCY_STAMINA, std::min(value, Constants::MAX_STAMINA));
    CheckFullStamina();
}

void CurrenciesGroup::CheckFullStamina() {
    int s = TotalStamina();
    DateTime now = DateTime::Now();
    if (s < Constants::MAX_STAMINA) {
        if (!m_StaminaRegenTimer->IsRunning()) {
            m_StaminaRegenTimer->Start(Constants::SECONDS_PER_STAMINA);
            // At 10 points the wait is 15000 - 3000 = 12000 s; at 49 it would be 300 s and is
            // raised to 3600.
            int untilFull = std::max(kSecondsToFill - Constants::SECONDS_PER_STAMINA * s, kShortestNotification);
            SendReviveNotification(now.AddSeconds(untilFull));
        }
        // Set on every call, not just on a start, because a countdown restored from the save is
        // already running but has no handler yet.
        m_StaminaRegenTimer->SetOnComplete(
            [this](TimerTask& task, int64_t remain) { OnStaminaRegenerated(task, remain); });
        return;
    }
    SendReviveNotification(now.AddHours(1));
    m_StaminaRegenTimer->Stop();
}

// The part of an interval already passed is not carried into the next countdown.
void CurrenciesGroup::OnStaminaRegenerated(TimerTask&, int64_t remain) {
    int64_t rest = 0;
    int steps = TimeHelper::CalcTimeStepsPassed(-remain, Constants::SECONDS_PER_STAMINA, rest);
    // One point is for the countdown that just ended, and the steps are for whole intervals that
    // passed after it. Two further steps give three points, limited to 50.
    AddStamina(steps + 1, true);
}

void CurrenciesGroup::PostLoad() {
    DataGroup::PostLoad();
    // The countdown is repaired first, because CheckFullStamina decides by whether it is running.
    SavedRanges::RepairCountdown(*m_StaminaRegenTimer, Constants::SECONDS_PER_STAMINA, "stamina countdown");
    CheckFullStamina();
}

void CurrenciesGroup::SendReviveNotification(const DateTime& time) {
    if (UnmanagedData::FullReviveNotification() != -1) UnmanagedData::FullReviveNotification(-1);
    UnmanagedData::LastTimeSendNotification(time);
}

}  // namespace harrow
