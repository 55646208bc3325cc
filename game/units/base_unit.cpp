// The unit: creation, the hub handlers that track its state, and its set-up from a definition. Registries and
// pool return are in base_unit_registries.cpp, being hit and death in base_unit_hits.cpp.
#include "game/units/base_unit.h"
#include "game/combat/skills/control_skill_unit.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/ai/brain_unit.h"
#include "game/ai/pathfinding/info_pathfinding_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/battle/stage/trigger_event_wave.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/damage/system_dam_per_s.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/motion/manager_collision.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/motion/update_z.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/records/unit_attack_part.h"
#include "game/units/stats/manager_info_unit.h"
#include "game/units/unit_battle.h"
#include "game/units/unit_layers.h"

namespace harrow {

namespace {

// Adds the group only when the object has none, so an object already set up in its template keeps
// its own.
void DrawAsOne(SceneObject& object) {
    if (!object.GetComponent<SortingGroup>()) object.AddComponent<SortingGroup>();
}

}  // namespace

BaseUnit::BaseUnit() = default;
BaseUnit::~BaseUnit() = default;

// Finds the sibling parts, subscribes to the hub, then fills and resets the records. A unit
// without a hub gets no subscriptions, so its actionState is not driven by events. This is work
// for the object's creation; what depends on the unit's definition belongs to the SetInfoUnit
// functions, which run again for each use from the pool.
void BaseUnit::OnCreate() {
    trMySelf = &GetTransform();
    actionUnit = GetComponent<ActionUnit>();
    motionUnit = GetComponent<MotionUnit>();
    updateZ = GetComponent<UpdateZ>();
    otherHelp = GetComponent<OtherHelpUnit>();
    controlSkillUnit = GetComponent<ControlSkillUnit>();
    infoAreaJoinData = InfoAreaJoinData{};
    // Where the battle camera sorts along its axis, a unit is one figure placed by its feet: its pieces, bar and
    // status marks keep their own order among themselves. Its shadow lies behind every standing thing, so it sorts
    // on its own.
    DrawAsOne(Owner());
    if (Transform* shadow = shadownUnit.TryGet()) DrawAsOne(shadow->Owner());
    // The template's own button goes through the same call that later swaps in an outside one, so
    // its events are wired in one place.
    if (TapGesture* button = btnSkill.TryGet()) AttachSkillButton(button, iconTouchSkill.TryGet());
    if (Transform* hold = targetHold.TryGet()) hold->Owner().SetActive(false);
    if (ActionUnit* hub = actionUnit.TryGet()) {
        hub->DisobeyAction.Add(this, &BaseUnit::SwitchToDisobey);
        hub->IdleAction.Add(this, &BaseUnit::SwitchToIdle);
        hub->RunAction.Add(this, &BaseUnit::SwitchToRun);
        hub->AttackAction.Add(this, &BaseUnit::SwitchToAttack);
        // A death has two handlers: SwitchToDie hides the attack telegraph, and UnitDie does the
        // death bookkeeping. Both leave the state at UNIT_STATE_DIE.
        hub->DieAction.Add(this, &BaseUnit::SwitchToDie);
        hub->DieAction.Add(this, &BaseUnit::UnitDie);
        // This other way of dying shares the bookkeeping through HelpDieActive but has its own
        // state, UNIT_STATE_FACE_DIE.
        hub->FaceDieAction.Add(this, &BaseUnit::SwitchToFaceDie);
        hub->FaceDieAction.Add(this, &BaseUnit::HelpDieActive);
        hub->ResetPool.Add(this, &BaseUnit::ResetPoolUnit);
        hub->TouchSkillUnit.Add(this, &BaseUnit::SwitchToActiveSkill);
        hub->AppearAction.Add(this, &BaseUnit::SwitchToAppear);
        hub->SetStartPosSkill.Add(this, &BaseUnit::SetPosStartSkill);
        hub->SetDirectLookPosition.Add(this, &BaseUnit::SetDirectLookPosition);
        hub->DieBienMatLuon.Add(this, &BaseUnit::DieBienMatLuon);
        hub->EndActiveSkill.Add(this, &BaseUnit::EndActiveSkill);
        hub->EndAttackActive.Add(this, &BaseUnit::EndActiveAttack);
        hub->EndActiveCharge.Add(this, &BaseUnit::EndActiveCharge);
        hub->EndActiveAppear.Add(this, &BaseUnit::EndActiveAppear);
        hub->ActiveEffect.Add(this, &BaseUnit::ActiveEffectOnUnit);
    }
    // The id and facing are written before the skills' SetInfo receives the unit, so the record
    // already holds them there.
    baseUnitData.idUnit = idUnit;
    baseUnitData.facingRight = firstFacingRight;
    brainUnit = GetComponent<BrainUnit>();
    if (ControlSkillUnit* skills = controlSkillUnit.TryGet()) skills->SetInfo(*this);
    baseUnitData.ResetValue();
    controlPlanAIData.ResetValue(keyDicMain);
    triggerMethodBaseUnitData.ResetValue();
    motitionData.ResetValue();
    // The brain is set up after the records above have been reset, so it does not start from their
    // old values.
    if (BrainUnit* brain = brainUnit.TryGet()) brain->SetupInfo();
    MainGamePlay* battle = UnitBattle::Context();
    // On other maps infoPathfindingUnit stays null, so code using it must check first. It starts
    // in the stopped state, with no path search asked for.
    if (battle && battle->isMapPathfinding) {
        infoPathfindingUnit = std::make_shared<InfoPathfindingUnit>();
        infoPathfindingUnit->SetStopFindPath();
    }
}

void BaseUnit::Start() {
    if (Transform* shadow = shadownUnit.TryGet()) {
        Vector3 local = shadow->LocalPosition();
        // Only the depth changes; the shadow keeps its template x and y under the unit.
        shadow->SetLocalPosition(Vector3{local.x, local.y, 200.0f});
    }
    isInited = true;
}

// ---- hub handlers ----

void BaseUnit::SwitchToIdle() {
    actionState = TypeManager::UNIT_STATE_IDLE;
}

void BaseUnit::SwitchToRun() {
    actionState = TypeManager::UNIT_STATE_RUN;
}

void BaseUnit::SwitchToAttack(int idAttack, Ref<Transform> /*trTarget*/) {
    // The attack id is stored along with the state, so code that sees UNIT_STATE_ATTACK can tell
    // which attack is running.
    baseUnitData.SetIdAttackNow(idAttack);
    actionState = TypeManager::UNIT_STATE_ATTACK;
}

void BaseUnit::SwitchToDie(float /*timeDie*/) {
    HideAttackTelegraph(*this);
    actionState = TypeManager::UNIT_STATE_DIE;
}

void BaseUnit::UnitDie(float timeDie) {
    HelpDieActive(timeDie);
    actionState = TypeManager::UNIT_STATE_DIE;
}

void BaseUnit::SwitchToFaceDie(float /*timeDie*/) {
    actionState = TypeManager::UNIT_STATE_FACE_DIE;
}

void BaseUnit::SwitchToActiveSkill() {
    actionState = TypeManager::UNIT_STATE_ACTIVE_SKILL;
}

void BaseUnit::SwitchToAppear() {
    actionState = TypeManager::UNIT_STATE_APPEAR;
}

void BaseUnit::SwitchToDisobey() {
    actionState = TypeManager::UNIT_STATE_DISOBEY;
}

void BaseUnit::EndActiveSkill() {
    // The four End handlers pass the hub's event on to baseUnitData and do not write actionState
    // themselves; a Switch handler does that.
    baseUnitData.triggerEndSkillActive();
}

void BaseUnit::EndActiveAttack() {
    baseUnitData.triggerEndAttackActive();
}

void BaseUnit::EndActiveCharge() {
    baseUnitData.triggerEndChargeActive();
}

void BaseUnit::EndActiveAppear() {
    baseUnitData.triggerEndActiveAppear();
}

// ---- set-up ----

void BaseUnit::SetInfoUnit(const std::shared_ptr<InfoEnemyWave>& info, bool isStartEnemy, bool AppearSummonActive,
                           bool isArmyPlayer) {
    SetInfoUnitActive(info, isStartEnemy, AppearSummonActive, isArmyPlayer);
    // The jump comes last because it needs a unit that is set up, which isSetInfoEnd reports.
    // SetInfoUnitActive takes AppearSummonActive too but does not use it.
    if (AppearSummonActive && isSetInfoEnd) AppearSummonUnitJumpActive();
}

namespace {

// Without a manager this logs and returns the default definition, so the caller still completes
// the set-up with default stats.
InfoUnitData DefinitionOf(int id, bool isArmyPlayer) {
    ManagerInfoUnit* manager = ManagerInfoUnit::Instance.TryGet();
    if (!manager) {
        Log::Error("Chua co ManagerInfoUnit cho unit : " + std::to_string(id));
        return InfoUnitData::defaultNew();
    }
    return manager->GetInfoUnit(id, isArmyPlayer);
}

// The battle's zombie base: its look by skin under the child "Img", then a base of the mission.
void SetupZombieBase(BaseUnit& unit, int idSkin) {
    // The newest zombie base replaces any earlier one as the battle's baseUnitZ, unlike the
    // allies' base, which is set only when none is there.
    if (MainGamePlay* battle = UnitBattle::Context()) battle->baseUnitZ = &unit;
    // idSkin 2 gives "BaseZombie/ImgZBase2_1". A missing picture or "Img" child is only logged;
    // the unit still becomes a mission base.
    std::string path = "BaseZombie/ImgZBase" + std::to_string(idSkin) + "_1";
    Ref<SceneObject> look = Resources::Load<SceneObject>(path);
    Transform* img = unit.GetTransform().Find("Img");
    if (!look || !img) {
        Log::Error("Chua co hinh cua base zombie : " + path);
    } else {
        SceneObject& copy = Instantiate(*look, img);
        copy.GetTransform().SetLocalPosition(Vector3{});
    }
    unit.SetBaseMission();
}

}  // namespace

// Sets the unit up from a stage entry. The order matters: definition, then group and layers, then
// the entry's own values, then the unit data, and only then talk, triggers and base registration,
// which read the results. A null entry is logged and leaves the unit as it was.
void BaseUnit::SetInfoUnitActive(const std::shared_ptr<InfoEnemyWave>& info, bool isStartEnemy,
                                 bool /*AppearSummonActive*/, bool isArmyPlayer) {
    if (!info) {
        Log::Error("Error : sao lai ko co ????");
        return;
    }
    // Must come before SetupInfoUnitNew, which reads typeVatThe from infoUnit to choose the
    // layers.
    infoUnit = DefinitionOf(info->id, isArmyPlayer);
    SetupInfoUnitNew(info->typeTag);
    MainGamePlay* battle = UnitBattle::Context();
    if (battle && !battle->isFirstSpawmUnitPlayer && isStartEnemy) {
        if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*this)) triggers->dungDoiTrigger = true;
    }
    // Hands the stage entry to the definition before SetupInfo and SetInfoUnitData run on it; the
    // set-up by id skips this step because it has no entry.
    infoUnit.SetInfoUnit(info, isStartEnemy, isArmyPlayer);
    infoUnit.SetupInfo();
    SetInfoUnitData();
    if (info->isFirstTalk) {
        if (ControlPoolsGP* pools = UnitBattle::Pools()) {
            pools->ShowSpeedBubble(info->contentTalk, GetTransform(), baseUnitData.facingRight, info->timeShowTalk);
        }
    }
    if (info->isTriggerWave && !info->dkTriggerWave.empty()) {
        isHasTriggerEventWave = true;
        // A pooled unit may still hold the conditions of its last use. Each condition gets a new
        // TriggerEventWave belonging to this unit. Null entries are skipped, so the list can be
        // shorter than the stage's.
        listTriggerEventWave.clear();
        for (const std::shared_ptr<DKTriggerWave>& dk : info->dkTriggerWave) {
            if (dk) listTriggerEventWave.push_back(std::make_shared<TriggerEventWave>(*dk));
        }
    }
    if (info->isTriggerHelp && !info->dkTriggerHelp.empty()) {
        isHasTriggerHelp = true;
        // Copies shared pointers, not conditions: a change made through this list also shows in
        // the stage entry.
        listDkTalkHelp = info->dkTriggerHelp;
    }
    // Runs after the lists above are filled, so that conditions of the start type can already be
    // met.
    CheckTriggerTalkHelp(TypeManager::TYPE_TRIGGERWAVE_START, 1.0f);
    if (infoUnit.basedata.id == Config::ID_CB_BASE_ZOMBIE) SetupZombieBase(*this, info->idSkin);
    // The allies' vehicle of the stage is the battle's reference unit unless the scene names one.
    if (infoUnit.basedata.id == Config::ID_CB_BASE_ALLY && battle && !battle->baseUnitA) battle->baseUnitA = this;
}

