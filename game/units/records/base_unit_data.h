// A unit's fixed-layout state: identity, position, group, target, mount link and the end-of-animation flags.
// Embedded in the unit and copied whole into the job lists every step, so it holds only plain values and
// one-byte BlittableBool flags (facingRight alone is a plain bool). Resets are partial on purpose: never assign
// a fresh record to a live unit. Owned by the battle units; main thread only.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "game/config/rows/blittable_bool.h"

namespace harrow {

struct BaseUnitData {
    static constexpr float kMaxTimeNotHasTarget = 100000.0f;

    // The all-zero record.
    static BaseUnitData defaultNew() { return BaseUnitData{}; }

    // Clears the state of a life; identity, group, facing, lock, fire mode, hit kind, mount facing, path mode
    // and grid cells stay.
    void ResetValue() {
        stageAnim = 0;
        indexSkillUse = indexAttackUse = keyDicMainTarget = keyDicUnitRequestRideMount = keyDicMount = -1;
        idGroupAtkChange = -1;
        state = 0;
        directionLookAt = directionVangItemDie = Vector2{};
        position = positionOld = positionTargetAttack = Vector3{};
        heightGravity = angleUnitRender = 0.0f;
        minRangeSkillX = maxRangeSkillX = minRangeSkillY = maxRangeSkillY = 0.0f;
        countTimeNotHasTarget = 0.0f;
        countClone = 0;
        isNotHasTarget = true;
        isImmDmg = requestRideMount = linkedMount = isOnMount = false;
        endSkillActive = endAttackActive = endChargeActive = endActiveAppear = false;
        isChangeAtkGroup = isShowInBattle = false;
        typeGoalUnit = 1;
    }
    // -1 logs an error line with the unit's id, key and target, and is stored all the same.
    void SetIdAttackNow(int idAttack);
    void SetIdSkillNow(int idSkill, float pMinRangeSkillX, float pMaxRangeSkillX, float pMinRangeSkillY,
                       float pMaxRangeSkillY);
    void SetTarget(int pKeyDicMainTarget) {
        keyDicMainTarget = pKeyDicMainTarget;
        if (pKeyDicMainTarget > 0) {
            countTimeNotHasTarget = 0.0f;
            isNotHasTarget = false;
        } else {
            isNotHasTarget = true;
        }
    }
    void ResetLateUpdate() {
        typeAttackBeHitNow = raceAttackBeHitNow = 0;
        endSkillActive = endAttackActive = endChargeActive = endActiveAppear = false;
    }
    void triggerEndSkillActive() { endSkillActive = true; }
    void triggerEndAttackActive() { endAttackActive = true; }
    void triggerEndChargeActive() { endChargeActive = true; }
    void triggerEndActiveAppear() { endActiveAppear = true; }
    void SetShowInBattle(bool value) { isShowInBattle = value; }
    void SetTypeGoaldUnit(int value) { typeGoalUnit = value; }
    void SetIsChangeAtkGroup(int idGroupAtk) {
        isChangeAtkGroup = true;
        idGroupAtkChange = idGroupAtk;
    }
    void SetPostionTarget(Vector3 value) { positionTargetAttack = value; }
    void SetActiveMovePathfinding(bool value) { isActiveMovePathfinding = value; }
    void SetGirdPosNow(Vector2Int value) { girdPosNow = value; }
    void SetGirdPosTargetNow(Vector2Int value) { girdPosTargetNow = value; }
    void SetCountClone(int value) { countClone = value; }

    int32_t idUnit = 0;
    // TypeManager VATTHE_.
    int32_t typeVatThe = 0;
    int32_t keyDicMain = 0;
    // z is the draw depth.
    Vector3 position;
    Vector3 positionOld;
    float heightGravity = 0.0f;
    // Degrees.
    float angleUnitRender = 0.0f;
    int32_t stageAnim = 0;
    // -1 none.
    int32_t indexSkillUse = 0;
    float minRangeSkillX = 0.0f;
    float maxRangeSkillX = 0.0f;
    float minRangeSkillY = 0.0f;
    float maxRangeSkillY = 0.0f;
    Vector3 positionTargetAttack;
    // -1 none.
    int32_t indexAttackUse = 0;
    BlittableBool isLockTarget;
    // TypeManager TAG_INDEX_; always equal to indexTag.
    int32_t myRace = 0;
    int32_t indexTag = 0;
    BlittableBool isActiveAIFire;
    // -1 none.
    int32_t keyDicMainTarget = 0;
    int32_t state = 0;
    Vector2 directionLookAt;
    bool facingRight = false;
    int32_t typeAttackBeHitNow = 0;
    int32_t raceAttackBeHitNow = 0;
    BlittableBool isImmDmg;
    Vector2 directionVangItemDie;
    // Seconds, capped at kMaxTimeNotHasTarget.
    float countTimeNotHasTarget = 0.0f;
    BlittableBool isNotHasTarget;
    int32_t countClone = 0;
    BlittableBool requestRideMount;
    int32_t keyDicUnitRequestRideMount = 0;
    BlittableBool linkedMount;
    BlittableBool isOnMount;
    int32_t keyDicMount = 0;
    BlittableBool facingRightMount;
    BlittableBool endSkillActive;
    BlittableBool endAttackActive;
    BlittableBool endChargeActive;
    BlittableBool endActiveAppear;
    BlittableBool isActiveMovePathfinding;
    Vector2Int girdPosNow;
    Vector2Int girdPosTargetNow;
    BlittableBool isChangeAtkGroup;
    // -1 none.
    int32_t idGroupAtkChange = 0;
    // TypeManager TYPE_GOAL_UNIT_.
    int32_t typeGoalUnit = 0;
    BlittableBool isShowInBattle;
};

}  // namespace harrow
