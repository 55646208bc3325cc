// The allies' vehicle with its gun as a second skeleton: the gun skeleton plays the attack and raises the attack
// key event, the body plays the rage animation once and reports the skill's end. Damage stages, the death blasts
// and the rage pulses are those of the other vehicle drivers, without smoke, skins or effect objects. The rider
// animations are template data that no battle path plays. Owned by the battle presentation; main thread only.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/presentation/anim/spine_unit.h"

namespace harrow {

class SkeletonAnimator;
class SkeletonClip;
struct EventData;

class SpineAnimUnit1001_2 : public SpineUnit {
public:
    FIELDS_WITH_BASE(SpineUnit, attackRange1, attack_1_out, inAttack, outAttack, idleAttack, attackRage, nameSkin,
                     npc1_idle, npc1_come_in, npc1_go_out, npc1_atk, skeletonNpc1, npc2_come_in, npc2_go_out, npc2_atk,
                     skeletonNpc2, gun1_go_out, gun1_atk, skeletonGun1)

    void SetupInfo() override;
    void StartActive() override;
    // The gun skeleton is a battle skeleton too: it moves only with the body, in the battle step.
    void UpdateMe(float deltaTime) override;
    void SetTimeScale(float pTimeScale) override;
    void CheckEvent(TrackEntry& entry, const ClipEvent& e) override;
    void AttackUnit(int idAttack, Ref<Transform> target) override;
    void SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) override;
    void HitUnit(float tileHp) override;
    void DieActive(float timeDie) override;
    void ResetPool() override;

    void CompAnimation_attack(TrackEntry& entry);
    void CompAnimation_skill(TrackEntry& entry);
    // A 2.8 s rage burst with the camera shaking; nothing in the battle starts it.
    void StartSkillActive(int key);
    void StartActiveSkill();
    void ActiveSkillRage(int key);
    void CompActiveSkill(int key);
    void ExplosionDie(int key);
    void HideNpc1(int key);
    void InitNpc() {}

    std::string attackRange1 = "attack1";
    const SkeletonClip* attack1_End_Animation = nullptr;
    std::string attack_1_out;
    std::string inAttack;
    std::string outAttack;
    std::string idleAttack;
    std::string attackRage = "skill1";
    const SkeletonClip* skill1_End_Animation = nullptr;
    // 0 none, 1, 2.
    int stateHit = 0;
    Ref<SceneObject> effectSkill;
    Ref<SceneObject> effectSkill2;
    std::string nameSkin = "1";
    // Timer keys; 0 none.
    int eCd = 0;
    const SkeletonClip* inAttack_End_Animation = nullptr;
    const SkeletonClip* outAttack_End_Animation = nullptr;
    std::string npc1_idle;
    std::string npc1_come_in;
    std::string npc1_go_out;
    std::string npc1_atk;
    bool isNpc1Show = false;
    Ref<SkeletonAnimator> skeletonNpc1;
    const EventData* eventNpcAttack = nullptr;
    const EventData* eventNpcSkill = nullptr;
    int timeNPCShow = 0;
    std::string npc2_come_in;
    std::string npc2_go_out;
    std::string npc2_atk;
    Ref<SkeletonAnimator> skeletonNpc2;
    std::string gun1_go_out;
    // The gun animation whose completion ends an attack.
    std::string gun1_atk;
    const EventData* eventGunAttack = nullptr;
    Ref<SkeletonAnimator> skeletonGun1;
    const SkeletonClip* gun1_atk_End_Animation = nullptr;
    int eCtSkill = 0;
    int eCtSkillActive = 0;
    bool isActiveSkill = false;

private:
    Vector3 UnitPosition() const;
};

}  // namespace harrow
