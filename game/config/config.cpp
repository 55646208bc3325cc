/*
 * Loads stages and path grids for the battle, either from the game's resources or from desktop
 * files used in trials. The desktop loaders share one path: build the file name from the id, make
 * sure the file exists, read and log its text, then parse it. An id of 0 or less, or a failed
 * step, gives null, so callers must check the result.
 */
#include "game/config/config.h"

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/storage/files.h"
#include "game/config/config_gp.h"
#include "game/config/config_method.h"
#include "game/config/rows/record_file.h"

namespace harrow {

namespace {

// "\bracken_wise\DataStage\stage101.json" and the like, below the desktop root.
std::string EditorFilePath(const std::string& folderAndPrefix, int id) {
    std::string error;
    // The id follows the prefix directly, so a prefix must bring its own separator, as the
    // underscore in "Pathfinding_7.json".
    std::string path = DesktopPath(
        "\\" + std::string(ConfigGP::NAME_PROEJCT) + "\\" + folderAndPrefix + IntText(id) + ".json", &error);
    if (path.empty()) Log::Error("No desktop file for id " + IntText(id) + ": " + error);
    return path;
}

// The whole file, echoed to the log as the editor's trials expect; false when it cannot be read.
bool ReadEchoed(const std::string& path, std::string_view logPrefix, std::string& text) {
    std::string error;
    if (!ReadTextFile(path, text, error)) {
        Log::Error(error);
        return false;
    }
    Log::Message(std::string(logPrefix) + text);
    return true;
}

PathfindingInBgData DefaultPathGrid() {
    PathfindingInBgData grid;
    // The four points lie one unit left, right, above and below the origin; the other fields keep
    // their defaults.
    grid.leftFindding = Vector3{-1.0f, 0.0f, 0.0f};
    grid.rightFindding = Vector3{1.0f, 0.0f, 0.0f};
    grid.topFindding = Vector3{0.0f, 1.0f, 0.0f};
    grid.bottFindding = Vector3{0.0f, -1.0f, 0.0f};
    return grid;
}

bool WriteDefaultPathGrid(const std::string& path) {
    std::string error;
    // The folder must exist before the write. If making it fails the write is skipped, so `error`
    // still tells the cause of the step that failed.
    if (!MakeFolders(std::filesystem::path(path).parent_path().string(), &error) ||
        !WriteFileAtomically(path, RecordFileText(DefaultPathGrid()), error)) {
        Log::Error("Could not write the default path grid " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<InfoStage> Config::LoadInfoStage(int idStage) {
    // gpTestWorld is not asked: a world trial sets gpTestStage too, so its stages also come from
    // the desktop.
    if (gpTestStage) return LoadStageLocal(idStage);
    return InfoStage::CreateFromJSON("Datas/Map/stage" + IntText(idStage));
}

std::shared_ptr<InfoStage> Config::LoadStageLocal(int idStage) {
    if (idStage <= 0) return nullptr;
    std::string path = EditorFilePath(std::string(ConfigGP::pathDirStage) + "\\" + ConfigGP::nameFileStage, idStage);
    // A missing stage gives null without a log line of its own and, unlike a path grid, is not
    // created.
    if (path.empty() || !FileExists(path)) return nullptr;
    std::string text;
    if (!ReadEchoed(path, "Load stage : ", text)) return nullptr;
    return ReadRecordText<InfoStage>(text, path);
}

std::shared_ptr<PathfindingInBgData> Config::LoadPathFinding(int idBg) {
    if (idBg <= 0) return nullptr;
    std::string path = EditorFilePath(ConfigGP::nameFileFidingPath, idBg);
    if (path.empty()) return nullptr;
    // A freshly written default is read back below like any other file, so the first load and
    // later ones take the same route.
    if (!FileExists(path) && !WriteDefaultPathGrid(path)) return nullptr;
    std::string text;
    if (!ReadEchoed(path, "Load path finding : ", text)) return nullptr;
    return ReadRecordText<PathfindingInBgData>(text, path);
}

std::optional<std::vector<int>> Config::GetListRd(int length, int indexGet) {
    return ConfigMethod::GetListRd(length, indexGet);
}

}  // namespace harrow
