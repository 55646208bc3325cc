#include "tests/play/trial_stage.h"

#include <memory>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "game/battle/setup/battle_setup.h"
#include "game/config/config.h"
#include "game/config/config_gp.h"
#include "game/config/info_stage.h"
#include "game/config/record_file.h"

namespace harrow {
namespace {

std::string DesktopFile(const std::string& windowsStylePath) {
    std::string error;
    std::string path = DesktopPath("\\" + std::string(ConfigGP::NAME_PROEJCT) + "\\" + windowsStylePath, &error);
    if (path.empty()) Log::Error("trial stage: " + error);
    return path;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::string error;
    std::string folder = path.substr(0, path.find_last_of('/'));
    if (!MakeFolders(folder, &error) || !WriteFileAtomically(path, text, error)) {
        Log::Error("trial stage: " + error);
        return false;
    }
    return true;
}

// The trial reads both files from the desktop folder, which the application sets only at start.
void WriteTrialFiles(const std::string& stageText, int idStage, int idBg) {
    std::string stagePath = DesktopFile(std::string(ConfigGP::pathDirStage) + "\\" + ConfigGP::nameFileStage +
                                        std::to_string(idStage) + ".json");
    if (stagePath.empty() || !WriteFile(stagePath, stageText) || idBg <= 0) return;
    std::string gridPath = DesktopFile(ConfigGP::nameFileFidingPath + std::to_string(idBg) + ".json");
    Ref<TextAsset> grid = Resources::LoadText("Datas/Pathfinding/Pathfinding_" + std::to_string(idBg));
    if (!gridPath.empty() && grid) WriteFile(gridPath, grid->Text());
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
    int idStage = stage->id, idBg = stage->idBG;
    BattleSetup::trialInit = [text, idStage, idBg] { WriteTrialFiles(text, idStage, idBg); };
    return true;
}

}  // namespace harrow
