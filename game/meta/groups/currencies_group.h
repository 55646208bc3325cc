// The player's currencies (saved group 1): coin, gem, stamina and four kinds of scraps, each a saved integer,
// with add, set, pay and can-pay, a change event on every change, and stamina that regenerates one point every
// 300 s up to 50 through a saved countdown. Owned by GameData.
#pragma once

#include <memory>

#include "engine/core/time/date_time.h"
#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"
#include "framework/data/timers/timer_task.h"

namespace harrow {

class CurrencyData : public DataGroup {
public:
    CurrencyData(int id, int defaultValue);

    int Value() const { return mValue->Value(); }
    // Nothing when unchanged; else stores and raises the event with the new value as the added value.
    void Set(int value);
    // Raises the event also for 0. Sums wrap rather than overflow.
    void Add(int value);
    bool Pay(int value);

private:
    std::shared_ptr<IntegerData> mValue;
};

class CurrenciesGroup : public DataGroup {
public:
    CurrenciesGroup();

    // Ids without a stored currency (4, money) are found nowhere: 0, nothing done, false.
    int Value(int id) const;
    void Set(int id, int value);
    void Add(int id, int value);
    bool Pay(int id, int value);
    // True for money, which the store takes.
    bool CanPay(int id, int value) const;

    void AddGold(int v) { Add(1, v); }
    void SetGold(int v) { Set(1, v); }
    bool PayGold(int v) { return Pay(1, v); }
    bool CanPayGold(int v) const { return Value(1) >= v; }
    int TotalGold() const { return Value(1); }
    void AddGem(int v) { Add(2, v); }
    void SetGem(int v) { Set(2, v); }
    bool PayGem(int v) { return Pay(2, v); }
    bool CanPayGem(int v) const { return Value(2) >= v; }
    int TotalGem() const { return Value(2); }
    void AddArmorMat(int v) { Add(5, v); }
    void SetArmorMat(int v) { Set(5, v); }
    bool PayArmorMat(int v) { return Pay(5, v); }
    bool CanPayArmorMat(int v) const { return Value(5) >= v; }
    int TotalArmorMat() const { return Value(5); }
    void AddArmorPartMat(int v) { Add(6, v); }
    void SetArmorPartMat(int v) { Set(6, v); }
    bool PayArmorPartMat(int v) { return Pay(6, v); }
    bool CanPayArmorPartMat(int v) const { return Value(6) >= v; }
    int TotalArmorPartMat() const { return Value(6); }
    void AddWeaponMat(int v) { Add(7, v); }
    void SetWeaponMat(int v) { Set(7, v); }
    bool PayWeaponMat(int v) { return Pay(7, v); }
    bool CanPayWeaponMat(int v) const { return Value(7) >= v; }
    int TotalWeaponMat() const { return Value(7); }
    void AddDroneMat(int v) { Add(8, v); }
    void SetDroneMat(int v) { Set(8, v); }
    bool PayDroneMat(int v) { return Pay(8, v); }
    bool CanPayDroneMat(int v) const { return Value(8) >= v; }
    int TotalDroneMat() const { return Value(8); }

    int TotalStamina() const { return Value(3); }
    bool CanPayStamina(int value) const { return TotalStamina() >= value; }
    bool PayStamina(int value);
    // Limited: never beyond 50, and never lowering an amount already above it.
    void AddStamina(int value, bool limited);
    void SetStamina(int value);
    int64_t StaminaRegenCountdown() const { return m_StaminaRegenTimer->RemainSeconds(); }
    void CheckFullStamina();

    void PostLoad() override;
    void SendReviveNotification(const DateTime& time);

private:
    std::shared_ptr<CurrencyData> Find(int id) const;
    void OnStaminaRegenerated(TimerTask& task, int64_t remain);

    std::shared_ptr<DataGroup> m_Currencies;
    std::shared_ptr<TimerTask> m_StaminaRegenTimer;
};

}  // namespace harrow
