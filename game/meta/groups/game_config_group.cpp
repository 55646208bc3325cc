/*
 * Resets the count of free mounts, after loading or on request, once the calendar day differs from
 * the stored one.
 */
#include "game/meta/groups/game_config_group.h"

#include "engine/core/time/date_time.h"

namespace harrow {

GameConfigGroup::GameConfigGroup() : DataGroup(8) {
    mLastDay = AddData(std::make_shared<IntegerData>(1, 0));
    mCountFreeWatchMount = AddData(std::make_shared<IntegerData>(2, 0));
    mIsFirstBattle = AddData(std::make_shared<BoolData>(3, false));
}

void GameConfigGroup::PostLoad() {
    DataGroup::PostLoad();
    CheckNewDay();
}

void GameConfigGroup::CheckNewDay() {
    int today = DateTime::Now().DayOfYear();
    // The stored day starts at 0, which no date has, so a new player's first check stores today.
    if (today == mLastDay->Value()) return;
    mLastDay->Value(today);
    mCountFreeWatchMount->Value(0);
}

}  // namespace harrow
