// The skills of one unit: builds the unit's skill set from its definition, decides when a skill of a kind
// fires (at once, or by ending the running plan and raising the plan machine's trigger flag), and applies the
// fired skill's effect when the unit's skill animation reports its skill event. Trigger skills are offered as
// rage buttons. A component on the unit's root object beside BaseUnit, ActionUnit and OtherHelpUnit; owned by
// the combat mechanics; main thread only.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/combat/info_skill_unit.h"
#include "game/config/info/info_attack_unit.h"

namespace harrow {

class BaseUnit;
class ControlPlanAI;
struct BaseUnitData;
struct ControlPlanAIData;

// Handed to the battle with a rage button.
struct InfoCallBackUnitSkillBtn {
    // Position of the trigger skill in the set.
    int infoSkillIndex = 0;
    int rageCost = 0;
};

class ControlSkillUnit : public Component {
public:
    void SetInfo(BaseUnit& unit);
    void FirstSetup(const std::vector<InfoSkillUnit>& infoSkillUnit);

    // A usable skill of that kind, drawn among the usable ones; -1 for none.
    int GetSkillPassAttack(const BaseUnitData& baseUnitData);
    int GetSkillPassBeAttack(const BaseUnitData& baseUnitData);
    int GetSkillActiveAttack(const BaseUnitData& baseUnitData);
    int GetSkillTouchAttack(const BaseUnitData& baseUnitData);
    int GetSkillDie(const BaseUnitData& baseUnitData);
    int GetSkillInRange(const BaseUnitData& baseUnitData);
    int GetSkillTimeActive(const BaseUnitData& baseUnitData);
    int GetSkillTriggerActive(const BaseUnitData& baseUnitData);

    // Tries to fire a skill of that kind; zeroes the skill event counter on every call.
    bool CheckSKillActive(ControlPlanAIData& controlPlanAIData, int typeSkill, int typeAttack, int raceAttack);
    void ActiveSkillSummonNear(ControlPlanAIData& controlPlanAIData, int indexSkill);
    // Handler of the hub's ActiveSkill: only a request, applied by the battle step.
    void ActiveSkill();
    void ActiveSkillTrigger(ControlPlanAIData& controlPlanAIData);
    void TriggerSkillSummon(ControlPlanAIData& controlPlanAIData, int indexSkill);
    void UpdateTimeSkill(float deltaTime);
    void SetActiveUpdateAllSkill();
    void UnSetActiveUpdateAllSkill();
    void ResetPool();
    void SetActionTriggerSkill();
    void ActiveSkillCheckRage(int rage);
    void CheckActiveSkill(InfoCallBackUnitSkillBtn& infoCallBack);

    AllSkillInfoSkillUnitData allSkillUnitData;
    Ref<ControlPlanAI> controlPlanAI;
    Ref<BaseUnit> baseUnit;
    bool isHasRangeSkill = false;
    bool isHasTouchSkill = false;
    int mCountEventSkill = 0;
    // The set's trigger list; null when there is none.
    const std::vector<int>* listSkillTriggerRage = nullptr;

private:
    // The skill at a position of the set; null (logged) outside it.
    InfoSkillUnitData* SkillAt(int index);
    void ForcePlanEnd(ControlPlanAIData& controlPlanAIData);
    bool FireByKind(ControlPlanAIData& controlPlanAIData, int typeSkill, int index);
    bool FireOnAttack(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill);
    bool FireOnBeHit(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill, int index);
    bool FireOnTouch(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill);
    bool FireOnDeath(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill, int index);
    bool FireInRange(InfoSkillUnitData& skill);
    bool FireOnTimer(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill, int index);
    // The unit's attack named by the skill's 1-based idAttack; false (logged) when there is none.
    bool AttackOf(const InfoSkillUnitData& skill, InfoAttackUnit& out) const;
    void SetAttackWindow(const InfoSkillUnitData& skill, int index);
    // The target unit's position, or the fallback when the unit holds no target.
    void SetFirstTarget(Vector3 fallback);
    void DropItems(InfoSkillUnitData& skill, int attackIndex);
    // The skill kinds whose firing takes more than a call.
    void RegenByTouch(InfoSkillUnitData& skill);
    void ExplodeOnDeath(InfoSkillUnitData& skill);
    void BlowAllEnemies(const InfoSkillUnitData& skill);
    void DropSkillItem(InfoSkillUnitData& skill);
    void RaiseDieBienMatLuon();
};

}  // namespace harrow
