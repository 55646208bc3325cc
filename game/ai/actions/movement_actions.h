// The actions that walk a unit - towards its target until in range, to a commanded point, in a commanded
// direction, across the field - and the two that make it stand. They set the move target of the movement record
// and start walking through the motion part; units on a path map are steered from cell to cell of their path.
// Owned by the unit AI; main thread only.
#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/ai/action_base.h"

namespace harrow {

class BaseUnit;

// The follow goal: the near side of the target within range r in x and within its depth band in y, from
// start-of-step positions; a unit already within either keeps that coordinate.
Vector3 GoalNearTarget(Vector3 myPosition, Vector3 targetPosition, float range, float depthHalf);
// Sends the unit towards the goal: along its path on a path map (asking for a new path when the goal's cell
// changed), else straight. exactCellTargets is false for the skill-range follow, which walks cell centres only.
void SteerTowards(BaseUnit& unit, BaseUnit& target, Vector3 goal, bool exactCellTargets);

// Code 1.
class ActionMoveToTarget : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateMoveToFollow(BaseUnitData& baseUnitData, ActionAI& actionAI);

    float rangeAttackX = 0.0f;
    Ref<BaseUnit> baseUnit;
    Ref<BaseUnit> baseUnitTarget;
};

// Code 6.
class ActionMoveMaxRange : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CheckUpdateMove(BaseUnitData& baseUnitData, ActionAI& actionAI);

    Ref<BaseUnit> baseUnit;
    float maxRange = 0.0f;
    float kcEnemyVaVatCanX = 0.0f;
    float kcEnemyVaVatCanY = 0.0f;
    float kcEnemyVaVatCanY2 = 0.0f;
    int stateMove = 0;
};

// Code 28.
class ActionMoveToTargetRangeSkill : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateMoveToFollow(BaseUnitData& baseUnitData);

    Ref<BaseUnit> baseUnit;
    Ref<BaseUnit> baseUnitTarget;
};

// Code 16: to the commanded point.
class ActionMoveTo : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

// Code 29: towards the commanded point and on past it.
class ActionMoveDirection : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

// Code 18: runs to the field's edge on its target's side.
class ActionFastRun : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

// Codes 10 and 3: stand for a drawn time (or until the end conditions hold).
class ActionWaitTarget : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;

    float kcEnemyVaVatCan = 0.0f;
    float timeDungNhin = 0.0f;
    bool isLimit = true;
};

class ActionDungNhin : public ActionBase {
public:
    static constexpr int kIdUnitFacesTarget = 21;

    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;

    float kcEnemyVaVatCan = 0.0f;
    float timeDungNhin = 0.0f;
    bool isLimit = true;
};

}  // namespace harrow
