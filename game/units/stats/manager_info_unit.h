// The battle's cache of unit definitions: each unit definition asset is loaded once, turned into a stats record
// with the meta-game's numbers and kept per id, one cache for the stage's own units and one for the player's
// army; every spawning unit gets its own copy. One component in the battle scene, reached through Instance.
// Owned by the battle units; main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

class ManagerInfoUnit : public Component {
public:
    // Loads and caches the listed ids in order; an id already cached keeps its first record.
    void SetInfoList(const std::vector<int>& listIdUnit, bool isArmyPlayer);
    // A copy for one unit; an id not cached yet is loaded without the meta-game's numbers.
    InfoUnitData GetInfoUnit(int id, bool isArmyPlayer);
    // The asset's definition; false, logged, when the asset is missing.
    bool LoadInfoUnit(int id, InfoUnit& infoUnit) const;

    // The current manager; the older one's object goes when a new one is created.
    static inline Ref<ManagerInfoUnit> Instance;

    std::string strSrc = "Datas/DataInfoUnit/InfoUnit";
    std::map<int, InfoUnitData> hasInfoUnitMap;
    std::map<int, InfoUnitData> hasInfoUnitArmyPlayer;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace harrow
