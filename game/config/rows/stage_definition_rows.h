// The designers' stage table rows. Each row is a flat record keyed by its id, in which every nested record of
// InfoStage is the id (or ids) of a row of another stage table; a table sorts by id. Owned by the battle
// configuration; the game itself never reads them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/config/rows/definition_row.h"

namespace harrow {

// The stage id is idStage; weatherStage and infoDropItem are row ids.
struct InfoStageDefinition : ToolBaseListDefinition {
    // InfoStage's idBG, arrInfoPosSpawn and listDoor have no counterpart in this row.
    FIELDS(id, idStage, idRoad, typeEffect, typeModeGame, hpBase, weatherStage, infoArrSurfaceStart, name, infoDropItem,
           listEnemysStart, waves, listEventWaves, listTriggerWaves)

    int ID() const override { return id; }
    // Zero means only that the ids match; the other columns may still differ.
    int CompareTo(const InfoStageDefinition& other) const { return CompareIds(id, other.id); }

    // The row key, which other tables and sorting use; it is separate from idStage.
    int id = 0;
    int idStage = 0;
    int idRoad = 0;
    int typeEffect = 0;
    int typeModeGame = 0;
    int hpBase = 0;
    // Names a WeatherStageInfoDefinition row, which in turn lists the single weather rows, so
    // weather is reached in two steps.
    int weatherStage = 0;
    // Row ids of InfoSurfaceStartDefinition, not the idSurface values inside those rows.
    std::vector<int> infoArrSurfaceStart;
    std::string name;
    int infoDropItem = 0;
    // Start units use the same InfoEnemyWaveDefinition rows as the entries of a wave.
    std::vector<int> listEnemysStart;
    // This list and the two below it all hold InfoWaveDefinition row ids.
    std::vector<int> waves;
    std::vector<int> listEventWaves;
    // Order matters, because a trigger condition names its wave by 1-based position in this list.
    // With {40, 12}, an indexWaveTrigger of 2 means row 12, so inserting or reordering ids
    // redirects existing conditions.
    std::vector<int> listTriggerWaves;
};

// The row form of InfoWave, with the unit entries replaced by their row ids.
struct InfoWaveDefinition : ToolBaseListDefinition {
    FIELDS(id, typeWave, delayWave, delaySpawm, listEnemys)

    int ID() const override { return id; }
    int CompareTo(const InfoWaveDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int typeWave = 0;
    float delayWave = 0.0f;
    float delaySpawm = 0.0f;
    // Row ids of InfoEnemyWaveDefinition, not unit ids; the unit is found through that row's
    // idUnit.
    std::vector<int> listEnemys;
};

// The unit id is idUnit; skin, custom spawn point and the size, scale and knock-back additions stay 0.
struct InfoEnemyWaveDefinition : ToolBaseListDefinition {
    FIELDS(id, idUnit, amount, delaySpawm, indexPosition, rank, level, typeTag, isBoss, isFirstTalk, contentTalk,
           timeShowTalk, atkAdd, hpAdd, speedAdd, atkSpeedAdd, luckAdd, isTriggerWave, dkTriggerWave, isTriggerHelp,
           dkTriggerHelp)

    int ID() const override { return id; }
    int CompareTo(const InfoEnemyWaveDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    // Corresponds to InfoEnemyWave::id, since id is taken by the row key here.
    int idUnit = 0;
    int amount = 0;
    float delaySpawm = 0.0f;
    // The id of one of the stage's spawn points, not an index into their list.
    int indexPosition = 0;
    int rank = 0;
    int level = 0;
    int typeTag = 0;
    bool isBoss = false;
    bool isFirstTalk = false;
    std::string contentTalk;
    float timeShowTalk = 0.0f;
    int atkAdd = 0;
    int hpAdd = 0;
    float speedAdd = 0.0f;
    float atkSpeedAdd = 0.0f;
    int luckAdd = 0;
    bool isTriggerWave = false;
    // Row ids of conditions; InfoEnemyWave holds the condition records themselves.
    std::vector<int> dkTriggerWave;
    bool isTriggerHelp = false;
    std::vector<int> dkTriggerHelp;
};

// The same columns as InfoDropItem plus the row key, which that record does not have.
struct InfoDropItemDefinition : ToolBaseListDefinition {
    FIELDS(id, rateDropGold, timeRespawnGold, maxIndexDropGold, rateDropFood, timeRespawnFood, maxIndexDropFood,
           rateDropBonus, timeRespawnBonus, maxIndexDropBonus)

    int ID() const override { return id; }
    int CompareTo(const InfoDropItemDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    // In percent, as are the other two rates: 0 never drops and 100 always does.
    int rateDropGold = 0;
    float timeRespawnGold = 0.0f;
    int maxIndexDropGold = 0;
    int rateDropFood = 0;
    float timeRespawnFood = 0.0f;
    int maxIndexDropFood = 0;
    int rateDropBonus = 0;
    float timeRespawnBonus = 0.0f;
    int maxIndexDropBonus = 0;
};

// The surface id is idSurface.
struct InfoSurfaceStartDefinition : ToolBaseListDefinition {
    FIELDS(id, idSurface, level, indexPosition, timeHideAdd)

    int ID() const override { return id; }
    int CompareTo(const InfoSurfaceStartDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int idSurface = 0;
    int level = 0;
    // A number in Config's spawn tables, unlike the column of the same name in
    // InfoEnemyWaveDefinition, which is a spawn point id.
    int indexPosition = 0;
    float timeHideAdd = 0.0f;
};

// Groups weather rows under one key so that a stage row can refer to them with a single id.
struct WeatherStageInfoDefinition : ToolBaseListDefinition {
    FIELDS(id, weatherInfo)

    int ID() const override { return id; }
    int CompareTo(const WeatherStageInfoDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    // Row ids of WeatherInfoDefinetion. WeatherStageInfo::GetWeather takes the first match, so if
    // two listed rows share an idWeather, the earlier one counts.
    std::vector<int> weatherInfo;
};

// The weather id is idWeather.
struct WeatherInfoDefinetion : ToolBaseListDefinition {
    FIELDS(id, idWeather, level, minTime, maxTime)

    int ID() const override { return id; }
    int CompareTo(const WeatherInfoDefinetion& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int idWeather = 0;
    int level = 0;
    // In seconds; together with maxTime it bounds the random delay before a strike, so it should
    // not exceed maxTime.
    float minTime = 0.0f;
    float maxTime = 0.0f;
};

// The row key exists only in the table; DKTriggerWave itself has no id.
struct DKTriggerWaveDefinition : ToolBaseListDefinition {
    FIELDS(id, type, value, indexWaveTrigger)

    int ID() const override { return id; }
    int CompareTo(const DKTriggerWaveDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int type = 0;
    float value = 0.0f;
    // Counts from 1 and is a place in the stage's listTriggerWaves, not a wave row id, so the same
    // condition row can mean different waves in different stages.
    int indexWaveTrigger = 0;
};

// Has no wave column, matching DKTriggerHelp, which carries only a type and a value.
struct DKTriggerHelpDefinition : ToolBaseListDefinition {
    FIELDS(id, type, value)

    int ID() const override { return id; }
    int CompareTo(const DKTriggerHelpDefinition& other) const { return CompareIds(id, other.id); }

    int id = 0;
    int type = 0;
    float value = 0.0f;
};

}  // namespace harrow
