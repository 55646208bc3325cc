// Building the skill set and firing skills by kind. The effects of a fired skill are in
// control_skill_unit_effects.cpp.
#include "game/combat/skills/control_skill_unit.h"

#include <string>

#include "engine/core/log.h"
#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/ai/plans/control_plan_ai_data.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/base_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

using TM = TypeManager;

// Without a target, a kind-1 attack skill aims this far ahead of the unit.
constexpr float kAttackSkillReachX = 6.0f;

bool HasEntries(const std::unique_ptr<std::vector<int>>& list) {
    return list && !list->empty();
}

}  // namespace

void ControlSkillUnit::SetInfo(BaseUnit& unit) {
    baseUnit = &unit;
    controlPlanAI = UnitBattle::PlanOf(unit);
    if (ActionUnit* hub = unit.actionUnit.TryGet()) hub->ActiveSkill.Add(this, &ControlSkillUnit::ActiveSkill);
}

void ControlSkillUnit::FirstSetup(const std::vector<InfoSkillUnit>& infoSkillUnit) {
    allSkillUnitData = AllSkillInfoSkillUnitData(infoSkillUnit);
    mCountEventSkill = 0;
    if (BaseUnit* unit = baseUnit.TryGet()) allSkillUnitData.PhanLoaiSkill(*unit);
    // Both flags follow this life's set: a skill that failed its activation conditions has no list.
    isHasRangeSkill = HasEntries(allSkillUnitData.listInRangeSkill);
    isHasTouchSkill = HasEntries(allSkillUnitData.listTouchSkill);
    listSkillTriggerRage = allSkillUnitData.listTriggerSkill.get();
}

int ControlSkillUnit::GetSkillPassAttack(const BaseUnitData& d) {
    return allSkillUnitData.GetSkillIndex(d, TM::SKILL_TYPE_PASS_ATTACK);
}
int ControlSkillUnit::GetSkillPassBeAttack(const BaseUnitData& d) {
    return allSkillUnitData.GetSkillIndex(d, TM::SKILL_TYPE_PASS_BE_ATTACK);
}
int ControlSkillUnit::GetSkillActiveAttack(const BaseUnitData& d) {
    return allSkillUnitData.GetSkillIndex(d, TM::SKILL_TYPE_ACTIVE_ATTACK);
}
int ControlSkillUnit::GetSkillTouchAttack(const BaseUnitData& d) {
    return allSkillUnitData.GetSkillIndex(d, TM::SKILL_TYPE_TOUCH_SKILL);
}
int ControlSkillUnit::GetSkillDie(const BaseUnitData& d) {
    return allSkillUnitData.GetSkillIndex(d, TM::SKILL_TYPE_DIE_SKILL);
}
int ControlSkillUnit::GetSkillInRange(const BaseUnitData& d) {
    return allSkillUnitData.GetSkillIndex(d, TM::SKILL_TYPE_IN_RANGE);
}
int ControlSkillUnit::GetSkillTimeActive(const BaseUnitData& d) {
    return allSkillUnitData.GetSkillIndex(d, TM::SKILL_TYPE_TIME_ACTIVE);
}
int ControlSkillUnit::GetSkillTriggerActive(const BaseUnitData& d) {
    return allSkillUnitData.GetSkillIndex(d, TM::SKILL_TYPE_TRIGGER);
}

InfoSkillUnitData* ControlSkillUnit::SkillAt(int index) {
    auto& skills = allSkillUnitData.arrInfoSkillUnitData;
    if (index < 0 || index >= static_cast<int>(skills.size())) {
        Log::Error("Ko co skill index : " + std::to_string(index));
        return nullptr;
    }
    return &skills[static_cast<size_t>(index)];
}

void ControlSkillUnit::ForcePlanEnd(ControlPlanAIData& controlPlanAIData) {
    BaseUnit& unit = *baseUnit;
    controlPlanAIData.SetCuongCheEndKH(true, unit.idUnit, unit.baseUnitData.keyDicMain, unit);
}

