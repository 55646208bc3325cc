// The level editor's files on the designer's desktop: stage files, world files and path-grid files below the
// "bracken_wise" folder, the same files the battle reads in a trial. Listing, reading, writing and deleting;
// every failure comes back as a message naming the file, and nothing is overwritten that was not asked for.
// Free functions, main thread only; the desktop root is the process-wide one (engine/storage/files.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/info/info_stage.h"
#include "game/config/info/info_world_stage.h"
#include "game/config/info/pathfinding_in_bg_data.h"

namespace harrow {

enum class EditorFileKind { Stage, World, PathGrid };

// Full path of the file of that id; empty, with a message, when the desktop root cannot take it.
std::string EditorFilePath(EditorFileKind kind, int id, std::string* error = nullptr);
// The folder the files of a kind live in.
std::string EditorFolder(EditorFileKind kind);

struct EditorListing {
    std::vector<int> ids;
    // Names of ".json" files that hold no id where one is expected; they are skipped, not fatal.
    std::vector<std::string> skipped;
};

// Stage ("stage12.json") or world ("world3.json") files in the order the file system gives them. The id is the
// number between the end of the first "stage" or "world" and the first ".json"; a name without the word is read
// from the fifth character, as the shipped tools always did. A missing folder gives an empty listing.
EditorListing ListEditorFiles(EditorFileKind kind);

bool EditorFileExists(EditorFileKind kind, int id);

// Reading gives null for an id of 0 or below or a missing file (error left empty) and for a file that cannot be
// read or parsed (error names the file and the place). A stage file's text is logged after `logAs` when given.
std::shared_ptr<InfoStage> LoadStageFile(int id, std::string& error, std::string_view logAs = {});
std::shared_ptr<InfoWorldStage> LoadWorldFile(int id, std::string& error);
std::shared_ptr<PathfindingInBgData> LoadPathGridFile(int idBg, std::string& error);

// One line of compact JSON and a line end, replacing the file through a temporary one; the folder is made when
// missing. False with a message naming the file when it cannot be written.
bool SaveStageFile(int id, const InfoStage& stage, std::string& error);
bool SaveWorldFile(int id, const InfoWorldStage& world, std::string& error);
bool SavePathGridFile(int idBg, const PathfindingInBgData& grid, std::string& error);

// True when the file is gone afterwards; a file that was never there only logs that.
bool DeleteEditorFile(EditorFileKind kind, int id, std::string& error);

}  // namespace harrow