void BaseUnit::SetInfoUnitGetData(int id, int idGroup) {
    SetInfoUnitGetDataActive(id, idGroup);
}

void BaseUnit::SetInfoUnitGetDataActive(int id, int idGroup) {
    // Always uses the player's-army definitions. With no stage entry there is no speech, no
    // trigger and no base registration on this path.
    infoUnit = DefinitionOf(id, true);
    SetupInfoUnitNew(idGroup);
    infoUnit.SetupInfo();
    SetInfoUnitData();
}

void BaseUnit::SetupInfoUnitNew(int idGroup) {
    SetLayerOtherHelp(idGroup);
    // Reads back what SetLayerOtherHelp has just written to the body, so the call above must come
    // first. Without a body the record keeps its old value.
    if (InfoMySelf* body = infoMyself.TryGet()) baseUnitData.typeVatThe = body->basedata.typeVatThe;
}

// Note the lower case of "wild" and "soul": tags are matched by exact text, so a change here must
// be made wherever they are compared.
std::string BaseUnit::GetStringTag(int typeTag) {
    switch (typeTag) {
        case TypeManager::TAG_INDEX_ALLY:
            return "Ally";
        case TypeManager::TAG_INDEX_ENEMY:
            return "Enemy";
        case TypeManager::TAG_INDEX_ZOMBIE:
            return "Zombie";
        case TypeManager::TAG_INDEX_WILD:
            return "wild";
        case TypeManager::TAG_INDEX_SOUL:
            return "soul";
        default:
            return "";
    }
}

