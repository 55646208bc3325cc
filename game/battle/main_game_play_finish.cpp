// The end of a stage: the finish rules at every death, the heal, the ability draw, the stage's rewards, the
// exit door and the next stage. The popups of the battle display that sit between these steps are not part of
// the battle core; without them each step goes on to the next at once.
#include <algorithm>
#include <cstdlib>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/config/config_method.h"
#include "game/config/type_manager.h"
#include "game/meta/game_data.h"
#include "game/meta/general_api.h"
#include "game/meta/maps_group.h"
#include "game/meta/reward_info.h"

namespace harrow {
namespace {

constexpr int kDoorSearch = 3;

bool IsEnemyRace(int race) {
    return race == TypeManager::TAG_INDEX_ENEMY || race == TypeManager::TAG_INDEX_ZOMBIE;
}

void RecordHighestStage(int stage) {
    GameData* data = GameData::Instance();
    if (!data) return;
    if (auto map = data->MapsGroup().GetMap(Config::worldIdSelect)) map->SetHighestStage(stage);
}

bool FinishWorldRunModes(MainGamePlay& battle, const BaseUnit& u, bool isBase) {
    int race = u.baseUnitData.myRace;
    if (race == TypeManager::TAG_INDEX_ALLY && isBase) {
        const std::vector<int>& bases = battle.GetListBase(TypeManager::TAG_INDEX_ALLY);
        bool lastBase = bases.empty() || (bases.size() == 1 && bases.front() == u.baseUnitData.keyDicMain);
        if (!lastBase) return false;
        Config::stageGamePlay = Config::STAGE_GAMEPLAY_FINISH;
        battle.CheckLoseGame(false);
        WorldControlStage::ResetWorld();
        return true;
    }
    if (!IsEnemyRace(race)) return false;
    ControlStage* stage = battle.controlStage.TryGet();
    if (battle.isShowPosrtNext || !stage || !stage->CheckEndNormalWave() || !battle.isClearAllEnemyUnit()) return false;
    Config::stageGamePlay = Config::STAGE_GAMEPLAY_FINISH;
    battle.PauseGame();
    if (WorldControlStage::IsFinishWorld()) {
        battle.ActiveEndWorld();
        WorldControlStage::ResetWorld();
    }
    battle.CompleteNextStageInWorld();
    return true;
}

}  // namespace

// Whether this death ended the battle is not reported: callers only ask.
void BattleMainGame::CheckDieUnitToCheckFinishGame(BaseUnit& unit) {
    if (Config::stageGamePlay == Config::STAGE_GAMEPLAY_FINISH) return;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle) return;
    const InfoMySelf* body = unit.infoMyself.TryGet();
    bool isBase = body && body->basedata.isBaseNormal;
    int race = unit.baseUnitData.myRace;
    switch (Config::typeModeInGame) {
        case Config::TYPE_MODE_SOLO_CLEAR_MAP:
        case Config::TYPE_MODE_REST:
        case Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS:
            FinishWorldRunModes(*battle, unit, isBase);
            return;
        case Config::TYPE_MODE_BOSS:
        case Config::TYPE_MODE_DESTROY_BARRIER_PVP:
            if (IsEnemyRace(race) || (race == TypeManager::TAG_INDEX_ALLY && !Config::isAllySpawning))
                battle->CheckWinGame(unit);
            return;
        default:
            if (!isBase) return;
            if (battle->GetListBase(TypeManager::TAG_INDEX_ZOMBIE).empty() == false &&
                battle->GetListBase(TypeManager::TAG_INDEX_ALLY).empty() == false)
                return;
            Config::stageGamePlay = Config::STAGE_GAMEPLAY_FINISH;
            if (race == TypeManager::TAG_INDEX_ALLY) {
                battle->CheckLoseGame(true);
            } else if (IsEnemyRace(race)) {
                battle->CheckWinGame(unit);
            }
            return;
    }
}

void MainGamePlay::CheckWinGame(BaseUnit&) {
    if (GetListBase(TypeManager::TAG_INDEX_ZOMBIE).empty()) isActivePopupFinish = true;
}

void MainGamePlay::CheckLoseGame(bool isCheck) {
    if (isCheck && !GetListBase(TypeManager::TAG_INDEX_ALLY).empty()) return;
    PauseGame();
    RecordHighestStage(WorldControlStage::indexStageInWorld);
    isActivePopupFinish = true;
}

void MainGamePlay::SkipStage() {
    Config::stageGamePlay = Config::STAGE_GAMEPLAY_FINISH;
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
    if (BaseUnit* unit = GetUnitDic(keyUnitControl)) {
        const InfoUnitData& info = unit->infoUnit;
        float x = info.valueRegenHpEndRound +
                  (info.percentRegenHpEndRound + info.bonusPercentRegenHpEndRoundBoost) * static_cast<float>(info.hp);
        unit->RegenhpByValue(static_cast<int>(x + info.healingEffency * x));
    }
    WorldControlStage::ActivePickAbilitySkill();
    ShowRewardCompleteStage();
}

