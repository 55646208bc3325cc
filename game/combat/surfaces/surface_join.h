// The join check of ground surfaces: which active surfaces a unit stands in, handed to the unit so that it
// enters and leaves its surface states. Run once per step for every active unit, and again for the allies when
// a fire becomes active. Owned by the combat mechanics; main thread only.
#pragma once

namespace harrow {

class BattleMainGame;

namespace SurfaceJoin {

// Nothing for the two bases, a dead unit or a key the registry does not hold.
void CheckJoinArea(BattleMainGame& battle, int keyBaseUnit);

}  // namespace SurfaceJoin

}  // namespace harrow
