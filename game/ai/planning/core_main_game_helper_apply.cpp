/*
 * Carries out the target search and puts the step's results on the units. FindTargetJob builds one
 * search row per brain and then one per condition request, runs the search, applies the brains'
 * part at once and saves the whole result list for the condition rows. Once the later jobs have
 * run, ApplyChoices starts or ends plans and actions, and ApplyTargetRequests passes on target
 * changes. Units are looked up again by key at that point, so one that has gone in the meantime is
 * skipped.
 */
#include "engine/math/mathf.h"
#include "game/ai/ai_lookup.h"
#include "game/ai/brain_unit.h"
#include "game/ai/planning/core_main_game_helper.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/combat/surfaces/base_area.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

constexpr float kNoLimit = 999.0f;

// Exactly 0 counts as unset: 0 becomes 999, while 5 stays 5.
float OrNoLimit(float value) {
    return value == 0.0f ? kNoLimit : value;
}

// A ground surface as the target search sees it: the walkers that avoid fire go round burning ones.
InfoAreaInFindTargetData AreaSearchRow(const BaseArea& area) {
    const InfoSurfaceAreaData& info = area.infoSurfaceArea;
    InfoAreaInFindTargetData row;
    row.boxSize = info.boxSize;
    row.boxSizeHalf = info.boxSizeHalf;
    row.xCenterArea = info.xCenterArea;
    row.yCenterArea = info.yCenterArea;
    row.id = area.id;
    // The fraction is cut off, so a damage of 2.9 is seen as 2 and one of 0.9 as 0.
    row.damAttack = Mathf::TruncateToInt(info.basedata.infoAttack.damAttack);
    return row;
}

}  // namespace

// Not a pure read: building a row uses up the unit's find-target request. When a unit has several
// rows in one step, the first one built carries the request and the later ones see false.
// FindTargetJob builds the brain rows first, so the request goes with the unit's own search.
InfoUnitFindTargetData MakeUnitSearchRow(BaseUnit& unit, int typeFind, float minX, float maxX, float minY, float maxY) {
    const BaseUnitData& data = unit.baseUnitData;
    InfoUnitFindTargetData row;
    row.typeFindTarget = typeFind;
    row.typeModeGame = Config::typeModeInGame;
    row.keyDicMain = data.keyDicMain;
    row.keyDicTarget = data.keyDicMainTarget;
    row.position = data.position;
    // Without a body record the size and look fields keep the row's defaults, and the row is still
    // sent.
    if (InfoMySelf* body = unit.infoMyself.TryGet()) {
        const InfoVatTheData& box = body->basedata;
        row.width = box.width;
        row.height = box.height;
        row.zVatThe = box.zObject;
        row.widthHalf = box.widthHalf;
        row.heightHalf = box.heightHalf;
        row.zVatTheHalf = box.zObjectHalf;
        row.countRangeUnitLook = body->indexRangeLook;
        row.maxRangeUnitLook = body->maxRangeLook;
        row.countMeleeUnitLook = body->indexMeleeLook;
        row.maxMeleeUnitLook = body->maxMeleeLook;
    }
    row.indexTag = data.indexTag;
    row.isLockTarget = data.isLockTarget;
    row.checkMaxLook = false;
    row.rangeAttack = unit.infoUnit.basedata.rangeAttackX;
    row.minYFind = minY;
    row.maxYFind = OrNoLimit(maxY);
    // Lower bounds are taken as they are; just the upper ones treat 0 as no limit.
    row.minXFind = minX;
    row.maxXFind = OrNoLimit(maxX);
    row.isActiveAIFire = data.isActiveAIFire;
    row.myRace = data.myRace;
    row.idUnit = data.idUnit;
    row.isTriggerSurfaceFire = unit.infoAreaJoinData.isTriggerSurfaceFire;
    row.isDie = unit.trangThaiBeHitData.isDie;
    row.triggerFindTarget = unit.triggerMethodBaseUnitData.findTarget;
    unit.triggerMethodBaseUnitData.findTarget = false;
    row.idGroupAtkChange = data.idGroupAtkChange;
    return row;
}

