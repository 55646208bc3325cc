/*
 * Decides which skills a live unit has, which of them it may use now, and how long their cooldowns
 * and timed effects run. Sorting binds each record to the unit and files its position under its
 * kind; a lookup by kind then draws one usable position, and the use starts the cooldown. The
 * per-step update moves a record's clocks only while its isActive is set, so the set must be
 * switched on before cooldowns run down.
 */
#include "game/combat/info_skill_unit.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/ai/conditions/condition_check_system.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/main_game_play.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/combat/skills/skill_update_unit_system.h"
#include "game/config/rows/record_file.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

using TM = TypeManager;

// The condition rows of a skill carry this check type.
constexpr int kSkillConditionCheck = 5;

// Skills whose timed use changes the unit itself: the first two switch isImmDmg, the buff changes
// rateDamBonus. ActiveTime applies the change and UpdateCountdown takes it back.
bool HasTimedUnitEffect(int idSkill) {
    return idSkill == TM::IDSKILL_EVADE_MELEE || idSkill == TM::IDSKILL_IMMUTE_DMG || idSkill == TM::IDSKILL_BUFF;
}

// Condition lists of a skill: true when one list holds, an empty list at once. The rows of every list go to the
// battle's fast skill-condition check in one batch.
bool CheckLists(InfoSkillUnitData& skill, const std::vector<ListConditionAction>& lists,
                const BaseUnitData& baseUnitData) {
    if (lists.empty()) return true;
    BaseUnit* unit = skill.baseUnit.TryGet();
    ControlPlanAI* plan = unit ? UnitBattle::PlanOf(*unit) : nullptr;
    MainGamePlay* battle = UnitBattle::Context();
    std::vector<ConditionAction> conditions;
    std::vector<ConditionInputData> inputs;
    // An empty list anywhere passes the whole check, so this scan comes before the unit, plan and
    // battle are required. Without those, non-empty lists fail.
    for (size_t i = 0; i < lists.size(); ++i) {
        if (!lists[i].dkActions || lists[i].dkActions->empty()) return true;
    }
    if (!unit || !plan || !plan->activeDKAction || !battle || !battle->skillUpdateUnitSystem) return false;
    int attackIndex = unit->infoUnit.GetIndexInfoAttackUnit(skill.basedata.idAttack - 1);
    MotionUnit* motion = unit->motionUnit.TryGet();
    bool isBeStun = motion && motion->isActiveStun;
    for (size_t i = 0; i < lists.size(); ++i) {
        const std::vector<ConditionAction>& list = *lists[i].dkActions;
        for (size_t j = 0; j < list.size(); ++j) {
            const ConditionAction& dk = list[j];
            // A row's own 1-based attack wins over the skill's: idAttack 3 gives index 2, while 0
            // falls back to attackIndex.
            int indexAttack = dk.idAttack >= 1 ? dk.idAttack - 1 : attackIndex;
            // The two vectors stay parallel, one input for each condition; i and j tell the batch
            // check which list and row the pair came from.
            conditions.push_back(dk);
            inputs.emplace_back(*unit, *plan->activeDKAction, dk, plan->khActive, skill.basedata.indexSkill, false,
                                indexAttack, baseUnitData.keyDicMainTarget, plan->khActive.countTimeActiveKH, false, -2,
                                isBeStun, 0, 0, 0, 0, kSkillConditionCheck, 0, static_cast<int>(i),
                                static_cast<int>(j));
        }
    }
    return battle->skillUpdateUnitSystem->CheckConditionSkillFast(conditions, inputs);
}

}  // namespace

// A record that cannot be read gives an empty skill list.
std::vector<InfoSkillUnit> AllSkillInfoSkillUnit::CreateFromJSON(std::string_view path) {
    std::shared_ptr<AllSkillInfoSkillUnit> record = ReadRecordResource<AllSkillInfoSkillUnit>(path);
    return record ? record->arrInfoSkillUnit : std::vector<InfoSkillUnit>{};
}

bool InfoSkillUnitData::CheckActive(const BaseUnitData& baseUnitData) {
    return CheckLists(*this, basedata.listDkActive, baseUnitData);
}

bool InfoSkillUnitData::CheckUse(const BaseUnitData& baseUnitData) {
    if (!canActive) return false;
    return CheckLists(*this, basedata.listDkUseSkill, baseUnitData);
}

