// The first-battle flag and the free mounts taken today (saved group 8); the count returns to 0 when the day of
// the year changes. Owned by GameData. Its changes are written with the data manager's next save.
#pragma once

#include <memory>

#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"

namespace harrow {

class GameConfigGroup : public DataGroup {
public:
    GameConfigGroup();

    void PostLoad() override;
    void CheckNewDay();
    // One free mount a day.
    bool CheckCanWhatchFreeMount() const { return CountFreeWatchMount() <= 0; }
    void WatchFreeMount() { mCountFreeWatchMount->Value(CountFreeWatchMount() + 1); }
    int CountFreeWatchMount() const { return mCountFreeWatchMount->Value(); }
    bool IsFirstBattle() const { return mIsFirstBattle->Value(); }
    void SetActiveFirstBattle() { mIsFirstBattle->Value(true); }

private:
    // Day of the year, 1 to 366, of the device's calendar.
    std::shared_ptr<IntegerData> mLastDay;
    std::shared_ptr<IntegerData> mCountFreeWatchMount;
    std::shared_ptr<BoolData> mIsFirstBattle;
};

}  // namespace harrow
