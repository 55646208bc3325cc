/*
 * Holds one unit that is due to appear and releases it when the owner asks. A SetInfo method
 * stores the data of its kind, marks it in typeSpawnUnit and starts the delay. Once isActiveSpawn
 * is true the element is ready for ActiveSpawnUnit, which picks the release by that mark and does
 * not test the flag itself. ResetPool prepares the element for another use.
 */
#include "game/battle/stage/element_info_spawn_unit.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/setup/battle_setup.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"

namespace harrow {

void ElementInfoSpawnUnit::StartDelay(float delayTime) {
    CountTimeFinish* timers = CountTimeFinish::instance();
    // Without a timer service the element is ready at once, since nothing would ever end its
    // delay.
    if (delayTime <= 0.0f || !timers) {
        isActiveSpawn = true;
        return;
    }
    isActiveSpawn = false;
    // A delay still running from an earlier start is stopped before its key is replaced.
    timers->Stop(keyDelay);
    // The callback holds a plain this, so the element must stay alive until the timer completes or
    // ResetPool stops it.
    keyDelay = timers->SetInfo(
        delayTime, [this](int key) { ActiveSpawnDelayDone(key); }, nullptr, false, 0.0f, 0.0f);
}

void ElementInfoSpawnUnit::ActiveSpawnDelayDone(int key) {
    // A timer of an earlier use of this element has no say over the current one.
    if (key != keyDelay) return;
    keyDelay = 0;
    isActiveSpawn = true;
}

void ElementInfoSpawnUnit::SetInfoSummon(const std::shared_ptr<InfoEnemyWave>& pInfoUnit, Vector3 pPosStart,
                                         Vector3 pPosFinal, int pIdUnit, int pTypeAppearSummon,
                                         int pTypeSkillSummonUnit, int pCountClone, float pAddStatClone,
                                         float pSizeUnitMainSummon, float delayTime) {
    // Each SetInfo method writes only the fields of its own kind. Others may keep values from an
    // earlier use, and the mark in typeSpawnUnit keeps them from being read.
    infoUnit = pInfoUnit;
    posStart = pPosStart;
    posFinal = pPosFinal;
    idUnit = pIdUnit;
    typeAppearSummon = pTypeAppearSummon;
    typeSkillSummonUnit = pTypeSkillSummonUnit;
    countClone = pCountClone;
    addStatClone = pAddStatClone;
    sizeUnitMainSummon = pSizeUnitMainSummon;
    typeSpawnUnit = kSummon;
    // Comes last, because a delay of 0 marks the element ready within this call.
    StartDelay(delayTime);
}

// This kind carries no wave entry; the unit is set up from its id and group alone.
void ElementInfoSpawnUnit::SetInfoSpawnUnit(int pIdUnit, Vector3 pPosStart, int pIdGroup, float delayTime) {
    idUnit = pIdUnit;
    posStart = pPosStart;
    idGroup = pIdGroup;
    typeSpawnUnit = kSpawnUnit;
    StartDelay(delayTime);
}

void ElementInfoSpawnUnit::SetInfoSpawnSoulSkill(bool pIsUpdateZ, int pIdGroupAtk, bool pIsRight, int pIdItemDrop,
                                                 Vector3 pPosStart, Vector3 pPosTarget, int pTypeItemMove,
                                                 float pTimeMoveItem, float pSpeedMoveItem,
                                                 const DamageIntoUnit& pInfoDamage,
                                                 const InfoAttackUnit& pInfoAttackUnit, float delayTime,
                                                 float pKcXCompareStart, float pKcYCompareStart, float pTimeActiveDMG) {
    isUpdateZ = pIsUpdateZ;
    idGroupAtk = pIdGroupAtk;
    isRight = pIsRight;
    idItemDrop = pIdItemDrop;
    posStart = pPosStart;
    // The target shares posFinal with the summons, where it means the place of appearance.
    posFinal = pPosTarget;
    typeItemMove = pTypeItemMove;
    timeMoveItem = pTimeMoveItem;
    speedMoveItem = pSpeedMoveItem;
    infoDamage = pInfoDamage;
    infoAttackUnit = pInfoAttackUnit;
    kcXCompareStart = pKcXCompareStart;
    kcYCompareStart = pKcYCompareStart;
    timeActiveDMG = pTimeActiveDMG;
    typeSpawnUnit = kSoulSkill;
    StartDelay(delayTime);
}

void ElementInfoSpawnUnit::ActiveSpawnUnit() {
    switch (typeSpawnUnit) {
        case kSummon:
            ReleaseSummon();
            break;
        case kSpawnUnit:
            ReleaseSpawnUnit();
            break;
        case kSoulSkill:
            ReleaseSoulSkill();
            break;
        default:
            Log::Message("Error  typeSpawnUnit : " + std::to_string(typeSpawnUnit));
    }
}

void ElementInfoSpawnUnit::ReleaseSummon() {
    bool jump = typeAppearSummon == TypeManager::TYPE_APPEAR_SUMMON_UNIT_JUMP;
    // Tested before a unit is taken, so an unknown value uses none from the pools.
    if (!jump && typeAppearSummon != TypeManager::TYPE_APPEAR_SUMMON_UNIT_STAND) {
        Log::Message("Error : " + std::to_string(typeAppearSummon));
        return;
    }
    // No pooled unit (a missing template): the summon is skipped and counts as released.
    BaseUnit* unit = BattleSetup::SpawnAt(idUnit, jump ? posStart : posFinal);
    if (!unit) return;
    unit->SetInfoUnit(infoUnit, false, jump, false);
    // Only a clone needs more data. An unknown skill type is just logged: the unit is already on
    // the field and stays there.
    if (typeSkillSummonUnit == TypeManager::TYPE_SKILL_SUMMON_UNIT_CLONE) {
        unit->SetCountClone(countClone, addStatClone, sizeUnitMainSummon);
    } else if (typeSkillSummonUnit != TypeManager::TYPE_SKILL_SUMMON_UNIT_NEW) {
        Log::Message("Error : " + std::to_string(typeSkillSummonUnit));
    }
}

void ElementInfoSpawnUnit::ReleaseSpawnUnit() {
    if (BaseUnit* unit = BattleSetup::SpawnAt(idUnit, posStart)) unit->SetInfoUnitGetData(idUnit, idGroup);
}

void ElementInfoSpawnUnit::ReleaseSoulSkill() {
    float side = isRight ? 1.0f : -1.0f;
    // The x offset is mirrored with the facing: 2 and 1 become (-2, 1) when facing left. The small
    // negative z puts the unit just in front of its reference point.
    Vector3 offset{kcXCompareStart * side, kcYCompareStart, -0.05f};
    Vector3 position;
    // The move type decides where the unit begins: 1 at the target and 2 and 4 at the start, each
    // with the offset, 3 scattered around the target, 5 and 6 exactly at the start.
    switch (typeItemMove) {
        case 1:
            position = posFinal + offset;
            break;
        case 2:
        case 4:
            position = posStart + offset;
            break;
        case 3: {
            float x = Random::Range(-4.0f, 4.0f);
            float y = Random::Range(-1.0f, 1.0f);
            // Around a target at (10, 5) this gives x from 6 to 14 and y from 4 to 6; the compare
            // offsets are not used.
            position = posFinal + Vector3{x, y, -0.05f};
            break;
        }
        case 5:
        case 6:
            position = posStart;
            break;
        default:
            Log::Message("Chua co loai typeItemMove nay : " + std::to_string(typeItemMove));
            // Leaves before a unit is taken, so an unknown type releases nothing.
            return;
    }
    BaseUnit* unit = BattleSetup::SpawnAt(Config::ID_UNIT_SOUL_SKILL, position);
    if (!unit) return;
    unit->SetInfoUnitGetData(Config::ID_UNIT_SOUL_SKILL, TypeManager::TAG_INDEX_SOUL);
    // The target is passed on for every move type, even where it did not decide the starting
    // place.
    unit->SetInfoUnitChangeToSkill(isUpdateZ, idGroupAtk, isRight, posFinal, idItemDrop, typeItemMove, timeMoveItem,
                                   speedMoveItem, infoDamage, infoAttackUnit, timeActiveDMG);
}

void ElementInfoSpawnUnit::ResetPool() {
    // Drops the shared entry, so an idle element does not keep it alive.
    infoUnit.reset();
    if (CountTimeFinish* timers = CountTimeFinish::instance()) timers->Stop(keyDelay);
    // With the key cleared, a late completion of the old timer no longer matches and is ignored.
    // The remaining fields stay as they are until the next SetInfo call.
    keyDelay = 0;
    isActiveSpawn = false;
}

}  // namespace harrow
