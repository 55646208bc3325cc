/*
 * Turns experience into levels and runs the daily clock. AddExp derives the level from the total
 * experience by way of the cumulative sums, and adds the gems for gained levels to a bonus that
 * waits for ClaimBonusGems. The clock depends on Checkin, which attaches OnDayEnded; from then on
 * each completion counts a day and starts the next clock.
 */
#include "game/meta/groups/misc_group.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/debug.h"
#include "framework/core/events/event_dispatcher.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/meta_events.h"
#include "game/meta/meta_ids.h"
#include "game/meta/saved_ranges.h"
#include "game/meta/services/general_api.h"

namespace harrow {

namespace {

// S(k): the experience needed to reach level k + 1 from nothing; S(0) = 0.
int64_t Sum(int k) {
    const std::vector<PlayerLevelDefinition>& rows = BuiltinData::Instance().playerLevels;
    int64_t sum = 0;
    for (int i = 0; i < k && i < static_cast<int>(rows.size()); i++) sum += rows[static_cast<size_t>(i)].exp;
    return sum;
}

int LevelFor(int64_t exp) {
    int n = MiscGroup::MaxLevel();
    int level = 1;
    // With rows of 100, 200 and 300 the sums are 100, 300 and 600: experience 150 gives level 2,
    // 300 gives level 3, and 600 counts up to 4 and is cut to 3.
    for (int k = 1; k <= n; k++) {
        if (Sum(k) <= exp) level++;
    }
    return std::min(level, n);
}

}  // namespace

MiscGroup::MiscGroup() : DataGroup(6) {
    m_PlayerLevel = AddData(std::make_shared<IntegerData>(1, 1));
    m_Exp = AddData(std::make_shared<IntegerData>(2, 0));
    m_Buzzed = AddData(std::make_shared<BoolData>(3, false));
    m_DailyTimer = AddData(std::make_shared<TimerTask>(4));
    m_CheckinCount = AddData(std::make_shared<IntegerData>(5, 0));
    m_LastTimeAds = AddData(std::make_shared<DateTimeData>(6));
    m_CountWachedAds = AddData(std::make_shared<IntegerData>(7, 0));
    m_GemBonusPerLevel = AddData(std::make_shared<IntegerData>(8, 0));
}

int MiscGroup::MaxLevel() {
    return static_cast<int>(BuiltinData::Instance().playerLevels.size());
}

void MiscGroup::PostLoad() {
    DataGroup::PostLoad();
    // The upper bound is at least 1, so an empty level table cannot make the range end below its
    // start.
    SavedRanges::Repair(*m_PlayerLevel, 1, std::max(1, MaxLevel()), "player level");
    SavedRanges::RepairCountdown(*m_DailyTimer, SECONDS_PER_DAY, "daily clock");
}

void MiscGroup::AddExp(int amount) {
    if (amount <= 0 || PlayerLevel() >= MaxLevel()) return;
    // Experience is an uncapped 32-bit sum: it wraps rather than overflows.
    int exp = static_cast<int>(static_cast<uint32_t>(Exp()) + static_cast<uint32_t>(amount));
    m_Exp->Value(exp);
    int before = PlayerLevel();
    int after = LevelFor(exp);
    // Raised before the new level is stored, so PlayerLevel() still gives the old one at this
    // point.
    EventDispatcher::Raise(PlayerExpChangedEvent());
    if (after != before) {
        // One call can gain several levels: going from 1 to 3 adds twice GEM_PER_LEVEL to what is
        // still unclaimed.
        m_GemBonusPerLevel->Value(GemBonusPerLevel() + Constants::GEM_PER_LEVEL * (after - before));
        m_PlayerLevel->Value(after);
        m_Buzzed->Value(true);
        EventDispatcher::Raise(PlayerLevelChangedEvent());
    }
    GameData::SaveUnforced();
}

int MiscGroup::GetExpRequiredToLevelUp() const {
    if (IsMaxLevel()) return 0;
    for (int k = 1; k <= MaxLevel(); k++) {
        if (Sum(k) > Exp()) return static_cast<int>(Sum(k) - Exp());
    }
    return 0;
}

float MiscGroup::GetNextLevelProgress() const {
    if (IsMaxLevel()) return 0.0f;
    int level = PlayerLevel();
    // With rows of 100 and 200, level 2 and experience 150, from is 100 and span is 200, which
    // gives 0.25. A row of 0 makes the span 0, hence the check before the division.
    int64_t from = Sum(level - 1);
    int64_t span = Sum(level) - from;
    if (span <= 0) return 0.0f;
    return static_cast<float>(Exp() - from) / static_cast<float>(span);
}

RewardList MiscGroup::ClaimBonusGems() {
    RewardList claimed = GeneralAPI::ClaimReward(
        std::make_shared<RewardInfo>(IDs::REWARD_CURRENCY, IDs::CURRENCY_GEM, GemBonusPerLevel(), IDs::RARITY_EPIC));
    m_GemBonusPerLevel->Value(0);
    return claimed;
}

void MiscGroup::Checkin() {
    // A running clock is left alone, so a second check-in on the same day is not counted; the
    // handler is attached either way.
    if (!m_DailyTimer->IsRunning()) StartNewDayClock(SECONDS_PER_DAY);
    m_DailyTimer->SetOnComplete([this](TimerTask& task, int64_t remain) { OnDayEnded(task, remain); });
    Debug::Log("The next day is comming in " + std::to_string(RemainingTimeOfDay()) + " seconds");
}

void MiscGroup::StartNewDayClock(int64_t seconds) {
    m_CheckinCount->Value(CheckinCount() + 1);
    m_DailyTimer->Start(seconds);
    EventDispatcher::Raise(NewDayCheckinEvent());
    Debug::Log("Start a new day");
}

// One new day a completion, kept on the same time of day; days missed while closed are not counted apart.
void MiscGroup::OnDayEnded(TimerTask&, int64_t remain) {
    int64_t overdue = -remain;
    // A remain of -90000 means 90000 seconds overdue: the full day drops out, d is 3600 and the
    // next clock runs for 82800.
    int64_t d = overdue > 0 ? overdue % SECONDS_PER_DAY : 0;
    StartNewDayClock(SECONDS_PER_DAY - d);
}

void MiscGroup::EndDayIn10s() {
    m_DailyTimer->Start(10);
}

bool MiscGroup::ShouldShowForceAd() const {
    const std::optional<DateTime>& last = LastTimeAds();
    bool cooledDown = !last || last->AddSeconds(FORCE_ADS_COOLDOWN) <= DateTime::Now();
    static_cast<void>(cooledDown);
    return false;
}

}  // namespace harrow