// A negative countDown leaves canActive false with no cooldown running, so the skill stays spent
// until ResetPool. A countDown of 5 blocks it for five seconds of UpdateCountdown, and 0 leaves it
// ready at once.
void InfoSkillUnitData::ActiveSkill(BaseUnit& /*unit*/) {
    if (basedata.countDown < 0.0f) {
        isActive = false;
        canActive = false;
    } else if (basedata.countDown > 0.0f) {
        countTimeCdUse = basedata.countDown;
        canActive = false;
    } else {
        countTimeCdUse = 0.0f;
        canActive = true;
    }
    ActiveTime();
}

void InfoSkillUnitData::ActiveTime() {
    // Another use during a running effect starts its time again from zero.
    countTimeActiveSkill = 0.0f;
    if (basedata.timeActive <= 0.0f) {
        isActiveTime = false;
        return;
    }
    isActiveTime = true;
    int id = basedata.idSkill;
    if (!HasTimedUnitEffect(id)) return;
    if (BaseUnit* unit = baseUnit.TryGet()) {
        if (id == TM::IDSKILL_BUFF) {
            // The value is the extra share: 0.5 gives a rate of 1.5. It is assigned, not
            // multiplied in, so repeated uses do not stack.
            unit->infoUnit.rateDamBonus = basedata.value + 1.0f;
        } else {
            unit->baseUnitData.isImmDmg = true;
        }
    }
    countUseSkill += 1;
}

void InfoSkillUnitData::UpdateCountdown(float deltaTime) {
    if (!isActive) return;
    if (!canActive && countTimeCdUse > 0.0f) {
        countTimeCdUse -= deltaTime;
        // The overshoot of the last step is dropped; the next cooldown starts from its full
        // length.
        if (countTimeCdUse <= 0.0f) {
            canActive = true;
            countTimeCdUse = 0.0f;
        }
    }
    if (isActiveTime && basedata.timeActive > 0.0f) {
        countTimeActiveSkill += deltaTime;
        if (countTimeActiveSkill >= basedata.timeActive) {
            isActiveTime = false;
            countTimeActiveSkill = 0.0f;
            BaseUnit* unit = baseUnit.TryGet();
            int id = basedata.idSkill;
            if (unit && (id == TM::IDSKILL_EVADE_MELEE || id == TM::IDSKILL_IMMUTE_DMG)) {
                unit->baseUnitData.isImmDmg = false;
            } else if (unit && id == TM::IDSKILL_BUFF) {
                // Back to the neutral rate, whatever the rate was before the buff.
                unit->infoUnit.rateDamBonus = 1.0f;
                if (unit->actionUnit && !unit->actionUnit->EndActiveBuffSkill.Empty()) {
                    unit->actionUnit->EndActiveBuffSkill.Raise();
                }
            }
        }
    }
    BaseUnit* unit = baseUnit.TryGet();
    // Runs last because the call may fire this very skill and change the record in place. By then
    // the cooldown and the timed effect are settled for this step, and a skill that came off
    // cooldown above can fire at once.
    if (canActive && basedata.typeSkill == TM::SKILL_TYPE_TIME_ACTIVE && unit) {
        if (ControlSkillUnit* skills = unit->controlSkillUnit.TryGet())
            skills->CheckSKillActive(unit->controlPlanAIData, TM::SKILL_TYPE_TIME_ACTIVE, 0, 0);
    }
}

void InfoSkillUnitData::SetInfo(BaseUnit& unit) {
    baseUnit = &unit;
}

AllSkillInfoSkillUnitData::AllSkillInfoSkillUnitData(const std::vector<InfoSkillUnit>& arrInfoSkillUnit) {
    // Record order is kept, since the kind lists refer to records by position.
    arrInfoSkillUnitData.reserve(arrInfoSkillUnit.size());
    for (const InfoSkillUnit& skill : arrInfoSkillUnit) arrInfoSkillUnitData.emplace_back(skill);
}

void AllSkillInfoSkillUnitData::PhanLoaiSkill(BaseUnit& unit) {
    // Ordered by kind, so kind 1 is lists[0] and kind 8 is lists[7]. GetSkillIndex holds the same
    // table, and the two must stay in step.
    std::unique_ptr<std::vector<int>>* lists[] = {&listPassAttack,      &listPassBeAttack, &listActiveAttack,
                                                  &listTouchSkill,      &listDieSkill,     &listInRangeSkill,
                                                  &listTimeActiveSkill, &listTriggerSkill};
    for (auto* list : lists) {
        // Cleared rather than freed: sorting again starts from empty lists and leaves no stale
        // positions.
        if (*list) (*list)->clear();
    }
    lengList = static_cast<int>(arrInfoSkillUnitData.size());
    for (int i = 0; i < lengList; i++) {
        InfoSkillUnitData& skill = arrInfoSkillUnitData[static_cast<size_t>(i)];
        // Must come before CheckActive, which reads the unit through this reference and fails
        // non-empty condition lists without it.
        skill.SetInfo(unit);
        skill.SetupFirstCd();
        // A skill that fails its activation conditions stays in the array but enters no kind list,
        // so a lookup by kind cannot return it.
        if (!skill.CheckActive(unit.baseUnitData)) continue;
        int kind = skill.basedata.typeSkill;
        if (kind < TM::SKILL_TYPE_PASS_ATTACK || kind > TM::SKILL_TYPE_TRIGGER) continue;
        auto& list = *lists[kind - 1];
        if (!list) list = std::make_unique<std::vector<int>>();
        list->push_back(i);
        if (kind == TM::SKILL_TYPE_TRIGGER) PhanLoaiTrigger(skill);
    }
}

