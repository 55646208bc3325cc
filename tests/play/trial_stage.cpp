#include "tests/play/trial_stage.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "game/battle/setup/battle_setup.h"
#include "game/config/config.h"
#include "game/config/info_stage.h"
#include "game/config/pathfinding_in_bg_data.h"
#include "game/config/record_file.h"
#include "tools/editor/files/editor_files.h"

namespace harrow {
namespace {

// The trial reads both files from the desktop folder, which the application sets only at start; they go where
// the level editor saves them.
void WriteTrialFiles(const InfoStage& stage) {
    std::string error;
    if (!SaveStageFile(stage.id, stage, error)) {
        Log::Error("trial stage: " + error);
        return;
    }
    if (stage.idBG <= 0) return;
    auto grid = ReadRecordResource<PathfindingInBgData>("Datas/Pathfinding/Pathfinding_" + std::to_string(stage.idBG));
    if (grid && !SavePathGridFile(stage.idBG, *grid, error)) Log::Error("trial stage: " + error);
}

}  // namespace

bool ArmTrialStage(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text, error)) return false;
    std::shared_ptr<InfoStage> stage = ReadRecordText<InfoStage>(text, path);
    if (!stage || stage->id <= 0) {
        error = "--trial-stage: " + path + " holds no stage with an id above 0";
        return false;
    }
    Config::gpTestWorld = false;
    Config::gpTestStage = true;
    Config::stageTryTest = stage->id;
    BattleSetup::trialInit = [stage] { WriteTrialFiles(*stage); };
    return true;
}

}  // namespace harrow
