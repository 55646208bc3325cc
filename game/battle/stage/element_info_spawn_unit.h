// One queued release of the battle's spawn queue: a summon of a wave or a skill (kind 1), a plain spawn by id
// and group (kind 2) or a skill object dropped by a unit (kind 3). Elements are recycled: the battle context
// takes a free one, fills it, queues it, and at the drain releases the ready ones and keeps them for reuse.
// Owned by the battle context's queue lists; main thread only.
#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/info/info_attack_unit.h"
#include "game/config/info/info_stage.h"

namespace harrow {

class ElementInfoSpawnUnit {
public:
    static constexpr int kSummon = 1;
    static constexpr int kSpawnUnit = 2;
    static constexpr int kSoulSkill = 3;

    void SetInfoSummon(const std::shared_ptr<InfoEnemyWave>& pInfoUnit, Vector3 pPosStart, Vector3 pPosFinal,
                       int pIdUnit, int pTypeAppearSummon, int pTypeSkillSummonUnit, int pCountClone,
                       float pAddStatClone, float pSizeUnitMainSummon, float delayTime);
    void SetInfoSpawnUnit(int pIdUnit, Vector3 pPosStart, int pIdGroup, float delayTime);
    void SetInfoSpawnSoulSkill(bool pIsUpdateZ, int pIdGroupAtk, bool pIsRight, int pIdItemDrop, Vector3 pPosStart,
                               Vector3 pPosTarget, int pTypeItemMove, float pTimeMoveItem, float pSpeedMoveItem,
                               const DamageIntoUnit& pInfoDamage, const InfoAttackUnit& pInfoAttackUnit,
                               float delayTime, float pKcXCompareStart, float pKcYCompareStart, float pTimeActiveDMG);
    // Timer completion: ready at the next drain.
    void ActiveSpawnDelayDone(int key);
    // Releases the unit of this element; nothing when the pools have none.
    void ActiveSpawnUnit();
    // Drops the wave entry, stops a delay still running and clears the ready flag, so that a reused element
    // is neither released at once nor fired later by a stale timer.
    void ResetPool();

    std::shared_ptr<InfoEnemyWave> infoUnit;
    int typeAppearSummon = 0;
    int typeSkillSummonUnit = 0;
    int countClone = 0;
    float addStatClone = 0.0f;
    float sizeUnitMainSummon = 0.0f;
    int idUnit = 0;
    Vector3 posStart;
    Vector3 posFinal;
    bool isRight = false;
    bool isUpdateZ = false;
    int idGroup = 0;
    int idGroupAtk = 0;
    int idItemDrop = 0;
    int typeItemMove = 0;
    float timeMoveItem = 0.0f;
    float speedMoveItem = 0.0f;
    float kcXCompareStart = 0.0f;
    float kcYCompareStart = 0.0f;
    float timeActiveDMG = 0.0f;
    DamageIntoUnit infoDamage;
    InfoAttackUnit infoAttackUnit;
    int typeSpawnUnit = 0;
    bool isActiveSpawn = false;
    // Key of the delay timer; 0 when none runs.
    int keyDelay = 0;

private:
    void StartDelay(float delayTime);
    void ReleaseSummon();
    void ReleaseSpawnUnit();
    void ReleaseSoulSkill();
};

}  // namespace harrow
