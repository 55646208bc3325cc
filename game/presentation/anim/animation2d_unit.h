// The sprite unit drivers: Animation2dUnit plays named states of the engine's sprite animator, whose clip events
// call its key-event and end operations by name. AnimUnitH1 is the gun hero, who holds a pooled gun in his hand,
// aims it at the target and fires it; AnimUnitE1 and AnimUnit5 are melee units. The sprite animator runs on its
// own clock, so time-scale changes are only stored. Owned by the battle presentation; main thread only.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "game/presentation/anim/animation_unit_base.h"

namespace harrow {

class Animation2dGun;
class GunObject;
class SpriteAnimator;
class SpriteRenderer;

class Animation2dUnit : public AnimationUnitBase {
public:
    FIELDS(idle, die, hit, knockBack, run, victory, disobey, idle_onMount, triggerHit, skin, appear, charge, timeFace,
           timeWaitFace)

    void AwakeActive() override;
    void SetupInfo() override;
    void StartActive() override;
    void UpdateMe(float deltaTime) override { UpdateSpineUnit(deltaTime); }
    virtual void UpdateSpineUnit(float deltaTime);
    void IdleActive() override;
    void RunActive() override { PlayState(run); }
    void AppearActive() override { PlayState(appear); }
    void ChargeActive() override { PlayState(charge); }
    void DisobeyActive() override { PlayState(disobey); }
    void BeHitActive() override { PlayState(hit); }
    void DieActive(float /*timeDie*/) override { PlayState(die); }
    void HitUnit(float tileHp) override;
    void ResetPool() override;

    // Called by name from a death clip.
    void ActiveDropItemUnitDie();
    void SetSkin() {}

    std::string idle = "idle";
    std::string die = "die";
    std::string hit;
    std::string knockBack;
    std::string run = "run";
    std::string victory;
    std::string disobey = "disobey";
    std::string idle_onMount = "idle_onMount";
    std::string triggerHit = "fxHit";
    Ref<SpriteAnimator> animator;
    std::string skin = "skin1";
    std::string appear = "appear";
    std::string charge = "charge";
    Ref<Transform> trBodyRender;
    Ref<SpriteRenderer> imgSprite;
    int idUnit = 0;
    Ref<BaseUnit> baseUnit;

protected:
    void PlayState(const std::string& state);
    // Plays the clip of the skill's slot: 1 the first, 2 the second; any other slot is logged.
    void PlaySkillSlot(const InfoSkillUnitData& infoSkill, const std::string& first, const std::string& second);
    BaseUnit* Unit();
};

class AnimUnitH1 : public Animation2dUnit {
public:
    FIELDS_WITH_BASE(Animation2dUnit, hand, skill1, skill2)

    static constexpr float kTimeResetAim = 0.5f;

    void SetupInfo() override;
    void UpdateMe(float deltaTime) override;
    void AttackUnit(int idAttack, Ref<Transform> target) override;
    // The skill slot's clip: 1 a throw, 2 a stamp.
    void SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) override;
    void LookTargetPosition(Vector3 myPos, Vector3 posTarget, float heightHalf, bool isMyRight) override;
    void UseGun(int id);

    std::string skill1 = "skill1";
    std::string skill2 = "skill2";
    Ref<Animation2dGun> animation2DGun;
    Ref<Transform> hand;
    Ref<GunObject> gunObject;
    Vector3 oldPosTarget;
    Vector3 oldPosMy;
    bool activeReset = false;
    float countTimeReset = 0.0f;

private:
    void SetHandAngle(float degrees);
    void RestoreFirePoints();

    // The attack part's own fire points, before any gun replaced them.
    bool hasOwnPoints = false;
    Ref<Transform> ownPosBullet;
    Ref<Transform> ownPosBulletMuzzle;
    Ref<Transform> ownPosBulletShell;
};

class AnimUnitE1 : public Animation2dUnit {
public:
    FIELDS_WITH_BASE(Animation2dUnit, attackMelee1, skill1, skill2)

    void AttackUnit(int idAttack, Ref<Transform> target) override;
    void SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) override;

    std::string attackMelee1 = "attack1";
    std::string skill1 = "skill1";
    std::string skill2 = "skill2";
};

class AnimUnit5 : public Animation2dUnit {
public:
    FIELDS_WITH_BASE(Animation2dUnit, attackMelee1)

    void AttackUnit(int idAttack, Ref<Transform> target) override;

    std::string attackMelee1 = "attack1";
};

}  // namespace harrow
