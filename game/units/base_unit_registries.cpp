// The unit's registration with the battle: the end of its set-up, taking it out of the battle and back in,
// the end of every step and the return to its pool.
#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/ai/brain_unit.h"
#include "game/ai/pathfinding/info_pathfinding_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/damage/system_dam_per_s.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/motion/manager_collision.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/unit_battle.h"
#include "game/units/unit_layers.h"

namespace harrow {

namespace {

// Puts a unit into the battle, takes it out, brings it back and retires it after death.
// SetInfoUnitData expects the unit's key, tag and stats to be in place, registers the unit, and
// ends in FinishSetInfoUnitData, which raises isSetInfoEnd last. HideInBattle and UnHideInBattle
// are a pair around isShowInBattle, so the battle's counts and the grid's cell counts move once
// per real change. LateUpdateBase acts on isDieAc at the end of a step: it releases the unit,
// removes its key and raises the hub's ResetPool event.
constexpr int kFearResistNever = 100;

// Gives null when the unit has no brain or the brain has no collision manager, so callers test the
// result before they use it.
ManagerCollision* QueueOf(const BaseUnit& unit) {
    BrainUnit* brain = unit.brainUnit.TryGet();
    return brain ? brain->managerCollision.TryGet() : nullptr;
}

// Outside the two barrier modes everyone attacks the nearest enemy. In them the group decides
// first and personality only matters for enemies and zombies: an ally always defends, a zombie
// with the attack personality goes for the vehicle, and one with neither listed personality falls
// back to the nearest enemy.
int GoalTypeOf(int group, int personality) {
    int mode = Config::typeModeInGame;
    bool lane = mode == Config::TYPE_MODE_DESTROY_BARRIER || mode == Config::TYPE_MODE_DESTROY_BARRIER_BONUS;
    if (!lane) return TypeManager::TYPE_GOAL_UNIT_ATTACK_ENEMY_NEAR;
    if (group == TypeManager::TAG_INDEX_ALLY) return TypeManager::TYPE_GOAL_UNIT_DEFENSE_SKIP_PASS_X;
    if (group != TypeManager::TAG_INDEX_ENEMY && group != TypeManager::TAG_INDEX_ZOMBIE) {
        return TypeManager::TYPE_GOAL_UNIT_ATTACK_ENEMY_NEAR;
    }
    if (personality == TypeManager::TYPE_PERSONALITY_UNIT_DEFENSE) {
        return TypeManager::TYPE_GOAL_UNIT_DEFENSE_SKIP_PASS_X;
    }
    if (personality == TypeManager::TYPE_PERSONALITY_UNIT_ATTACK) return TypeManager::TYPE_GOAL_UNIT_ATTACK_VEHICLE;
    return TypeManager::TYPE_GOAL_UNIT_ATTACK_ENEMY_NEAR;
}

// Subscribing only reports later changes, so the current fear state is applied by hand right
// after. Without that call a unit that joins while fear is running would miss it.
void SubscribeFear(BaseUnit& unit, MainGamePlay& battle) {
    battle.ActionFearAlly.Add(&unit, &BaseUnit::CheckActiveFear);
    unit.CheckActiveFear(battle.isFearAlly);
}

// Catches up on power-ups that were started before this unit existed. Ids other than the three
// known ones are passed over.
void ApplyBattlePowerUps(BaseUnit& unit, const MainGamePlay& battle) {
    for (int id : battle.listPowerupActive) {
        if (id == Config::PW_PROTECT) {
            unit.BuffProtect();
        } else if (id == Config::PW_POWER) {
            unit.BuffDMG();
        } else if (id == Config::PW_SPEED) {
            unit.BuffSpeedUp();
        }
    }
}

// Allies: fear resistance of this life (a draw only between 1 and 99), then the battle's running power-ups.
void SetupAllyLife(BaseUnit& unit, MainGamePlay* battle) {
    int resist = unit.infoUnit.basedata.fearResist;
    // Fear is the default, so a resistance of 0 or less leaves the ally open to it without a draw.
    // With a resistance of 30, a draw below 30 makes it immune for this life.
    unit.isBeFear = true;
    if (resist >= kFearResistNever) {
        unit.isBeFear = false;
    } else if (resist > 0 && Random::Range(0, 100) < resist) {
        unit.isBeFear = false;
    }
    // The resistance is decided even without a battle; only the subscription and the power-ups
    // need one.
    if (!battle) return;
    if (unit.isBeFear) SubscribeFear(unit, *battle);
    ApplyBattlePowerUps(unit, *battle);
}

// Steps of the set-up after the hit box: speed, registration of the body, crit, rank, allies, touch skill,
// zombies, dust and the health bar.
void FinishSetInfoUnitData(BaseUnit& unit, MainGamePlay* battle) {
    InfoUnitData& info = unit.infoUnit;
    // Until the battle raises its first-spawn flag, units move at speedFirst and wait for the
    // event that ends this phase. Stats hold ten times the motion speed: a moveSpeed of 25 becomes
    // 2.5.
    if (!battle || battle->isFirstSpawmUnitPlayer) {
        unit.motitionData.moveSpeed = info.moveSpeed * 0.1f;
    } else {
        unit.motitionData.moveSpeed = info.basedata.speedFirst * 0.1f;
        // LateUpdateBase takes this handler out again if the unit dies while the flag is still
        // down.
        battle->actionActiveFirstSpawm.Add(&unit, &BaseUnit::ActiveFirstSpawm);
    }
    if (battle && unit.infoMyself) battle->AddInfoVatThe(unit.keyDicMain, *unit.infoMyself);
    if (UnitBattle::PlanOf(unit) && info.luck > 0) info.CheckCrit();
    if (ActionUnit* hub = unit.actionUnit.TryGet(); hub && !hub->SetRank.Empty()) hub->SetRank.Raise(info.rankUnit);
    if (unit.baseUnitData.myRace == TypeManager::TAG_INDEX_ALLY) SetupAllyLife(unit, battle);
    if (ControlSkillUnit* skills = unit.controlSkillUnit.TryGet()) {
        // A unit without a skill list is still set up, with an empty one.
        skills->FirstSetup(info.basedata.arrInfoSkillUnit ? *info.basedata.arrInfoSkillUnit
                                                          : std::vector<InfoSkillUnit>{});
        skills->SetActiveUpdateAllSkill();
    }
    unit.SetupTouchSkill();
    unit.triggerMethodBaseUnitData.findTarget = true;
    // A zombie gets a separate speed for walking into the battle, taken from its normal moveSpeed
    // even when speedFirst was chosen above. One that faces right is flipped, so zombies start out
    // facing left. All other units count as having joined already.
    if (info.basedata.isZombie) {
        unit.mMoveJoinBattle = false;
        unit.motitionData.ActiveMoveJoinBattle(info.moveSpeed * 0.1f);
        if (unit.baseUnitData.facingRight) {
            if (MotionUnit* motion = unit.motionUnit.TryGet()) motion->TrFlip();
        }
    } else {
        unit.mMoveJoinBattle = true;
    }
    unit.motitionData.timeMoveActiveDust = info.basedata.timeStepMove;
    if (HpBarUnit* bar = unit.HpBarForChange()) {
        bar->ActiveFirstSetInfoUnit(unit.baseUnitData.indexTag);
        bar->Hide();
    }
    if (OtherHelpUnit* attack = unit.otherHelp.TryGet()) {
        attack->UpdateHeightImgBullet();
        attack->SetupGunForUnit();
    }
    // Must stay behind the steps above: a change into a skill object waits for this flag, and
    // would otherwise have its speed overwritten by the set-up.
    unit.isSetInfoEnd = true;
    unit.isHpZero = false;
}

}  // namespace

void BaseUnit::SetInfoUnitData() {
    MainGamePlay* battle = UnitBattle::Context();
    findTargetData.Reset();
    if (ManagerCollision* queue = QueueOf(*this)) queue->isRunCheck = true;
    if (battle && brainUnit) battle->AddBrainUnitIntoList(*brainUnit);
    // Registration uses the unit's own keyDicMain, so the key has to be assigned before this
    // method is called.
    AddUnitForListTarget(idUnit, baseUnitData.indexTag);
    baseUnitData.keyDicMain = keyDicMain;
    infoUnit.SetKeyDicMain(keyDicMain);
    const UnitLayers::GroupLayers* layers = UnitLayers::Of(baseUnitData.myRace);
    InfoMySelf* attack = UnitLayers::AttackColliderOf(*this);
    // The attack collider's own hit type wins, then the one of the race's layers, and HIT_UNKNOW
    // remains when the unit has neither.
    int typeHit = attack ? attack->basedata.typeHit : (layers ? layers->attackHitType : TypeManager::HIT_UNKNOW);
    InfoMySelf* body = infoMyself.TryGet();
    if (body) {
        body->SetInfo(keyDicMain, infoUnit.basedata.typeVatThe, baseUnitData.myRace, false, typeHit,
                      infoUnit.basedata.zObjectSize);
        checkMoveColl.SetInfo(infoUnit.typeMoveUnit, body->basedata.width, body->basedata.height);
    }
    OtherHelpUnit* attackPart = otherHelp.TryGet();
    if (Transform* anim = attackPart ? attackPart->trAnimUnit.TryGet() : nullptr) {
        anim->SetLocalScale(Vector3{1.0f, 1.0f, 1.0f});
    }
    baseUnitData.SetActiveMovePathfinding(battle && battle->isMapPathfinding);
    if (baseUnitData.isActiveMovePathfinding) {
        // A unit made before the battle chose its path grid gets its path state now.
        if (!infoPathfindingUnit) infoPathfindingUnit = std::make_shared<InfoPathfindingUnit>();
        infoPathfindingUnit->SetTypeUnitMove(infoUnit.typeMoveUnit);
        // Off the grid the unit stands in no cell, and no cell of a former life may be counted down later.
        Vector2Int cell{-1, -1};
        if (!UnitGridLink::CellAt(baseUnitData.position, cell)) cell = Vector2Int{-1, -1};
        // The cell stored here must be the one counted in the next line, because HideInBattle
        // counts the unit out of girdPosNow.
        baseUnitData.SetGirdPosNow(cell);
        UnitGridLink::AddUnitCount(cell, 1);
    }
    // sizeBonus is an addition to normal size: 0.2 gives a scale of 1.2, and 0 leaves the unit at
    // 1.
    SetScaleSizeUnit(infoUnit.sizeBonus + 1.0f);
    baseUnitData.SetTypeGoaldUnit(GoalTypeOf(baseUnitData.indexTag, infoUnit.personality));
    // Each life starts at full health. The inverse is kept so that a health share needs only a
    // multiplication: 200 hp gives 0.005. infoUnit.hp must be above zero here, since it is the
    // divisor.
    unitHpData.maxHp = unitHpData.hp = infoUnit.hp;
    unitHpData.inverseMaxHP = 1.0f / static_cast<float>(unitHpData.maxHp);
    if (body) {
        body->maxMeleeLook = body->maxRangeLook = -1;
        body->indexMeleeLook = body->indexRangeLook = 0;
        // The lists go with the counts: the keys of a former life would never leave them.
        body->baseUnitsMeleeLook.clear();
        body->baseUnitsRangeLook.clear();
    }
    FinishSetInfoUnitData(*this, battle);
}

// Enters the unit in the battle's registry of all units, adds enemies and zombies to the enemy
// list as well, and then counts it as present. Without a battle nothing is registered and the
// shown flag stays as it was.
void BaseUnit::AddUnitForListTarget(int id, int typeTag) {
    MainGamePlay* battle = UnitBattle::Context();
    if (!battle) return;
    battle->AddDicUnitAll(*this);
    if (typeTag == TypeManager::TAG_INDEX_ENEMY || typeTag == TypeManager::TAG_INDEX_ZOMBIE) {
        battle->AddListEnemyInBattle(keyDicMain, typeTag);
    }
    bool isBase = infoMyself && infoMyself->basedata.isBaseNormal;
    battle->AddUnitInBattle(keyDicMain, isBase, typeTag, id, infoUnit.basedata.isFly, infoUnit.basedata.isMount,
                            baseUnitData.linkedMount, baseUnitData.isOnMount);
    baseUnitData.SetShowInBattle(true);
}

namespace {

// Takes the unit out under its current tag, id and base, fly and mount flags. These should be the
// same as when it was added, so change them only after this call.
void UnregisterFromBattle(BaseUnit& unit, MainGamePlay& battle) {
    bool isBase = unit.infoMyself && unit.infoMyself->basedata.isBaseNormal;
    battle.RemoveBattle(unit.keyDicMain, unit.baseUnitData.indexTag, unit.idUnit, unit.infoUnit.basedata.isFly, isBase,
                        unit.infoUnit.basedata.isMount);
}

void SetBodyCollider(BaseUnit& unit, bool enabled) {
    InfoMySelf* body = unit.infoMyself.TryGet();
    if (BoxCollider* box = body ? body->boxColl.TryGet() : nullptr) box->SetEnabled(enabled);
}

// Every unit that targets or locked on this one drops it.
void LetLookersGo(BaseUnit& unit) {
    // Each event is raised only when it has listeners. HideInBattle and LateUpdateBase both use
    // this.
    if (!unit.actionRvMyTarget.Empty()) unit.actionRvMyTarget.Raise();
    if (!unit.actionRvLockTarget.Empty()) unit.actionRvLockTarget.Raise();
}

}  // namespace

// Leaves the unit in the registry of all units, so its key still resolves while it is hidden; only
// LateUpdateBase removes the key. Steps outside the wasShown checks may run again on a second
// call, as they set fixed states.
void BaseUnit::HideInBattle() {
    MainGamePlay* battle = UnitBattle::Context();
    // Only a unit that is shown leaves the battle: a second hide would count its cell and ids out again.
    bool wasShown = baseUnitData.isShowInBattle;
    if (wasShown && battle && battle->isMapPathfinding) UnitGridLink::AddUnitCount(baseUnitData.girdPosNow, -1);
    if (InfoMySelf* attack = UnitLayers::AttackColliderOf(*this)) attack->Owner().SetActive(false);
    SetBodyCollider(*this, false);
    if (ManagerCollision* queue = QueueOf(*this)) queue->isRunCheck = false;
    triggerMethodBaseUnitData.setTargetNull = true;
    if (waitAreaFire) OffActiveAIFire();
    isTouchSkill = false;
    if (SceneObject* icon = iconTouchSkill.TryGet()) icon->SetActive(false);
    if (ControlSkillUnit* skills = controlSkillUnit.TryGet()) skills->UnSetActiveUpdateAllSkill();
    // The shown flag is lowered only after this, and wasShown was read at the top, so the grid and
    // the battle lists follow the same answer.
    if (wasShown && battle) UnregisterFromBattle(*this, *battle);
    baseUnitData.SetShowInBattle(false);
    LetLookersGo(*this);
    isHoldSkill = false;
    if (Transform* hold = targetHold.TryGet()) hold->Owner().SetActive(false);
    // isBeFear itself stays set, which lets UnHideInBattle subscribe the unit again without a new
    // draw.
    if (isBeFear && battle) battle->ActionFearAlly.Remove(this, &BaseUnit::CheckActiveFear);
}

// Brings a hidden unit back under the same key. It returns to the cell kept in girdPosNow, the one
// HideInBattle counted it out of, and its death mark is cleared so that it comes back alive.
void BaseUnit::UnHideInBattle() {
    MainGamePlay* battle = UnitBattle::Context();
    // Only a hidden unit comes back: registering a shown one twice would double its counts.
    bool wasHidden = !baseUnitData.isShowInBattle;
    if (wasHidden && battle && battle->isMapPathfinding) UnitGridLink::AddUnitCount(baseUnitData.girdPosNow, 1);
    if (ManagerCollision* queue = QueueOf(*this)) {
        queue->ResetPool();
        queue->isRunCheck = true;
    }
    SetBodyCollider(*this, true);
    trangThaiBeHitData.isDie = false;
    if (wasHidden && battle) {
        bool isBase = infoMyself && infoMyself->basedata.isBaseNormal;
        battle->AddUnitInBattle(keyDicMain, isBase, baseUnitData.indexTag, idUnit, infoUnit.basedata.isFly,
                                infoUnit.basedata.isMount, baseUnitData.linkedMount, baseUnitData.isOnMount);
        if (infoMyself) battle->AddInfoVatThe(keyDicMain, *infoMyself);
    }
    baseUnitData.SetShowInBattle(true);
    if (ControlSkillUnit* skills = controlSkillUnit.TryGet()) skills->SetActiveUpdateAllSkill();
    triggerMethodBaseUnitData.findTarget = true;
    if (isTouchSkill) {
        if (SceneObject* icon = iconTouchSkill.TryGet()) icon->SetActive(true);
    }
    // The wasHidden test prevents a second subscription for a unit that never left. SubscribeFear
    // also applies a fear state that changed while the unit was away.
    if (isBeFear && battle && wasHidden) SubscribeFear(*this, *battle);
}

// Turns a unit in the battle into a base. It has to leave under its old classification before the
// flag changes and enter again under the new one, or the battle would look for it among the bases
// when removing it. A unit without a body, or one that is a base already, is left alone.
void BaseUnit::SetBaseMission() {
    InfoMySelf* body = infoMyself.TryGet();
    if (!body || body->basedata.isBaseNormal) return;
    MainGamePlay* battle = UnitBattle::Context();
    if (battle) UnregisterFromBattle(*this, *battle);
    baseUnitData.SetShowInBattle(false);
    body->basedata.SetBaseNormal(true);
    if (battle) {
        battle->AddUnitInBattle(keyDicMain, true, baseUnitData.indexTag, idUnit, infoUnit.basedata.isFly,
                                infoUnit.basedata.isMount, baseUnitData.linkedMount, baseUnitData.isOnMount);
    }
    baseUnitData.SetShowInBattle(true);
}

// The position is stored every step, for the living too; the rest runs only for a unit marked
// dead.
void BaseUnit::LateUpdateBase() {
    baseUnitData.positionOld = baseUnitData.position;
    baseUnitData.ResetLateUpdate();
    if (!isDieAc) return;
    // Lowered before the work starts, so one death is handled once.
    isDieAc = false;
    // A unit may take this one as its target after it left the battle, from a search made earlier in the step:
    // it must let go before the key leaves the registry, or it would keep a key that names nobody.
    LetLookersGo(*this);
    MainGamePlay* battle = UnitBattle::Context();
    if (battle && brainUnit) battle->RemoveBrainUnitList(*brainUnit);
    // Told by id, not by isBaseNormal: the two fixed bases are only switched off, while a unit
    // made a base by SetBaseMission goes back to the pool like others.
    bool isBase = idUnit == Config::ID_CB_BASE_ALLY || idUnit == Config::ID_CB_BASE_ZOMBIE;
    if (isBase) {
        Owner().SetActive(false);
    } else if (ControlPoolsGP* pools = UnitBattle::Pools()) {
        pools->Release(*this);
    }
    UnitBattle::StopTimer(mEct);
    UnitBattle::ForcePlanEnd(*this);
    if (BrainUnit* brain = brainUnit.TryGet()) brain->stateBrain = BrainUnit::STATE_BUSY;
    if (battle) {
        // Only a unit set up before the first-spawn flag has subscribed, so there is nothing to
        // remove once the flag is up.
        if (!battle->isFirstSpawmUnitPlayer) battle->actionActiveFirstSpawm.Remove(this, &BaseUnit::ActiveFirstSpawm);
        battle->RemoveDicUnitAll(keyDicMain);
    }
    // Comes last because ResetPoolUnit handles this event and wipes the records that the steps
    // above still read.
    if (ActionUnit* hub = actionUnit.TryGet()) hub->ResetPool.Raise();
}

}  // namespace harrow