void CoreMainGameHelper::FindTargetJob(std::vector<Vector2Int>& listAllAlly,
                                       std::vector<InfoUnitToFindTarget>& listInfoUnitFindTarget,
                                       std::vector<int>& listRaceCount, std::vector<int>& listCountInRace,
                                       std::vector<int>& listInfoByRaceSort, std::vector<Ref<BrainUnit>>& listBrainUnit,
                                       const std::vector<int>& listBaseAlly,
                                       const std::vector<Ref<BaseArea>>& listSurface) {
    pArrInfoUnitFindTargetData.clear();
    resulfTargets.clear();
    for (size_t i = 0; i < listBrainUnit.size(); ++i) {
        ReadAheadBrains(listBrainUnit, static_cast<int>(i), 1);
        BrainUnit* brain = listBrainUnit[i].TryGet();
        BaseUnit* unit = brain ? brain->baseUnit.TryGet() : nullptr;
        // Pushed before the null check, so that results and search rows stay the same length even
        // for a brain without a unit.
        resulfTargets.push_back(0);
        if (!unit) {
            // Keeps the rows aligned with the brains; a key of -1 finds nothing.
            InfoUnitFindTargetData none;
            none.keyDicMain = -1;
            none.isDie = true;
            pArrInfoUnitFindTargetData.push_back(none);
            continue;
        }
        const InfoUnitData& stats = unit->infoUnit;
        float maxX = kNoLimit;
        float maxY = kNoLimit;
        // autoFindtargetAttack takes precedence over isStartUnit, and a unit with neither searches
        // up to 999 both ways. A stat of 0 also ends up as 999.
        if (unit->motitionData.autoFindtargetAttack) {
            maxX = stats.kcAutoFindX;
            maxY = stats.kcAutoFindY;
        } else if (stats.isStartUnit) {
            maxX = stats.kcFindTargetX;
            maxY = stats.kcFindTargetY;
        }
        pArrInfoUnitFindTargetData.push_back(MakeUnitSearchRow(*unit, 1, 0.0f, maxX, 0.0f, maxY));
    }
    // These rows must follow all the brain rows, in request order, because UpdatePlanUnit finds
    // their results by adding the number of brains. A request whose unit is gone therefore gets a
    // dead row instead of being dropped.
    for (const FindTargetData& request : listFindTargetDataCondition) {
        resulfTargets.push_back(0);
        BaseUnit* unit = FindUnit(request.keyMain);
        if (!unit) {
            InfoUnitFindTargetData none;
            none.keyDicMain = -1;
            none.isDie = true;
            pArrInfoUnitFindTargetData.push_back(none);
            continue;
        }
        pArrInfoUnitFindTargetData.push_back(
            MakeUnitSearchRow(*unit, request.typeFind, 0.0f, request.maxXFind, request.minYFind, request.maxYFind));
    }
    pInfoAreaInFindTargetData.clear();
    // Surfaces that are gone can simply be left out: each row carries its own id, so nothing
    // depends on its position.
    for (const Ref<BaseArea>& areaRef : listSurface) {
        if (const BaseArea* area = areaRef.TryGet()) pInfoAreaInFindTargetData.push_back(AreaSearchRow(*area));
    }
    unitFindTargetSystem->UpdateFindTarget2(listInfoUnitFindTarget, listRaceCount, listCountInRace, listInfoByRaceSort,
                                            listAllAlly, pArrInfoUnitFindTargetData, pInfoAreaInFindTargetData,
                                            Config::typeModeInGame, Config::stageGamePlay, resulfTargets);
    // Takes just the leading results, one per brain; the condition results behind them are not
    // targets to be set.
    ApplyBrainSearchResults(listBrainUnit, listBaseAlly);
    arrSaveResulfIdFindTarget = resulfTargets;
    // One row was pushed per brain, missing ones included, so the brain count is the position of
    // the first condition result.
    lengthOldArrFind = static_cast<int>(listBrainUnit.size());
}

void CoreMainGameHelper::ApplyBrainSearchResults(std::vector<Ref<BrainUnit>>& listBrainUnit,
                                                 const std::vector<int>& listBaseAlly) {
    using TM = TypeManager;
    for (size_t i = 0; i < listBrainUnit.size() && i < resulfTargets.size(); ++i) {
        ReadAheadBrains(listBrainUnit, static_cast<int>(i), 1);
        BrainUnit* brain = listBrainUnit[i].TryGet();
        BaseUnit* unit = brain ? brain->baseUnit.TryGet() : nullptr;
        if (!unit) continue;
        BaseUnitData& data = unit->baseUnitData;
        int result = resulfTargets[i];
        // Three outcomes: 0 or above is passed to SetTarget, -1 leads to the fallback below, and a
        // lower value such as -2 leaves the unit as it was. State 1 also needs a target key of at
        // least 1 after SetTarget, so a result of 0 alone does not ensure it.
        if (result >= 0) {
            unitFindTargetSystem->SetTarget(data, unit->infoUnit, result, false);
            if (data.myRace == TM::TAG_INDEX_ALLY) unit->CheckTriggerOnAllAreaFire(unit->controlPlanAIData);
            if (data.keyDicMainTarget >= 1) data.state = 1;
        } else if (result == -1) {
            int mode = Config::typeModeInGame;
            // In these modes a fruitless search asks for the target to be cleared, whatever the
            // race. In other modes enemies and zombies turn to the first base in the list, and the
            // rest, or those two when the list is empty, keep what they had.
            if (mode == 4 || mode == 5 || mode == 6) {
                unit->triggerMethodBaseUnitData.setTargetNull = true;
            } else if ((data.myRace == TM::TAG_INDEX_ENEMY || data.myRace == TM::TAG_INDEX_ZOMBIE) &&
                       !listBaseAlly.empty()) {
                unitFindTargetSystem->SetTarget(data, unit->infoUnit, listBaseAlly.front(), false);
                if (data.keyDicMainTarget >= 1) data.state = 1;
            }
        }
    }
}

