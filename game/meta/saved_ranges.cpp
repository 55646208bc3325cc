/*
 * Clamps saved numbers and restarts countdowns that are out of bounds, logging each repair; a
 * value already in range passes without a log line.
 */
#include "game/meta/saved_ranges.h"

#include "engine/core/log.h"
#include "framework/data/nodes/value_data.h"
#include "framework/data/timers/timer_task.h"

namespace harrow::SavedRanges {

// Compares in 64 bits before narrowing, so 5000000000 with a range of 1 to 50 gives 50 and not a
// wrapped number. `lowest` must not exceed `highest`.
int Kept(int64_t value, int lowest, int highest, const std::string& what) {
    if (value >= lowest && value <= highest) return static_cast<int>(value);
    int kept = value < lowest ? lowest : highest;
    Log::Error("The saved " + what + " is " + std::to_string(value) + ", outside " + std::to_string(lowest) + " to " +
               std::to_string(highest) + "; " + std::to_string(kept) + " is kept");
    return kept;
}

void Repair(IntegerData& leaf, int lowest, int highest, const std::string& name) {
    leaf.Value(Kept(leaf.Value(), lowest, highest, name + " " + leaf.Key()));
}

void RepairCountdown(TimerTask& task, int64_t longest, const std::string& name) {
    // Without a positive length there is nothing to measure against or restart from.
    if (!task.IsRunning() || longest <= 0) return;
    int64_t left = task.RemainSeconds();
    int64_t serverLeft = task.ServerRemainSeconds();
    if (left <= longest && serverLeft >= 0 && serverLeft <= longest) return;
    // The device's count is reported if it is too long; otherwise the server's count caused the
    // repair.
    int64_t found = left > longest ? left : serverLeft;
    std::string why = found > longest ? "more than its " + std::to_string(longest) : "less than none";
    Log::Error("The saved " + name + " " + task.Key() + " has " + std::to_string(found) + " seconds left, " + why +
               "; it starts again at " + std::to_string(longest));
    task.Start(longest);
}

}  // namespace harrow::SavedRanges