void AllSkillInfoSkillUnitData::PhanLoaiTrigger(InfoSkillUnitData& /*infoSkill*/) {}

int AllSkillInfoSkillUnitData::GetSkillIndex(const BaseUnitData& baseUnitData, int typeSkill) {
    const std::unique_ptr<std::vector<int>>* lists[] = {&listPassAttack,      &listPassBeAttack, &listActiveAttack,
                                                        &listTouchSkill,      &listDieSkill,     &listInRangeSkill,
                                                        &listTimeActiveSkill, &listTriggerSkill};
    if (typeSkill < TM::SKILL_TYPE_PASS_ATTACK || typeSkill > TM::SKILL_TYPE_TRIGGER) return -1;
    return GetSkillIndex(lists[typeSkill - 1]->get(), baseUnitData);
}

int AllSkillInfoSkillUnitData::GetSkillIndex(const std::vector<int>* listSkill, const BaseUnitData& baseUnitData) {
    listCheck.clear();
    if (!listSkill || listSkill->empty()) return -1;
    lengList = static_cast<int>(listSkill->size());
    for (int position : *listSkill) {
        // Skips positions that do not fit the current array.
        if (position < 0 || static_cast<size_t>(position) >= arrInfoSkillUnitData.size()) continue;
        if (arrInfoSkillUnitData[static_cast<size_t>(position)].CheckUse(baseUnitData)) listCheck.push_back(position);
    }
    if (listCheck.empty()) return -1;
    if (listCheck.size() == 1) return listCheck[0];
    // An even draw among the usable skills; it relies on the integer Range excluding its upper
    // bound, so three candidates give 0, 1 or 2.
    return listCheck[static_cast<size_t>(Random::Range(0, static_cast<int>(listCheck.size())))];
}

void AllSkillInfoSkillUnitData::UpdateInfoForSkill(int pTypeAttack, int pRaceAttack) {
    for (InfoSkillUnitData& skill : arrInfoSkillUnitData) {
        skill.typeAttack = pTypeAttack;
        skill.raceAttack = pRaceAttack;
    }
}

void AllSkillInfoSkillUnitData::UpdateSkillUnit(float deltaTime) {
    // By index: a countdown may fire a skill that changes the set's records in place.
    for (size_t i = 0; i < arrInfoSkillUnitData.size(); i++) arrInfoSkillUnitData[i].UpdateCountdown(deltaTime);
}

void AllSkillInfoSkillUnitData::SetAllSkillUpdateActive() {
    for (InfoSkillUnitData& skill : arrInfoSkillUnitData) skill.SetUpdateActiveSkill();
}

void AllSkillInfoSkillUnitData::UnSetAllSkillUpdateActive() {
    for (InfoSkillUnitData& skill : arrInfoSkillUnitData) skill.UnSetUpdateActiveSkill();
}

void AllSkillInfoSkillUnitData::ResetPool() {
    for (InfoSkillUnitData& skill : arrInfoSkillUnitData) skill.ResetPool();
}

// Changes the live record's own condition row and stops at the first match. The value is cut to an
// integer, so 2.9 is stored as 2; false means that no row of that kind was found.
bool AllSkillInfoSkillUnitData::SetValueDkActiveSkill(InfoSkillUnitData& infoSkill, int typeDK, float value) {
    for (ListConditionAction& list : infoSkill.basedata.listDkActive) {
        if (!list.dkActions) continue;
        for (ConditionAction& condition : *list.dkActions) {
            if (condition.typeDk != typeDK) continue;
            int v = static_cast<int>(value);
            if (typeDK == TM::DKACTION_COUNT_USE_SKILL) condition.indexMax = v;
            if (typeDK == TM::DKACTION_XAC_SUAT) condition.indexAction = v;
            return true;
        }
    }
    return false;
}

}  // namespace harrow
