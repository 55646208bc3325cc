// The playtest commands of the battle: a hash of the live units, and a bot that plays a stage by the joystick.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/play/battle_flow.h"

namespace harrow {

class RunWatch;

// Every live unit's key, position and health, in key order; 0 outside a battle.
uint64_t BattleUnitHash();
// The drawn colour of each piece of the hero's body, one line a piece ("piece NAME R G B A"); empty outside a
// battle or without a hero. `tinted` names the pieces drawn with red, green or blue below full, which the hero's
// pieces are at rest.
std::vector<std::string> HeroPieceColours(std::vector<std::string>& tinted);
// How each armory chest on the field is drawn, one line a chest ("armory glow shown|hidden crate SPRITE"); a chest
// is a root object with the pieces "Glow" and "Crate". `live` counts the chests drawn shut and lit, `spent` those
// drawn open and unlit.
std::vector<std::string> ArmoryLooks(int& live, int& spent);
// Every attack mark drawn on the field, one line a mark ("mark area|line of unit ID key K", or "of nobody").
std::vector<std::string> AttackMarks();
// Plays the world run for up to `seconds`, one frame per call of `frame`: steers the player's unit by the
// joystick in the fights and answers the popups between them (battle_flow.h): "won" when the run's win popup
// shows, "lost" when the lose popup shows or the player's side fell, "timeout" otherwise. With `still` the hero
// is never steered in a fight (it aims and fires on its own as when the stick is let go) and only walks to the
// doors once a stage is cleared. A watch, when given, looks at every frame (run_watch.h); with `stillAtBoss` the
// hero is steered until a world's boss is on the field and then stands.
std::string AutoplayBattle(float seconds, const std::function<void()>& frame, VideoChoice videos = VideoChoice::Watch,
                           bool still = false, RunWatch* watch = nullptr, bool stillAtBoss = false);

}  // namespace harrow
