// The battle step: every system of the battle once, in its one fixed order, over the brain list. Reverse loops
// walk from the last brain, so removals inside the step never skip or repeat a unit.
#include <algorithm>

#include "game/ai/brain_unit.h"
#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/battle/army/control_group_army.h"
#include "game/battle/battle_main_game.h"
#include "game/battle/doors/info_door_data.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/pooled_effects.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/unit_battle.h"

namespace harrow {
namespace {

// The order matters: the brain reference is tested before its owner is asked for.
bool Active(const Ref<BrainUnit>& brain) {
    return brain && brain->Owner().ActiveInHierarchy() && brain->baseUnit;
}

// Goes by the action state, not by the isDie flag that ApplyPlanEnds reads; both death states
// count.
bool IsDead(const BaseUnit& unit) {
    return unit.actionState == TypeManager::UNIT_STATE_DIE || unit.actionState == TypeManager::UNIT_STATE_FACE_DIE;
}

// Null when the battle has no grid setup or the setup holds no grid, so callers test the result.
Grid<GridNode>* BattleGrid(const BattleMainGame& battle) {
    PathfindingGridSetup* setup = battle.pathfindingGridSetup.TryGet();
    return setup ? setup->pathfindingGrid.get() : nullptr;
}

// Signed on purpose: the reverse loops end when the index drops below 0, which an unsigned count
// could never do.
int Count(const std::vector<Ref<BrainUnit>>& list) {
    return static_cast<int>(list.size());
}

// The live unit at `index` of a pass walking by `direction`; starts loading the units that come next.
BaseUnit* UnitAt(BattleMainGame& b, int index, int direction = -1) {
    // The list can shrink during a pass, while the pass still counts from its old length. If a
    // list of 10 loses two units at index 9, index 8 gives nullptr and the pass goes on with index
    // 7. Negative indexes are not tested; callers stay at 0 or above.
    if (index >= Count(b.listBrainUnit)) return nullptr;
    ReadAheadBrains(b.listBrainUnit, index, direction);
    const Ref<BrainUnit>& brain = b.listBrainUnit[static_cast<size_t>(index)];
    return Active(brain) ? brain->baseUnit.TryGet() : nullptr;
}

// Copies the values, so later changes to the unit do not show in the record until the next step's
// snapshot. A unit without a body keeps the default half sizes of DataUnitFindNear.
DataUnitFindNear Snapshot(const BaseUnit& u) {
    DataUnitFindNear d;
    d.keyDicMain = u.baseUnitData.keyDicMain;
    d.idUnit = u.baseUnitData.idUnit;
    d.myRace = u.baseUnitData.myRace;
    d.isShowInBattle = u.baseUnitData.isShowInBattle;
    d.isDie = u.trangThaiBeHitData.isDie;
    d.position = u.baseUnitData.position;
    if (const InfoMySelf* body = u.infoMyself.TryGet()) {
        d.widthHalf = body->basedata.widthHalf;
        d.heightHalf = body->basedata.heightHalf;
        d.zVatTheHalf = body->basedata.zObjectHalf;
    }
    return d;
}

// A unit whose plan has just ended and that holds a target tries an own-attack skill.
void TryAttackSkill(BaseUnit& u) {
    ControlSkillUnit* skills = u.controlSkillUnit.TryGet();
    // Target keys below 1 mean no target, so such a unit does not try a skill.
    if (!skills || !u.controlPlanAIData.triggerJustEndKh || u.baseUnitData.keyDicMainTarget < 1) return;
    TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(u);
    if (triggers && triggers->activeSkillTuTat) return;
    skills->CheckSKillActive(u.controlPlanAIData, TypeManager::SKILL_TYPE_PASS_ATTACK, 0, 0);
}

// Walks forward, so the records stand in brain list order with inactive units left out. A record's
// index is therefore not always the index of its brain.
void StepSnapshot(BattleMainGame& b) {
    b.listBaseUnitDataInBattle.clear();
    b.length = Count(b.listBrainUnit);
    for (int i = 0; i < b.length; ++i) {
        BaseUnit* u = UnitAt(b, i, 1);
        if (!u) continue;
        b.listBaseUnitDataInBattle.push_back(Snapshot(*u));
        TryAttackSkill(*u);
        // Cleared whether or not a skill was tried, so the end of a plan gives one chance, in this
        // step only.
        u->controlPlanAIData.triggerJustEndKh = false;
    }
}

// Works in two passes: the system handles the whole bullet list against this step's unit snapshot,
// then each active bullet updates its own position.
void StepBullets(BattleMainGame& b, float dt) {
    if (b.bulletMoveSystem && b.controlGroupArmy)
        b.bulletMoveSystem->UpdateBulletMoseSystem(b.listBulletController, dt, b.listBaseUnitDataInBattle,
                                                   b.controlGroupArmy->listAllAlly);
    // Counted after the system has run, since its update is handed the list. The loop goes no
    // further than this count, and its second test ends it early when the list has become shorter.
    b.length = static_cast<int>(b.listBulletController.size());
    for (int i = 0; i < b.length && i < static_cast<int>(b.listBulletController.size()); ++i) {
        BulletController* bullet = b.listBulletController[static_cast<size_t>(i)].TryGet();
        if (bullet && bullet->Owner().ActiveInHierarchy()) bullet->UpdatePosition();
    }
}

// Hits are settled before path requests are gathered, unit by unit. The requests are only
// collected here; UpdateInBattle has them solved together once the loop is over.
void StepDamage(BattleMainGame& b, float dt) {
    std::vector<DmgIntoUnitData> hits;
    b.length = Count(b.listBrainUnit);
    for (int i = b.length - 1; i >= 0; --i) {
        BaseUnit* u = UnitAt(b, i);
        if (!u || IsDead(*u)) continue;
        u->systemDPS.UpdateSystem(dt);
        ManagerCollision* queue = b.listBrainUnit[static_cast<size_t>(i)]->managerCollision.TryGet();
        InfoMySelf* body = u->infoMyself.TryGet();
        if (queue && body && b.checkBeHitSystem) {
            // One blank result per queued collision. The buffer is shared by the units of the
            // loop, and assign overwrites it so that no hit of the previous unit is left.
            hits.assign(queue->listVaChamDoiTuanTu.size(), DmgIntoUnitData{});
            b.checkBeHitSystem->CheckVaChamAll(hits, queue->listVaChamDoiTuanTu, *body, u->unitHpData,
                                               u->trangThaiBeHitData, u->infoUnit, u->baseUnitData);
            // The test is for the unit as a whole: when it passes, every entry goes to
            // BeHitActive, including one that was left blank.
            if (u->unitHpData.isChangeHp) {
                for (const DmgIntoUnitData& hit : hits) u->BeHitActive(u->controlPlanAIData, hit);
            }
        }
        InfoPathfindingUnit* path = u->infoPathfindingUnit.get();
        if (b.isMapPathfinding && u->baseUnitData.isActiveMovePathfinding && path && path->isActiveFindPath) {
            b.infoPathfindingUnits.push_back(u->infoPathfindingUnit);
            // The request list shares this same object, so the pathfinder sees it as it stands
            // after ResetValue.
            path->ResetValue();
        }
    }
}

// Surfaces read the element packets they received for their reactions.
void StepAreaHits(BattleMainGame& b, float dt) {
    b.length = static_cast<int>(b.listBaseArea.size());
    for (int i = 0; i < b.length && i < static_cast<int>(b.listBaseArea.size()); ++i) {
        BaseArea* area = b.listBaseArea[static_cast<size_t>(i)].TryGet();
        if (area && area->Owner().ActiveInHierarchy()) area->UpdateCollArea(dt);
    }
}

// The unit walks on to the next cell of its path once it stands in the cell it was heading for.
void PathStep(BattleMainGame& b, BaseUnit& u) {
    InfoPathfindingUnit* path = u.infoPathfindingUnit.get();
    Grid<GridNode>* grid = BattleGrid(b);
    if (!path || !grid) return;
    // A reference into the path, so a change made by CatchUpTo is seen by the tests below and the
    // decrement is stored. The path is walked from high indexes to low, with the last cell at
    // index 0; a negative index means nothing is left to walk.
    int& index = path->pathFollow.pathIndex;
    if (index < 0 || index >= static_cast<int>(path->pathPositions.size())) return;
    const int typeMove = u.infoUnit.typeMoveUnit;
    // The callback tells whether this unit's way of moving may enter a cell; a missing cell counts
    // as closed.
    path->CatchUpTo(u.baseUnitData.girdPosNow, [grid, typeMove](Vector2Int cell) {
        const GridNode* node = grid->GetGridObject(cell.x, cell.y);
        return node && BattleMainGame::CheckCanMove(typeMove, node->typeNode);
    });
    if (path->pathPositions[static_cast<size_t>(index)].position != u.baseUnitData.girdPosNow) return;
    // With index 3 and the unit standing in cell 3 of the path, it is sent on to cell 2. From
    // index 0 the value becomes -1, the path is finished and the last move target stays.
    index -= 1;
    if (index < 0) return;
    Vector2Int cell = path->pathPositions[static_cast<size_t>(index)].position;
    Vector3 target = grid->GetWorldPosition(cell.x, cell.y);
    // If the next cell is in the same column or row, the unit keeps its own coordinate on that
    // axis and walks straight. Going from cell (4, 2) to (4, 3) changes only y.
    if (cell.x == u.baseUnitData.girdPosNow.x) target.x = u.baseUnitData.position.x;
    if (cell.y == u.baseUnitData.girdPosNow.y) target.y = u.baseUnitData.position.y;
    u.motitionData.ChangePosMoveTo(u.baseUnitData, target, true);
}

// Moves the unit's count from its recorded cell to the cell under `position`; cells outside the grid are
// none and are skipped. True when the cell changed.
bool MoveCell(BattleMainGame& b, BaseUnit& u, Vector3 position) {
    Grid<GridNode>* grid = BattleGrid(b);
    if (!grid) return false;
    int cx = 0;
    int cy = 0;
    grid->GetXY(position, cx, cy);
    Vector2Int now{cx, cy};
    if (now == u.baseUnitData.girdPosNow) return false;
    // One is taken from the old cell and one added to the new, so a unit is counted in one cell at
    // a time. Code that changes girdPosNow elsewhere has to move the count too.
    if (GridNode* old = grid->GetGridObject(u.baseUnitData.girdPosNow.x, u.baseUnitData.girdPosNow.y))
        old->AddCountUnitInCell(-1);
    if (GridNode* cell = grid->GetGridObject(cx, cy)) cell->AddCountUnitInCell(1);
    // Recorded even when it lies outside the grid. The next move then finds no old cell there and
    // does not lower a count twice.
    u.baseUnitData.girdPosNow = now;
    return true;
}

void StepUnits(BattleMainGame& b, float dt) {
    b.length = Count(b.listBrainUnit);
    for (int i = b.length - 1; i >= 0; --i) {
        BaseUnit* u = UnitAt(b, i);
        if (!u) continue;
        // Refers to the brain itself and not to its place in the list, so changes to the list
        // during UpdateMe do not make it point at another brain.
        BrainUnit& brain = *b.listBrainUnit[static_cast<size_t>(i)];
        u->UpdateMe(u->controlPlanAIData, dt);
        if (b.motionUpdateSystem && brain.motionUnit) b.motionUpdateSystem->UpdateMotion(*brain.motionUnit, dt);
        brain.UpdateBrainUnit(dt);
        if (u->baseUnitData.isActiveMovePathfinding) PathStep(b, *u);
        // Comes after the unit's own updates so that its record shows their result. The records
        // are grouped by race only after the loop, when all are there.
        b.SetupInfoUnitFindTarget(*u);
    }
}

void StepPlans(BattleMainGame& b, float dt) {
    // All four are needed because they are dereferenced in the call; if one is missing, planning
    // is skipped but the passes below still run.
    if (b.coreMainGameHelper && b.planAiUpdateSystem && b.conditionCheckSystem && b.controlGroupArmy) {
        b.coreMainGameHelper->UpdatePlanUnit(
            b.listIndexRaceUnit, b.listInfoUnitFindTarget, b.listRaceCountUnitInfoUnitFindTarget,
            b.listCountUnitInRaceInfoUnitFindTarget, b.listInfoByRaceSort, b.listBrainUnit,
            b.controlGroupArmy->listAllAlly, *b.planAiUpdateSystem, *b.conditionCheckSystem, b.listSurface,
            b.GetListBase(TypeManager::TAG_INDEX_ALLY), dt);
    }
    b.length = Count(b.listBrainUnit);
    // A separate pass, so the late update of a plan begins only after the planning call above has
    // dealt with the whole list.
    for (int i = b.length - 1; i >= 0; --i) {
        if (!UnitAt(b, i) || !b.planAiUpdateSystem) continue;
        if (ControlPlanAI* plan = b.listBrainUnit[static_cast<size_t>(i)]->controlPlanAI.TryGet())
            b.planAiUpdateSystem->LateUpdatePlanAI(*plan);
    }
    // The skills, the surface join with the periodic surfaces and the requests that belong to the unit are
    // applied here in their order.
    for (int i = b.length - 1; i >= 0; --i) {
        BaseUnit* u = UnitAt(b, i);
        if (!u) continue;
        ControlSkillUnit* skills = u->controlSkillUnit.TryGet();
        if (b.skillUpdateUnitSystem) b.skillUpdateUnitSystem->UpdateSkillUnit(u->controlPlanAIData, dt, skills, *u);
        if (b.unitAreaJoinSystem) {
            b.unitAreaJoinSystem->UpdateCheckJoinArea(u->baseUnitData.keyDicMain);
            b.unitAreaJoinSystem->UpdateAllSurFace(*u, u->infoAreaJoinData, dt);
        }
        TriggerMethodBaseUnitData& r = u->triggerMethodBaseUnitData;
        if (r.activeSkill) {
            // Each request flag is lowered before its call, so the handler finds it down and the
            // same request is not served twice.
            r.activeSkill = false;
            if (skills) skills->ActiveSkillTrigger(u->controlPlanAIData);
        }
        if (r.areaFireWaitHide) {
            r.areaFireWaitHide = false;
            u->AreaFireWaitHideTrigger(u->controlPlanAIData);
        }
        if (r.touchEventSkill) {
            r.touchEventSkill = false;
            u->TouchEventSkillTrigger(u->controlPlanAIData);
        }
        if (r.dieBienMatLuon) {
            r.dieBienMatLuon = false;
            u->DieBienMatLuonActive(-1);
        }
        // Deletion comes last because the requests above still work on the unit.
        if (r.deleteUnit) {
            r.deleteUnit = false;
            u->DeleteUnitTrigger();
        }
    }
}

// The blocking results are stored by brain list index, and ApplyMove reads them by that index. The
// list must not be reordered in between; a removal at the current index during the reverse walk
// only shifts entries already handled.
void StepMovement(BattleMainGame& b, float dt) {
    if (b.motionUpdateSystem) b.motionUpdateSystem->UpdateMoveUnit(b.listBrainUnit, dt);
    b.UpdateKoTrung();
    if (b.checkMoveCollSystem)
        b.checkMoveCollSystem->UpdateCheckMoveColl(b.listBrainUnit, b.resultDirectionMove, b.resultOffsetMove);
}

void CheckDoors(BattleMainGame& b, const BaseUnit& u) {
    if (u.baseUnitData.keyDicMain != b.keyMainDicPlayerControl) return;
    for (size_t d = 0; d < b.listDoorCompleteStage.size(); ++d) {
        // The copied pointer keeps the door alive during the call, and the size is read again each
        // round in case the list changes.
        if (auto door = b.listDoorCompleteStage[d])
            door->CheckJoinDoor(u.baseUnitData.keyDicMain, u.baseUnitData.position);
    }
}

void ApplyMove(BattleMainGame& b, BaseUnit& u, int i) {
    // A copy, because the unit's position may be overwritten below while the wanted position is
    // still needed.
    BaseUnitData d = u.baseUnitData;
    // An index beyond the results gives a zero vector, which stands for no direction or offset.
    Vector2 direction =
        i < static_cast<int>(b.resultDirectionMove.size()) ? b.resultDirectionMove[static_cast<size_t>(i)] : Vector2{};
    Vector2 offset =
        i < static_cast<int>(b.resultOffsetMove.size()) ? b.resultOffsetMove[static_cast<size_t>(i)] : Vector2{};
    u.checkMoveColl.ActiveCheck(d.positionOld, direction, offset);
    Transform& t = u.GetTransform();
    Vector3 now = t.Position();
    // The side to test follows from the direction of travel: going from x 2.0 to 2.5 asks for
    // rightBlock, from 2.0 to 1.5 for leftBlock. The axes are judged apart, so a unit blocked in x
    // can still slide along y.
    bool blockX = now.x < d.position.x ? u.checkMoveColl.rightBlock : u.checkMoveColl.leftBlock;
    bool blockY = now.y < d.position.y ? u.checkMoveColl.topBlock : u.checkMoveColl.botBlock;
    float x = blockX ? now.x : d.position.x;
    float y = blockY ? now.y : d.position.y;
    // Only needed after a block; otherwise the data already holds the position that the transform
    // gets below.
    if (blockX || blockY) u.baseUnitData.position = Vector3{x, y, u.baseUnitData.position.z};
    t.SetPosition({x, y, d.position.z});
    ControlPlanAI* plan = u.brainUnit ? u.brainUnit->controlPlanAI.TryGet() : nullptr;
    bool finishMove = plan && plan->khActive.basedata.typeKH == TypeManager::KEHOACH_ALLY_MOVE_FINISH;
    // On entering a new cell the unit turns to the next path cell in this same step. During the
    // finishing move neither the cell count nor the path is touched.
    if (d.isActiveMovePathfinding && !finishMove && MoveCell(b, u, t.Position())) PathStep(b, u);
    if (u.motitionData.activeCameraFollow && b.parentCamera) b.FollowWithCamera(Vector3{x, y, 0.0f});
}

void CarryRider(BattleMainGame& b, BaseUnit& mount) {
    BaseUnit* rider = b.GetUnitDic(mount.baseUnitData.keyDicMount);
    if (!rider) return;
    rider->baseUnitData.position = mount.baseUnitData.position;
    // Both positions are set because the rider's own pass in StepApply puts its position back to
    // positionOld; with only the first set, that pass would undo the ride.
    rider->baseUnitData.positionOld = mount.baseUnitData.position;
    OtherHelpUnit* help = mount.otherHelp.TryGet();
    // The visible rider is placed on the mount point, while its battle position stays that of the
    // mount.
    if (help && help->posMountForUnit) rider->GetTransform().SetPosition(help->posMountForUnit->Position());
    if (MoveCell(b, *rider, rider->baseUnitData.position)) PathStep(b, *rider);
    // The rider's own pass may already have run with the previous position, so the doors are
    // tested again with the new one.
    CheckDoors(b, *rider);
}

void ApplyTargets(BattleMainGame& b, BaseUnit& u) {
    TriggerMethodBaseUnitData& r = u.triggerMethodBaseUnitData;
    if (b.unitFindTargetSystem) {
        // Dropping the target wins when both requests are raised: the target becomes -1 and the
        // new key is not used.
        if (r.setTargetNull) {
            b.unitFindTargetSystem->SetTarget(u.baseUnitData, u.infoUnit, -1, false);
            r.setTargetNull = false;
        } else if (r.setTargetNow) {
            b.unitFindTargetSystem->SetTarget(u.baseUnitData, u.infoUnit, r.keyDicMainTarget, false);
        }
    }
    // Comes after the assignment above, so a clear request also acts on a target set in this same
    // step.
    if (r.isClearTarget) u.ClearTargetActive();
    if (r.isHsUnit) u.ActiveHsUnit();
}

void ApplyPlanEnds(BattleMainGame& b, BaseUnit& u, BrainUnit& brain) {
    ControlPlanAIData& plan = u.controlPlanAIData;
    bool dead = u.trangThaiBeHitData.isDie;
    // A dead unit ends no plan here. The forced end goes first, and since plan is a reference, an
    // isEndKHHienTai raised by it would be seen by the next test.
    if (plan.isCuongCheEndKH && !dead && brain.controlPlanAI) brain.controlPlanAI->CuongCheEndKH();
    if (plan.isEndKHHienTai && !dead && b.planAiUpdateSystem && brain.controlPlanAI)
        b.planAiUpdateSystem->EndKHHienTai(*brain.controlPlanAI);
    // Runs for dead units too, after both end requests have been read.
    plan.ResetValue(u.baseUnitData.keyDicMain);
}

void StepApply(BattleMainGame& b) {
    // Takes no new count but walks with the value b.length already holds; UnitAt returns nullptr
    // for indexes the list no longer has.
    for (int i = b.length - 1; i >= 0; --i) {
        BaseUnit* u = UnitAt(b, i);
        if (!u) continue;
        BrainUnit& brain = *b.listBrainUnit[static_cast<size_t>(i)];
        ApplyTargets(b, *u);
        ApplyPlanEnds(b, *u, brain);
        // A reference, so the mount tests below see the current values and not those from before
        // ApplyMove.
        const BaseUnitData& d = u->baseUnitData;
        MotionUnit* motion = brain.motionUnit.TryGet();
        bool riding = d.linkedMount && d.isOnMount;
        bool moved = u->triggerMethodBaseUnitData.isTriggerUpdatePos || u->motitionData.isActiveMoveTo ||
                     (motion && !motion->listForeActive.empty());
        // The wanted position is dropped for a unit with no reason to move, and for a rider, whose
        // place is set by CarryRider when its mount is handled.
        if (riding || !moved) {
            u->baseUnitData.position = u->baseUnitData.positionOld;
        } else {
            ApplyMove(b, *u, i);
        }
        // A link without isOnMount marks the mount of the pair. It carries its rider only after
        // its own position has been settled above.
        if (d.linkedMount && !d.isOnMount) CarryRider(b, *u);
        CheckDoors(b, *u);
        // Last, because the target requests and isTriggerUpdatePos are read above.
        u->triggerMethodBaseUnitData.ResetValue();
    }
}

void StepEnd(BattleMainGame& b, float dt) {
    for (int i = b.length - 1; i >= 0; --i) {
        if (i >= Count(b.listBrainUnit)) continue;
        ReadAheadBrains(b.listBrainUnit, i, -1);
        const Ref<BrainUnit>& brain = b.listBrainUnit[static_cast<size_t>(i)];
        // Activity is not tested here, unlike in UnitAt, so units whose object is inactive get
        // their late update as well.
        if (brain && brain->baseUnit) brain->baseUnit->LateUpdateBase();
    }
    b.UpdateCheckLinkMount();
    b.length = static_cast<int>(b.listBaseArea.size());
    for (int i = 0; i < b.length && i < static_cast<int>(b.listBaseArea.size()); ++i) {
        BaseArea* area = b.listBaseArea[static_cast<size_t>(i)].TryGet();
        if (area && area->Owner().ActiveInHierarchy()) area->UpdateMe(dt);
    }
    b.length = static_cast<int>(b.listEffectOnUnit.size());
    for (int i = 0; i < b.length && i < static_cast<int>(b.listEffectOnUnit.size()); ++i) {
        EffectOnUnit* effect = b.listEffectOnUnit[static_cast<size_t>(i)].TryGet();
        if (effect && effect->Owner().ActiveInHierarchy()) effect->UpdateMe(dt);
    }
    b.length = static_cast<int>(b.listSpeechUnit.size());
    for (int i = 0; i < b.length && i < static_cast<int>(b.listSpeechUnit.size()); ++i) {
        SpeechUnit* bubble = b.listSpeechUnit[static_cast<size_t>(i)].TryGet();
        if (bubble && bubble->Owner().ActiveInHierarchy()) bubble->UpdateMe(dt);
    }
    b.length = static_cast<int>(b.listManagerCollision.size());
    for (int i = 0; i < b.length && i < static_cast<int>(b.listManagerCollision.size()); ++i) {
        ManagerCollision* manager = b.listManagerCollision[static_cast<size_t>(i)].TryGet();
        if (manager && manager->Owner().ActiveInHierarchy()) manager->LateUpdateMe(dt);
    }
    if (b.controlStage) b.controlStage->UpdateMe(dt);
    // Queued units are released after the loops above, so they join those loops from the next step
    // on.
    b.UpdateListElementInfoSpawnUnit();
}

}  // namespace

// The order carries data from step to step: the snapshot feeds the bullets, damage gathers the
// path requests, the unit updates write the target records, planning uses them, movement computes
// blocking and StepApply writes positions. Moving a call can make a later one work with values of
// the previous step.
void BattleMainGame::UpdateInBattle(float pDeltaTime) {
    if (Config::stageGamePlay == Config::STAGE_GAMEPLAY_PAUSE) return;
    // Before the systems run, so lookups during the step can use the copied kinds of the current
    // grid.
    RefreshNodeKinds();
    if (joystickInput) joystickInput->UpdateMe(pDeltaTime);
    if (cameraShake) cameraShake->UpdateMe(pDeltaTime);
    if (unitTalkSystem) unitTalkSystem->UpdateMe(pDeltaTime);
    StepSnapshot(*this);
    StepBullets(*this, pDeltaTime);
    // Emptied right before StepDamage fills it, so requests of the previous step are not solved
    // again.
    if (isMapPathfinding) infoPathfindingUnits.clear();
    StepDamage(*this, pDeltaTime);
    // Solved after the requests are gathered and before StepUnits, where units follow their paths.
    if (isMapPathfinding && !infoPathfindingUnits.empty() && pathfinding)
        pathfinding->OnUpdatePathFinding(infoPathfindingUnits);
    StepAreaHits(*this, pDeltaTime);
    // StepUnits adds a record for each active unit, so without this the records of earlier steps
    // would pile up.
    listIndexRaceUnit.clear();
    listInfoUnitFindTarget.clear();
    listRaceCountUnitInfoUnitFindTarget.clear();
    listCountUnitInRaceInfoUnitFindTarget.clear();
    listInfoByRaceSort.clear();
    StepUnits(*this, pDeltaTime);
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->UpdateTriggerAddRage();
    // Needs the records of all units, so it stands between StepUnits, which makes them, and
    // StepPlans, which hands the grouped lists to the planning helper.
    SetupIndexRaceUnitFindTarget();
    StepPlans(*this, pDeltaTime);
    StepMovement(*this, pDeltaTime);
    StepApply(*this);
    StepEnd(*this, pDeltaTime);
}

}  // namespace harrow
