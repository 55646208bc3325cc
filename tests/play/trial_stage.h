// playtest's trials: --trial-stage runs a stage file as a stage trial, the way the level editor's Try does, so
// that a script can show a mechanic on a small stage of its own; --trial-world and --trial-run play a shipped
// world, or a run of chosen shipped stages, as a world trial, so that a script can play any world from its first
// stage through its doors to the end of the run.
#pragma once

#include <string>

namespace harrow {

// Reads the stage file and arms the trial: the battle then loads that stage, and its background's shipped path
// grid, from the desktop folder, where they are written when the battle scene starts. False, with a reason
// naming the file, when it cannot be read or holds no stage.
bool ArmTrialStage(const std::string& path, std::string& error);

// Arms a world trial of the shipped world with that id: its world file, every stage its groups name and their
// path grids are written to the desktop folder when the battle scene starts. False, with a reason, when the
// world or one of its stages is not shipped.
bool ArmTrialWorld(int idWorld, std::string& error);

// Arms a world trial whose run is exactly these shipped stages in this order, e.g. "203,213": the world of the
// first stage, with that world's abilities and enemy bonuses, its first stage at the world's bonus row `firstRow`
// (so that a boss can be met at the row its run meets it at). False, with a reason, for a list that is not
// comma-separated stage ids or names a stage that is not shipped.
bool ArmTrialRun(const std::string& stages, int firstRow, std::string& error);

}  // namespace harrow
