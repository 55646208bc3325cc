/*
 * Flattens a unit, its plan state and its target into one row for the condition job, and later
 * carries a row's request back to the unit. The constructor reads live unit objects and the
 * battle, so it must run before the job and on the thread that owns them. Two attack windows come
 * out of it: one from the action's own attack, and one that the condition may redirect to another
 * attack or to the current skill. On the way back, SetTriggerAction applies the target lock, then
 * the target change, then the end of the fire wait.
 */
#include <string>

#include "engine/core/log.h"
#include "game/ai/ai_lookup.h"
#include "game/ai/battle_links.h"
#include "game/ai/conditions/condition_check_system.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/ai/plans/plant_action_data.h"
#include "game/battle/main_game_play.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/targeting/unit_find_target_system.h"

namespace harrow {

namespace {

// The zero defaults matter: they are the window a row gets when no attack or skill supplies one.
struct Window {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
};

// The x and y window of attack `index` of the definition; all 0 for an index outside the table.
bool AttackWindow(const InfoUnit& definition, int index, Window& out) {
    const auto& attacks = definition.arrInfoAttackUnit;
    // A failed lookup leaves `out` untouched, so the caller's default window stays. With three
    // attacks, indices 0 to 2 pass, while -1 and 3 fail.
    if (!attacks || index < 0 || index >= static_cast<int>(attacks->size())) return false;
    const InfoAttackUnit& attack = (*attacks)[static_cast<size_t>(index)];
    out = Window{attack.minRangeAttackX, attack.maxRangeAttackX, attack.minRangeAttackY, attack.maxRangeAttackY};
    return true;
}

// The window the checks use: the condition's own attack, else the row's attack, else the current skill.
Window CheckWindow(const BaseUnit& unit, const ConditionAction& condition, int infoAttackIndex) {
    Window window;
    const InfoUnit& definition = unit.infoUnit.basedata;
    bool hasAttacks = definition.arrInfoAttackUnit && !definition.arrInfoAttackUnit->empty();
    // idAttack counts from 1, so 2 reads element 1 and anything below 1 means the condition names
    // no attack. Once this branch is taken, an idAttack beyond the table yields the zero window
    // and does not fall back to the row's attack.
    if (condition.idAttack >= 1 && hasAttacks) {
        AttackWindow(definition, condition.idAttack - 1, window);
    } else if (infoAttackIndex >= 0) {
        AttackWindow(definition, infoAttackIndex, window);
    } else if (unit.baseUnitData.indexSkillUse >= 0) {
        // Reached only when neither the condition nor the row selects an attack; these ranges come
        // from the unit's live data, not from its definition.
        const BaseUnitData& d = unit.baseUnitData;
        window = Window{d.minRangeSkillX, d.maxRangeSkillX, d.minRangeSkillY, d.maxRangeSkillY};
    }
    return window;
}

}  // namespace

// The p prefix marks parameters that would otherwise hide the field of the same name and turn its
// assignment into one of the parameter to itself. Fields not assigned below keep the defaults from
// the struct.
ConditionInputData::ConditionInputData(BaseUnit& unit, const ActiveDKAction& activeDKAction,
                                       const ConditionAction& condition, const PlantActionData& plan,
                                       int pIndexSkillCheck, bool pIsNeedTarget, int indexAttackAction,
                                       int keyDicTarget, float countTimeActiveKH, bool checkEndCondition,
                                       int findKeyTargetCondition, bool isBeStun, int pTypePlanGet, int pTileGetPlanNow,
                                       int pTypeKH, int pTypeAction, int typeCheck, int indexPlanAction, int indexList,
                                       int indexDk)
    : typeKH(pTypeKH), typeAction(pTypeAction) {
    const BaseUnitData& data = unit.baseUnitData;
    const MotitionData& motion = unit.motitionData;
    const InfoUnitData& stats = unit.infoUnit;
    joystickTouchDown = motion.joystickTouchDown;
    directionMove = motion.directionJoystick;
    kcAutoFindX = stats.kcAutoFindX;
    kcAutoFindY = stats.kcAutoFindY;
    activeDKActionEndAttackActive = data.endAttackActive;
    activeDKActionEndChargeActive = data.endChargeActive;
    activeDKActionEndActiveAppear = data.endActiveAppear;
    isCompleteMoveTo = motion.completePosTarget;
    isWillCritAttack = stats.isWillCritAttack;
    isCdTimeWaitAttack = stats.updateTimeSpeedAttack;
    isJustAtiveAttackInAnim = stats.isJustAtiveAttackInAnim;
    activeDKActionIdleActive = activeDKAction.idleActive;
    activeDKActionEndSkillActive = data.endSkillActive;
    // A condition that names no skill (indexSkill below 1) gets a count of 0 without a lookup.
    skillCountUseSkill = condition.indexSkill >= 1 ? SkillUseCount(unit, condition.indexSkill) : 0;
    typeKHActive = plan.basedata.typeKH;
    myPosition = data.positionOld;
    keyDicMain = data.keyDicMain;
    myIdUnit = data.idUnit;
    Window own;
    // The result is ignored on purpose of the default: an index of -1 leaves all four ranges at 0.
    AttackWindow(stats.basedata, indexAttackAction, own);
    minRangeAttackX = own.minX;
    maxRangeAttackX = own.maxX;
    minRangeAttackY = own.minY;
    maxRangeAttackY = own.maxY;
    // Example: with indexAttackAction 1 and idAttack 0, both windows come from element 1; with
    // idAttack 3, this one comes from element 2 while the own window stays on element 1.
    Window check = CheckWindow(unit, condition, indexAttackAction);
    minRangeAttackXCheck = check.minX;
    maxRangeAttackXCheck = check.maxX;
    minRangeAttackYCheck = check.minY;
    maxRangeAttackYCheck = check.maxY;

    BaseUnit* target = FindUnit(keyDicTarget);
    // Keys below 1 mean no target and pass without a log line; only a positive key that finds no
    // unit is reported.
    if (keyDicTarget >= 1 && !target) {
        Log::Error("ERROR " + std::to_string(data.keyDicMain) + "    " + std::to_string(data.idUnit) +
                   " : ------   keyDicTarget ------   : " + std::to_string(keyDicTarget) + "   " +
                   (unit.triggerMethodBaseUnitData.isClearTarget ? "True" : "False"));
    }
    // The key is kept only when the unit was found, so a row never pairs a target key with target
    // fields that were not filled.
    keyDicMainTarget = target ? keyDicTarget : -1;
    if (target) {
        targetPosition = target->baseUnitData.positionOld;
        // A target without a body record still gives its position, but its sizes stay 0 and the
        // barrier flag stays false.
        if (InfoMySelf* body = target->infoMyself.TryGet()) {
            const InfoVatTheData& box = body->basedata;
            widthTarget = box.width;
            widthHalfTarget = box.widthHalf;
            heightTarget = box.height;
            zVatTheTarget = box.zObject;
            zVatTheHalfTarget = box.zObjectHalf;
            isTargetBaseNormal = box.typeVatThe == TypeManager::VATTHE_BARRIER_MISSION;
        }
    }
    countTime = countTimeActiveKH;
    isNeedTarget = pIsNeedTarget;
    checkEnd = checkEndCondition;
    // Stored as passed, even if it is negative or outside the attack table and the windows above
    // are therefore 0.
    infoAttackIndex = indexAttackAction;
    indexSkillUse = data.indexSkillUse;
    // Copied whichever window was chosen above, so the skill's ranges are in the row even when the
    // check window belongs to an attack.
    minRangeSkillX = data.minRangeSkillX;
    maxRangeSkillX = data.maxRangeSkillX;
    minRangeSkillY = data.minRangeSkillY;
    maxRangeSkillY = data.maxRangeSkillY;
    findKeyTarget = findKeyTargetCondition;
    // There may be no battle; the row then reads as not the first spawn and with a rage count of
    // 0.
    MainGamePlay* battle = FindBattle();
    isFirstSpawmUnitPlayer = battle && battle->isFirstSpawmUnitPlayer;
    isActiveStun = isBeStun;
    countRage = battle ? battle->countRage : 0;
    typePlanGet = pTypePlanGet;
    tileGetPlanNow = pTileGetPlanNow;
    typeCheckConditionCheck = typeCheck;
    indexPlanActionDataCheck = indexPlanAction;
    indexListDkCheck = indexList;
    indexDkCheck = indexDk;
    maxRangeInfoUnit = stats.maxRange;
    // The loop does not stop at the first mount link, so with two of them the values of the later
    // one remain. With none, unitLinkMount stays false, typeLinkMount stays 1 and both times stay
    // 0.
    if (const auto& links = unit.unitAllLinkUnitData.linkUnitDatas) {
        for (const LinkUnitData& link : *links) {
            if (link.typeLink != TypeManager::TYPE_LINK_UNIT_MOUNT) continue;
            unitLinkMount = true;
            typeLinkMount = link.typePosLink;
            timeLinkMount = link.timeLink;
            countTimeLinkMount = link.countTimeLink;
        }
    }
    countClone = data.countClone;
    indexSkillCheck = pIndexSkillCheck;
    typeGoalUnit = data.typeGoalUnit;
    rankUnit = stats.rankUnit;
    isActiveReloadBullet = stats.isActiveReloadBullet;
}

// The three requests are independent, and one call may carry them all; the lock and the change
// share the same keyTarget.
void ConditionCheckTriggerData::SetTriggerAction(BaseUnitData& baseUnitData, InfoUnitData& infoUnit,
                                                 TriggerMethodBaseUnitData& triggerMethod,
                                                 ActiveDKAction& /*activeDKAction*/) const {
    MainGamePlay* battle = FindBattle();
    // Without a battle or its target search system the lock is skipped silently, while the target
    // change below still goes ahead.
    if (lockTarget && battle && battle->unitFindTargetSystem) {
        battle->unitFindTargetSystem->LockTarget(baseUnitData, infoUnit, keyTarget);
    }
    if (changeTarget) triggerMethod.SetTarget(keyTarget);
    if (offActiveAIFire) {
        // Only the unit's records are passed in, so the unit itself is found again by its key; if
        // it is no longer registered, nothing happens.
        if (BaseUnit* unit = FindUnit(baseUnitData.keyDicMain)) unit->OffActiveAIFire();
    }
}

}  // namespace harrow
