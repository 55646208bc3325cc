// The fixed tables of the stage editor: stage modes in the order the mode choosers offer them with the colour
// a stage row takes, and the texts of unit sides, spawn kinds, door types and conditions. Shared by the stage
// and world editors.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace harrow {

struct StageModeRow {
    const char* name;
    int mode;
    Color color;
};

const std::vector<StageModeRow>& StageModes();
// Index in StageModes of a mode; -1 when the table lacks it.
int StageModeIndex(int mode);
// Grey for modes outside the table, and for a stage without a file (pass found = false).
Color StageModeColor(int mode, bool found = true);
std::vector<std::string> StageModeNames();

// "PLAYER_SPAWN", "TO: 101, 205", ...; empty for a type outside the table.
std::string DoorLabel(int type, const std::vector<int>& stages);
// "Player start", "Move to stage", ...; empty for a type outside the table.
std::string DoorTitle(int type);
constexpr int kDoorTypes = 5;

}  // namespace harrow
