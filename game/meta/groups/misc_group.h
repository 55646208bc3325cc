// Player level, check-in days and advertisement bookkeeping (saved group 6): the level and experience with 10
// gems a level gained, the daily clock that counts the days started, and when the last advertisement finished
// and how many rewarded ones were watched. Owned by GameData.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/time/date_time.h"
#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"
#include "framework/data/timers/timer_task.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

class MiscGroup : public DataGroup {
public:
    static constexpr int SECONDS_PER_DAY = 86400;
    static constexpr int FORCE_ADS_COOLDOWN = 120;

    MiscGroup();

    int PlayerLevel() const { return m_PlayerLevel->Value(); }
    int Exp() const { return m_Exp->Value(); }
    bool Buzzed() const { return m_Buzzed->Value(); }
    void Buzzed(bool value) { m_Buzzed->Value(value); }
    int GemBonusPerLevel() const { return m_GemBonusPerLevel->Value(); }
    int CheckinCount() const { return m_CheckinCount->Value(); }
    int CountWachedAds() const { return m_CountWachedAds->Value(); }
    const std::optional<DateTime>& LastTimeAds() const { return m_LastTimeAds->Value(); }
    // The number of level rows; the highest level.
    static int MaxLevel();
    bool IsMaxLevel() const { return PlayerLevel() >= MaxLevel(); }
    void AddExp(int amount);
    int GetExpRequiredToLevelUp() const;
    float GetNextLevelProgress() const;
    RewardList ClaimBonusGems();

    void Checkin();
    void StartNewDayClock(int64_t seconds);
    int64_t RemainingTimeOfDay() const { return m_DailyTimer->RemainSeconds(); }
    void EndDayIn10s();
    void CountWatchedAds() { m_CountWachedAds->Value(CountWachedAds() + 1); }
    void SetLastTimeAds(const DateTime& time) { m_LastTimeAds->Value(time); }
    // Whether the cooldown since the last advertisement has run out; the answer is always false, as forced
    // advertisements are switched off. Nothing calls it.
    bool ShouldShowForceAd() const;
    // Brings the saved level and the daily clock into range.
    void PostLoad() override;

private:
    void OnDayEnded(TimerTask& task, int64_t remain);

    std::shared_ptr<IntegerData> m_PlayerLevel;
    std::shared_ptr<IntegerData> m_Exp;
    std::shared_ptr<BoolData> m_Buzzed;
    std::shared_ptr<TimerTask> m_DailyTimer;
    std::shared_ptr<IntegerData> m_CheckinCount;
    std::shared_ptr<DateTimeData> m_LastTimeAds;
    std::shared_ptr<IntegerData> m_CountWachedAds;
    std::shared_ptr<IntegerData> m_GemBonusPerLevel;
};

}  // namespace harrow
