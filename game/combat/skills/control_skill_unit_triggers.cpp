// When each kind of skill fires: on the unit's attack, on a hit taken, on a touch, at death, with a target in
// range and on its timer. Each answers whether the skill fired.
#include <string>

#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/ai/plans/control_plan_ai_data.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/base_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

using TM = TypeManager;

// Without a target, a kind-1 attack skill aims this far ahead of the unit.
constexpr float kAttackSkillReachX = 6.0f;

}  // namespace

// The two skill ids differ in how they start and where they aim without a target. Other ids change
// nothing here and answer false.
bool ControlSkillUnit::FireOnAttack(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill) {
    BaseUnit& unit = *baseUnit;
    TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit);
    Vector3 p = unit.baseUnitData.position;
    switch (skill.basedata.idSkill) {
        // Raises its flag without ForcePlanEnd, so the running plan is not cut short. Without a
        // target it aims at the attack position already stored on the unit.
        case TM::IDSKILL_ATTACK_SKILL_TU_TAT:
            if (triggers) triggers->activeSkillTuTat = true;
            skill.ActiveSkill(unit);
            SetFirstTarget(unit.baseUnitData.positionTargetAttack);
            return true;
        case TM::IDSKILL_ATTACK:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->attackSkillTrigger = true;
            skill.ActiveSkill(unit);
            // p is a local copy, so the unit itself does not move. At x 10 the fallback aim is 16
            // facing right and 4 facing left.
            p.x += unit.baseUnitData.facingRight ? kAttackSkillReachX : -kAttackSkillReachX;
            SetFirstTarget(p);
            return true;
        default:
            return false;
    }
}

// Cases that leave by break share the ending below: end the plan, raise the chosen flag, activate.
// Cases that return have done all their own steps, so turning a return into a break would activate
// the skill twice.
bool ControlSkillUnit::FireOnBeHit(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill, int index) {
    BaseUnit& unit = *baseUnit;
    TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit);
    // Stays null when the unit has no trigger component; the shared ending then still ends the
    // plan and activates the skill, only without a flag.
    bool* flag = nullptr;
    switch (skill.basedata.idSkill) {
        // Activates in place: no plan is ended and no flag is raised, so the unit carries on with
        // what it was doing.
        case TM::IDSKILL_DONT_BE_HIT:
            skill.ActiveSkill(unit);
            return true;
        case TM::IDSKILL_IMM_EXPLOSION:
            flag = triggers ? &triggers->immExplosionTrigger : nullptr;
            break;
        case TM::IDSKILL_EVADE_MELEE:
            flag = triggers ? &triggers->evadeTrigger : nullptr;
            break;
        case TM::IDSKILL_SUMMON_NEAR:
            // Already ends the plan, raises the flag, activates the skill and counts the use,
            // hence the direct return.
            ActiveSkillSummonNear(controlPlanAIData, index);
            return true;
        case TM::IDSKILL_BLINK_TARGET_BACK:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->blinkTargetBackTrigger = true;
            unit.HideInBattle();
            skill.ActiveSkill(unit);
            return true;
        case TM::IDSKILL_IMMUTE_DMG:
            // Fires, yet the hit that fired it still lands.
            skill.ActiveSkill(unit);
            return false;
        default:
            return false;
    }
    ForcePlanEnd(controlPlanAIData);
    if (flag) *flag = true;
    skill.ActiveSkill(unit);
    return true;
}

// The plan is ended, the flag raised and the touch countdown started before the skill id is looked
// at, so an id that answers false has these effects too.
bool ControlSkillUnit::FireOnTouch(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill) {
    BaseUnit& unit = *baseUnit;
    ForcePlanEnd(controlPlanAIData);
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit)) triggers->activeSkillTuTat = true;
    unit.SetCountDownTouchSkill(skill.basedata.countDown);
    int id = skill.basedata.idSkill;
    // Only the buff is activated on the touch itself. Others, such as the regeneration and the
    // taunt, take effect when their event reaches ActiveSkillTrigger.
    if (id == TM::IDSKILL_BUFF) skill.ActiveSkill(unit);
    return id == TM::IDSKILL_TOUCH_REGEN_HP || id == TM::IDSKILL_TAUNT || id == TM::IDSKILL_DROP_BOOM ||
           id == TM::IDSKILL_BUFF || id == TM::IDSKILL_MULTI_ARROW_TARGET || id == TM::IDSKILL_ACTIVE_ATTACK_TU_TAT ||
           id == TM::IDSKILL_ACTIVE_DROP_ITEM;
}

