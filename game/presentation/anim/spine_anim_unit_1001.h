// The allies' vehicle: a skeletal unit whose gun fires on a second track and follows its target, whose body
// shows two damage stages with smoke, which bursts into a chain of explosions while it dies, and whose skill
// is a rage animation (SpineAnimUnit1001) or a 5 s rage burst that raises the skill event every 0.5 s while the
// camera shakes and the battle's fan-skill flag is on (SpineAnimUnit1001Basic). Owned by the battle
// presentation; main thread only.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/presentation/anim/spine_unit.h"

namespace harrow {

class SceneObject;

class SpineAnimUnit1001 : public SpineUnit {
public:
    FIELDS_WITH_BASE(SpineUnit, attackRange1, attackRage, objTarget, smoke1, smoke2, effectSkill, effectSkill2,
                     nameSkin)

    void SetupInfo() override;
    void UpdateSpineUnit(float deltaTime) override;
    void AttackUnit(int idAttack, Ref<Transform> target) override;
    void SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) override;
    void HitUnit(float tileHp) override;
    void DieActive(float timeDie) override;
    void ResetPool() override;

    void StartActiveSkill();
    void ActiveSkillRage(int key);
    void CompActiveSkill(int key);
    void ExplosionDie(int key);
    // Puts the default gun and cartridge pictures back on their slots.
    void ResetGun();

    // Gun animation (track 1) and rage animation (track 0).
    std::string attackRange1 = "attack1";
    std::string attackRage = "skill1";
    // The aim point that the gun animation follows.
    Ref<Transform> objTarget;
    Ref<Transform> targetLock;
    Ref<SceneObject> smoke1;
    Ref<SceneObject> smoke2;
    // 0 none, 1, 2.
    int stateHit = 0;
    Ref<SceneObject> effectSkill;
    Ref<SceneObject> effectSkill2;
    // Prefix of the damage skins: nameSkin + "DMG_1", nameSkin + "DMG_2".
    std::string nameSkin = "1";
    // Timer keys; 0 none.
    int eCd = 0;
    int eCtSkill = 0;
    int eCtSkillActive = 0;
    bool isActiveSkill = false;

protected:
    // Rage pulses come this often while a burst runs.
    virtual float PulseSeconds() const { return 0.5f; }
    void ShowSkillEffects(bool shown);
    Vector3 UnitPosition() const;
};

// The vehicle whose skill is the timed rage burst.
class SpineAnimUnit1001Basic : public SpineAnimUnit1001 {
public:
    void SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) override;
};

}  // namespace harrow
