// The record tree of one stage (one battle) and the one place that fixes the stage file format: one line of
// compact JSON, keys in declaration order, every field written. The battle reads stage files from the resources
// or, in a trial, from the desktop; the level editor builds, edits and writes them. Lists of parts hold shared
// records, so that the battle and the editor keep hold of a spawn point, a door or a wave while the lists around
// it are appended to, reordered or cut. Nested records that are absent read as "not present" and are written as
// records of zeros.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/vector.h"

namespace harrow {

struct InfoPosSpawn {
    FIELDS(id, type, pos, sizeRd, sizeRdHalf)

    int id = 0;
    // TYPE_SPAWN_POS_: 1 the point itself, 2 a random point in pos +- sizeRdHalf.
    int type = 0;
    Vector3 pos;
    Vector2 sizeRd;
    // Recomputed from sizeRd when the battle sets the stage up; the stored value is ignored.
    Vector2 sizeRdHalf;
};

struct WeatherInfo {
    FIELDS(id, level, minTime, maxTime)

    int id = 0;
    int level = 0;
    // Seconds; the delay before a strike is drawn in [minTime, maxTime].
    float minTime = 0.0f;
    float maxTime = 0.0f;
};

struct WeatherStageInfo {
    FIELDS(weatherInfo)

    // The first weather of that id; null when none.
    std::shared_ptr<WeatherInfo> GetWeather(int idWeather) const;

    std::vector<std::shared_ptr<WeatherInfo>> weatherInfo;
};

struct InfoSurfaceStart {
    FIELDS(id, level, indexPosition, timeHideAdd)

    int id = 0;
    int level = 0;
    // A spawn-position number of Config's spawn tables.
    int indexPosition = 0;
    float timeHideAdd = 0.0f;
};

// A condition of a trigger, used by doors and unit entries.
struct DKTriggerWave {
    FIELDS(type, value, indexWaveTrigger)

    // TYPE_TRIGGERWAVE_.
    int type = 0;
    float value = 0.0f;
    // 1-based position in listTriggerWaves.
    int indexWaveTrigger = 0;
};

struct DKTriggerHelp {
    FIELDS(type, value)

    int type = 0;
    float value = 0.0f;
};

struct InfoDoor {
    FIELDS(type, isOpen, position, size, listRdMoveStage, dkOpen, dkClose, sizeHalf)

    // TYPE_DOOR_.
    int type = 0;
    bool isOpen = false;
    Vector3 position;
    Vector2 size;
    std::vector<int> listRdMoveStage;
    std::vector<std::shared_ptr<DKTriggerWave>> dkOpen;
    std::vector<std::shared_ptr<DKTriggerWave>> dkClose;
    // Recomputed from size when the battle sets the stage up; the stored value is ignored.
    Vector2 sizeHalf;
};

struct InfoDropItem {
    FIELDS(rateDropGold, timeRespawnGold, maxIndexDropGold, rateDropFood, timeRespawnFood, maxIndexDropFood,
           rateDropBonus, timeRespawnBonus, maxIndexDropBonus)

    // Percent: a draw in [0, 100) below the rate drops.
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

// One unit entry: a start unit or an entry of a wave.
struct InfoEnemyWave {
    FIELDS(id, amount, delaySpawm, indexPosition, typeTag, isBoss, idSkin, infoPosSpawnCustom, isFirstTalk, contentTalk,
           timeShowTalk, rank, level, atkAdd, hpAdd, speedAdd, atkSpeedAdd, luckAdd, sizeAdd, hpSizeAdd, atkSizeAdd,
           knockbackAdd, isTriggerWave, dkTriggerWave, isTriggerHelp, dkTriggerHelp)

    int id = 0;
    int amount = 0;
    float delaySpawm = 0.0f;
    // The id of a spawn point of the stage.
    int indexPosition = 0;
    // TAG_INDEX_.
    int typeTag = 0;
    bool isBoss = false;
    int idSkin = 0;
    // Counts only when its type is above 0; otherwise indexPosition applies.
    std::shared_ptr<InfoPosSpawn> infoPosSpawnCustom;
    bool isFirstTalk = false;
    std::string contentTalk;
    float timeShowTalk = 0.0f;
    int rank = 0;
    int level = 0;
    int atkAdd = 0;
    int hpAdd = 0;
    float speedAdd = 0.0f;
    float atkSpeedAdd = 0.0f;
    int luckAdd = 0;
    float sizeAdd = 0.0f;
    float hpSizeAdd = 0.0f;
    float atkSizeAdd = 0.0f;
    int knockbackAdd = 0;
    bool isTriggerWave = false;
    std::vector<std::shared_ptr<DKTriggerWave>> dkTriggerWave;
    bool isTriggerHelp = false;
    // indexWaveTrigger is not read here.
    std::vector<std::shared_ptr<DKTriggerWave>> dkTriggerHelp;
};

struct InfoWave {
    FIELDS(id, typeWave, delayWave, delaySpawm, listEnemys)

    int id = 0;
    // TYPE_SPAWN_WAVE_.
    int typeWave = 0;
    float delayWave = 0.0f;
    float delaySpawm = 0.0f;
    std::vector<std::shared_ptr<InfoEnemyWave>> listEnemys;
};

struct InfoStage {
    FIELDS(id, idBG, idRoad, name, typeEffect, typeModeGame, hpBase, arrInfoPosSpawn, weatherStage, infoArrSurfaceStart,
           listDoor, infoDropItem, listEnemysStart, waves, listEventWaves, listTriggerWaves)

    // The stage file at a resource path ("Datas/Map/stage101"); null, logged, when it is missing or malformed.
    static std::shared_ptr<InfoStage> CreateFromJSON(std::string_view path);
    // A stage file's text; null, logged with the source and the place, when it is not a stage.
    static std::shared_ptr<InfoStage> FromJSONText(std::string_view text, std::string_view sourceName);
    // The file's content: one line of compact JSON and a line break.
    std::string ToJSONText() const;

    // Index in arrInfoPosSpawn of the first spawn point with that id; -1 when none.
    int GetIndexPosSpawn(int idCheck) const;
    // pos of that spawn point whatever its type; the zero vector when none.
    Vector3 GetPosSpawnByIdPosSpawn(int idPosSpawn) const;

    int id = 0;
    int idBG = 0;
    int idRoad = 0;
    std::string name;
    // 0 none; 1 to 3 one of the battle's three map effects.
    int typeEffect = 0;
    // Config::TYPE_MODE_.
    int typeModeGame = 0;
    int hpBase = 0;
    std::vector<std::shared_ptr<InfoPosSpawn>> arrInfoPosSpawn;
    std::shared_ptr<WeatherStageInfo> weatherStage;
    std::vector<std::shared_ptr<InfoSurfaceStart>> infoArrSurfaceStart;
    std::vector<std::shared_ptr<InfoDoor>> listDoor;
    std::shared_ptr<InfoDropItem> infoDropItem;
    std::vector<std::shared_ptr<InfoEnemyWave>> listEnemysStart;
    std::vector<std::shared_ptr<InfoWave>> waves;
    std::vector<std::shared_ptr<InfoWave>> listEventWaves;
    // A condition names its wave by 1-based position here.
    std::vector<std::shared_ptr<InfoWave>> listTriggerWaves;
};

}  // namespace harrow
