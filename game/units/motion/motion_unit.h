// The motion part of every unit: the AI's actions command it, and it turns each command into an event on the
// unit's hub and into flags and targets of the movement record; it also keeps the unit's forced moves, timed
// time scale and stun, the facing, and the zombie base's destruction sequence. It moves nothing itself: the
// movement jobs do. Owned by the battle units; main thread only.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/units/motion/motition_data.h"

namespace harrow {

class ActionUnit;
class BaseUnit;
class LineDirecAtk;
class RangeAtkCB;
class Transform;
struct InfoSkillUnitData;

class MotionUnit : public Component {
public:
    // Idle, timed time scale off, forced moves cleared; a running stun survives.
    void ResetPool();
    void IdleActive();
    void ActiveMove();
    // Stops walking and, on a path map, the path following; raises nothing.
    void StopMove();
    void ActiveStopToActiveAction();
    void SetPositionMove(float x, float y) { posEndMove = Vector2{x, y}; }
    void AttackActive(int idAttack, Ref<Transform> trTarget, Vector3 posTarget);
    void AutoAttackActive(Ref<Transform> trTarget, Vector3 posTarget);
    void SkillAction(InfoSkillUnitData& infoSkill);
    void DieActive(float timeDie);
    void FaceDieActive(float timeDie);
    // These four raise their event only when it has a listener.
    void ReloadActive();
    void BeHitActive();
    void AppearActive();
    void ChargeActive();
    void ClearForeOnUnit() { listForeActive.clear(); }
    // A distance of exactly 0 adds nothing. distanceKnockBack is used as distance per second.
    void ActiveKnockBack(Vector2 pDirectionKnockback, float distanceKnockBack, float timeKnockBack);
    void AddMoveMore(Vector2 pDirectionMove, float speedMoveMore, float timeMoveMore);
    void ActiveSetTimeScale(float timeScale, float pTimeActiveScale);
    void RemoveActiveTimeScale();
    void ActiveSetStun(float pTimeActiveStun);
    void RemoveActiveStun();
    void TrFlip();
    void Flip() { TrFlip(); }
    // A point level with the unit turns it to face left.
    void DoiMatTarget(Vector3 pos);
    // The zombie base's bursts of explosions for 3 s.
    void DieActive1002();
    void ExplosionDie(int key);
    void CompleteExplosion1002(int key);

    Ref<BaseUnit> baseUnit;
    Ref<ActionUnit> actionUnit;
    Vector2 posEndMove;
    bool isActiveTimeScale = false;
    float timeActiveScale = 0.0f;
    float countTimeActiveScale = 0.0f;
    bool isActiveStun = false;
    float timeActiveStun = 0.0f;
    float countTimeActiveStun = 0.0f;
    // Oldest first.
    std::vector<ForeActiveData> listForeActive;
    // The telegraphs shown now; none when none.
    Ref<LineDirecAtk> lineDirecAtk;
    Ref<RangeAtkCB> rangeAreaAtk;
    // Timer keys; 0 none.
    int eCd = 0;
    int eCtSkill = 0;

protected:
    // Binds the unit and hub and subscribes AddMoveMore to the hub's forced-move event.
    void OnCreate() override;
};

}  // namespace harrow
