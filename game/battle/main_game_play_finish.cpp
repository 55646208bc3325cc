// The end of a stage: the finish rules at every death, the heal, the ability offer, the stage's rewards and the
// boss box, the exit door and the next stage, and the win and lose popups that end a run.
#include <algorithm>
#include <cstdlib>

#include "engine/core/time/time.h"
#include "engine/scene/scene.h"
#include "framework/ui/audio/audio_sfx.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/battle/popups/ability_offer.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/config/config_method.h"
#include "game/config/type_manager.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/maps_group.h"
#include "game/meta/records/reward_info.h"
#include "game/meta/services/general_api.h"

namespace harrow {
namespace {

// Reach of the door search around the player's cell, in grid cells along each axis.
constexpr int kDoorSearch = 3;

// From cell (2, 3) to (5, 1) this gives 3 + 2 = 5. It measures the straight grid distance and
// ignores how long the found path is.
int CountIndeNode(const InfoPathfindingUnit& r) {
    const auto& p = r.pathfindingParams;
    return std::abs(p.endPosition.x - p.startPosition.x) + std::abs(p.endPosition.y - p.startPosition.y);
}

// Farthest first (Manhattan distance from start to end); equal ones keep their order.
bool SortByCountIndeNode(const std::shared_ptr<InfoPathfindingUnit>& a, const std::shared_ptr<InfoPathfindingUnit>& b) {
    return CountIndeNode(*a) > CountIndeNode(*b);
}

// Once the stage is cleared the player's unit is out of harm's way, as the bases are, so that nothing left on
// the field (fire, poison, a last bullet, a queued summon) can kill it between the offer and the door.
void ProtectControlledUnit(MainGamePlay& battle) {
    if (BaseUnit* unit = battle.GetUnitDic(battle.keyUnitControl)) unit->baseUnitData.isImmDmg = true;
}

// The fight stops here: a blow still winding up will never land, so its mark must not stay drawn under the
// popups that come next, which stop time and with it the marks' own timers.
void StopFight(MainGamePlay& battle) {
    // This also closes the finish check: CheckDieUnitToCheckFinishGame returns at once in this
    // state, so deaths that follow cannot end the stage a second time.
    Config::stageGamePlay = Config::STAGE_GAMEPLAY_FINISH;
    if (ControlPoolsGP* pools = battle.controlPoolsGP.TryGet()) pools->HideAllTelegraphs();
}

bool IsEnemyRace(int race) {
    return race == TypeManager::TAG_INDEX_ENEMY || race == TypeManager::TAG_INDEX_ZOMBIE;
}

void RecordHighestStage(int stage) {
    GameData* data = GameData::Instance();
    if (!data) return;
    if (auto map = data->MapsGroup().GetMap(Config::worldIdSelect)) map->SetHighestStage(stage);
}

// Decides whether this death ends a stage of the world run modes, and returns true if it did.
// Losing takes the death of the last allied base; clearing takes the death of an enemy or zombie
// with no waves and no enemy units left.
bool FinishWorldRunModes(MainGamePlay& battle, const BaseUnit& u, bool isBase) {
    int race = u.baseUnitData.myRace;
    if (race == TypeManager::TAG_INDEX_ALLY && isBase) {
        const std::vector<int>& bases = battle.GetListBase(TypeManager::TAG_INDEX_ALLY);
        // The dying base may still be in the list, so a list holding only its key counts as empty.
        // With key 7 dying, {7} means the battle is lost, while {7, 9} lets it go on.
        bool lastBase = bases.empty() || (bases.size() == 1 && bases.front() == u.baseUnitData.keyDicMain);
        if (!lastBase) return false;
        StopFight(battle);
        // Passing false skips the test of the base list, which would stop the popup if the dying
        // base were still listed. The world is reset only afterwards, because SetupLose reads the
        // stage index from it.
        battle.CheckLoseGame(false);
        WorldControlStage::ResetWorld();
        return true;
    }
    if (!IsEnemyRace(race)) return false;
    ControlStage* stage = battle.controlStage.TryGet();
    // isShowPosrtNext is set once the exit door is open, so a death after that cannot clear the
    // same stage again. The stage pointer is tested before its waves are asked for.
    if (battle.isShowPosrtNext || !stage || !stage->CheckEndNormalWave() || !battle.isClearAllEnemyUnit()) return false;
    StopFight(battle);
    battle.PauseGame();
    ProtectControlledUnit(battle);
    if (!Config::PlaysRun()) {
        // Nothing to record or pay without a run: the trial simply ends.
        if (GameplayPanel* panel = GameplayPanel::instance()) panel->ShowWinPopup({});
        battle.isActivePopupFinish = true;
        return true;
    }
    if (WorldControlStage::IsFinishWorld()) {
        // Has to come before CompleteNextStageInWorld, which picks its branch by the flag set
        // here.
        battle.ActiveEndWorld();
        WorldControlStage::ResetWorld();
    }
    battle.CompleteNextStageInWorld();
    return true;
}

}  // namespace

// Called with the unit that died; picks the finish rule by game mode and returns true when this
// death stopped the fight. A battle already finished, or one with no context, returns false before
// any rule runs.
bool BattleMainGame::CheckDieUnitToCheckFinishGame(BaseUnit& unit) {
    if (Config::stageGamePlay == Config::STAGE_GAMEPLAY_FINISH) return false;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle) return false;
    const InfoMySelf* body = unit.infoMyself.TryGet();
    bool isBase = body && body->basedata.isBaseNormal;
    int race = unit.baseUnitData.myRace;
    switch (Config::typeModeInGame) {
        case Config::TYPE_MODE_SOLO_CLEAR_MAP:
        case Config::TYPE_MODE_REST:
        case Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS:
            return FinishWorldRunModes(*battle, unit, isBase);
        case Config::TYPE_MODE_BOSS:
        case Config::TYPE_MODE_DESTROY_BARRIER_PVP:
            // Enemy and zombie deaths lead to the win check, and allied ones do so only while no
            // allies are being spawned. The result is false either way.
            if (IsEnemyRace(race) || (race == TypeManager::TAG_INDEX_ALLY && !Config::isAllySpawning))
                battle->CheckWinGame(unit);
            return false;
        default:
            // In the remaining modes only the death of a base matters, and only when one of the
            // two sides has no base left.
            if (!isBase || !battle->CheckFinishGame()) return false;
            StopFight(*battle);
            if (race == TypeManager::TAG_INDEX_ALLY) {
                battle->CheckLoseGame(true);
            } else if (IsEnemyRace(race)) {
                battle->CheckWinGame(unit);
            }
            return true;
    }
}

