/*
 * Advances one unit's skills by a step and works out on demand whether a skill's conditions hold.
 * UpdateSkillUnit looks for a target near the unit, fires in-range skills if there is one, then
 * runs the countdowns. CheckConditionSkillFast builds its own batch of rows, searches the targets
 * they ask for, writes the finds back into the rows, has them checked and folds the results into
 * one answer. The helpers work on parallel arrays, so the order of rows must be kept from step to
 * step.
 */
#include "game/combat/skills/skill_update_unit_system.h"

#include <map>

#include "game/ai/planning/core_main_game_helper.h"
#include "game/battle/army/control_group_army.h"
#include "game/battle/battle_main_game.h"
#include "game/battle/main_game_play.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/targeting/unit_find_target_system.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

InfoUnitFindTargetData SearchRecord(BaseUnit& unit, const FindTargetData& request) {
    return MakeUnitSearchRow(unit, request.typeFind, request.minXFind, request.maxXFind, request.minYFind,
                             request.maxYFind);
}

// A list holds when every one of its rows holds.
bool AnyListHolds(const std::vector<ConditionInputData>& inputs, const std::vector<BlittableBool>& results) {
    // Maps each list number to whether its rows have held so far. The first row sets the value and
    // a later false one can only clear it: rows (list 0, true), (list 0, false), (list 1, true)
    // leave list 0 false and list 1 true, so the answer is true. With no rows the answer is false.
    std::map<int, bool> lists;
    for (size_t r = 0; r < inputs.size() && r < results.size(); ++r) {
        int list = inputs[r].indexListDkCheck;
        auto found = lists.find(list);
        if (found == lists.end()) {
            lists.emplace(list, static_cast<bool>(results[r]));
        } else if (!results[r]) {
            found->second = false;
        }
    }
    for (const auto& entry : lists) {
        if (entry.second) return true;
    }
    return false;
}

// Carries out what the checked rows ask of their units: a new target, an end to active AI fire, or
// both. Row r of the three arrays describes the same condition, and the loop stops at the
// shortest. A unit that is no longer in the battle is skipped.
void ApplyTriggerData(MainGamePlay& battle, const std::vector<ConditionInputData>& inputs,
                      const std::vector<BlittableBool>& hasTrigger,
                      const std::vector<ConditionActionTriggerData>& triggers) {
    for (size_t r = 0; r < inputs.size() && r < hasTrigger.size() && r < triggers.size(); ++r) {
        if (!hasTrigger[r]) continue;
        BaseUnit* unit = battle.GetUnitDic(inputs[r].keyDicMain);
        if (!unit) continue;
        if (triggers[r].changeTarget) unit->triggerMethodBaseUnitData.SetTarget(triggers[r].keyTarget);
        if (triggers[r].offActiveAIFire) unit->OffActiveAIFire();
    }
}

// One search record a request; a unit gone since stands as a dead row, which finds nothing.
std::vector<InfoUnitFindTargetData> SearchRecords(MainGamePlay& battle, const std::vector<FindTargetData>& requests) {
    std::vector<InfoUnitFindTargetData> records;
    for (const FindTargetData& request : requests) {
        if (BaseUnit* unit = battle.GetUnitDic(request.keyMain)) {
            records.push_back(SearchRecord(*unit, request));
        } else {
            // The dead row keeps the places aligned: result j must still belong to request j when
            // the caller writes the finds back. Leaving the row out would shift every later result
            // to the wrong condition.
            InfoUnitFindTargetData none;
            none.keyDicMain = -1;
            none.isDie = true;
            records.push_back(none);
        }
    }
    return records;
}

// The target each record finds (0 for none), searched as the battle's own step searches.
std::vector<int32_t> FindTargets(MainGamePlay& battle, const std::vector<InfoUnitFindTargetData>& records) {
    // Sized to the records before the search, one slot for each, so callers can pair results with
    // requests by index.
    std::vector<int32_t> results(records.size(), 0);
    if (records.empty()) return results;
    std::vector<InfoAreaInFindTargetData> noAreas;
    std::vector<Vector2Int> noAllies;
    // The search takes a list of allies in any case, so an empty local one is passed when the
    // battle has no army control. unitFindTargetSystem is used below without a test; the caller
    // has to check it first.
    std::vector<Vector2Int>& allies = battle.controlGroupArmy ? battle.controlGroupArmy->listAllAlly : noAllies;
    battle.unitFindTargetSystem->UpdateFindTarget2(
        battle.listInfoUnitFindTarget, battle.listRaceCountUnitInfoUnitFindTarget,
        battle.listCountUnitInRaceInfoUnitFindTarget, battle.listInfoByRaceSort, allies, records, noAreas,
        Config::typeModeInGame, Config::stageGamePlay, results);
    return results;
}

}  // namespace