// Each death skill is counted once, but in different places: IDSKILL_HS here, the explosion in
// ExplodeOnDeath at its event, and the summon inside ActiveSkillSummonNear. Adding a count to the
// other two cases would count them twice.
bool ControlSkillUnit::FireOnDeath(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill, int index) {
    BaseUnit& unit = *baseUnit;
    TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit);
    switch (skill.basedata.idSkill) {
        case TM::IDSKILL_HS:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->hsTrigger = true;
            skill.ActiveSkill(unit);
            skill.countUseSkill += 1;
            return true;
        case TM::IDSKILL_DIE_EXPLOSION:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->activeSkillTuTat = true;
            skill.ActiveSkill(unit);
            return true;
        case TM::IDSKILL_SUMMON_NEAR:
            // Only the summon hides the unit here; the explosion case does not call this.
            unit.HideInBattle();
            ActiveSkillSummonNear(controlPlanAIData, index);
            return true;
        default:
            return false;
    }
}

// Takes full effect within this call: no plan is ended, no flag raised and no animation event
// awaited. Only the self-explosion belongs to this kind.
bool ControlSkillUnit::FireInRange(InfoSkillUnitData& skill) {
    if (skill.basedata.idSkill != TM::IDSKILL_SELF_EXPLOSION) return false;
    BaseUnit& unit = *baseUnit;
    InfoAttackUnit record;
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    // Without a helper or an attack record only the damage is skipped; the use is still counted,
    // the explosion shown and the event raised.
    if (attack && AttackOf(skill, record)) attack->ActiveAllExplosion(record);
    skill.countUseSkill += 1;
    skill.ActiveSkill(unit);
    MainGamePlay* battle = UnitBattle::Context();
    if (ControlPoolsGP* pools = UnitBattle::Pools()) {
        Vector3 p = unit.baseUnitData.position;
        pools->ShowExplosion1({p.x, p.y, p.z - 0.05f});
    }
    if (battle && battle->cameraShake) battle->cameraShake->ShakeCameraLarge();
    // Raised last, once the blast and the explosion marker have used the unit's position.
    RaiseDieBienMatLuon();
    return true;
}

// The cases differ in whether they interrupt the unit: some force the running plan to end, while
// the plain attack and the area heal leave it running.
bool ControlSkillUnit::FireOnTimer(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill, int index) {
    BaseUnit& unit = *baseUnit;
    TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit);
    switch (skill.basedata.idSkill) {
        // The same id also fires from FireOnAttack, but there it ends the plan and sets an aim
        // point; here it does neither.
        case TM::IDSKILL_ATTACK:
            if (triggers) triggers->attackSkillTrigger = true;
            skill.ActiveSkill(unit);
            return true;
        case TM::IDSKILL_SUMMON_NEAR:
            ActiveSkillSummonNear(controlPlanAIData, index);
            return true;
        // The flag leads to an event for which ActiveSkillTrigger has an empty branch: it is
        // counted and reported, with no further effect there.
        case TM::IDSKILL_DROP_BOX:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->activeSkillTuTat = true;
            skill.ActiveSkill(unit);
            return true;
        // Shares attackSkillTrigger with the plain attack, so the flag alone does not tell the two
        // apart.
        case TM::IDSKILL_JUMP_TO_RANGER:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->attackSkillTrigger = true;
            skill.ActiveSkill(unit);
            return true;
        case TM::IDSKILL_FIRST_ATTACK:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->firstAttackTrigger = true;
            skill.ActiveSkill(unit);
            // Copies the move speed as it is at this moment; a later change of moveSpeed does not
            // carry over by itself.
            unit.motitionData.speedActiveSkill = unit.motitionData.moveSpeed;
            return true;
        // Heals at once through the helper and needs no animation event, so the use is counted
        // here, even when the helper or the attack record is missing and no area is made.
        case TM::IDSKILL_BUFF_HEAL_AREA: {
            InfoAttackUnit record;
            OtherHelpUnit* attack = unit.otherHelp.TryGet();
            if (attack && AttackOf(skill, record)) attack->ActiveBuffHealArea(record);
            skill.ActiveSkill(unit);
            skill.countUseSkill += 1;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace harrow
