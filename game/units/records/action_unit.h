// The per-unit event hub: the one place where a unit's logic, its AI actions, its attack and skill parts and
// its animation driver talk to each other. Whoever changes the unit's state raises an event; whoever must react
// subscribes. The unit logic subscribes once at creation and never unsubscribes; drivers and skill animations
// subscribe their own handlers. Raising an event without subscribers does nothing. Owned by the battle units;
// main thread only.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class BaseUnit;
class Transform;
struct InfoSkillUnitData;

class ActionUnit : public Component {
public:
    Event<> IdleAction;
    Event<> DisobeyAction;
    Event<> RunAction;
    // Attack index in the unit's attack list, target transform (may be none).
    Event<int, Ref<Transform>> AttackAction;
    // The skill record is changed in place by its handlers.
    Event<InfoSkillUnitData&, BaseUnit&> SkillAction;
    // Seconds the death lasts.
    Event<float> DieAction;
    Event<> DropRdItemUnitDie;
    Event<float> FaceDieAction;
    // Remaining health rate, 0 to 1.
    Event<float> HitAction;
    Event<> ReloadAction;
    Event<> BeHitAction;
    Event<> stopToActiveAction;
    // Direction, speed, seconds: a forced move.
    Event<Vector2, float, float> AddMoreMove;
    Event<Vector3> SetPosTarget;
    // Parent, effect type, seconds, local offset.
    Event<Ref<Transform>, int, float, Vector2> ActiveEffectOnUnit;
    Event<float> SetTimeScale;
    Event<> ResetPool;
    // Key-event count of the attack animation.
    Event<int> ActiveAttack;
    // Effect-event count, is attack, attack or skill index.
    Event<int, bool, int> ActiveEffect;
    Event<> ActiveSkill;
    Event<> EndActiveSkill;
    Event<> AppearAction;
    Event<> ChargeAction;
    Event<> EndAttackActive;
    Event<> EndActiveAppear;
    Event<> EndActiveCharge;
    Event<> EndActiveBuffSkill;
    Event<> TouchSkillUnit;
    Event<Vector3> SetStartPosSkill;
    // Own position, target position, half height, facing right.
    Event<Vector3, Vector3, float, bool> LookTargetPosition;
    // Gun id.
    Event<int> UseGun;
    Event<Vector2> SetDirectLookPosition;
    // Event count of a skill animation's damage key-event.
    Event<int> ActiveDmgUnitSkill;
    Event<> DieBienMatLuon;
    Event<int> SetRank;
};

}  // namespace harrow