void SkillUpdateUnitSystem::UpdateSkillUnit(ControlPlanAIData& controlPlanAIData, float deltaTime,
                                            ControlSkillUnit* controlSkillUnit, BaseUnit& baseUnit) {
    if (!controlSkillUnit) return;
    ControlSkillUnit& skills = *controlSkillUnit;
    const auto& inRange = skills.allSkillUnitData.listInRangeSkill;
    if (skills.isHasRangeSkill && inRange && !inRange->empty()) {
        // Only the first in-range skill is tested, and its window decides for the whole type. The
        // index is checked against the skill array before use.
        int first = inRange->front();
        auto& all = skills.allSkillUnitData.arrInfoSkillUnitData;
        MainGamePlay* battle = UnitBattle::Context();
        if (first >= 0 && first < static_cast<int>(all.size()) && all[static_cast<size_t>(first)].canActive && battle &&
            battle->unitFindTargetSystem && baseUnit.infoMyself) {
            Vector2 window = all[static_cast<size_t>(first)].basedata.sizeCollActive;
            // The window's y is used as a reach to both sides: a sizeCollActive of (3, 2) searches
            // with 3 in x and from -2 to 2 in y.
            int found = battle->unitFindTargetSystem->GetTargetWithX_PhuHopY(
                baseUnit.baseUnitData, baseUnit.infoUnit, baseUnit.infoAreaJoinData, baseUnit.infoMyself->basedata,
                window.x, -window.y, window.y, true, false);
            // This search reports no target as -1, unlike FindTargets, where it is 0. The key
            // found is not passed on; it only tells that something is in the window.
            if (found != -1) skills.CheckSKillActive(controlPlanAIData, TypeManager::SKILL_TYPE_IN_RANGE, 0, 0);
        }
    }
    // Runs whether or not a skill was in range, and after the check, so the check sees canActive
    // as it stood before this step's countdown.
    skills.UpdateTimeSkill(deltaTime);
}

bool SkillUpdateUnitSystem::CheckConditionSkillFast(std::vector<ConditionAction>& listConditionCheck,
                                                    std::vector<ConditionInputData>& listConditionInputCheck) {
    MainGamePlay* battle = UnitBattle::Context();
    // An empty condition list answers false, so a skill without conditions does not count as
    // fulfilled here.
    if (!battle || !battle->conditionCheckSystem || !battle->unitFindTargetSystem || listConditionCheck.empty())
        return false;
    // A batch of its own: the AI's lists of this step stay untouched.
    CoreMainGameHelper rows;
    rows.listConditionCheck = listConditionCheck;
    rows.listConditionInputCheck = listConditionInputCheck;
    // Has to run once the lists are in place and before the search, which reads the requests from
    // listFindTargetDataCondition.
    rows.GetDataFindTargetCondition();
    std::vector<int32_t> results = FindTargets(*battle, SearchRecords(*battle, rows.listFindTargetDataCondition));
    for (size_t j = 0; j < rows.listFindTargetDataCondition.size() && j < results.size(); ++j) {
        // A request names the row it was made for, which need not share its index: if request 0
        // carries row 2, results[0] goes to row 2. An index outside the array is dropped. The
        // finds must be in place before CheckCondition reads the rows.
        int row = rows.listFindTargetDataCondition[j].indexArrCoditionNow;
        if (row >= 0 && row < static_cast<int>(rows.arrConditionInputData.size()))
            rows.arrConditionInputData[static_cast<size_t>(row)].findKeyTarget = results[j];
    }
    battle->conditionCheckSystem->CheckCondition(rows.arrRdStruct, rows.arrConditionInputData, rows.arrConditionAction,
                                                 rows.arrConditionActionData, rows.resulfChecks,
                                                 rows.resulfHasTriggerData, rows.resulfTriggerData);
    bool answer = AnyListHolds(rows.arrConditionInputData, rows.resulfChecks);
    // Triggers are applied even when the answer is false, since a single row can have fired
    // although its list as a whole does not hold.
    ApplyTriggerData(*battle, rows.arrConditionInputData, rows.resulfHasTriggerData, rows.resulfTriggerData);
    return answer;
}

}  // namespace harrow