int BaseUnit::GetLayerTarget(bool isMelee, bool isNotActiveOnBase, bool isActiveOnArea) const {
    // A changed attack group overrides the unit's own: an ally with idGroupAtkChange 3 hits what
    // zombies hit, while its tag stays "Ally".
    int group = baseUnitData.isChangeAtkGroup ? baseUnitData.idGroupAtkChange : baseUnitData.indexTag;
    struct Masks {
        int meleeNotBase, melee, range, rangeNotArea;
    };
    // The masks below are filled by position and are all ints, so a swapped pair would compile
    // without complaint. Keep the order meleeNotBase, melee, range, rangeNotArea.
    Masks m{};
    switch (group) {
        case TypeManager::TAG_INDEX_ALLY:
            m = {BattleMainGame::layerMaskOfDameAllyMeleeNotBase, BattleMainGame::layerMaskOfDameAllyMelee,
                 BattleMainGame::layerMaskOfDameAllyRange, BattleMainGame::layerMaskOfDameAllyRangeNotArea};
            break;
        case TypeManager::TAG_INDEX_ENEMY:
            m = {BattleMainGame::layerMaskOfDameEnemyMeleeNotBase, BattleMainGame::layerMaskOfDameEnemyMelee,
                 BattleMainGame::layerMaskOfDameEnemyRange, BattleMainGame::layerMaskOfDameEnemyRangeNotArea};
            break;
        case TypeManager::TAG_INDEX_ZOMBIE:
            m = {BattleMainGame::layerMaskOfDameZombieMeleeNotBase, BattleMainGame::layerMaskOfDameZombieMelee,
                 BattleMainGame::layerMaskOfDameZombieRange, BattleMainGame::layerMaskOfDameZombieRangeNotArea};
            break;
        default:
            // Wild and soul units end here. As a bit mask, -1 has every bit set, so a caller must
            // test for it before using the result as a mask.
            return -1;
    }
    // Each flag matters for one kind of attack only: isNotActiveOnBase for melee, isActiveOnArea
    // for ranged.
    if (isMelee) return isNotActiveOnBase ? m.meleeNotBase : m.melee;
    return isActiveOnArea ? m.range : m.rangeNotArea;
}

