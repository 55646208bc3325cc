// Building the skill set and firing skills by kind: each kind's trigger is checked in
// control_skill_unit_triggers.cpp, and the effects of a fired skill are in control_skill_unit_effects.cpp.
#include "game/combat/skills/control_skill_unit.h"

#include <string>

#include "engine/core/log.h"
#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/ai/plans/control_plan_ai_data.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

using TM = TypeManager;

// A null list and an empty one both count as none, so callers need no null check of their own.
bool HasEntries(const std::unique_ptr<std::vector<int>>& list) {
    return list && !list->empty();
}

}  // namespace

// Has to run before FirstSetup, which skips PhanLoaiSkill while baseUnit is unset. A unit without
// an ActionUnit is still bound, but then nothing connects the hub's ActiveSkill to this component.
void ControlSkillUnit::SetInfo(BaseUnit& unit) {
    baseUnit = &unit;
    controlPlanAI = UnitBattle::PlanOf(unit);
    if (ActionUnit* hub = unit.actionUnit.TryGet()) hub->ActiveSkill.Add(this, &ControlSkillUnit::ActiveSkill);
}

// Replaces the whole set, so positions and skill pointers taken from the earlier set mean nothing
// afterwards. PhanLoaiSkill comes before the flags and the trigger list are read because they
// describe its outcome.
void ControlSkillUnit::FirstSetup(const std::vector<InfoSkillUnit>& infoSkillUnit) {
    allSkillUnitData = AllSkillInfoSkillUnitData(infoSkillUnit);
    mCountEventSkill = 0;
    if (BaseUnit* unit = baseUnit.TryGet()) allSkillUnitData.PhanLoaiSkill(*unit);
    // Both flags follow this life's set: a skill that failed its activation conditions has no list.
    isHasRangeSkill = HasEntries(allSkillUnitData.listInRangeSkill);
    isHasTouchSkill = HasEntries(allSkillUnitData.listTouchSkill);
    // Raw pointer into a list the set owns. It is taken last, after the set was replaced; code
    // that replaces the set anywhere else has to take it again.
    listSkillTriggerRage = allSkillUnitData.listTriggerSkill.get();
}

// This and the getters below only look up a position: they fire nothing and, unlike
// CheckSKillActive, do not pass a new attack type and race to the set first.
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

// Takes the -1 of a failed lookup without harm, though it logs it. The pointer leads into the
// set's vector, so use it at once and do not keep it past a FirstSetup.
InfoSkillUnitData* ControlSkillUnit::SkillAt(int index) {
    auto& skills = allSkillUnitData.arrInfoSkillUnitData;
    if (index < 0 || index >= static_cast<int>(skills.size())) {
        Log::Error("Ko co skill index : " + std::to_string(index));
        return nullptr;
    }
    return &skills[static_cast<size_t>(index)];
}

// Dereferences baseUnit unchecked, so each caller tests it first. The same holds for FireByKind
// and the FireOn methods, which rely on the test in CheckSKillActive.
void ControlSkillUnit::ForcePlanEnd(ControlPlanAIData& controlPlanAIData) {
    BaseUnit& unit = *baseUnit;
    controlPlanAIData.SetCuongCheEndKH(true, unit.idUnit, unit.baseUnitData.keyDicMain, unit);
}

bool ControlSkillUnit::CheckSKillActive(ControlPlanAIData& controlPlanAIData, int typeSkill, int typeAttack,
                                        int raceAttack) {
    // ActiveSkillTrigger numbers the events of a firing with this counter, so a new firing has to
    // start from 0.
    mCountEventSkill = 0;
    // Must precede GetSkillIndex, so that the lookup works with the attack type and race of this
    // call and not those of the one before.
    allSkillUnitData.UpdateInfoForSkill(typeAttack, raceAttack);
    // Active-attack and trigger skills are not fired by this route: asking for them gives false.
    // Trigger skills start from their rage button in CheckActiveSkill.
    bool asked = typeSkill == TM::SKILL_TYPE_PASS_ATTACK || typeSkill == TM::SKILL_TYPE_PASS_BE_ATTACK ||
                 typeSkill == TM::SKILL_TYPE_TOUCH_SKILL || typeSkill == TM::SKILL_TYPE_DIE_SKILL ||
                 typeSkill == TM::SKILL_TYPE_IN_RANGE || typeSkill == TM::SKILL_TYPE_TIME_ACTIVE;
    if (!asked || !baseUnit) return false;
    int a = allSkillUnitData.GetSkillIndex(baseUnit->baseUnitData, typeSkill);
    if (a < 0) return false;
    bool result = FireByKind(controlPlanAIData, typeSkill, a);
    // Done whatever the result, because false does not prove that nothing started:
    // IDSKILL_IMMUTE_DMG activates its skill and still answers false.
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
    // Keys of 0 or below mean no target. A positive key that finds no unit also ends in the
    // fallback, so a lost target still leaves a usable aim point.
    if (battle && unit.baseUnitData.keyDicMainTarget > 0)
        target = battle->GetUnitDic(unit.baseUnitData.keyDicMainTarget);
    attack->firstPosTargetOfSkill = target ? target->baseUnitData.position : fallback;
}

// On false, out keeps what it held, so callers must not read it then. On true it holds a copy,
// independent of the unit's attack list.
bool ControlSkillUnit::AttackOf(const InfoSkillUnitData& skill, InfoAttackUnit& out) const {
    const BaseUnit& unit = *baseUnit;
    // Two steps: idAttack 3 asks for attack id 2, and GetIndexInfoAttackUnit turns that id into a
    // position in the list, which need not be 2. The position is checked before use.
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
    // An idAttack below 1 means the skill has no attack. Testing it first keeps such skills from
    // logging an error in AttackOf.
    if (skill.basedata.idAttack >= 1 && AttackOf(skill, record)) {
        unit.baseUnitData.SetIdAttackNow(skill.basedata.idAttack - 1);
        unit.baseUnitData.SetIdSkillNow(index, record.minRangeAttackX, record.maxRangeAttackX, record.minRangeAttackY,
                                        record.maxRangeAttackY);
    } else {
        // The skill index is still recorded, with an all-zero range. SetIdAttackNow is not called
        // on this path.
        unit.baseUnitData.SetIdSkillNow(index, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

// Only starts the summon. The new units are queued by TriggerSkillSummon, when the animation's
// event reaches ActiveSkillTrigger.
void ControlSkillUnit::ActiveSkillSummonNear(ControlPlanAIData& controlPlanAIData, int indexSkill) {
    InfoSkillUnitData* skill = SkillAt(indexSkill);
    if (!skill || !baseUnit) return;
    ForcePlanEnd(controlPlanAIData);
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*baseUnit)) triggers->activeSkillTuTat = true;
    skill->ActiveSkill(*baseUnit);
    // The use is counted here and not in TriggerSkillSummon, so a summon whose animation reports
    // several events still counts as one use.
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
    // Can be repeated freely, since it removes this unit's rage listener before adding it.
    SetActionTriggerSkill();
}

void ControlSkillUnit::UnSetActiveUpdateAllSkill() {
    allSkillUnitData.UnSetAllSkillUpdateActive();
}

// Leaves the range and touch flags and the trigger list pointer as they are; the next FirstSetup
// sets them from the new set.
void ControlSkillUnit::ResetPool() {
    allSkillUnitData.ResetPool();
    mCountEventSkill = 0;
}

}  // namespace harrow
