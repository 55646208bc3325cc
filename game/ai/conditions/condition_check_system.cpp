/*
 * Evaluates one condition per row for a batch of units. CheckCondition bundles the input and
 * result arrays into a job and spreads the rows over ParallelFor; Execute writes each row's
 * verdict, and the switching kinds also raise a trigger that asks for another target. Within the
 * arrays a row touches only its own index, which lets batches run side by side, so each array must
 * be at least as long as inputs. Trigger flags are set here but not cleared, so they must be clear
 * before a run.
 */
#include "game/ai/conditions/condition_check_system.h"

#include <cmath>

#include "engine/core/parallel.h"
#include "game/config/config_gp.h"
#include "game/config/type_manager.h"

namespace harrow {

namespace {

using TM = TypeManager;

// Inclusive range window: below the minimum fails, else at most the maximum passes.
bool InWindow(float gap, float minGap, float maxGap) {
    // With a window of 1 to 3, gaps of 1 and 3 pass while 0.9 and 3.1 fail.
    return gap < minGap ? false : gap <= maxGap;
}
// Outside the window: below the minimum passes, else beyond the maximum passes.
bool OutWindow(float gap, float minGap, float maxGap) {
    // For the same window of 1 to 3 the results are reversed: 1 and 3 fail, 0.9 and 3.1 pass.
    return gap < minGap ? true : gap > maxGap;
}

// Measures from the unit's centre to the target's facing edge and keeps the sign. It is not cut
// off at zero as GetKCForRangeAttackX is: with a half width of 1, a dx of 3 gives 2, -3 gives -2
// and an overlapping 0.4 gives -0.6.
float SignedEdgeGapX(const ConditionInputData& row) {
    float dx = row.targetPosition.x - row.myPosition.x;
    return dx > 0.0f ? dx - row.widthHalfTarget : dx + row.widthHalfTarget;
}

}  // namespace

// Gap from the unit's centre to the target's nearer edge, without a sign: with a half width of 1,
// targets 3 to the right or to the left both give 2, and one 0.5 away gives 0.
float ConditionCheckSystem::JobCheckCondition::GetKCForRangeAttackX(float xTarget, float xMySefl,
                                                                    float widthHalfTarget) {
    float d = xTarget - xMySefl;
    if (d == 0.0f || std::fabs(d) < widthHalfTarget) return 0.0f;
    return std::fabs(d) - widthHalfTarget;
}

// The sign stays: a target lying lower gives a negative gap.
float ConditionCheckSystem::JobCheckCondition::GetKCForRangeAttackY(float yTarget, float yMySefl,
                                                                    float zVatTheHalfTarget) {
    float d = yTarget - yMySefl;
    if (d == 0.0f || std::fabs(d) < zVatTheHalfTarget) return 0.0f;
    // With a half depth of 1, a dy of 3 gives 2 and -3 gives -2. A window must therefore reach
    // below zero to accept a target lying lower by more than its half depth.
    return d > 0.0f ? d - zVatTheHalfTarget : d + zVatTheHalfTarget;
}

// Turns a seed into a number from 0 to 99 with three xorshift steps. The same seed gives the same
// number, so rows that should draw independently need different seeds. A seed of 0 stays 0 through
// the shifts and draws 0.
uint32_t ConditionCheckSystem::JobCheckCondition::DrawPercent(int32_t seed) {
    // Unsigned, so that the right shift brings in zeros and the left shifts simply drop the high
    // bits.
    uint32_t x = static_cast<uint32_t>(seed);
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Scales the full 32-bit range down to 100 steps without a modulo: a mixed value of
    // 2147483648, half the range, gives 50. The product needs 64 bits.
    return static_cast<uint32_t>((static_cast<uint64_t>(x) * 100u) >> 32);
}

// Records a request in the row's trigger; the unit's target is not touched here. lockTarget is
// written as false so that a value left in the slot does not survive.
void ConditionCheckSystem::JobCheckCondition::SwitchTarget(int index, int key, bool offActiveAIFire) {
    (*resulfHasTriggerData)[index] = true;
    ConditionActionTriggerData& trigger = (*resulfTriggerData)[index];
    trigger.lockTarget = false;
    trigger.changeTarget = true;
    trigger.keyTarget = key;
    trigger.offActiveAIFire = offActiveAIFire;
}

// A keyDicMain of -1 marks an empty row: it fails without being evaluated and raises no trigger.
void ConditionCheckSystem::JobCheckCondition::Execute(int index) {
    (*resulfChecks)[index] = (*arrConditionInputData)[index].keyDicMain == -1 ? false : CheckDKActionAll(index);
}

bool ConditionCheckSystem::JobCheckCondition::CheckDKActionAll(int index) {
    const ConditionInputData& row = (*arrConditionInputData)[index];
    const ConditionAction& dk = (*arrConditionAction)[index];
    // The kinds that measure a distance or gap to the target test this first, so without a target
    // both the in and the out form fail: a missing target counts neither as near nor as far.
    const bool noTarget = CheckKeyTargetFall(row.keyDicMainTarget);
    const int f = row.findKeyTarget;
    const int k = row.keyDicMainTarget;
    // The gaps are lambdas so that only the kinds that need one compute it.
    auto gx = [&] { return GetKCForRangeAttackX(row.targetPosition.x, row.myPosition.x, row.widthHalfTarget); };
    auto gy = [&] { return GetKCForRangeAttackY(row.targetPosition.y, row.myPosition.y, row.zVatTheHalfTarget); };
    auto distance = [&] {
        float dx = row.targetPosition.x - row.myPosition.x;
        float dy = row.targetPosition.y - row.myPosition.y;
        return std::sqrt(dx * dx + dy * dy);
    };
    // Passes only when the search found a unit other than the current target: f 7 with k 3 asks
    // for a switch to 7, while f 3 with k 3, or f 0, fails and raises nothing.
    auto switchIfNew = [&](bool offFire) {
        if (f < 1 || f == k) return false;
        SwitchTarget(index, f, offFire);
        return true;
    };
    float dirSq = row.directionMove.x * row.directionMove.x + row.directionMove.y * row.directionMove.y;

    switch (dk.typeDk) {
        case TM::DKACTION_NONE:
            return true;
        case TM::DKACTION_KC_TARGET_IN:
            return !noTarget && distance() <= dk.kcAction;
        case TM::DKACTION_KC_TARGET_OUT:
            return !noTarget && distance() > dk.kcAction;
        case TM::DKACTION_XAC_SUAT:
            // An indexAction of 30 passes for draws 0 to 29, and 100 passes for each draw.
            // Negative values are raised to 0 before the cast, which would otherwise turn them
            // into huge thresholds that always pass.
            return DrawPercent((*arrRdStruct)[index]) < static_cast<uint32_t>(dk.indexAction < 0 ? 0 : dk.indexAction);
        case TM::DKACTION_COUNT_TIME:
        case TM::DKACTION_COUNT_TIME_RANDOM:
            // Both kinds share the comparison; the random one relies on SetupRandomDK having drawn
            // timeEnd beforehand.
            return row.countTime >= dk.timeEnd;
        case TM::DKACTION_KC_TARGET_IN_X:
            return !noTarget && std::fabs(SignedEdgeGapX(row)) <= dk.kcAction;
        case TM::DKACTION_KC_TARGET_IN_Y:
            // Depth is measured here from centre to centre, while the X kinds start at the
            // target's edge.
            return !noTarget && std::fabs(row.targetPosition.y - row.myPosition.y) <= dk.kcAction;
        case TM::DKACTION_KC_TARGET_OUT_X:
            return !noTarget && std::fabs(SignedEdgeGapX(row)) > dk.kcAction;
        case TM::DKACTION_KC_TARGET_OUT_Y:
            return !noTarget && std::fabs(row.targetPosition.y - row.myPosition.y) > dk.kcAction;
        case TM::DKACTION_OTHER_TARGET_IN:
        case TM::DKACTION_SWITCH_TARGET_IN:
        case TM::DKACTION_SWITCH_TARGET_IN_X:
        case TM::DKACTION_SWITCH_TARGET_IN_RANGE_ATTACK_XY:
        case TM::DKACTION_SWITCH_TARGET_END_KH_IN_X:
        case TM::DKACTION_SWITCH_TARGET_IN_RANGE_XY:
        case TM::DKACTION_SWITCH_TARGET_RANGER_IN_RANGE_X:
            // The target test comes first, so a unit without a target raises no switch here even
            // when the search found one.
            return !noTarget && switchIfNew(false);
        case TM::DKACTION_RANGE_ATTACK_IN_X:
            return !noTarget && InWindow(gx(), row.minRangeAttackX, row.maxRangeAttackX);
        case TM::DKACTION_RANGE_ATTACK_OUT_X:
            return !noTarget && OutWindow(gx(), row.minRangeAttackX, row.maxRangeAttackX);
        case TM::DKACTION_RANGE_ATTACK_IN_Y:
            return !noTarget && InWindow(gy(), row.minRangeAttackY, row.maxRangeAttackY);
        case TM::DKACTION_RANGE_ATTACK_OUT_Y:
            return !noTarget && OutWindow(gy(), row.minRangeAttackY, row.maxRangeAttackY);
        case TM::DKACTION_SWITCH_TARGET_IN_RANGE_ATTACK_X:
            // Passes offActiveAIFire as true only while the running plan is of kind
            // KEHOACH_DUNG_CHO_FIRE.
            return !noTarget && switchIfNew(row.typeKHActive == TM::KEHOACH_DUNG_CHO_FIRE);
        case TM::DKACTION_TARGET_NULL:
            return k < 1;
        case TM::DKACTION_ACTIVE_IDLE:
            return row.activeDKActionIdleActive;
        case TM::DKACTION_FIRST_UNIT_PLAYER:
        case TM::DKACTION_HAVE_TARGET_CAN_ATTACK:
            return row.isFirstSpawmUnitPlayer;
        case TM::DKACTION_UNIT_IN_RANGE_ATTACK_XY:
        case TM::DKACTION_UNIT_IN_RANGE_ATTACK_XY_IDATTACK:
        case TM::DKACTION_SWITCH_ENEMY_IN_KC_AUTO_XY:
            // Holds whenever the search found a unit, even without a current target. Finding the
            // current target again passes without a trigger; f 7 with k 0 passes and asks for 7.
            if (f < 1) return false;
            if (f == k) return true;
            SwitchTarget(index, f, false);
            return true;
        case TM::DKACTION_UNIT_OUT_RANGE_ATTACK_XY:
        case TM::DKACTION_UNIT_OUT_RANGE_ATTACK_XY_IDATTACK:
            // Passes when the search found nothing, but leaves the current target alone.
            return f < 1;
        case TM::DKACTION_TARGET_IS_BARRIER:
            return !noTarget && row.isTargetBaseNormal;
        case TM::DKACTION_TARGET_IS_NOT_BARRIER:
            // Having no target passes too, which makes this the exact opposite of the kind above.
            return noTarget || !row.isTargetBaseNormal;
        case TM::DKACTION_END_ACTIVE_SKILL:
            return row.activeDKActionEndSkillActive;
        case TM::DKACTION_COUNT_USE_SKILL: {
            int n = row.skillCountUseSkill;
            // Equal bounds ask for that exact count, and a bound of -1 leaves its side open; the
            // other bound is itself excluded. So 2 and 2 means exactly 2, -1 and 3 means fewer
            // than 3, and 2 and -1 means more than 2.
            if (dk.indexMin == dk.indexMax) return n == dk.indexMin;
            if (dk.indexMin <= -1) return n < dk.indexMax;
            if (dk.indexMax <= -1) return n > dk.indexMin;
            return false;
        }
        case TM::DKACTION_TYPE_ATTACK:
            return (*arrConditionActionData)[index].typeAttackNow == dk.indexAction;
        case TM::DKACTION_NOT_STUN:
            return !row.isActiveStun;
        case TM::DKACTION_OUT_MAP:
            // A position exactly on a bound still counts as inside the map.
            return row.myPosition.x < ConfigJob::xOutStart || row.myPosition.x > ConfigJob::xOutEnd ||
                   row.myPosition.y < ConfigJob::yOutStart || row.myPosition.y > ConfigJob::yOutEnd;
        case TM::DKACTION_RAGE_OUT:
            return row.countRage >= dk.indexAction;
        case TM::DKACTION_TARGET_NOT_NULL:
            return k >= 1;
        case TM::DKACTION_CD_ATTACK_SPEED_DONE:
            return !row.isCdTimeWaitAttack;
        case TM::DKACTION_CD_ATTACK_SPEED_NOT_DONE:
            return row.isCdTimeWaitAttack;
        case TM::DKACTION_IS_JUST_ACTIVE_ATTACK_IN_ANIM:
            return row.isJustAtiveAttackInAnim;
        case TM::DKACTION_IS_WILL_CRIT_ATTACK:
            return row.isWillCritAttack;
        case TM::DKACTION_NOT_IS_WILL_CRIT_ATTACK:
            return !row.isWillCritAttack;
        case TM::DKACTION_COMPLETE_MOVE_TO:
            return row.isCompleteMoveTo;
        case TM::DKACTION_IN_MAX_RANGE_ATTACK:
            // Tests against the unit's maxRangeInfoUnit with no minimum, unlike the attack window
            // kinds.
            return !noTarget && std::fabs(SignedEdgeGapX(row)) <= row.maxRangeInfoUnit;
        case TM::DKACTION_JOYSTICK_ACTIVE:
            return row.joystickTouchDown;
        case TM::DKACTION_JOYSTICK_NOT_ACTIVE:
            return !row.joystickTouchDown;
        case TM::DKACTION_MOVE_DIRECTION_NOT_ZERO:
            // Compares the squared length, which saves the root: the limit matches a length of
            // 0.00001, below which a direction counts as zero.
            return dirSq >= 1e-10f;
        case TM::DKACTION_MOVE_DIRECTION_ZERO:
            return dirSq < 1e-10f;
        case TM::DKACTION_NOT_ENEMY_IN_KC_AUTO_XY:
            // Switches even to a negative result, which asks for no target.
            if (f != k) SwitchTarget(index, f, false);
            // Only a negative result passes. With f 7 and k 3 the switch to 7 is raised and the
            // condition still fails; with both at -1 it passes without a trigger.
            return f < 0;
        case TM::DKACTION_END_ACTIVE_ATTACK:
            return row.activeDKActionEndAttackActive;
        case TM::DKACTION_RANGE_SKILL_IN_X:
            return !noTarget && InWindow(gx(), row.minRangeSkillX, row.maxRangeSkillX);
        case TM::DKACTION_RANGE_SKILL_IN_Y:
            return !noTarget && InWindow(gy(), row.minRangeSkillY, row.maxRangeSkillY);
        case TM::DKACTION_RANGE_SKILL_OUT_X:
            return !noTarget && OutWindow(gx(), row.minRangeSkillX, row.maxRangeSkillX);
        case TM::DKACTION_RANGE_SKILL_OUT_Y:
            return !noTarget && OutWindow(gy(), row.minRangeSkillY, row.maxRangeSkillY);
        case TM::DKACTION_GREATER_COUNTCLONE:
            return row.countClone > dk.indexAction;
        case TM::DKACTION_LESS_COUNTCLONE:
            return row.countClone < dk.indexAction;
        case TM::DKACTION_EQUALS_COUNTCLONE:
            return row.countClone == dk.indexAction;
        case TM::DKACTION_END_ACTIVE_APPEAR:
            return row.activeDKActionEndActiveAppear;
        case TM::DKACTION_INDEX_SKILL:
            // A kcAction of 0 accepts every skill index; otherwise its whole part must match, so
            // 2.0 accepts index 2.
            return dk.kcAction == 0.0f || row.indexSkillCheck == static_cast<int>(dk.kcAction);
        case TM::DKACTION_END_ACTIVE_CHARGE:
            return row.activeDKActionEndChargeActive;
        case TM::DKACTION_SWITCH_TARGET_END_KH_BY_GOAL_UNIT:
            // Leaves out the target test, so a unit without a target can take the one found.
            return switchIfNew(false);
        case TM::DKACTION_GREATER_RANK:
            return row.rankUnit > dk.indexAction;
        case TM::DKACTION_DONT_ACTIVE_RELOAD_BULLET:
            return !row.isActiveReloadBullet;
        case TM::DKACTION_ACTIVE_RELOAD_BULLET:
            return row.isActiveReloadBullet;
        default:
            return false;  // 5, 6, 24, 33, 41 and unknown kinds never pass.
    }
}

void ConditionCheckSystem::CheckCondition(const std::vector<int32_t>& arrRdStruct,
                                          const std::vector<ConditionInputData>& inputs,
                                          const std::vector<ConditionAction>& conditions,
                                          const std::vector<ConditionActionData>& actionData,
                                          std::vector<BlittableBool>& resulfChecks,
                                          std::vector<BlittableBool>& resulfHasTriggerData,
                                          std::vector<ConditionActionTriggerData>& resulfTriggerData) {
    // Filled by position, so this order must match the job's member order. The job only points to
    // the arrays and is itself captured by reference below, so ParallelFor has to finish all
    // batches before it returns.
    JobCheckCondition job{&arrRdStruct,          &inputs,           &conditions, &actionData, &resulfChecks,
                          &resulfHasTriggerData, &resulfTriggerData};
    // Rows are written in parallel, so the result elements must be separate objects in memory; in
    // a std::vector<bool>, neighbouring rows could share a word and their writes would race.
    ParallelFor(static_cast<int>(inputs.size()), ConfigGP::LOOP_BATCH_CONDITION_CHECK, [&job](int begin, int end) {
        for (int i = begin; i < end; ++i) job.Execute(i);
    });
}

}  // namespace harrow
