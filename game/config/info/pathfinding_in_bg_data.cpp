/*
 * Loads a background's path grid and refuses one with a negative width or height.
 */
#include "game/config/info/pathfinding_in_bg_data.h"

#include <string>

#include "engine/core/log.h"
#include "game/config/rows/record_file.h"

namespace harrow {

std::shared_ptr<PathfindingInBgData> PathfindingInBgData::CreateFromJSON(std::string_view path) {
    std::shared_ptr<PathfindingInBgData> data = ReadRecordResource<PathfindingInBgData>(path);
    // The null test comes first because a failed read has no sizes to look at. A size of zero
    // passes.
    if (data && (data->width < 0 || data->height < 0)) {
        Log::Error(std::string(path) + ": negative grid size");
        return nullptr;
    }
    return data;
}

}  // namespace harrow
