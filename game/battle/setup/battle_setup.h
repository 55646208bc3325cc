// Steps of the battle's set-up and end of stage that the stage controller and the doors share with the battle
// context: the path grid of a background, the live doors, and the record of a cleared stage. Battle core
// only; main thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/routine.h"

namespace harrow {

class BattleMainGame;
class BaseUnit;
class MainGamePlay;
struct InfoDoor;

namespace BattleSetup {

// Reads the path grid of the background (none for an id of 0 or less) and builds the grid from it.
void LoadPath(BattleMainGame& battle, int idBg);
// A new live door over the stage's record, appended to the battle's door list.
void AddInfoDoor(BattleMainGame& battle, const std::shared_ptr<InfoDoor>& door);
// Records the cleared stage in the world run once per battle.
void ActiveSaveCompleteMap(BattleMainGame& battle);
// The unit of the stage entry taken from the pools at a spawn point or position; null when the pools have
// none (logged by them), in which case the caller counts the unit as released.
BaseUnit* SpawnAtSlot(int idUnit, int slot);
BaseUnit* SpawnAt(int idUnit, Vector3 position);

// The application's set-up for a trial that starts in the battle scene; empty when the application set none.
inline std::function<void()> trialInit;
// Keys of carried-over mounts whose link to the player waits for the next frame: never offered meanwhile.
std::vector<int>& PendingMountLinks();
// The two set-up frames of the battle scene.
Routine SetupRoutine(Ref<MainGamePlay> battle);
Routine LinkMountNextFrame(Ref<MainGamePlay> battle, int keyUnitMount, int keyUnitCheck);
// The hero's gun from the equipped weapon and the hero's stats, and the attack speeds that follow from it.
void SetupPlayerGun(MainGamePlay& battle, BaseUnit& unit);
// The controlled unit's ability-dependent stats and its gun record applied again.
void RefreshPickedAbilities(BaseUnit& unit);

}  // namespace BattleSetup
}  // namespace harrow
