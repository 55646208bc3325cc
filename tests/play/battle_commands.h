// The playtest commands of the battle: a hash of the live units, and a bot that plays a stage by the joystick.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace harrow {

// Every live unit's key, position and health, in key order; 0 outside a battle.
uint64_t BattleUnitHash();
// Steers the player's unit by the joystick for up to `seconds` of play, one frame per call of `frame`:
// "won" when the stage was cleared, "lost" when the player's side fell, "timeout" otherwise.
std::string AutoplayBattle(float seconds, const std::function<void()>& frame);

}  // namespace harrow