void BaseUnit::SetLayerOtherHelp(int idGroup) {
    // The tag, the race and the body's typeVatThe are written before the group is looked up, so an
    // unknown group still changes them; its layers and attack collider keep their earlier values.
    Owner().SetTag(GetStringTag(idGroup));
    baseUnitData.myRace = baseUnitData.indexTag = idGroup;
    InfoMySelf* body = infoMyself.TryGet();
    if (body) body->basedata.typeVatThe = infoUnit.basedata.typeVatThe;
    const UnitLayers::GroupLayers* layers = UnitLayers::Of(idGroup);
    if (!layers) {
        Log::Error("ERROR Chua co idGroup : " + std::to_string(idGroup));
        return;
    }
    if (InfoMySelf* attack = UnitLayers::AttackColliderOf(*this)) {
        attack->Owner().SetLayer(layers->attackLayer);
        attack->Owner().SetTag(layers->attackTag);
        attack->basedata.typeHit = layers->attackHitType;
    }
    // Taken from infoUnit, so the definition must be loaded before this runs. A barrier's body
    // goes to the barrier layer instead of the group's body layer.
    bool barrier = infoUnit.basedata.typeVatThe == TypeManager::VATTHE_BARRIER_MISSION;
    if (body) {
        body->Owner().SetTag(layers->bodyTag);
        body->Owner().SetLayer(barrier ? layers->barrierLayer : layers->bodyLayer);
    }
    // A barrier's own object keeps its layer.
    if (!barrier) Owner().SetLayer(layers->bodyLayer);
}

void BaseUnit::ActiveFirstSpawm() {
    // Battle speed is a tenth of the definition's value: moveSpeed 12 gives 1.2.
    motitionData.moveSpeed = infoUnit.moveSpeed * 0.1f;
    if (MainGamePlay* battle = UnitBattle::Context()) {
        // The handler takes itself off the battle's event, so a later raise does not set the speed
        // again.
        battle->actionActiveFirstSpawm.Remove(this, &BaseUnit::ActiveFirstSpawm);
    }
}

}  // namespace harrow
