// The stage controller of the battle scene: loads the current stage record, places its background, path grid
// and doors, counts the units the stage needs for the pools, starts its surfaces, weather and start units, and
// releases its normal waves one unit at a time through a small machine advanced once per fixed step. It also
// runs the event-wave clock, the started event and trigger waves, and the drops on enemy deaths. A component
// placed on the battle scene, held by the battle context; main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/config/info/info_stage.h"

namespace harrow {

class BaseUnit;
class SpawnWave;
class TextRenderer;
class Transform;

class ControlStage : public Component {
public:
    FIELDS(arrEffectMap, parentUnit, isDebug, txtTitle)

    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_DELAY_WAVE = 1;
    static constexpr int STATE_SPAWN = 2;

    ControlStage();
    ~ControlStage() override;

    void SetupInfo();
    // (unit id, count) in first-seen order, the map's unit ids, and the player's army ids.
    void SetUpCountUnit(std::vector<std::pair<int, int>>& dicCount, std::vector<int>& listIdUnitMap,
                        std::vector<int>& listArmyPlayer);
    void StartSetupStage();
    // The first player-spawn door; (0, 0, 0) without one.
    Vector3 GetPositionSpawnPlayer() const;
    void UpdateMe(float deltaTime);
    bool CheckEndNormalWave() const;
    void CheckDropItem(Vector3 pos);
    void ActiveTriggerWave(int indexTriggerWave);
    // Places an already loaded record: spawn halves, background, path grid, doors.
    void SetupInfoStage();

    // Event waves.
    void SetupEventWave();
    void UpdateEventWave(float deltaTime);
    static bool SortByTime(const std::shared_ptr<InfoWave>& a, const std::shared_ptr<InfoWave>& b) {
        return a->delayWave < b->delayWave;
    }

    // ---- designer fields ----
    std::vector<Ref<Transform>> arrEffectMap;
    Ref<Transform> parentUnit;
    bool isDebug = false;
    Ref<TextRenderer> txtTitle;

    // ---- state ----
    std::shared_ptr<InfoStage> infoStage;
    bool isUpdate = true;
    std::vector<std::shared_ptr<InfoDoor>> listDoorPlayerSpawn;
    std::vector<std::shared_ptr<InfoDoor>> listDoorCheck;
    int stateSpawmWave = STATE_NONE;
    int indexWave = 0;
    int indexListEnemy = 0;
    int indexAmountEnemyInList = 0;
    float countTime = 0.0f;
    float timeActive = 0.0f;
    std::vector<std::unique_ptr<SpawnWave>> listSpawnWaveEvent;
    float timeSpawmEventWave = 0.0f;
    float countTimeEventWave = 0.0f;
    int indexEventWave = 0;
    bool isHasEventWave = false;
    // Weather timer key; 0 when none.
    int ecd = 0;
    bool isSpawnDropGold = true;
    bool isSpawnDropBonus = true;
    bool isSpawnDropFood = true;
    int indexSpawnGold = 0;
    int indexSpawnBonus = 0;
    int indexSpawnFood = 0;
    int itemCt = 0;
    int itemCtBonus = 0;
    int itemCt2 = 0;

    // A strike of the lightning weather somewhere on the field; the weather timer's completion.
    void ActiveLighting(int key);

private:
    void LoadStageRecord();
    void SetupMapEffect();
    void SetupSurfaceStart();
    void SetupWeather();
    void SetupStartUnit();
    void StartSpawmWave();
    void StartSpawmListE();
    void SpawmEnemy();
    void SetTitle(const char* text);
    // The entry at the machine's position; null when the wave has none there.
    std::shared_ptr<InfoEnemyWave> CurrentEntry() const;
    // After a release: the next unit of the entry, the next entry or the next wave.
    void AdvanceAfterRelease(int amount);
    Vector3 StartUnitPosition(const InfoEnemyWave& entry, bool& byPosition) const;
};

}  // namespace harrow