void MainGamePlay::CheckWinGame(BaseUnit&) {
    if (GetListBase(TypeManager::TAG_INDEX_ZOMBIE).empty()) isActivePopupFinish = true;
}

// With true the loss depends on the allied base list being empty; with false the caller has
// already decided and the popup opens regardless.
void MainGamePlay::CheckLoseGame(bool isCheck) {
    if (isCheck && !GetListBase(TypeManager::TAG_INDEX_ALLY).empty()) return;
    SetupLose();
}

void MainGamePlay::SetupLose() {
    PauseGame();
    // Records the index of the stage being played: a loss at index 4 records 4.
    RecordHighestStage(WorldControlStage::indexStageInWorld);
    if (GameplayPanel* panel = GameplayPanel::instance()) panel->ShowLosePopup(listAllRewardClaim);
    isActivePopupFinish = true;
}

void MainGamePlay::SetupWin() {
    isActivePopupFinish = true;
}

bool MainGamePlay::CheckFinishGame() const {
    return GetListBase(TypeManager::TAG_INDEX_ZOMBIE).empty() || GetListBase(TypeManager::TAG_INDEX_ALLY).empty();
}

// Takes the same way on as a cleared stage, without asking whether waves or enemies remain.
void MainGamePlay::SkipStage() {
    StopFight(*this);
    CompleteNextStageInWorld();
}

void MainGamePlay::ActiveEndWorld() {
    isEndWorld = true;
}

void MainGamePlay::CompleteNextStageInWorld() {
    if (isEndWorld) {
        RecordHighestStage(WorldControlStage::indexStageInWorld + 1);
        ShowRewardCompleteStage();
        return;
    }
    // The heal is a flat part plus a share of infoUnit.hp, which is the maximum and not the
    // current health, and then grows by the healing efficiency. With 10 flat, rates of 0.1 and
    // 0.05, 200 hp and an efficiency of 0.25, x is 40 and the unit regains 50. The cast drops any
    // fraction.
    if (BaseUnit* unit = GetUnitDic(keyUnitControl)) {
        const InfoUnitData& info = unit->infoUnit;
        float x = info.valueRegenHpEndRound +
                  (info.percentRegenHpEndRound + info.bonusPercentRegenHpEndRoundBoost) * static_cast<float>(info.hp);
        unit->RegenhpByValue(static_cast<int>(x + info.healingEffency * x));
    }
    WorldControlStage::ActivePickAbilitySkill();
    const DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
    if (!run.isActivePickAbilitiesSkill) return;
    Ref<MainGamePlay> self(this);
    // The rewards wait until the offer calls back. The lambda holds a Ref, so a callback that
    // arrives after the battle is gone does nothing.
    ShowAbilityOffer(run.listIdAbilitiesRdPick, [self] {
        if (MainGamePlay* battle = self.TryGet()) battle->ShowRewardCompleteStage();
    });
}

