// A runner of one started event or trigger wave: waits out the wave's own delay once, then queues its units
// one by one on the battle's spawn queue, each after its entry's delay. Owned by the stage controller's list of
// running waves; main thread only.
#pragma once

#include <memory>

#include "game/config/info/info_stage.h"

namespace harrow {

class SpawnWave {
public:
    static constexpr int STATE_DELAY_WAVE = 0;
    static constexpr int STATE_SPAWN = 1;

    SpawnWave(std::shared_ptr<InfoStage> pInfoStage, std::shared_ptr<InfoWave> pInfoWave)
        : infoWave(std::move(pInfoWave)), infoStage(std::move(pInfoStage)) {}

    void StartSpawn();
    void UpdateDelaySpawnWave(float timeDelta);
    void SpawmEnemy();

    float countTime = 0.0f;
    float timeActive = 0.0f;
    std::shared_ptr<InfoWave> infoWave;
    std::shared_ptr<InfoStage> infoStage;
    int indexListEnemy = 0;
    int indexAmountEnemyInList = 0;
    int state = STATE_DELAY_WAVE;
    bool isActive = true;

private:
    // The current unit entry; null when the wave has none left.
    const std::shared_ptr<InfoEnemyWave>* CurrentEntry() const;
};

}  // namespace harrow
