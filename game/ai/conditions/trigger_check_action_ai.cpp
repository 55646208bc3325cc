/*
 * Links a unit's raised flags to the plan codes they make available. One table drives both
 * directions: GetTypeKHTrigger reads the flags to list candidate plans, and ActiveStartTrigger
 * lowers a flag once a plan of its code starts. Listing changes no flag, so a plan that is offered
 * but not started is offered again at the next choice. Two codes have special rules, written out
 * in the methods ahead of the table lookup.
 */
#include "game/ai/conditions/trigger_check_action_ai.h"

#include <string>

#include "engine/core/log.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/config/type_manager.h"

namespace harrow {

namespace {

using TM = TypeManager;

// The flag that makes plans of a code candidates and whether starting such a plan clears it. Code 25 (two
// flags) and 26 (clears another flag) are handled apart.
struct CodeFlag {
    int code;
    // A pointer to member names the field and not one unit's copy of it, so a single constant
    // table serves every unit.
    bool TriggerCheckActionAI::*flag;
    // When false, the flag outlives the start of its plan, and the plan stays a candidate until
    // other code lowers the flag.
    bool cleared;
};

// Each code needs a single entry, since the lookup stops at the first match. The `cleared` value
// of KEHOACH_BE_STUN is not consulted, because ActiveStartTrigger returns before it reaches the
// table for that code.
constexpr CodeFlag kCodeFlags[] = {
    {TM::KEHOACH_MOVE_FOLLOW, &TriggerCheckActionAI::moveFollowTargetTrigger, false},
    {TM::KEHOACH_HS, &TriggerCheckActionAI::hsTrigger, true},
    {TM::KEHOACH_DIE, &TriggerCheckActionAI::dieTrigger, true},
    {TM::KEHOACH_WAIT_TARGET, &TriggerCheckActionAI::dungDoiTrigger, true},
    {TM::KEHOACH_RELOAD, &TriggerCheckActionAI::reloadTrigger, false},
    {TM::KEHOACH_DIE_EXPLOSION, &TriggerCheckActionAI::dieExplosionTrigger, true},
    {TM::KEHOACH_BE_HIT, &TriggerCheckActionAI::beHitTrigger, true},
    {TM::KEHOACH_MOVE_TO, &TriggerCheckActionAI::moveToTrigger, false},
    {TM::KEHOACH_SIT, &TriggerCheckActionAI::sitTrigger, false},
    {TM::KEHOACH_DROP_OIL, &TriggerCheckActionAI::dropOilTrigger, false},
    {TM::KEHOACH_IMM_EXPLOSION, &TriggerCheckActionAI::immExplosionTrigger, true},
    {TM::KEHOACH_EVADE_MELEE, &TriggerCheckActionAI::evadeTrigger, true},
    {TM::KEHOACH_BE_STUN, &TriggerCheckActionAI::stunTrigger, false},
    {TM::KEHOACH_APPEAR, &TriggerCheckActionAI::appearTrigger, true},
    {TM::KEHOACH_SUMMON_NEAR, &TriggerCheckActionAI::summonTrigger, true},
    {TM::KEHOACH_ALLY_MOVE_FINISH, &TriggerCheckActionAI::allyMoveFinishTrigger, true},
    {TM::KEHOACH_BLINK_TARGET_BACK, &TriggerCheckActionAI::blinkTargetBackTrigger, true},
    {TM::KEHOACH_ACTIVE_SKILL_TU_TAT, &TriggerCheckActionAI::activeSkillTuTat, true},
    {TM::KEHOACH_ACTIVE_RIDE_ON_MOUNT, &TriggerCheckActionAI::rideMountTrigger, true},
    {TM::KEHOACH_ACTIVE_WAIT_RIDE_ON_MOUNT, &TriggerCheckActionAI::waitRideMountTrigger, true},
    {TM::KEHOACH_ACTIVE_DROP_OUT_MOUNT, &TriggerCheckActionAI::dropOutMountTrigger, true},
    {TM::KEHOACH_ACTIVE_DISOBEY_MOUNT, &TriggerCheckActionAI::disobeyTrigger, true},
    {TM::KEHOACH_MOVE_TO_DIRECTION, &TriggerCheckActionAI::moveToDirection, false},
};

// Null means the table ties no flag to the code; both callers then treat the plan as having
// nothing to raise or clear.
const CodeFlag* FindCode(int code) {
    for (const CodeFlag& entry : kCodeFlags) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void TriggerCheckActionAI::GetTypeKHTrigger(std::vector<int>& listIndex,
                                            const std::vector<PlantActionData>& plans) const {
    // Example: for plans with the codes BE_HIT, SIT and HS, with beHitTrigger and hsTrigger
    // raised, indices 0 and 2 are appended. Entries already in listIndex are kept, and two plans
    // of one code are both listed.
    for (size_t i = 0; i < plans.size(); ++i) {
        int code = plans[i].basedata.typeKH;
        bool raised = false;
        if (code == TM::KEHOACH_ACTIVE_SKILL_ATTACK) {
            // Either flag is enough, which is why this code has no table entry: an entry holds
            // just one flag.
            raised = firstAttackTrigger || attackSkillTrigger;
        } else if (const CodeFlag* entry = FindCode(code)) {
            raised = this->*(entry->flag);
        }
        if (raised) listIndex.push_back(static_cast<int>(i));
    }
}

void TriggerCheckActionAI::ActiveStartTrigger(int typeKH) {
    if (typeKH == TM::KEHOACH_ACTIVE_SKILL_ATTACK) {
        // While firstAttackTrigger is up, attackSkillTrigger is left alone, and firstAttackTrigger
        // itself is not lowered here. With both raised, the code therefore remains a candidate
        // after the start; with only attackSkillTrigger raised, it does not.
        if (!firstAttackTrigger) attackSkillTrigger = false;
        return;
    }
    if (typeKH == TM::KEHOACH_BE_STUN) {
        // Starting a stun plan drops a pending hit reaction, so the hit plan is not offered on
        // account of it afterwards. stunTrigger stays raised and must be lowered elsewhere.
        beHitTrigger = false;
        return;
    }
    const CodeFlag* entry = FindCode(typeKH);
    if (entry && entry->cleared) this->*(entry->flag) = false;
}

void TriggerCheckActionAI::SetInfo(ControlPlanAI& controller) {
    controlPlan = Ref<ControlPlanAI>(controller);
}

void TriggerCheckActionAI::logTrigger() const {
    // The spaces around each name separate the entries once joined, as in " hsTrigger True
    // dieTrigger False". The list is a selection: the mount, blink, follow and move-to-direction
    // flags, among others, are not printed, so a line of False values does not prove that no flag
    // is raised.
    const std::pair<const char*, bool> shown[] = {
        {" hsTrigger ", hsTrigger},
        {" dieTrigger ", dieTrigger},
        {" dieExplosionTrigger ", dieExplosionTrigger},
        {" dungDoiTrigger ", dungDoiTrigger},
        {" reloadTrigger ", reloadTrigger},
        {" beHitTrigger ", beHitTrigger},
        {" sitTrigger ", sitTrigger},
        {" moveToTrigger ", moveToTrigger},
        {" dropOilTrigger ", dropOilTrigger},
        {" immExplosionTrigger ", immExplosionTrigger},
        {" evadeTrigger ", evadeTrigger},
        {" attackSkillTrigger ", attackSkillTrigger},
        {" stunTrigger ", stunTrigger},
        {" appearTrigger ", appearTrigger},
        {" summonTrigger ", summonTrigger},
        {" firstAttackTrigger ", firstAttackTrigger},
        {" allyMoveFinishTrigger ", allyMoveFinishTrigger},
        {" waitOffFireTrigger ", waitOffFireTrigger},
    };
    std::string line;
    for (const auto& [name, value] : shown) line += std::string(name) + BoolText(value);
    Log::Message(line);
}

}  // namespace harrow
