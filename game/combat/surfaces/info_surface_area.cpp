/*
 * Turns the surface definition text into records and answers lookups by id. The readers give a
 * plain list of definitions, the AllInfoSurfaceAreaData constructor wraps each one in a runtime
 * record, and a search of that table finds a kind and, inside it, a switch entry. When nothing can
 * be read the list is empty, so later lookups miss instead of failing.
 */
#include "game/combat/surfaces/info_surface_area.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/config/rows/record_file.h"

namespace harrow {
namespace {

constexpr int kFirstSurfaceId = 1;
constexpr int kLastSurfaceId = 9;

}  // namespace

int InfoSurfaceArea::GetIndexInfoSwitchArea(int pId) const {
    for (size_t i = 0; i < arrTimeSwitch.size(); ++i) {
        if (arrTimeSwitch[i].idArea == pId) return static_cast<int>(i);
    }
    return -1;
}

const InfoSwitchArea* InfoSurfaceArea::FindSwitch(int pId) const {
    int index = GetIndexInfoSwitchArea(pId);
    // Points into arrTimeSwitch itself, so it holds only while this record lives and the vector is
    // unchanged; copy the entry to keep it longer.
    return index < 0 ? nullptr : &arrTimeSwitch[static_cast<size_t>(index)];
}

std::vector<InfoSurfaceArea> AllInfoSurfaceArea::CreateFromJSON(std::string_view jsonString) {
    std::shared_ptr<AllInfoSurfaceArea> all = ReadRecordResource<AllInfoSurfaceArea>(jsonString);
    return all ? all->arrInfoSurFace : std::vector<InfoSurfaceArea>{};
}

std::vector<InfoSurfaceArea> AllInfoSurfaceArea::FromJSONText(std::string_view text, std::string_view sourceName) {
    std::shared_ptr<AllInfoSurfaceArea> all = ReadRecordText<AllInfoSurfaceArea>(text, sourceName);
    return all ? all->arrInfoSurFace : std::vector<InfoSurfaceArea>{};
}

void InfoSurfaceAreaData::SetLevel(int pLevel) {
    level = pLevel;
    // Reads basedata, so that must be filled first: a default record has id 0 and is logged.
    if (basedata.id < kFirstSurfaceId || basedata.id > kLastSurfaceId)
        Log::Message("****Chua co setup level cho id nay : " + std::to_string(basedata.id));
}

AllInfoSurfaceAreaData::AllInfoSurfaceAreaData(const std::vector<InfoSurfaceArea>& arrInfoSurFace) {
    arrInfoSurFaceData.reserve(arrInfoSurFace.size());
    // List order is kept, so of two entries with the same id the lookups find the earlier one.
    for (const InfoSurfaceArea& info : arrInfoSurFace) arrInfoSurFaceData.emplace_back(info);
}

int AllInfoSurfaceAreaData::GetIndexInfoSurfaceArea(int pId) const {
    for (size_t i = 0; i < arrInfoSurFaceData.size(); ++i) {
        if (arrInfoSurFaceData[i].basedata.id == pId) return static_cast<int>(i);
    }
    return -1;
}

InfoSurfaceAreaData AllInfoSurfaceAreaData::GetInfoSurfaceAreaNew(int pId) const {
    int index = GetIndexInfoSurfaceArea(pId);
    // The caller gets its own copy, so setting a level or box on it leaves the table unchanged.
    if (index >= 0) return arrInfoSurFaceData[static_cast<size_t>(index)];
    // A surface of a kind the table lacks lives on defaults; saying so keeps the data fault visible.
    Log::Error("Surface definitions have no entry for surface id " + std::to_string(pId));
    return InfoSurfaceAreaData{};
}

}  // namespace harrow
