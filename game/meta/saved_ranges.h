// Saved numbers that index a table (a level, a rarity, an id) or count down to an event, brought into range as
// the profile loads: an edited or damaged save must not stop the home from starting, and a countdown must end.
// Each repair is logged with the saved key, the value found and the value kept; the kept value is written with
// the next save. The groups call these from their post-load hooks.
#pragma once

#include <cstdint>
#include <string>

namespace harrow {

class IntegerData;
class TimerTask;

namespace SavedRanges {

// The value itself when it lies within [lowest, highest], else the nearer end, with a log line naming `what`.
int Kept(int64_t value, int lowest, int highest, const std::string& what);
// The leaf's value brought into [lowest, highest]; `name` says what it holds ("player level").
void Repair(IntegerData& leaf, int lowest, int highest, const std::string& name);
// A running countdown with more than `longest` seconds left, on the device's count or the server's, starts
// again at `longest`; so does one whose server count is below zero.
void RepairCountdown(TimerTask& task, int64_t longest, const std::string& name);

}  // namespace SavedRanges
}  // namespace harrow
