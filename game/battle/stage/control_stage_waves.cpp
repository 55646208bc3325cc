/*
 * Runs the waves that start outside the normal sequence, and the drops on enemy deaths. Event
 * waves start by the clock and trigger waves on request, but both become SpawnWave runners in
 * listSpawnWaveEvent, which UpdateEventWave steps and clears. A runner does not take units from
 * the pools itself: it hands each one to the battle as a summon. TriggerEventWave passes its wave
 * index to the controller through the battle.
 */
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/stage/spawn_wave.h"
#include "game/battle/stage/trigger_event_wave.h"
#include "game/config/type_manager.h"

namespace harrow {

void ControlStage::SetupEventWave() {
    if (!infoStage || infoStage->listEventWaves.empty()) return;
    auto& waves = infoStage->listEventWaves;
    // Must come before the sort: SortByTime and the later reads of delayWave use the pointers
    // without testing them.
    std::erase(waves, nullptr);
    if (waves.empty()) return;
    // UpdateEventWave watches only the next wave, so the earliest has to be first.
    std::sort(waves.begin(), waves.end(), SortByTime);
    countTimeEventWave = 0.0f;
    indexEventWave = 0;
    isHasEventWave = true;
    timeSpawmEventWave = waves.front()->delayWave;
}

void ControlStage::UpdateEventWave(float deltaTime) {
    if (isHasEventWave) {
        // The clock is not reset between waves, so delays count from the set-up: waves at 10 and
        // 30 start 20 apart.
        countTimeEventWave += deltaTime;
        // At most one wave starts per call; two with the same delay start on successive steps.
        if (timeSpawmEventWave <= countTimeEventWave) {
            const auto& waves = infoStage->listEventWaves;
            auto runner = std::make_unique<SpawnWave>(infoStage, waves[static_cast<size_t>(indexEventWave)]);
            runner->StartSpawn();
            listSpawnWaveEvent.push_back(std::move(runner));
            indexEventWave += 1;
            if (indexEventWave < static_cast<int>(waves.size())) {
                timeSpawmEventWave = waves[static_cast<size_t>(indexEventWave)]->delayWave;
            } else {
                isHasEventWave = false;
            }
        }
    }
    // Walks backwards so that an erase shifts only runners already visited. A runner that ends
    // during its update is removed on the next call.
    for (size_t i = listSpawnWaveEvent.size(); i-- > 0;) {
        if (listSpawnWaveEvent[i]->isActive) {
            listSpawnWaveEvent[i]->UpdateDelaySpawnWave(deltaTime);
        } else {
            listSpawnWaveEvent.erase(listSpawnWaveEvent.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void ControlStage::ActiveTriggerWave(int indexTriggerWave) {
    // Trigger waves are numbered from 1: index 1 is the first in the list, and 0 is refused along
    // with numbers past the end and empty entries.
    if (!infoStage || indexTriggerWave < 1 || indexTriggerWave > static_cast<int>(infoStage->listTriggerWaves.size()) ||
        !infoStage->listTriggerWaves[static_cast<size_t>(indexTriggerWave - 1)]) {
        Log::Message("Ko co trigger wave : " + std::to_string(indexTriggerWave));
        return;
    }
    // Each call builds a new runner, so a wave triggered twice runs twice, side by side.
    auto runner =
        std::make_unique<SpawnWave>(infoStage, infoStage->listTriggerWaves[static_cast<size_t>(indexTriggerWave - 1)]);
    runner->StartSpawn();
    listSpawnWaveEvent.push_back(std::move(runner));
}

void ControlStage::CheckDropItem(Vector3 pos) {
    if (!infoStage || !infoStage->infoDropItem) return;
    const InfoDropItem& drop = *infoStage->infoDropItem;
    // The references bind to the controller's own fields, so the one loop below updates the state
    // of gold, bonus and food in place.
    struct Kind {
        bool& mayDrop;
        int& count;
        int& timerKey;
        int rate;
        int max;
        float respawn;
        void (ControlPoolsGP::*spawn)(Vector3);
    };
    Kind kinds[] = {
        {isSpawnDropGold, indexSpawnGold, itemCt, drop.rateDropGold, drop.maxIndexDropGold, drop.timeRespawnGold,
         &ControlPoolsGP::DropGold},
        {isSpawnDropBonus, indexSpawnBonus, itemCtBonus, drop.rateDropBonus, drop.maxIndexDropBonus,
         drop.timeRespawnBonus, &ControlPoolsGP::DropBonus},
        {isSpawnDropFood, indexSpawnFood, itemCt2, drop.rateDropFood, drop.maxIndexDropFood, drop.timeRespawnFood,
         &ControlPoolsGP::DropFood},
    };
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    for (Kind& kind : kinds) {
        // Each kind rolls for itself, so one death can drop several. At a rate of 30 a roll of 29
        // drops and 30 does not.
        if (!kind.mayDrop || Random::Range(0, 100) >= kind.rate) continue;
        kind.mayDrop = false;
        kind.count += 1;
        if (battle && battle->controlPoolsGP) (battle->controlPoolsGP.Get()->*kind.spawn)(pos);
        CountTimeFinish* timers = CountTimeFinish::instance();
        // At the maximum no timer is set and mayDrop stays false, which ends this kind. With a
        // maximum of 2, the first drop sets a respawn timer and the second does not.
        if (kind.count >= kind.max || !timers) continue;
        timers->Stop(kind.timerKey);
        // These point at the controller's fields, not into the local table, which is gone when the
        // timer completes. The callback tests the controller before writing through them.
        bool* mayDrop = &kind.mayDrop;
        int* timerKey = &kind.timerKey;
        kind.timerKey = timers->SetInfo(
            kind.respawn,
            [self = Ref<ControlStage>(this), mayDrop, timerKey](int) {
                if (!self) return;
                *timerKey = 0;
                *mayDrop = true;
            },
            nullptr, false, 0.0f, 0.0f);
    }
}

// The wave's delay is waited once, before the first entry, whereas normal waves add it to every
// release. With a wave delay of 2, an entry delay of 1 and three units, the releases come at about
// 3, 4 and 5.
void SpawnWave::StartSpawn() {
    countTime = 0.0f;
    isActive = true;
    indexListEnemy = 0;
    indexAmountEnemyInList = 0;
    if (infoWave->delaySpawm > 0.0f) {
        state = STATE_DELAY_WAVE;
        timeActive = infoWave->delaySpawm;
        return;
    }
    state = STATE_SPAWN;
    const auto* entry = CurrentEntry();
    timeActive = entry ? (*entry)->delaySpawm : 0.0f;
}

// Returns a pointer into the wave's own list, valid as long as that list is not changed. An empty
// slot counts as no entry, which ends the wave.
const std::shared_ptr<InfoEnemyWave>* SpawnWave::CurrentEntry() const {
    const auto& list = infoWave->listEnemys;
    if (indexListEnemy < 0 || indexListEnemy >= static_cast<int>(list.size()) ||
        !list[static_cast<size_t>(indexListEnemy)])
        return nullptr;
    return &list[static_cast<size_t>(indexListEnemy)];
}

void SpawnWave::UpdateDelaySpawnWave(float timeDelta) {
    if (!isActive) return;
    // Time past the delay is dropped at the reset: with steps of 0.4 a delay of 1 ends at 1.2, and
    // the next count starts from 0.
    countTime += timeDelta;
    if (timeActive > countTime) return;
    if (state == STATE_DELAY_WAVE) {
        state = STATE_SPAWN;
        const auto* entry = CurrentEntry();
        timeActive = entry ? (*entry)->delaySpawm : 0.0f;
        countTime = 0.0f;
        return;
    }
    SpawmEnemy();
}

void SpawnWave::SpawmEnemy() {
    const auto* current = CurrentEntry();
    if (!current) {
        // A wave without units (or past its last) ends.
        isActive = false;
        return;
    }
    const std::shared_ptr<InfoEnemyWave>& entry = *current;
    // An entry with an amount of 0 releases nothing and is stepped over below.
    if (indexAmountEnemyInList < entry->amount) {
        if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) {
            // The start position can stay zero, because a summon that appears standing is placed
            // at its final position.
            battle->AddElementInfoSpawnUnit(entry, Vector3{}, infoStage->GetPosSpawnByIdPosSpawn(entry->indexPosition),
                                            entry->id, TypeManager::TYPE_APPEAR_SUMMON_UNIT_STAND,
                                            TypeManager::TYPE_SKILL_SUMMON_UNIT_NEW, 0, 0.0f, 0.0f);
        }
    }
    indexAmountEnemyInList += 1;
    if (indexAmountEnemyInList < entry->amount) {
        // timeActive is kept, so the next unit of the entry waits the same delay.
        countTime = 0.0f;
        return;
    }
    indexListEnemy += 1;
    indexAmountEnemyInList = 0;
    countTime = 0.0f;
    if (const auto* next = CurrentEntry()) {
        timeActive = (*next)->delaySpawm;
    } else {
        isActive = false;
    }
}

void TriggerEventWave::ActiveEvent() {
    // Set even when there is no controller to start the wave.
    isActived = true;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle && battle->controlStage) battle->controlStage->ActiveTriggerWave(indexWaveTrigger);
}

}  // namespace harrow