void CoreMainGameHelper::ApplyChoices(float deltaTime) {
    // Rows are applied in order, so a unit's plan-end row comes after its brain row: an action can
    // start and its plan still be ended in the same step.
    for (size_t i = 0; i < resulfPlanGet.size() && i < listTypeCheck.size(); ++i)
        ApplyChoice(static_cast<int>(i), deltaTime);
}

void CoreMainGameHelper::ApplyChoice(int i, float deltaTime) {
    const int result = resulfPlanGet[static_cast<size_t>(i)];
    const int kind = listTypeCheck[static_cast<size_t>(i)];
    // Looked up by key, since a plan-end row's number is not a brain index. Rows with key -1 were
    // made for a missing brain or unit.
    BaseUnit* unit = FindUnit(arrKeyUnit[static_cast<size_t>(i)]);
    BrainUnit* brain = unit ? unit->brainUnit.TryGet() : nullptr;
    ControlPlanAI* c = brain ? brain->controlPlanAI.TryGet() : nullptr;
    if (!c) return;
    PlantActionData& k = c->khActive;
    BaseUnitData& data = unit->baseUnitData;
    // For the two end checks, a result of 0 or above means that the end applies; for the other
    // kinds it is an index into a list.
    if (kind == 4) {
        if (result >= 0) k.CuongCheEndKH(data, unit->infoUnit);
    } else if (kind == 1) {
        if (result < 0) {
            c->ResetTileGetPlanAll();
            return;
        }
        // The same index names different plans in the two lists, so the flag must be read along
        // with the result.
        std::vector<PlantActionData>& source =
            resulfIsGetPlanTrigger[static_cast<size_t>(i)] ? c->allKHUseData.arrPlanTrigger : *AttackArrayOf(*unit, *c);
        if (result >= static_cast<int>(source.size())) return;
        // A copy, so the running plan's own counters and flags change without touching the entry
        // in the unit's list.
        k = source[static_cast<size_t>(result)];
        if (resulfIsGetPlanTrigger[static_cast<size_t>(i)] && c->triggerCheckActionAI) {
            c->triggerCheckActionAI->ActiveStartTrigger(k.basedata.typeKH);
        }
        c->isActionXLVatCanBt = true;
        k.StartKH(data, c->hasInfoActionActive);
        // Raised last, so listeners find the new plan already in khActive and started.
        c->startActionActive.Raise();
    } else if (kind == 2) {
        const auto& actions = k.basedata.listInfoActionAI;
        // With no next action to take, the plan ends here rather than waiting for its end
        // conditions.
        if (result < 0 || !actions || result >= static_cast<int>(actions->size())) {
            k.EndKH(data, unit->infoUnit);
            return;
        }
        // Copied out of the list, so it stays valid even if starting the action changes the plan.
        const InfoActionAI definition = (*actions)[static_cast<size_t>(result)];
        // Cleared first, so that a type without an entry does not leave the previous action
        // running. The entry found is shared with the map, not created anew.
        k.actionActive.reset();
        if (c->hasInfoActionActive) {
            auto it = c->hasInfoActionActive->find(definition.typeAction);
            if (it != c->hasInfoActionActive->end()) k.actionActive = it->second;
        }
        if (k.actionActive) k.actionActive->StartAction(data, definition);
        // Moves on even when no action object was found. Choosing index 0 gives 1, the next index
        // AddRowsOfBrain compares with the list size.
        k.countAction = result + 1;
    } else if (kind == 3) {
        if (!k.actionActive) return;
        // Holds the action through both calls below, even if ending it makes the plan let go of
        // it.
        std::shared_ptr<ActionAI> action = k.actionActive;
        if (result >= 0) action->EndAction(data);
        // Tested after EndAction, so it sees what that call left; an action ended in this step can
        // still get this update.
        if (action->actionActive) action->actionActive->UpdateAction(data, *action, deltaTime);
    }
}

void CoreMainGameHelper::ApplyTargetRequests() {
    // Goes by condition row, not by unit, and does not look at whether the condition passed. If
    // two rows of one unit both change the target, SetTarget is called for each in row order.
    for (size_t r = 0; r < resulfHasTriggerData.size(); ++r) {
        if (!resulfHasTriggerData[r]) continue;
        BaseUnit* unit = FindUnit(arrConditionInputData[r].keyDicMain);
        if (!unit) continue;
        const ConditionActionTriggerData& trigger = resulfTriggerData[r];
        if (trigger.changeTarget) unit->triggerMethodBaseUnitData.SetTarget(trigger.keyTarget);
        if (trigger.offActiveAIFire) unit->OffActiveAIFire();
    }
}

}  // namespace harrow
