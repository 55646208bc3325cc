// A unit's fixed-layout movement record (MotitionData) and one forced move (ForeActiveData). Both live inside
// the unit and are copied into the movement jobs every step; booleans are one-byte BlittableBool. Directions are
// scaled so that |x| + |y| = 1, not to unit length. Resets are partial on purpose. Owned by the battle units;
// main thread only.
#pragma once

#include "engine/math/vector.h"
#include "game/config/rows/blittable_bool.h"

namespace harrow {

struct BaseUnitData;

struct ForeActiveData {
    Vector2 directionFore;
    // Distance per second.
    float distanceOn1s = 0.0f;
    // Seconds.
    float timeActiveFore = 0.0f;
    float countTime = 0.0f;
    BlittableBool isComplete;
};

struct MotitionData {
    // Starts a new leg towards the target; neither starts nor stops walking.
    void ChangePosMoveTo(const BaseUnitData& baseUnitData, Vector3 pPosTarget, bool pIsCheckCompleteMove);
    void ResetValue() {
        isCheckCompleteMove = false;
        countTimeMoveActiveDust = 0.0f;
        isActivedCheckKoTrungFirst = isActiveMoveTo = false;
        pWSpeed = speedJoinBattle = speedActiveSkill = 0.0f;
        tileSpeedChange = 1.0f;
        posTarget = Vector3{};
        completePosTarget = joystickTouchDown = autoFindtargetAttack = false;
        activeCameraFollow = activeJoystick = false;
    }
    void SetCheckDone(const BaseUnitData& baseUnitData);
    void SetCompleteMove() { completePosTarget = true; }
    void SetActiveMoveTo(bool pIsActiveMoveTo) { joystickTouchDown = isActiveMoveTo = pIsActiveMoveTo; }
    void SetPosMoveFinish(Vector3 posFinish) { posTargetFinish = posFinish; }
    void SetDirectionAttack(Vector3 pPosTargetAttack, Vector2 pDirectionAttack) {
        posTargetAttack = pPosTargetAttack;
        directionAttack = pDirectionAttack;
    }
    void SetActivedCheckKoTrungFirst(bool value) { isActivedCheckKoTrungFirst = value; }
    void ActiveAutoFindTarget() { autoFindtargetAttack = true; }
    void RemoveAutoFindTarget() { autoFindtargetAttack = false; }
    void ActiveCameraFollow() { activeCameraFollow = true; }
    void RemoveCameraFollow() { activeCameraFollow = false; }
    void ActiveJoystick() { activeJoystick = true; }
    void RemoveJoystick() {
        activeJoystick = false;
        directionJoystick = directionMove = Vector2{};
    }
    // The position is not used.
    void StartMoveJoystick(Vector3 /*momentPostion*/) { joystickTouchDown = isActiveMoveTo = true; }
    void SwipeMoveJoystick(Vector2 direction) { directionJoystick = directionMove = direction; }
    void EndMoveJoystick(Vector3 /*momentPostion*/) { joystickTouchDown = isActiveMoveTo = false; }
    void AddMovePWSpeed(float value) { pWSpeed = value; }
    void RemovePWSpeed() { pWSpeed = 0.0f; }
    void ActiveMoveJoinBattle(float value) { speedJoinBattle = value; }
    void UnActiveMoveJoinBattle() { speedJoinBattle = 0.0f; }
    void ActiveAddSpeedBySkill(float value) { speedActiveSkill = value; }
    void UnActiveSpeedAddBySkill() { speedActiveSkill = 0.0f; }

    BlittableBool isActivedCheckKoTrungFirst;
    BlittableBool isActiveMoveTo;
    // World units per second.
    float moveSpeed = 0.0f;
    Vector3 posTarget;
    Vector3 posTargetFinish;
    float pWSpeed = 0.0f;
    float speedJoinBattle = 0.0f;
    float speedActiveSkill = 0.0f;
    // Ground surface multiplier; 1 is normal ground.
    float tileSpeedChange = 0.0f;
    BlittableBool isRight;
    BlittableBool isUp;
    BlittableBool completePosTarget;
    Vector2 directionMove;
    BlittableBool isCheckCompleteMove;
    float countTimeMoveActiveDust = 0.0f;
    float timeMoveActiveDust = 0.0f;
    BlittableBool activeCameraFollow;
    BlittableBool activeJoystick;
    BlittableBool joystickTouchDown;
    Vector2 directionJoystick;
    BlittableBool autoFindtargetAttack;
    Vector2 directionAttack;
    Vector3 posTargetAttack;
};

}  // namespace harrow
