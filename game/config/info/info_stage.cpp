/*
 * Loads and writes stage records through the shared record-file helpers and finds parts of a stage
 * by id. The lookups are linear scans that skip null list entries.
 */
#include "game/config/info/info_stage.h"

#include "game/config/rows/record_file.h"

namespace harrow {

std::shared_ptr<WeatherInfo> WeatherStageInfo::GetWeather(int idWeather) const {
    for (const auto& weather : weatherInfo) {
        // The returned pointer shares the stage's own record, so a change made through it shows up
        // in the stage.
        if (weather && weather->id == idWeather) return weather;
    }
    return nullptr;
}

std::shared_ptr<InfoStage> InfoStage::CreateFromJSON(std::string_view path) {
    return ReadRecordResource<InfoStage>(path);
}

std::shared_ptr<InfoStage> InfoStage::FromJSONText(std::string_view text, std::string_view sourceName) {
    return ReadRecordText<InfoStage>(text, sourceName);
}

std::string InfoStage::ToJSONText() const {
    return RecordFileText(*this);
}

int InfoStage::GetIndexPosSpawn(int idCheck) const {
    for (size_t i = 0; i < arrInfoPosSpawn.size(); i++) {
        if (arrInfoPosSpawn[i] && arrInfoPosSpawn[i]->id == idCheck) return static_cast<int>(i);
    }
    return -1;
}

Vector3 InfoStage::GetPosSpawnByIdPosSpawn(int idPosSpawn) const {
    int index = GetIndexPosSpawn(idPosSpawn);
    // A non-negative index always refers to a non-null entry, because GetIndexPosSpawn skips null
    // ones; the dereference relies on that.
    return index < 0 ? Vector3{} : arrInfoPosSpawn[static_cast<size_t>(index)]->pos;
}

}  // namespace harrow