bool ControlSkillUnit::CheckSKillActive(ControlPlanAIData& controlPlanAIData, int typeSkill, int typeAttack,
                                        int raceAttack) {
    mCountEventSkill = 0;
    allSkillUnitData.UpdateInfoForSkill(typeAttack, raceAttack);
    bool asked = typeSkill == TM::SKILL_TYPE_PASS_ATTACK || typeSkill == TM::SKILL_TYPE_PASS_BE_ATTACK ||
                 typeSkill == TM::SKILL_TYPE_TOUCH_SKILL || typeSkill == TM::SKILL_TYPE_DIE_SKILL ||
                 typeSkill == TM::SKILL_TYPE_IN_RANGE || typeSkill == TM::SKILL_TYPE_TIME_ACTIVE;
    if (!asked || !baseUnit) return false;
    int a = allSkillUnitData.GetSkillIndex(baseUnit->baseUnitData, typeSkill);
    if (a < 0) return false;
    bool result = FireByKind(controlPlanAIData, typeSkill, a);
    if (InfoSkillUnitData* skill = SkillAt(a)) SetAttackWindow(*skill, a);
    return result;
}

bool ControlSkillUnit::FireByKind(ControlPlanAIData& controlPlanAIData, int typeSkill, int index) {
    InfoSkillUnitData* skill = SkillAt(index);
    if (!skill) return false;
    switch (typeSkill) {
        case TM::SKILL_TYPE_PASS_ATTACK:
            return FireOnAttack(controlPlanAIData, *skill);
        case TM::SKILL_TYPE_PASS_BE_ATTACK:
            return FireOnBeHit(controlPlanAIData, *skill, index);
        case TM::SKILL_TYPE_TOUCH_SKILL:
            return FireOnTouch(controlPlanAIData, *skill);
        case TM::SKILL_TYPE_DIE_SKILL:
            return FireOnDeath(controlPlanAIData, *skill, index);
        case TM::SKILL_TYPE_IN_RANGE:
            return FireInRange(*skill);
        case TM::SKILL_TYPE_TIME_ACTIVE:
            return FireOnTimer(controlPlanAIData, *skill, index);
        default:
            return false;
    }
}

void ControlSkillUnit::SetFirstTarget(Vector3 fallback) {
    BaseUnit& unit = *baseUnit;
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    if (!attack) return;
    MainGamePlay* battle = UnitBattle::Context();
    BaseUnit* target = nullptr;
    if (battle && unit.baseUnitData.keyDicMainTarget > 0)
        target = battle->GetUnitDic(unit.baseUnitData.keyDicMainTarget);
    attack->firstPosTargetOfSkill = target ? target->baseUnitData.position : fallback;
}

bool ControlSkillUnit::FireOnAttack(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill) {
    BaseUnit& unit = *baseUnit;
    TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit);
    Vector3 p = unit.baseUnitData.position;
    switch (skill.basedata.idSkill) {
        case TM::IDSKILL_ATTACK_SKILL_TU_TAT:
            if (triggers) triggers->activeSkillTuTat = true;
            skill.ActiveSkill(unit);
            SetFirstTarget(unit.baseUnitData.positionTargetAttack);
            return true;
        case TM::IDSKILL_ATTACK:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->attackSkillTrigger = true;
            skill.ActiveSkill(unit);
            p.x += unit.baseUnitData.facingRight ? kAttackSkillReachX : -kAttackSkillReachX;
            SetFirstTarget(p);
            return true;
        default:
            return false;
    }
}

bool ControlSkillUnit::FireOnBeHit(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill, int index) {
    BaseUnit& unit = *baseUnit;
    TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit);
    bool* flag = nullptr;
    switch (skill.basedata.idSkill) {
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

bool ControlSkillUnit::FireOnTouch(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill) {
    BaseUnit& unit = *baseUnit;
    ForcePlanEnd(controlPlanAIData);
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit)) triggers->activeSkillTuTat = true;
    unit.SetCountDownTouchSkill(skill.basedata.countDown);
    int id = skill.basedata.idSkill;
    if (id == TM::IDSKILL_BUFF) skill.ActiveSkill(unit);
    return id == TM::IDSKILL_TOUCH_REGEN_HP || id == TM::IDSKILL_TAUNT || id == TM::IDSKILL_DROP_BOOM ||
           id == TM::IDSKILL_BUFF || id == TM::IDSKILL_MULTI_ARROW_TARGET || id == TM::IDSKILL_ACTIVE_ATTACK_TU_TAT ||
           id == TM::IDSKILL_ACTIVE_DROP_ITEM;
}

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
            unit.HideInBattle();
            ActiveSkillSummonNear(controlPlanAIData, index);
            return true;
        default:
            return false;
    }
}

