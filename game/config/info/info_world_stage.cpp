/*
 * Loads and writes world records through the same helpers as the stage files, and finds the enemy
 * bonus for a position in the run.
 */
#include "game/config/info/info_world_stage.h"

#include "game/config/rows/record_file.h"

namespace harrow {

std::shared_ptr<InfoWorldStage> InfoWorldStage::CreateFromJSON(std::string_view path) {
    return ReadRecordResource<InfoWorldStage>(path);
}

std::shared_ptr<InfoWorldStage> InfoWorldStage::FromJSONText(std::string_view text, std::string_view sourceName) {
    return ReadRecordText<InfoWorldStage>(text, sourceName);
}

std::string InfoWorldStage::ToJSONText() const {
    return RecordFileText(*this);
}

std::shared_ptr<InfoBonusByStageWin> InfoWorldStage::GetListStatsBonusByStageWin(int index) const {
    for (const auto& bonus : listStatsBonusByStageWin) {
        // Matches the stored index, not the place in the list, so entries may stand in any order.
        if (bonus && bonus->index == index) return bonus;
    }
    return nullptr;
}

}  // namespace harrow
