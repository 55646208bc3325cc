// playtest's --trial-stage: runs a stage file as a stage trial, the way the level editor's Try does, so that a
// script can show a mechanic on a small stage of its own.
#pragma once

#include <string>

namespace harrow {

// Reads the stage file and arms the trial: the battle then loads that stage, and its background's shipped path
// grid, from the desktop folder, where they are written when the battle scene starts. False, with a reason
// naming the file, when it cannot be read or holds no stage.
bool ArmTrialStage(const std::string& path, std::string& error);

}  // namespace harrow