void MainGamePlay::ShowRewardCompleteStage() {
    const DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
    auto at = [](const std::vector<int>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
    };
    int index = run.indexStageInWorld;
    int gold = at(run.listGoldInStage, index);
    int parts = at(run.listPartInStage, index);
    int equipment = at(run.listEquipmentInStage, index);
    RewardList rewards;
    if (gold > 0) rewards.push_back(std::make_shared<RewardInfo>(1, 1, gold, 1));
    if (parts > 0) {
        static const int kPartIds[] = {6, 5, 7};
        std::vector<int> shares = ConfigMethod::GetListChiaRd(parts, 3).value_or(std::vector<int>{});
        for (size_t s = 0; s < shares.size() && s < 3; ++s) {
            if (shares[s] > 0) rewards.push_back(std::make_shared<RewardInfo>(1, kPartIds[s], shares[s], 1));
        }
    }
    for (int e = 0; e < equipment; ++e) rewards.push_back(std::make_shared<RewardInfo>(2, 0, 1, 1));
    if (!rewards.empty() && GameData::Instance()) {
        for (const auto& granted : GeneralAPI::ClaimRewards(rewards)) {
            if (granted) AddRewardListAll(*granted);
        }
    }
    if (!isSaveCompleteMap) BattleSetup::ActiveSaveCompleteMap(*this);
    if (!isEndWorld) ActiveCompleteClearStageModeAutoAttack();
}

void MainGamePlay::OpenBoxBoss() {
    PauseGame();
}

void MainGamePlay::ActiveCompleteClearStageModeAutoAttack() {
    if (isEndWorld) return;
    BattleMainGame::ActiveCompleteClearStageModeAutoAttack();
    ResumeGame();
}

// Full heal, then the exit door on the farthest reachable cell near the player.
void BattleMainGame::ActiveCompleteClearStageModeAutoAttack() {
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->RefeshBonusByAbilitiesSkill();
    BaseUnit* unit = GetUnitDic(keyUnitControl);
    if (!unit || !infoDoorCompleStage) return;
    unit->infoUnit.hp = unit->infoUnit.GetMaxHp(unit->infoUnit.basedata.hp);
    int gain = unit->infoUnit.hp - unit->unitHpData.maxHp;
    unit->RefreshHP();
    if (gain > 0) unit->RegenhpByValue(gain);
    WorldControlStage::dataPlayerInWorldSave.hpPlayer = unit->unitHpData.hp;
    Vector3 door{unit->baseUnitData.position.x, unit->baseUnitData.position.y, 0.0f};
    Grid<GridNode>* grid = pathfindingGridSetup ? pathfindingGridSetup->pathfindingGrid.get() : nullptr;
    if (grid && pathfinding) {
        Vector2Int c = unit->baseUnitData.girdPosNow;
        std::vector<std::shared_ptr<InfoPathfindingUnit>> requests;
        for (int x = std::max(c.x - kDoorSearch, 0); x < std::min(c.x + kDoorSearch, grid->GetWidth()); ++x) {
            for (int y = std::max(c.y - kDoorSearch, 0); y < std::min(c.y + kDoorSearch, grid->GetHeight()); ++y) {
                auto request = std::make_shared<InfoPathfindingUnit>();
                request->SetActiveFindPath(c, Vector2Int{x, y});
                requests.push_back(request);
            }
        }
        pathfinding->OnUpdatePathFinding(requests);
        auto distance = [](const InfoPathfindingUnit& r) {
            const auto& p = r.pathfindingParams;
            return std::abs(p.endPosition.x - p.startPosition.x) + std::abs(p.endPosition.y - p.startPosition.y);
        };
        std::stable_sort(requests.begin(), requests.end(),
                         [&](const auto& a, const auto& b) { return distance(*a) > distance(*b); });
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
    BattleSetup::AddInfoDoor(*this, infoDoorCompleStage);
    if (GPAssetsCollection* assets = GPAssetsCollection::instance()) {
        if (SceneObject* picture = assets->GetTemplateDoor(1))
            Instantiate(*picture, record.position, Quaternion::Identity());
    }
    isShowPosrtNext = true;
}

void BattleMainGame::ShowRewardCompleteStage() {
    if (!isSaveCompleteMap) BattleSetup::ActiveSaveCompleteMap(*this);
}

void MainGamePlay::ActiveCompleteStageInWorld() {
    if (isActiveCompleteDoor) return;
    isActiveCompleteDoor = true;
    Time::SetTimeScale(1.0f);
    Scenes::Load("GamePlay");
}

}  // namespace harrow
