/*
 * Fills two maps of stats records, either from a list ahead of time or at the first request for an
 * id, and hands out copies. SetInfoList passes its records through SetInfoIntoUnit while
 * GetInfoUnit does not, so the list has to come first for an id to carry the meta-game's numbers.
 * Once in a map, a record is not replaced here.
 */
#include "game/units/stats/manager_info_unit.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/units/records/info_unit.h"
#include "game/units/stats/set_info_into_unit.h"

namespace harrow {

void ManagerInfoUnit::OnCreate() {
    if (ManagerInfoUnit* old = Instance.TryGet(); old && old != this) Destroy(old->Owner());
    Instance = this;
}

void ManagerInfoUnit::OnDestroy() {
    // The older manager may be torn down after the new one has taken Instance, so the reference is
    // cleared only by its current holder.
    if (Instance.TryGet() == this) Instance = nullptr;
}

bool ManagerInfoUnit::LoadInfoUnit(int id, InfoUnit& infoUnit) const {
    std::string path = strSrc + std::to_string(id);
    Ref<SetInfoUnitScriptable> asset = Resources::Load<SetInfoUnitScriptable>(path);
    if (!asset) {
        Log::Error("Chua co data cua unit : " + path);
        return false;
    }
    infoUnit = asset->infoUnit;
    return true;
}

void ManagerInfoUnit::SetInfoList(const std::vector<int>& listIdUnit, bool isArmyPlayer) {
    auto& cache = isArmyPlayer ? hasInfoUnitArmyPlayer : hasInfoUnitMap;
    for (int id : listIdUnit) {
        InfoUnit definition;
        if (!LoadInfoUnit(id, definition)) continue;
        InfoUnitData record(definition);
        SetInfoIntoUnit::SetInfoUnitFromDataUnit(record, id, isArmyPlayer);
        cache.emplace(id, std::move(record));
    }
}

InfoUnitData ManagerInfoUnit::GetInfoUnit(int id, bool isArmyPlayer) {
    auto& cache = isArmyPlayer ? hasInfoUnitArmyPlayer : hasInfoUnitMap;
    auto it = cache.find(id);
    if (it == cache.end()) {
        // Asked for at spawn only: the asset's own numbers stay.
        InfoUnit definition;
        // A failed load leaves the definition at its defaults, and that record is cached too.
        LoadInfoUnit(id, definition);
        it = cache.emplace(id, InfoUnitData(definition)).first;
    }
    return InfoUnitData::CopyForUnit(it->second);
}

}  // namespace harrow
