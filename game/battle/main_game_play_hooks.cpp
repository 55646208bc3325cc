// Hooks that unit, stage and effect code call on the battle context: pause, fear, mounts, abilities, gold,
// attack effects and the counters.
#include <algorithm>

#include "engine/core/time/time.h"
#include "engine/render/device/renderer.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/popups/ability_offer.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/world/world_control_stage.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/surfaces/base_area.h"
#include "game/combat/surfaces/surface_join.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"

namespace harrow {

// A finished battle keeps its FINISH state, so a pause or resume that comes after the end cannot
// put it back into play. The time scale goes to zero in either case.
void MainGamePlay::PauseGame() {
    if (Config::stageGamePlay != Config::STAGE_GAMEPLAY_FINISH) Config::stageGamePlay = Config::STAGE_GAMEPLAY_PAUSE;
    Time::SetTimeScale(0.0f);
}

// Pauses are not counted: one resume ends however many came before it and sets the time scale to
// 1, whatever it was before the pause.
void MainGamePlay::ResumeGame() {
    if (Config::stageGamePlay != Config::STAGE_GAMEPLAY_FINISH) Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
    Time::SetTimeScale(1.0f);
}

void MainGamePlay::CheckAllyFear() {
    int mode = Config::typeModeInGame;
    // In these modes the check leaves isFearAlly as it stands and raises nothing.
    if (mode == Config::TYPE_MODE_SOLO_CLEAR_MAP || mode == Config::TYPE_MODE_REST ||
        mode == Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS)
        return;
    // The limit itself does not frighten: with indexBeFear at 10, ten zombies give false and the
    // eleventh gives true.
    bool fear = static_cast<int>(GetListUnit(TypeManager::TAG_INDEX_ZOMBIE).size()) > Config::indexBeFear;
    if (fear == isFearAlly) return;
    // The flag is stored before the event goes out, so a listener that reads isFearAlly sees the
    // new value. The comparison above means listeners hear only changes and not each check.
    isFearAlly = fear;
    ActionFearAlly.Raise(fear);
}

// Without a display the mount is linked at once, as the base does.
void MainGamePlay::ActiveCollMountWild(int keyUnitMount, int keyUnitCheck) {
    GameplayPanel* panel = GameplayPanel::instance();
    if (!panel) {
        ActiveLinkMount(keyUnitMount, keyUnitCheck);
        return;
    }
    // The battle stands still while the player decides. Neither this method nor its callback calls
    // ResumeGame.
    PauseGame();
    // The answer comes through a callback that may run after the battle is gone, so it holds a Ref
    // and asks it again instead of keeping a raw this.
    Ref<MainGamePlay> self(this);
    panel->ShowPopupGetMountPopup(keyUnitMount, keyUnitCheck, [self](int mount, int rider) {
        if (MainGamePlay* battle = self.TryGet()) battle->ActiveLinkMount(mount, rider);
    });
}

void MainGamePlay::AddCurrenciGold(int amount) {
    if (GameData* data = GameData::Instance()) data->CurrenciesGroup().AddGold(amount);
}

// Effect 2 shows the boss smash and effect 1 the bomb explosion. Another id does nothing at all,
// not even a shake. The shake comes before the pool check, so it still plays in a battle without
// pools.
void MainGamePlay::SpawnEffectAtk(int idEffect, Vector3 posStart, bool isRight) {
    if (idEffect != 1 && idEffect != 2) return;
    if (cameraShake) cameraShake->ShakeCameraLarge();
    if (!controlPoolsGP) return;
    if (idEffect == 2) {
        controlPoolsGP->ShowSmashBoss1(posStart, isRight);
    } else {
        controlPoolsGP->ShowExplosionBomb(posStart, isRight);
    }
}

void MainGamePlay::UpdateUIInfoHP(UnitHpData& hp) {
    if (GameplayPanel* panel = GameplayPanel::instance()) panel->UpdateBarHp(hp.hp, hp.inverseMaxHP);
}

void MainGamePlay::UpdateUIInfoGun(int indexBullet, int bonusRideReducBulletFire) {
    GameplayPanel* panel = GameplayPanel::instance();
    if (!panel) return;
    panel->UpdateBullet(indexBullet, bonusRideReducBulletFire);
    int clip = ControlledClipSize();
    // A bonus of -1 means the gun spends no bullets, and a clip of 0 means there is no known size.
    // Both show a full magazine, and the second also keeps the division below away from zero.
    // Otherwise 6 bullets of a clip of 30 fill 0.2 of the bar; the casts keep it from being an
    // integer division, which would give 0.
    bool unlimited = bonusRideReducBulletFire == -1 || clip <= 0;
    panel->UpdateMagazine(unlimited ? 1.0f : static_cast<float>(indexBullet) / static_cast<float>(clip));
}

// Returns 0 when no unit is controlled or it holds no gun (id 0 or less); UpdateUIInfoGun reads
// that as a full bar.
int MainGamePlay::ControlledClipSize() const {
    BaseUnit* unit = GetUnitDic(keyUnitControl);
    if (!unit || unit->infoUnit.idGunUse <= 0) return 0;
    // The unit's own gun copy first, as the count comes from it; the battle's table for a unit without one.
    if (OtherHelpUnit* attack = unit->otherHelp.TryGet())
        if (const InfoGun* gun = attack->FindGun(unit->infoUnit.idGunUse)) return gun->clipSize;
    return allInfoGuns.GetInfo(unit->infoUnit.idGunUse).clipSize;
}

void MainGamePlay::UpdateUIInfoCdReloadGun(float rateTime) {
    if (GameplayPanel* panel = GameplayPanel::instance()) panel->UpdateCdBullet(rateTime);
}

void MainGamePlay::RefeshBonusByAbilitiesSkill() {
    BaseUnit* unit = GetUnitDic(keyUnitControl);
    if (!unit) return;
    SetInfoIntoUnit::SetInfoAbilitiesSkill(*unit, unit->infoUnit,
                                           WorldControlStage::dataPlayerInWorldSave.listIdAbilitiesSkillPick);
}

// The offer opens only while the run record has an armory pick waiting. The bonuses are not
// touched here: that happens in ActiveCompletePickSkillArmory, once the offer reports back.
void MainGamePlay::OpenShowPickAbilitiesSkillArmory() {
    const DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
    if (!run.isActivePickAbilitiesSkillArmory) return;
    Ref<MainGamePlay> self(this);
    ShowArmoryOffer(run.listIdAbilitiesRdPickArmory, [self] {
        if (MainGamePlay* battle = self.TryGet()) battle->ActiveCompletePickSkillArmory();
    });
}

void MainGamePlay::ActiveCompletePickSkillArmory() {
    // The ability bonuses are applied first because the new maximum below is summed from bonus
    // fields of the same unit info.
    RefeshBonusByAbilitiesSkill();
    BaseUnit* unit = GetUnitDic(keyUnitControl);
    if (!unit) return;
    // The attack, attack-speed and critical boosts of the pick take effect now, not at the next stage.
    BattleSetup::RefreshPickedAbilities(*unit);
    InfoUnitData& info = unit->infoUnit;
    int base = info.basedata.hp;
    // Both percentages are taken from the base HP, not from each other, and each is cut to a whole
    // number by itself. Base 105, level bonus 10, sizeHpBonus 0.1 and bonusPercentMaxHp 0.25 give
    // 105 + 10 + 10 + 26 = 151.
    info.hp = base + info.hpLevelBonus + static_cast<int>(info.sizeHpBonus * static_cast<float>(base)) +
              static_cast<int>(info.bonusPercentMaxHp * static_cast<float>(base));
    // The gain is measured against the maximum held so far, so it has to be read before RefreshHP.
    // Going from 120 to 151 heals 31 points; a maximum that stays or falls heals nothing.
    int gain = info.hp - unit->unitHpData.maxHp;
    unit->RefreshHP();
    if (gain > 0) unit->RegenhpByValue(gain);
    // The run record carries the HP onward: BringAbilitiesOntoPlayer puts it back on the player's
    // unit when a battle is set up.
    WorldControlStage::dataPlayerInWorldSave.hpPlayer = unit->unitHpData.hp;
}

void MainGamePlay::AddKillEnemy(int pId, int pValue) {
    mKillsCount[pId] += pValue;
}

void MainGamePlay::ActiveFanSkill(bool isActive) {
    // Repeated calls with the same value stop here, so listeners are told only when the fan really
    // switches.
    if (isActive == isFanActive) return;
    isFanActive = isActive;
    actionFanActive.Raise(isActive);
}

void MainGamePlay::AddObjExplosionVehicleFinish(SpriteRenderer& sprite) {
    // The list is made with the first sprite, so whoever reads it must expect a null pointer. A
    // sprite added twice is stored twice.
    if (!listObjFinishExplosion) listObjFinishExplosion = std::make_unique<std::vector<Ref<SpriteRenderer>>>();
    listObjFinishExplosion->push_back(Ref<SpriteRenderer>(&sprite));
}

void MainGamePlay::ClickBtnSpawm() {
    actionStopTalk.Raise();
}

void BattleMainGame::FirstSpawmUnitPlayer() {
    isFirstSpawmUnitPlayer = true;
    actionActiveFirstSpawm.Raise();
    // Clearing after the raise makes this a one-time event: a listener is not called again by a
    // later spawn unless it subscribes anew.
    actionActiveFirstSpawm.Clear();
}

// Joins a mount and its rider in both directions, switches their AI over to riding and then drops
// all records of the waiting request. Both the popup's answer and LinkMountNextFrame end here.
void BattleMainGame::ActiveLinkMount(int keyUnitMount, int keyUnitCheck) {
    BaseUnit* mount = GetUnitDic(keyUnitMount);
    BaseUnit* rider = GetUnitDic(keyUnitCheck);
    // If either unit is missing nothing changes: the pending key and the mount's ride request stay
    // as they are.
    if (!mount || !rider) return;
    // A link already made (a second confirmation) is not made again.
    if (mount->baseUnitData.linkedMount) return;
    // Each side stores the key of its partner, and the position type tells the mount from the one
    // on it. Swapping the keys would link a unit to itself.
    mount->AddLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT, TypeManager::TYPE_LINK_POS_MOUNT, 10.0f, keyUnitCheck);
    rider->AddLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT, TypeManager::TYPE_LINK_POS_ON_MOUNT, 10.0f, keyUnitMount);
    // A unit may lack any part of this AI chain, so each pointer is tested. The rider is told to
    // ride and the mount, below, to wait for its rider.
    if (rider->brainUnit && rider->brainUnit->controlPlanAI && rider->brainUnit->controlPlanAI->triggerCheckActionAI)
        rider->brainUnit->controlPlanAI->triggerCheckActionAI->rideMountTrigger = true;
    // Unlike in the links above, each unit gets its own id and its own key here.
    rider->controlPlanAIData.SetCuongCheEndKH(true, rider->baseUnitData.idUnit, keyUnitCheck, *rider);
    if (mount->brainUnit && mount->brainUnit->controlPlanAI && mount->brainUnit->controlPlanAI->triggerCheckActionAI)
        mount->brainUnit->controlPlanAI->triggerCheckActionAI->waitRideMountTrigger = true;
    mount->controlPlanAIData.SetCuongCheEndKH(true, mount->baseUnitData.idUnit, keyUnitMount, *mount);
    RemoveMountBattle(keyUnitMount);
    // The key may also have been queued for a link in the next frame. Erasing one that is not in
    // the list does no harm.
    std::erase(BattleSetup::PendingMountLinks(), keyUnitMount);
    // The run record takes the unit id, not the battle key, which is only used to find the unit in
    // this battle.
    WorldControlStage::dataPlayerInWorldSave.idMountUse = mount->baseUnitData.idUnit;
    mount->baseUnitData.requestRideMount = false;
    mount->baseUnitData.keyDicUnitRequestRideMount = -1;
}

// A fire that becomes active makes every living ally check its areas again and react to the fire.
void BattleMainGame::ActiveAreaOnBattle(BaseArea& area) {
    if (area.id != TypeManager::ID_AREA_SURFACE_FIRE) return;
    const std::vector<int>& allies = GetListUnit(TypeManager::TAG_INDEX_ALLY);
    int count = static_cast<int>(allies.size());
    // The list is a live reference and the reactions to fire may change it. The size is therefore
    // tested again at each step, and an index is used because iterators could become invalid. The
    // count taken beforehand keeps allies added meanwhile out of this pass.
    for (int i = 0; i < count && i < static_cast<int>(allies.size()); ++i) {
        BaseUnit* unit = GetUnitDic(allies[static_cast<size_t>(i)]);
        if (!unit || unit->trangThaiBeHitData.isDie) continue;
        SurfaceJoin::CheckJoinArea(*this, unit->baseUnitData.keyDicMain);
        unit->CheckTriggerOnAllAreaFire(unit->controlPlanAIData);
    }
}

}  // namespace harrow