// Builds the stage's rewards from the run's per-stage lists, claims them, adds what was granted to
// the run's total, saves the stage and then shows the popup. Closing the popup continues in
// ShowRewardClaimDone.
void MainGamePlay::ShowRewardCompleteStage() {
    const DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
    // A negative index or one past the end of a list reads as 0, so a stage without an entry pays
    // nothing of that kind.
    auto at = [](const std::vector<int>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
    };
    int index = run.indexStageInWorld;
    int gold = at(run.listGoldInStage, index);
    int parts = at(run.listPartInStage, index);
    int equipment = at(run.listEquipmentInStage, index);
    RewardList rewards;
    // The popup lists what this stage paid; the run's list keeps its own copies, which later rewards add to.
    if (gold > 0) rewards.push_back(std::make_shared<RewardInfo>(1, 1, gold, 1));
    if (parts > 0) {
        static const int kPartIds[] = {6, 5, 7};
        // The parts are split into up to three shares, each paired with the id at the same
        // position. Shares of 4, 0 and 2 give 4 of id 6 and 2 of id 7; a zero share adds no entry,
        // and a split that returns nothing adds none at all.
        std::vector<int> shares = ConfigMethod::GetListChiaRd(parts, 3).value_or(std::vector<int>{});
        for (size_t s = 0; s < shares.size() && s < 3; ++s) {
            if (shares[s] > 0) rewards.push_back(std::make_shared<RewardInfo>(1, kPartIds[s], shares[s], 1));
        }
    }
    // Each piece is its own entry with a value of 1, so 2 pieces give two entries and not one with
    // a value of 2.
    for (int e = 0; e < equipment; ++e) rewards.push_back(std::make_shared<RewardInfo>(2, 0, 1, 1));
    if (!rewards.empty() && GameData::Instance()) {
        // The run's total takes the records that the claim returns, not the ones requested, and
        // skips null ones.
        for (const auto& granted : GeneralAPI::ClaimRewards(rewards)) {
            if (granted) AddRewardListAll(*granted);
        }
    }
    std::vector<RewardInfo> shown;
    for (const auto& reward : rewards)
        if (reward) shown.push_back(*reward);
    Ref<MainGamePlay> self(this);
    auto done = [self] {
        if (MainGamePlay* battle = self.TryGet()) battle->ShowRewardClaimDone();
    };
    // Saved before the popup opens, so that the save does not wait for the player to close it. The
    // flag keeps it from being repeated.
    if (!isSaveCompleteMap) BattleSetup::ActiveSaveCompleteMap(*this);
    if (GameplayPanel* panel = GameplayPanel::instance()) {
        panel->ShowClaimPopup(shown, done);
    } else {
        // With no panel there is nobody to close a popup, so the next step is run directly.
        done();
    }
}

// The boss stage is tested first, even at the end of the world. Its box then leads to
// ActiveCompleteClearStageModeAutoAttack, which shows the win popup itself when isEndWorld is set,
// so neither the box nor the popup is lost.
void MainGamePlay::ShowRewardClaimDone() {
    if (ControlStage* stage = controlStage.TryGet();
        stage && stage->infoStage && stage->infoStage->typeModeGame == Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS) {
        OpenBoxBoss();
    } else if (!isEndWorld) {
        ActiveCompleteClearStageModeAutoAttack();
    } else if (GameplayPanel* panel = GameplayPanel::instance()) {
        panel->ShowWinPopup(listAllRewardClaim);
    }
}

void MainGamePlay::OpenBoxBoss() {
    PauseGame();
    Ref<MainGamePlay> self(this);
    auto done = [self] {
        if (MainGamePlay* battle = self.TryGet()) battle->ActiveCompleteClearStageModeAutoAttack();
    };
    if (GameplayPanel* panel = GameplayPanel::instance()) {
        panel->ShowOpenBoxBossPopup(done);
    } else {
        done();
    }
}

