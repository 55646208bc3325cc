// The two set-up frames of the battle scene, the player's unit and its gun.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/battle/army/control_group_army.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/doors/info_door_data.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/battle/popups/ability_offer.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/game_config_group.h"
#include "game/units/stats/set_info_into_unit.h"

namespace harrow {
namespace {

constexpr int kGunBasic = 17;

// Weapon base ids 13, 14 and 15 give guns 18, 19 and 24. A weapon with another base id gets the
// basic gun 17, the same as an empty slot.
int GunOfWeapon(int baseId) {
    switch (baseId) {
        case 13:
            return 18;
        case 14:
            return 19;
        case 15:
            return 24;
        default:
            return kGunBasic;
    }
}

// Modes that start with the flag true count the player's first spawn as done. The two barrier
// modes start with it false, and BattleMainGame::FirstSpawmUnitPlayer sets it later. Modes not
// listed keep the value the battle already has.
void SetInfoModeGame(MainGamePlay& battle) {
    switch (Config::typeModeInGame) {
        case Config::TYPE_MODE_BOSS:
        case Config::TYPE_MODE_SOLO_CLEAR_MAP:
        case Config::TYPE_MODE_REST:
        case Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS:
            battle.isFirstSpawmUnitPlayer = true;
            break;
        case Config::TYPE_MODE_DESTROY_BARRIER_BONUS:
            battle.bonusCountdown = 2.0f;
            battle.isFirstSpawmUnitPlayer = false;
            break;
        case Config::TYPE_MODE_DESTROY_BARRIER:
            battle.isFirstSpawmUnitPlayer = false;
            break;
        default:
            break;
    }
}

// The order matters: the stage gets its own info before it is asked for unit counts, the pools are
// built from those counts, and only then does the stage start its setup, which can draw on the
// pools and the mode flags.
void SetupInfo(MainGamePlay& battle) {
    if (battle.controlPoolsGP) battle.controlPoolsGP->SetFirstInfo();
    if (battle.cameraShake) battle.cameraShake->SetInfo();
    ControlStage* stage = battle.controlStage.TryGet();
    if (stage) stage->SetupInfo();
    if (Config::PlaysRun()) {
        battle.bonusAtkEnemy = WorldControlStage::GetStatsBonusAtkEnemy();
        battle.bonusHpEnemy = WorldControlStage::GetStatsBonusHpEnemy();
    }
    // The stage fills these three lists: unit ids with their counts, ids on the map, and ids of
    // the player's army. Without a stage they stay empty, no unit pool is made ahead, and
    // GetObjectPool makes each one on first use.
    std::vector<std::pair<int, int>> dicCount;
    std::vector<int> listIdUnitMap;
    std::vector<int> listArmyPlayer;
    if (stage) stage->SetUpCountUnit(dicCount, listIdUnitMap, listArmyPlayer);
    if (battle.managerInfoUnit) {
        // The flag separates the two lists: false for the units of the map, true for the player's
        // army.
        battle.managerInfoUnit->SetInfoList(listIdUnitMap, false);
        battle.managerInfoUnit->SetInfoList(listArmyPlayer, true);
    }
    if (battle.controlPoolsGP) battle.controlPoolsGP->SetupPools(dicCount);
    SetInfoModeGame(battle);
    if (stage) stage->StartSetupStage();
    // The first-battle mark is changed only after the stage has started its setup, so code running
    // during that setup still sees a first battle.
    if (GameData* data = GameData::Instance(); data && !data->GameConfigGroup().IsFirstBattle())
        data->GameConfigGroup().SetActiveFirstBattle();
}

// The door starts closed. sizeHalf is stored beside size and must stay half of it, here 0.5 for 1.
void CreateDoorCompleteStage(MainGamePlay& battle) {
    auto door = std::make_shared<InfoDoor>();
    door->isOpen = false;
    door->type = TypeManager::TYPE_DOOR_COMPLETE_STAGE;
    door->size = {1.0f, 1.0f};
    door->sizeHalf = {0.5f, 0.5f};
    battle.infoDoorCompleStage = door;
}

void BringAbilitiesOntoPlayer(MainGamePlay& battle) {
    DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
    // With a pick still open, the game pauses and the rest is left to FirstPickSkillComplete. The
    // bonuses and the saved HP below are then not applied in this call.
    if (run.isActivePickAbilitiesSkill) {
        battle.PauseGame();
        Ref<MainGamePlay> self(&battle);
        ShowAbilityOffer(run.listIdAbilitiesRdPick, [self] {
            if (MainGamePlay* b = self.TryGet()) b->FirstPickSkillComplete();
        });
        return;
    }
    battle.RefeshBonusByAbilitiesSkill();
    BaseUnit* unit = battle.GetUnitDic(battle.keyUnitControl);
    if (!unit) return;
    BattleSetup::RefreshPickedAbilities(*unit);
    // A saved HP of 0 or less counts as no saved value, so the record takes the unit's present HP.
    // Otherwise the saved value wins: a unit created with 100 HP goes on with 40 if the record
    // says 40. RefreshHP comes last so that it works on the final number.
    if (run.hpPlayer <= 0) {
        run.hpPlayer = unit->unitHpData.hp;
    } else {
        unit->unitHpData.hp = run.hpPlayer;
        battle.UpdateUIInfoHP(unit->unitHpData);
    }
    unit->RefreshHP();
}

// Open exit and armory doors of the stage record stand on the field from the start (a rest stage's): they are
// drawn with the battle's door pictures, exit 1 and armory 2, so the player can see where to walk.
void PlaceStageDoorPictures(MainGamePlay& battle) {
    GPAssetsCollection* assets = GPAssetsCollection::instance();
    if (!assets) return;
    for (const std::shared_ptr<InfoDoorData>& live : battle.listDoorCompleteStage) {
        const InfoDoor* door = live ? live->basedata.get() : nullptr;
        // Closed doors get no picture, and the battle's own completion door is left out by its
        // address, even if it has been opened.
        if (!door || !door->isOpen || door == battle.infoDoorCompleStage.get()) continue;
        // Open doors of another type fall back to picture 0; nothing is placed when the collection
        // has no template for it.
        int picture = door->type == TypeManager::TYPE_DOOR_COMPLETE_STAGE ? 1
                      : door->type == TypeManager::TYPE_DOOR_OPEN_ARMORY  ? 2
                                                                          : 0;
        if (SceneObject* prefab = assets->GetTemplateDoor(picture))
            Instantiate(*prefab, door->position, Quaternion::Identity());
    }
}

void ShowStageOnDisplay(MainGamePlay& battle) {
    GameplayPanel* panel = GameplayPanel::instance();
    if (!panel) return;
    if (Config::PlaysRun()) {
        panel->SetDebugStage(WorldControlStage::dataPlayerInWorldSave.idWorld, WorldControlStage::GetStageInWorldNow(),
                             battle.bonusAtkEnemy, battle.bonusHpEnemy);
    } else {
        panel->SetDebugStage(0, Config::stageTryTest, battle.bonusAtkEnemy, battle.bonusHpEnemy);
    }
    // The counter is reset first, because the loop may find no matching reward and would then
    // leave an old amount on the panel.
    panel->UpdateGoldInGame(0);
    for (const RewardInfo& reward : MainGamePlay::listAllRewardClaim) {
        // Only the first reward with type 1 and id 1 is shown. Entries are not summed: 30 followed
        // by 20 shows 30.
        if (reward.type != 1 || reward.id != 1) continue;
        panel->UpdateGoldInGame(reward.value);
        break;
    }
}

}  // namespace

namespace BattleSetup {

// One list serves the whole program: it is created on the first call and outlives a single battle.
// Callers get a reference and erase from it directly, so a copy of the result would not affect the
// pending links.
std::vector<int>& PendingMountLinks() {
    static std::vector<int> keys;
    return keys;
}

// The battle is passed as a Ref by value so that the coroutine owns its handle while suspended.
// The first frame initialises the battle and joins the groups; everything that needs pools, stage
// and player waits for the second.
Routine SetupRoutine(Ref<MainGamePlay> battle) {
    if (!battle) co_return;
    battle->Init();
    if (battle->controlGroupArmy) {
        battle->controlGroupArmy->AddGroupAlly(TypeManager::TAG_INDEX_ALLY, TypeManager::TAG_INDEX_WILD);
        battle->controlGroupArmy->AddGroupAlly(TypeManager::TAG_INDEX_ENEMY, TypeManager::TAG_INDEX_WILD);
        battle->controlGroupArmy->AddGroupAlly(TypeManager::TAG_INDEX_ZOMBIE, TypeManager::TAG_INDEX_WILD);
    }
    co_await NextFrame{};
    // The scene may have been left during the wait, so the handle is tested again before it is
    // used.
    if (!battle) co_return;
    SetupInfo(*battle);
    battle->CreatePlayer();
    // This must come before the door pictures, which compare each door with infoDoorCompleStage to
    // skip it.
    CreateDoorCompleteStage(*battle);
    PlaceStageDoorPictures(*battle);
    // PLAYING is set before the abilities are brought in, because that step may pause the game for
    // an offer. The other way round, the pause state would be overwritten while the time scale
    // stayed at zero.
    Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
    if (Config::PlaysRun()) BringAbilitiesOntoPlayer(*battle);
    ShowStageOnDisplay(*battle);
}

Routine LinkMountNextFrame(Ref<MainGamePlay> battle, int keyUnitMount, int keyUnitCheck) {
    co_await NextFrame{};
    if (!battle) co_return;
    // The key leaves the pending list before the link is tried, so it is gone even if
    // ActiveLinkMount finds one of the units missing.
    std::erase(PendingMountLinks(), keyUnitMount);
    battle->ActiveLinkMount(keyUnitMount, keyUnitCheck);
}

void RefreshPickedAbilities(BaseUnit& unit) {
    unit.infoUnit.RefreshInfoPickAbilitiesSkill();
    int gun = unit.infoUnit.idGunUse;
    OtherHelpUnit* help = unit.otherHelp.TryGet();
    if (gun <= 0 || !help) return;
    auto found = help->dicInfoGun.find(gun);
    if (found == help->dicInfoGun.end()) return;
    // The gun in use is applied again from the unit's own copy, so that its values are worked out
    // with the refreshed abilities; the shown attack range follows. A unit without a gun, a helper
    // or that copy stops earlier with only its info refreshed.
    unit.infoUnit.SetUseGun(found->second, unit.baseUnitData.keyDicMain);
    unit.RefrestShowRangeAttack();
}

void SetupPlayerGun(MainGamePlay& battle, BaseUnit& unit) {
    GameData* data = GameData::Instance();
    // Slot 1 is the weapon; an empty slot keeps the basic gun.
    auto weapon = data ? data->EquipmentsGroup().GetEquipmentItemBySlot(1) : nullptr;
    int gunId = weapon ? GunOfWeapon(weapon->BaseId()) : kGunBasic;
    unit.UseGun(gunId);
    GameplayPanel* panel = GameplayPanel::instance();
    if (panel) panel->idGunNow = gunId;
    HeroStatSheet sheet;
    // The sheet is asked for only when a weapon is equipped, and its values are used only when
    // this is true. Otherwise it holds just its defaults.
    const bool hasSheet = weapon && SetInfoIntoUnit::CurrentSheet(sheet);
    OtherHelpUnit* help = unit.otherHelp.TryGet();
    if (hasSheet && help) {
        auto found = help->dicInfoGun.find(gunId);
        // The sheet is written into the unit's own gun entry, which ControlledClipSize reads
        // first. It happens before the panel is updated below, so the display shows the changed
        // gun.
        if (found != help->dicInfoGun.end()) SetInfoIntoUnit::SetGunFromSheet(found->second, sheet);
    }
    // Only the unit under the player's control may write to the panel; another unit set up here
    // would replace its bullet count.
    if (unit.baseUnitData.keyDicMain == battle.keyUnitControl && unit.infoUnit.idGunUse >= 1 && help) {
        auto used = help->dicInfoGun.find(unit.infoUnit.idGunUse);
        if (used != help->dicInfoGun.end())
            battle.UpdateUIInfoGun(used->second.indexBullet, unit.infoUnit.bonusRideReducBulletFire);
        battle.UpdateUIInfoCdReloadGun(0.0f);
        if (panel) panel->UpdateUIGun(unit.infoUnit.idGunUse);
    }
    if (!hasSheet) return;
    InfoUnitData& info = unit.infoUnit;
    float rate = sheet.attackDelay;
    info.basedata.speedAttack = rate;
    info.basedata.speedAttackRange = rate;
    // Speed bonuses divide the delay, and atkSpeedAdd is taken off before that. A delay of 1.2, an
    // addition of 0.2 and a boost of 0.25 give 1.0 / 1.25 = 0.8. The floor of 0.05 on the divisor
    // prevents a zero or negative one when penalties reach -1, and the floor on the result keeps
    // the delay above zero.
    float d = std::max(1.0f + info.bonusAtkSpeedBoost + info.bonusOnMountAtkSpeed, 0.05f);
    info.atkSpeedMelee = std::max((info.basedata.speedAttack - info.atkSpeedAdd) / d, 0.05f);
    info.atkSpeedRange = std::max((info.basedata.speedAttackRange - info.atkSpeedAdd) / d, 0.05f);
}

}  // namespace BattleSetup
}  // namespace harrow
