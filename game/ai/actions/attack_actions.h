// The actions that make a unit attack: the planned attack with its optional charge, telegraph and recovery, a
// bare charge, a reload, and the four auto-attack actions of the joystick-driven hero. They only raise commands
// through the motion part and time the phases around them; the combat code lands the hits on the animation's
// key events. Owned by the unit AI; main thread only.
#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/ai/action_base.h"
#include "game/config/info/info_attack_unit.h"

namespace harrow {

class BaseUnit;
class MotionUnit;
class Transform;

// Code 2: charge (optional, the aim following the target for a while and then frozen) -> attack -> end delay.
class ActionAttackTarget : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;

    void ResetValue();
    void ActiveCharge(float time);
    void ActiveTimeStopCheckDirection(float time);
    void ActiveDelayHelp(float time);
    void ActiveTimeStop(float time);
    void SaveStopDirectionWhenCharge(Vector3 point, Vector2 direction);

    Ref<BaseUnit> baseUnit;
    Ref<BaseUnit> baseUnitTarget;
    InfoAttackUnit infoAtk;
    bool isStopDirection = false;
    float timeStopDirection = 0.0f;
    bool isCharge = false;
    float timeCharge = 0.0f;
    bool isStopAttack = false;
    float timeStopAtk = 0.0f;
    bool isDelayActiveHelp = false;
    float timeDelayActiveHelp = 0.0f;
    bool isStopDirectionWhenCharge = false;
    Vector3 posTargetStopDirectionCharge;
    Vector2 directionStopDirectionCharge;
    Vector3 posTarget;
    Vector2 direct;

private:
    void StartSet(BaseUnitData& baseUnitData, ActionAI& actionAI);
    void SetAttackActive(ActionAI& actionAI, MotionUnit& motionUnit, Ref<Transform> trTarget, Vector3 point);
    void ActiveHelpActiveDelay(BaseUnit& unit);
    void RefreshTarget(BaseUnit& unit);
    // Aims at the unit's target point: faces it and stores the direction.
    void AimAtTarget(BaseUnit& unit);
    void UpdateCharge(BaseUnit& unit, ActionAI& actionAI, bool following, float deltaTime);
};

// Code 12: the unit's current skill, after an optional charge with its telegraph.
class ActionActiveSkill : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;

    void ResetValue() { isCharge = isDelayActiveHelp = false; }
    void ActiveCharge(float time) {
        timeCharge = time;
        isCharge = true;
    }
    void ActiveDelayHelp(float time) {
        timeDelayActiveHelp = time;
        isDelayActiveHelp = true;
    }

    Ref<BaseUnit> baseUnit;
    Ref<BaseUnit> baseUnitTarget;
    InfoAttackUnit infoAtk;
    bool isCharge = false;
    float timeCharge = 0.0f;
    bool isDelayActiveHelp = false;
    float timeDelayActiveHelp = 0.0f;
    Vector3 posTarget;

private:
    // Raises the unit's current skill; the arguments of the designed operation are not needed.
    void SetSkillActive(BaseUnit& unit);
    void ActiveHelpActiveDelay(BaseUnit& unit);
};

// Code 30: raises the charge; ends by its end conditions.
class ActionCharge : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

// Code 11: the reload animation for a drawn time; a normal end refills the first gun, a forced end does not.
class ActionReload : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;

    float kcEnemyVaVatCan = 0.0f;
    float timeDungNhin = 0.0f;
    bool isLimit = true;
};

// No action code makes it: waits for the unit's attack delay.
class ActionDelayAttack : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;

    float timeDungNhin = 0.0f;
};

// The four auto-attack actions of the joystick-driven unit; the joystick moves it, they aim and fire.
class ActionAutoAtkBase : public ActionBase {
public:
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;

    Ref<BaseUnit> baseUnit;
    Ref<BaseUnit> baseUnitTarget;

protected:
    // Looks the unit and the target up; false (after ending the action) when an attacking action has none.
    bool StartLookup(BaseUnitData& baseUnitData, ActionAI& actionAI, bool needsTarget);
    // Faces the target, looks at it from `from` and raises the auto attack.
    void SetupMotion(Vector3 from);
    void RaiseIdle();
    void RaiseRun();
    // Without a target the idle and run actions look at the unit's own position.
    bool looksAtSelfWithoutTarget = false;
};

class ActionIdleAutoAtk : public ActionAutoAtkBase {
public:
    ActionIdleAutoAtk() { looksAtSelfWithoutTarget = true; }
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

class ActionRunAutoAtk : public ActionAutoAtkBase {
public:
    ActionRunAutoAtk() { looksAtSelfWithoutTarget = true; }
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

class ActionStandAtkAutoAtk : public ActionAutoAtkBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void SetAttackActive();
};

class ActionRunAtkAutoAtk : public ActionAutoAtkBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void SetAttackActive();
};

}  // namespace harrow
