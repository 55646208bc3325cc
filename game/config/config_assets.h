// The designers' serialised asset types: the stage, unit and gun assets the conversion tool writes, and the
// editor-side asset types that start a conversion. The game reads two of them at run time: the gun table
// (SetInfoGunScriptable, in info_gun.h) and the unit definitions. RegisterConfigTypes makes them loadable by
// path as data assets and makes LocalizedLabel known to scene files.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/config/info/info_stage.h"

namespace harrow {

// The names of the stage tables in the designers' tool.
struct JsonInfoStageDefinition {
    FIELDS(InfoStage, InfoWave, InfoEnemyWave, InfoDropItem, DKTriggerWave, DKTriggerHelp, InfoSurfaceStart,
           WeatherInfo, WeatherStageInfo)

    std::string InfoStage;
    std::string InfoWave;
    std::string InfoEnemyWave;
    std::string InfoDropItem;
    std::string DKTriggerWave;
    std::string DKTriggerHelp;
    std::string InfoSurfaceStart;
    std::string WeatherInfo;
    std::string WeatherStageInfo;
};

// Editor-side asset types without fields; their presence starts a conversion in the designers' tool.
class LoadInfoStageScriptable : public Object {
public:
    template <class V>
    void VisitFields(V&) {}
};

class LoadInfoUnitScriptable : public Object {
public:
    template <class V>
    void VisitFields(V&) {}
};

class LoadInfoPlanAIUnitScriptable : public Object {
public:
    template <class V>
    void VisitFields(V&) {}
};

// A stage tree stored as an asset.
class SetInfoStageScriptable : public Object {
public:
    FIELDS(idStage, infoStage)

    std::string idStage;
    InfoStage infoStage;
};

// The unit definitions, "Datas/DataInfoUnit/InfoUnit" + the unit id. The unit record belongs to the battle
// units, which declare SetInfoUnitScriptable as this asset over their InfoUnit and register it with
// RegisterDataAsset; the battle configuration never reads its fields.
template <class InfoUnitRecord>
class SetInfoUnitScriptableOf : public Object {
public:
    FIELDS(idUnit, infoUnit)

    std::string idUnit;
    InfoUnitRecord infoUnit;
};

// Registers the data-asset types of the battle configuration with the resource loader; called once at start.
void RegisterConfigTypes();

}  // namespace harrow
