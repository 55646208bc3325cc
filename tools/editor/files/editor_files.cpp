/*
 * Maps a file kind and an id to a path below the desktop root and does all listing, loading,
 * saving and deleting through that path. The typed functions only choose the record type and the
 * kind; LoadRecord and SaveRecord hold the shared order of steps, the logging and the error texts.
 * Loads, saves and deletes clear the error first, so an old message never survives into a new
 * result. After a load, null with an empty error means there was nothing to read, and null with a
 * message means it failed.
 */
#include "tools/editor/files/editor_files.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/text/json.h"
#include "engine/core/text/text.h"
#include "engine/storage/files.h"
#include "game/config/config_gp.h"

namespace harrow {
namespace {

constexpr std::string_view kJson = ".json";

// Builds the path with backslashes and a leading one, relative to the desktop root. Path grids lie
// directly in the project folder, while stages and worlds have folders of their own.
std::string RelativePath(EditorFileKind kind, int id) {
    const std::string root = std::string("\\") + ConfigGP::NAME_PROEJCT + "\\";
    switch (kind) {
        case EditorFileKind::Stage:
            return root + ConfigGP::pathDirStage + "\\" + ConfigGP::nameFileStage + IntText(id) + ".json";
        case EditorFileKind::World:
            return root + ConfigGP::pathDirWorld + "\\" + ConfigGP::nameFileWorld + IntText(id) + ".json";
        case EditorFileKind::PathGrid:
            return root + ConfigGP::nameFileFidingPath + IntText(id) + ".json";
    }
    return {};
}

std::string_view Prefix(EditorFileKind kind) {
    return kind == EditorFileKind::World ? ConfigGP::nameFileWorld : ConfigGP::nameFileStage;
}

// For "stage12.json" and the word "stage", the word ends at 5 and ".json" starts at 7, so "12" is
// read. For "abcd7.json" the word is missing, reading starts at 4 and gives 7.
bool ReadIdFromName(const std::string& name, std::string_view prefix, int& id) {
    const size_t found = name.find(prefix);
    // Not found counts as position -1, so the id is read from just after where the word would end.
    const size_t start = found == std::string::npos ? prefix.size() - 1 : found + prefix.size();
    const size_t end = name.find(kJson);
    // A short name such as "a.json" has its ending before the start; without this check the
    // unsigned subtraction below would wrap round.
    if (end == std::string::npos || end < start) return false;
    return ParseInt(std::string_view(name).substr(start, end - start), id);
}

template <class T>
std::shared_ptr<T> LoadRecord(EditorFileKind kind, int id, std::string& error, std::string_view logAs = {}) {
    error.clear();
    if (id <= 0) return nullptr;
    const std::string path = EditorFilePath(kind, id, &error);
    // An empty path has already left its message in the error; a missing file leaves it empty.
    if (path.empty() || !FileExists(path)) return nullptr;
    std::string text;
    if (!ReadTextFile(path, text, error)) return nullptr;
    // Worlds and path grids are logged as read, so a designer can see what the editor took in.
    if (kind == EditorFileKind::World) Log::Message("Load world : " + text);
    // Logging comes before parsing, so the text of a file that fails to parse is in the log too.
    if (kind == EditorFileKind::PathGrid) Log::Message(text);
    if (!logAs.empty()) Log::Message(std::string(logAs) + text);
    auto record = std::make_shared<T>();
    JsonError parse;
    // The record is handed out only after a complete read, so a caller never gets a half-filled
    // one.
    if (!JsonRead(text, *record, &parse, path)) {
        error = "Could not read " + parse.ToString();
        return nullptr;
    }
    return record;
}

template <class T>
bool SaveRecord(EditorFileKind kind, int id, const T& record, std::string& error) {
    error.clear();
    const std::string path = EditorFilePath(kind, id, &error);
    if (path.empty()) return false;
    const std::string text = JsonWrite(record);
    // Logged before the write, so the content can still be found in the log if saving fails.
    Log::Message(text);
    std::string reason;
    // The write is tried only when the folder is there, and the reason comes from whichever of the
    // two steps failed.
    if (!MakeFolders(std::filesystem::path(path).parent_path().string(), &reason) ||
        !WriteFileAtomically(path, text + "\n", reason)) {
        error = "Could not save " + path + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace

std::string EditorFilePath(EditorFileKind kind, int id, std::string* error) {
    return DesktopPath(RelativePath(kind, id), error);
}

std::string EditorFolder(EditorFileKind kind) {
    // Only the parent folder is used, so the id is a filler and any number would give the same
    // result.
    return std::filesystem::path(EditorFilePath(kind, 1)).parent_path().string();
}

EditorListing ListEditorFiles(EditorFileKind kind) {
    EditorListing listing;
    for (const std::string& file : ListFiles(EditorFolder(kind))) {
        const std::filesystem::path path(file);
        // The extension is compared without regard to case, and other files are left out without
        // being reported as skipped.
        if (!EqualsIgnoreCase(path.extension().string(), kJson)) continue;
        const std::string name = path.filename().string();
        int id = 0;
        if (ReadIdFromName(name, Prefix(kind), id)) {
            listing.ids.push_back(id);
        } else {
            listing.skipped.push_back(name);
        }
    }
    return listing;
}

bool EditorFileExists(EditorFileKind kind, int id) {
    // No error is asked for here, so an unusable desktop root and a missing file both come back as
    // false.
    const std::string path = EditorFilePath(kind, id);
    return !path.empty() && FileExists(path);
}

std::shared_ptr<InfoStage> LoadStageFile(int id, std::string& error, std::string_view logAs) {
    return LoadRecord<InfoStage>(EditorFileKind::Stage, id, error, logAs);
}

std::shared_ptr<InfoWorldStage> LoadWorldFile(int id, std::string& error) {
    return LoadRecord<InfoWorldStage>(EditorFileKind::World, id, error);
}

std::shared_ptr<PathfindingInBgData> LoadPathGridFile(int idBg, std::string& error) {
    return LoadRecord<PathfindingInBgData>(EditorFileKind::PathGrid, idBg, error);
}

bool SaveStageFile(int id, const InfoStage& stage, std::string& error) {
    return SaveRecord(EditorFileKind::Stage, id, stage, error);
}

bool SaveWorldFile(int id, const InfoWorldStage& world, std::string& error) {
    return SaveRecord(EditorFileKind::World, id, world, error);
}

bool SavePathGridFile(int idBg, const PathfindingInBgData& grid, std::string& error) {
    return SaveRecord(EditorFileKind::PathGrid, idBg, grid, error);
}

bool DeleteEditorFile(EditorFileKind kind, int id, std::string& error) {
    error.clear();
    const std::string path = EditorFilePath(kind, id, &error);
    if (path.empty()) return false;
    // A missing file counts as success, because the caller's wish that it be gone is already met.
    if (!FileExists(path)) {
        Log::Message("no " + path + " file exists");
        return true;
    }
    Log::Message(path + " file exists, deleting...");
    std::string reason;
    if (!DeleteFile(path, &reason)) {
        error = "Could not delete " + path + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace harrow
