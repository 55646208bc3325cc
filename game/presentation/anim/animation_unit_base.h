// The base of every unit animation driver. A driver sits on a child object of the unit, binds its handlers to
// the unit's event hub once when it is created, plays what the hub asks for, and reports the animation's key
// events and ends back on the hub: hits land only on an attack key event. It also runs the unit's element tint
// and its status-effect markers. The battle step advances every driver with the fixed step length. Owned by the
// battle presentation; main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class ActionUnit;
class BaseUnit;
class EffectOnUnit;
class Transform;
struct InfoSkillUnitData;

class AnimationUnitBase : public Component {
public:
    AnimationUnitBase();
    ~AnimationUnitBase() override;

    // ---- virtual operations, in slot order ----
    virtual void SetupInfo();
    virtual void UpdateMe(float /*deltaTime*/) {}
    virtual void SetTimeScale(float pTimeScale) { timeScale = pTimeScale; }
    virtual void AwakeActive();
    virtual void StartActive();
    virtual void SetRank(int /*rank*/) {}
    virtual void LookTargetPosition(Vector3 /*myPos*/, Vector3 /*posTarget*/, float /*heightHalf*/,
                                    bool /*isMyRight*/) {}
    virtual void AppearActive() {}
    virtual void HitUnit(float /*tileHp*/) {}
    virtual void AttackUnit(int idAttack, Ref<Transform> target);
    virtual void SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit);
    virtual void IdleActive() {}
    virtual void DieActive(float /*timeDie*/) {}
    virtual void ChargeActive() {}
    virtual void RunActive() {}
    virtual void DisobeyActive() {}
    virtual void HitActive() {}
    virtual void BeHitActive() {}
    virtual void KnockBackActive() {}
    virtual void VictoryActive() {}
    virtual void ResetPool();
    // Attack key event: reports the count of key events so far in this attack, then counts one more.
    virtual void ActiveAttack();
    virtual void ActiveSkill();
    virtual void ActiveBePoision() {}
    virtual void ActiveBeBurnFire() {}
    virtual void ActiveBeFreeze() {}
    virtual void ActiveBeThunder() {}
    virtual void EffectNormal() {}
    virtual void EndAnimAttackActive();
    virtual void EndAnimSkillActive();
    virtual void EndAnimAppearActive();
    virtual void EndAnimChargeActive();

    // ---- element tint and markers ----
    void SetupActiveDie(float time);
    void ResetListEffectOnUnit();
    // The tint-reset timer's completion.
    void ResetEffect(int pKeyDic);
    void ActiveEffectOnUnit(Ref<Transform> parent, int typeEffect, float time, Vector2 pos);
    void CheckAddEffect(Transform* parent, int typeEffect, Vector2 pos, float time);
    void ActiveEventEffect(int typeEffect, int index);
    // A marker's time ran out.
    void ActiveDoneEffect(int typeEffect);

    // ---- the dead body's fade: wait out the death less the fade time, then fade ----
    void ActiveWaitFace(float timeDie);
    void ActiveFaceDie();
    void UpdateWaitFaceDie(float deltaTime);
    void UpdateFaceOut(float deltaTime);

    // Seconds.
    float timeFace = 0.75f;
    float countTimeFace = 0.0f;
    bool isFaceDie = false;
    float timeWaitFace = 1.0f;
    bool isWaitFace = false;
    float timeScale = 1.0f;
    int CountEventAttack = 0;
    Ref<ActionUnit> actionUnit;
    bool isDie = false;
    // Key of the tint-reset timer; 0 none.
    int ctEffect = 0;
    // At most one marker of each type, in the order they came.
    std::vector<Ref<EffectOnUnit>> listEffectOnUnit;
    std::function<void(int)> cdDoneEffect;
    std::function<void(int, int)> cdEventEffect;

protected:
    // The body's alpha at each step of the fade, 0 at its end; sprite bodies change no colour.
    virtual void ShowFaceOut(float /*alpha*/) {}
    void OnCreate() override { AwakeActive(); }
    void Start() override { StartActive(); }
    // Leaves the battle's driver list; destruction happens outside the battle step.
    void OnDestroy() override;

    // The tint of an effect type: 1 poison, 2 freeze, 3 burn fire; others none.
    void ApplyTint(int typeEffect);
    void StopResetTimer();
    void ArmResetTimer(float seconds);

    // Joined the battle's driver list at start.
    bool isListed = false;
};

}  // namespace harrow