bool ControlSkillUnit::FireInRange(InfoSkillUnitData& skill) {
    if (skill.basedata.idSkill != TM::IDSKILL_SELF_EXPLOSION) return false;
    BaseUnit& unit = *baseUnit;
    InfoAttackUnit record;
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    if (attack && AttackOf(skill, record)) attack->ActiveAllExplosion(record);
    skill.countUseSkill += 1;
    skill.ActiveSkill(unit);
    MainGamePlay* battle = UnitBattle::Context();
    if (ControlPoolsGP* pools = UnitBattle::Pools()) {
        Vector3 p = unit.baseUnitData.position;
        pools->ShowExplosion1({p.x, p.y, p.z - 0.05f});
    }
    if (battle && battle->cameraShake) battle->cameraShake->ShakeCameraLarge();
    RaiseDieBienMatLuon();
    return true;
}

bool ControlSkillUnit::FireOnTimer(ControlPlanAIData& controlPlanAIData, InfoSkillUnitData& skill, int index) {
    BaseUnit& unit = *baseUnit;
    TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit);
    switch (skill.basedata.idSkill) {
        case TM::IDSKILL_ATTACK:
            if (triggers) triggers->attackSkillTrigger = true;
            skill.ActiveSkill(unit);
            return true;
        case TM::IDSKILL_SUMMON_NEAR:
            ActiveSkillSummonNear(controlPlanAIData, index);
            return true;
        case TM::IDSKILL_DROP_BOX:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->activeSkillTuTat = true;
            skill.ActiveSkill(unit);
            return true;
        case TM::IDSKILL_JUMP_TO_RANGER:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->attackSkillTrigger = true;
            skill.ActiveSkill(unit);
            return true;
        case TM::IDSKILL_FIRST_ATTACK:
            ForcePlanEnd(controlPlanAIData);
            if (triggers) triggers->firstAttackTrigger = true;
            skill.ActiveSkill(unit);
            unit.motitionData.speedActiveSkill = unit.motitionData.moveSpeed;
            return true;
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

bool ControlSkillUnit::AttackOf(const InfoSkillUnitData& skill, InfoAttackUnit& out) const {
    const BaseUnit& unit = *baseUnit;
    int index = unit.infoUnit.GetIndexInfoAttackUnit(skill.basedata.idAttack - 1);
    const auto& list = unit.infoUnit.basedata.arrInfoAttackUnit;
    if (!list || index < 0 || index >= static_cast<int>(list->size())) {
        Log::Error("Ko co attack id : " + std::to_string(skill.basedata.idAttack - 1));
        return false;
    }
    out = (*list)[static_cast<size_t>(index)];
    return true;
}

void ControlSkillUnit::SetAttackWindow(const InfoSkillUnitData& skill, int index) {
    BaseUnit& unit = *baseUnit;
    InfoAttackUnit record;
    if (skill.basedata.idAttack >= 1 && AttackOf(skill, record)) {
        unit.baseUnitData.SetIdAttackNow(skill.basedata.idAttack - 1);
        unit.baseUnitData.SetIdSkillNow(index, record.minRangeAttackX, record.maxRangeAttackX, record.minRangeAttackY,
                                        record.maxRangeAttackY);
    } else {
        unit.baseUnitData.SetIdSkillNow(index, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

void ControlSkillUnit::ActiveSkillSummonNear(ControlPlanAIData& controlPlanAIData, int indexSkill) {
    InfoSkillUnitData* skill = SkillAt(indexSkill);
    if (!skill || !baseUnit) return;
    ForcePlanEnd(controlPlanAIData);
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*baseUnit)) triggers->activeSkillTuTat = true;
    skill->ActiveSkill(*baseUnit);
    skill->countUseSkill += 1;
}

void ControlSkillUnit::ActiveSkill() {
    if (BaseUnit* unit = baseUnit.TryGet()) unit->triggerMethodBaseUnitData.activeSkill = true;
}

void ControlSkillUnit::RaiseDieBienMatLuon() {
    ActionUnit* hub = baseUnit ? baseUnit->actionUnit.TryGet() : nullptr;
    if (hub && !hub->DieBienMatLuon.Empty()) hub->DieBienMatLuon.Raise();
}

void ControlSkillUnit::UpdateTimeSkill(float deltaTime) {
    allSkillUnitData.UpdateSkillUnit(deltaTime);
}

void ControlSkillUnit::SetActiveUpdateAllSkill() {
    allSkillUnitData.SetAllSkillUpdateActive();
    SetActionTriggerSkill();
}

void ControlSkillUnit::UnSetActiveUpdateAllSkill() {
    allSkillUnitData.UnSetAllSkillUpdateActive();
}

void ControlSkillUnit::ResetPool() {
    allSkillUnitData.ResetPool();
    mCountEventSkill = 0;
}

}  // namespace harrow
