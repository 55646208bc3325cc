/*
 * Sets up the battle context and drives it step by step. OnCreate publishes Instance, makes sure
 * that player data and a world run exist, and hands the rest of the set-up to a routine. After
 * that FixedStep moves everything through UpdateInBattle, which walks the update lists around the
 * base step. The player's health and the reward list live in static run data, so they pass from
 * one battle scene to the next.
 */
#include "game/battle/main_game_play.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/read_ahead.h"
#include "engine/scene/scene.h"
#include "game/battle/army/control_group_army.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/world/world_control_stage.h"
#include "game/combat/skills/skill_boom_item.h"
#include "game/config/config.h"
#include "game/config/logic_api.h"
#include "game/config/type_manager.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/game_config_group.h"
#include "game/meta/records/reward_info.h"
#include "game/meta/services/analytics.h"
#include "game/presentation/debris/fx_part_spread.h"
#include "game/presentation/debris/part_drop.h"
#include "game/presentation/skill_anim/anim_unit_skill_basic.h"

namespace harrow {

std::vector<RewardInfo> MainGamePlay::listAllRewardClaim;
Ref<MainGamePlay> MainGamePlay::Instance;

namespace {

// A battle scene started on its own (a trial, or a developer starting at the battle) finds no player data from
// the home scene: it makes it, kept across loads as the home scene would.
void EnsurePlayerData() {
    if (GameData::Instance()) return;
    SceneObject& holder = CreateObject("GameData");
    KeepAcrossLoads(holder);
    holder.AddComponent<GameData>().Init();
}

// Starts a new world run only when the mode plays runs and no stage is left. A scene loaded for
// the next stage of a current run returns at the first line, which is why the reward list is
// cleared here and not in OnCreate. A test world starts without sending analytics events.
void StartRunIfNeeded() {
    if (!Config::PlaysRun() || WorldControlStage::HasStageLeft()) return;
    if (Config::gpTestWorld) {
        WorldControlStage::CreateNewMapWorld(Config::worldTryTest);
    } else {
        WorldControlStage::CreateNewMapWorld(Config::worldIdSelect);
        Analytics::SendEventMapStart(Config::worldIdSelect);
        if (GameData* data = GameData::Instance()) {
            if (auto item = data->EquipmentsGroup().GetEquipmentItemBySlot(1))
                Analytics::SendEventUseWeapon(item->BaseId());
        }
    }
    MainGamePlay::listAllRewardClaim.clear();
}

}  // namespace

MainGamePlay::MainGamePlay() = default;
MainGamePlay::~MainGamePlay() = default;

// The order matters: Instance is set first because code called from here on can look the battle up
// through it, and player data must exist before a run starts, since StartRunIfNeeded reads the
// equipment from it.
void MainGamePlay::OnCreate() {
    if (MainGamePlay* old = Instance.TryGet(); old && old != this) Destroy(old->Owner());
    Instance = this;
    // The list is reached through BattleSetup and not held by this object, so keys left by an
    // earlier battle are dropped before this one adds its own.
    BattleSetup::PendingMountLinks().clear();
    // A trial starts here without the home scene; its set-up belongs to the application.
    if (BattleSetup::trialInit && (Config::gpTestWorld || Config::gpTestStage)) BattleSetup::trialInit();
    EnsurePlayerData();
    StartRunIfNeeded();
    Ref<MainGamePlay> self(this);
    // The callback sits in a global and can outlive this battle. It therefore captures a Ref and
    // not the bare pointer, and returns default factors once the battle is gone.
    CoreGameBase::LogicAPI::battleEnemyBonus = [self]() {
        CoreGameBase::EnemyBonusFactors factors;
        if (self) factors = {self->bonusHpEnemy, self->bonusAtkEnemy};
        return factors;
    };
    BattleMainGame::OnCreate();
    StartRoutine(BattleSetup::SetupRoutine(self));
}

// Resets the per-battle counters and flags after the base has done its own reset. The static
// reward list is left alone because it belongs to the run.
void MainGamePlay::Init() {
    BattleMainGame::Init();
    mKillsCount.clear();
    mUseUnitCount.clear();
    indexBonusCount = countEnergy = countRage = CountGoldMax39 = idNewZombie = 0;
    Config::isJustWin = 0;
    mUsedFood = mUsedRage = isActivePopupFinish = mActiveSpecialWave = isBossMission = false;
    bonusCountdown = 1.0f;
}

// The active time grows last, so code running inside a step sees the time before that step: 0 in
// the first one and, with steps of 0.02 seconds, 0.02 in the second.
void MainGamePlay::FixedStep() {
    deltaTime = Time::FixedDeltaTime();
    if (countTimeFinishSystem) countTimeFinishSystem->UpdateMe(deltaTime);
    UpdateInBattle(deltaTime);
    UpdateOnFinish();
    countTimeActive += deltaTime;
}

// Each loop fixes its count before it starts and also checks the live size. If the list holds 5
// entries and an update appends 2, the loop still ends after 5 and the new ones wait for the next
// step; if the list shrinks to 4, index 4 is not read. Entries whose object is gone or inactive
// are skipped but stay in the list.
void MainGamePlay::UpdateInBattle(float pDeltaTime) {
    int count = static_cast<int>(listSpineUnit.size());
    for (int i = 0; i < count && i < static_cast<int>(listSpineUnit.size()); ++i) {
        ReadAheadComponents(listSpineUnit, i, 1, 4);
        AnimationUnitBase* driver = listSpineUnit[static_cast<size_t>(i)].TryGet();
        if (driver && driver->Owner().ActiveInHierarchy()) driver->UpdateMe(pDeltaTime);
    }
    count = static_cast<int>(listAniamtionUnitSkillUnit.size());
    for (int i = 0; i < count && i < static_cast<int>(listAniamtionUnitSkillUnit.size()); ++i) {
        AnimationUnitSkillBase* skill = listAniamtionUnitSkillUnit[static_cast<size_t>(i)].TryGet();
        if (skill && skill->Owner().ActiveInHierarchy()) skill->UpdateMe(pDeltaTime);
    }
    BattleMainGame::UpdateInBattle(pDeltaTime);
    // Rebuilt after the base step and from nothing each time, so that the panel gets this step's
    // positions and units that died drop out.
    listEnemyOutScene.clear();
    for (const DataUnitFindNear& unit : listBaseUnitDataInBattle) {
        if (!unit.isDie) listEnemyOutScene.push_back(unit.position);
    }
    if (GameplayPanel* panel = GameplayPanel::instance())
        panel->UpdateUINotificationEnemyOutScene(pDeltaTime, listEnemyOutScene);
    count = static_cast<int>(listAnimSpinePlay.size());
    for (int i = 0; i < count && i < static_cast<int>(listAnimSpinePlay.size()); ++i) {
        AnimSpinePlay* effect = listAnimSpinePlay[static_cast<size_t>(i)].TryGet();
        if (effect && effect->Owner().ActiveInHierarchy()) effect->UpdateMe(pDeltaTime);
    }
    count = static_cast<int>(listAnimSpineEffectPlay.size());
    for (int i = 0; i < count && i < static_cast<int>(listAnimSpineEffectPlay.size()); ++i) {
        AnimSpineEffectPlay* effect = listAnimSpineEffectPlay[static_cast<size_t>(i)].TryGet();
        if (effect && effect->Owner().ActiveInHierarchy()) effect->UpdateMe(pDeltaTime);
    }
    count = static_cast<int>(listFXPartSpread.size());
    for (int i = 0; i < count && i < static_cast<int>(listFXPartSpread.size()); ++i) {
        FXPartSpread* piece = listFXPartSpread[static_cast<size_t>(i)].TryGet();
        if (piece && piece->Owner().ActiveInHierarchy()) piece->UpdateMe(pDeltaTime);
    }
    count = static_cast<int>(listSkillBoomItem.size());
    for (int i = 0; i < count && i < static_cast<int>(listSkillBoomItem.size()); ++i) {
        SkillBoomItem* bomb = listSkillBoomItem[static_cast<size_t>(i)].TryGet();
        if (bomb && bomb->Owner().ActiveInHierarchy()) bomb->UpdateMe(pDeltaTime);
    }
    count = static_cast<int>(listPartDrop.size());
    for (int i = 0; i < count && i < static_cast<int>(listPartDrop.size()); ++i) {
        PartDrop* part = listPartDrop[static_cast<size_t>(i)].TryGet();
        if (part && part->Owner().ActiveInHierarchy()) part->UpdateMe(pDeltaTime);
    }
    // Runs last, after the loops above have had their chance to move things in this step.
    count = static_cast<int>(listUpdateZ.size());
    for (int i = 0; i < count && i < static_cast<int>(listUpdateZ.size()); ++i) {
        ReadAheadComponents(listUpdateZ, i, 1);
        UpdateZ* depth = listUpdateZ[static_cast<size_t>(i)].TryGet();
        if (depth && depth->Owner().ActiveInHierarchy()) depth->UpdateMe(pDeltaTime);
    }
}

void MainGamePlay::UpdateOnFinish() {
    if (!isCheckUpdateOnFinish) return;
}

// Spawns the player's unit, equips it, and brings over what the run remembers: the mount and the
// health. With no stage the spawn point falls back to the origin.
void MainGamePlay::CreatePlayer() {
    ControlStage* stage = controlStage.TryGet();
    Vector3 position = stage ? stage->GetPositionSpawnPlayer() : Vector3{};
    BaseUnit* unit = BattleSetup::SpawnAt(Config::ID_CB_UNIT_CILVILIAN, position);
    if (!unit) {
        Log::Error("MainGamePlay: no player unit " + std::to_string(Config::ID_CB_UNIT_CILVILIAN));
        return;
    }
    unit->SetInfoUnitGetData(Config::ID_CB_UNIT_CILVILIAN, TypeManager::TAG_INDEX_ALLY);
    unit->ActiveModeControlUnit(TypeManager::MODE_CONTROL_UNIT_AUTO_ATTACK);
    // This starts the percentage part of the end-of-stage heal at zero; CompleteNextStageInWorld
    // adds the boost and the flat value to it.
    unit->infoUnit.percentRegenHpEndRound = 0.0f;
    unit->SetBaseMission();
    BattleSetup::SetupPlayerGun(*this, *unit);
    DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
    if (run.idMountUse >= 1) ActiveRiceMount(run.idMountUse, *unit);
    // Saved health below 1 means that the run has none yet, so the unit's own value is stored.
    // Otherwise the saved value wins: a unit that left the last stage with 340 starts this one
    // with 340.
    if (run.hpPlayer < 1) {
        run.hpPlayer = unit->unitHpData.hp;
    } else {
        unit->unitHpData.hp = run.hpPlayer;
        UpdateUIInfoHP(unit->unitHpData);
    }
}

// Spawns the mount at the player's spawn point under the wild tag and links it to the unit one
// frame later. The routine receives keys instead of pointers, so a unit removed in between cannot
// leave it with a dangling one.
void MainGamePlay::ActiveRiceMount(int idMount, BaseUnit& unit) {
    ControlStage* stage = controlStage.TryGet();
    Vector3 position = stage ? stage->GetPositionSpawnPlayer() : Vector3{};
    BaseUnit* mount = BattleSetup::SpawnAt(idMount, position);
    if (!mount) return;
    mount->SetInfoUnitGetData(idMount, TypeManager::TAG_INDEX_WILD);
    int mountKey = mount->baseUnitData.keyDicMain;
    int unitKey = unit.baseUnitData.keyDicMain;
    // The offer of a free mount must not see this one while its link waits for the next frame.
    BattleSetup::PendingMountLinks().push_back(mountKey);
    StartRoutine(BattleSetup::LinkMountNextFrame(Ref<MainGamePlay>(this), mountKey, unitKey));
}

void MainGamePlay::FirstPickSkillComplete() {
    ResumeGame();
    RefeshBonusByAbilitiesSkill();
    BaseUnit* unit = GetUnitDic(keyUnitControl);
    if (!unit) return;
    // Must be read before the abilities are applied. If the maximum goes from 100 to 130, the unit
    // is healed by 30; if it stays or falls, no heal is given.
    int maxBefore = unit->unitHpData.maxHp;
    BattleSetup::RefreshPickedAbilities(*unit);
    unit->RefreshHP();
    if (unit->infoUnit.hp > maxBefore) unit->RegenhpByValue(unit->infoUnit.hp - maxBefore);
    WorldControlStage::dataPlayerInWorldSave.hpPlayer = unit->unitHpData.hp;
}

// Keeps one entry per type, id and rarity: 50 gold followed by 30 gold of the same rarity gives
// one entry of 80. The list is updated even when there is no panel to show it.
void MainGamePlay::AddRewardListAll(const RewardInfo& reward) {
    auto same = std::find_if(listAllRewardClaim.begin(), listAllRewardClaim.end(), [&](const RewardInfo& r) {
        return r.type == reward.type && r.id == reward.id && r.rarity == reward.rarity;
    });
    if (same != listAllRewardClaim.end()) {
        same->value += reward.value;
    } else {
        listAllRewardClaim.push_back(reward);
    }
    GameplayPanel* panel = GameplayPanel::instance();
    if (!panel) return;
    for (const RewardInfo& r : listAllRewardClaim) {
        if (r.type != 1 || r.id != 1) continue;
        // The panel gets the summed value of the entry, not the amount just added.
        panel->UpdateGoldInGame(r.value);
        break;
    }
}

}  // namespace harrow