// At the end of the world there is no next stage, so the win popup takes the place of the door.
// Otherwise the base method opens the door first and the game resumes after it.
void MainGamePlay::ActiveCompleteClearStageModeAutoAttack() {
    if (isEndWorld) {
        if (GameplayPanel* panel = GameplayPanel::instance()) panel->ShowWinPopup(listAllRewardClaim);
        return;
    }
    BattleMainGame::ActiveCompleteClearStageModeAutoAttack();
    ResumeGame();
}

// Full heal, then the exit door on the farthest reachable cell near the player.
void BattleMainGame::ActiveCompleteClearStageModeAutoAttack() {
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->RefeshBonusByAbilitiesSkill();
    BaseUnit* unit = GetUnitDic(keyUnitControl);
    if (!unit || !infoDoorCompleStage) return;
    unit->infoUnit.hp = unit->infoUnit.GetMaxHp(unit->infoUnit.basedata.hp);
    // Taken before RefreshHP so that the new maximum is compared with the old one. Only the
    // difference is healed: going from 100 to 120 asks for 20 health, whatever the unit has left.
    int gain = unit->infoUnit.hp - unit->unitHpData.maxHp;
    unit->RefreshHP();
    if (gain > 0) unit->RegenhpByValue(gain);
    WorldControlStage::dataPlayerInWorldSave.hpPlayer = unit->unitHpData.hp;
    // The unit's own position serves as the door's place when there is no grid or none of the
    // searched cells has a path.
    Vector3 door{unit->baseUnitData.position.x, unit->baseUnitData.position.y, 0.0f};
    Grid<GridNode>* grid = pathfindingGridSetup ? pathfindingGridSetup->pathfindingGrid.get() : nullptr;
    if (grid && pathfinding) {
        Vector2Int c = unit->baseUnitData.girdPosNow;
        std::vector<std::shared_ptr<InfoPathfindingUnit>> requests;
        // The upper bound is exclusive: from cell 10 the search covers 7 to 12, and from cell 1 it
        // starts at 0 because cells outside the grid are cut off.
        for (int x = std::max(c.x - kDoorSearch, 0); x < std::min(c.x + kDoorSearch, grid->GetWidth()); ++x) {
            for (int y = std::max(c.y - kDoorSearch, 0); y < std::min(c.y + kDoorSearch, grid->GetHeight()); ++y) {
                auto request = std::make_shared<InfoPathfindingUnit>();
                // The hero's own way of moving: a ground unit's door must not stand on or beyond water.
                request->SetTypeUnitMove(unit->infoUnit.typeMoveUnit);
                request->SetActiveFindPath(c, Vector2Int{x, y});
                requests.push_back(request);
            }
        }
        pathfinding->OnUpdatePathFinding(requests);
        std::stable_sort(requests.begin(), requests.end(), SortByCountIndeNode);
        // An empty path means that the cell cannot be used. If the one cell at distance 6 has
        // none, the first cell at distance 5 in search order is taken, which the stable sort keeps
        // predictable.
        for (const auto& request : requests) {
            if (request->pathPositions.empty()) continue;
            Vector2Int end = request->pathfindingParams.endPosition;
            Vector3 cell = grid->GetWorldPosition(end.x, end.y);
            door = {cell.x, cell.y, 0.0f};
            break;
        }
    }
    InfoDoor& record = *infoDoorCompleStage;
    record.isOpen = true;
    record.position = {door.x, door.y, door.y + 500.0f};
    // The door is registered before its picture is made, so a missing template costs only the
    // picture and its sound.
    BattleSetup::AddInfoDoor(*this, infoDoorCompleStage);
    if (GPAssetsCollection* assets = GPAssetsCollection::instance()) {
        if (SceneObject* picture = assets->GetTemplateDoor(1)) {
            SceneObject& shown = Instantiate(*picture, record.position, Quaternion::Identity());
            // Only a door opening here sounds; one placed open with its stage stands silent.
            if (HybirdAudioSFX* sound = shown.GetComponent<HybirdAudioSFX>()) sound->PlaySFX();
        }
    }
    // Set after the door is in place; from here on FinishWorldRunModes ignores enemy deaths.
    isShowPosrtNext = true;
}

// The base version only saves the stage. The override in MainGamePlay does not call it and makes
// the same guarded save itself.
void BattleMainGame::ShowRewardCompleteStage() {
    if (!isSaveCompleteMap) BattleSetup::ActiveSaveCompleteMap(*this);
}

// The flag is set before the load begins, so further calls while the scene is still up do not
// start a second load.
void MainGamePlay::ActiveCompleteStageInWorld() {
    if (isActiveCompleteDoor) return;
    isActiveCompleteDoor = true;
    GameplayPanel::LoadGamePlayScreen(false);
}

}  // namespace harrow
