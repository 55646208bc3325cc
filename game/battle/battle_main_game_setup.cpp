/*
 * Sets a battle up and takes it down. Creation writes the shared layer masks and empties the job
 * lists; Init then builds the systems and tables that the battle step works with, and OnDisable
 * releases them in turn. The path grid is installed separately by LoadPath, after which
 * RefreshNodeKinds copies its node kinds into a flat array that GetTypeNodeFindingpath reads as
 * long as the change stamps agree. The remaining setup functions add doors, record a finished
 * stage in the world run and spawn units through the current MainGamePlay.
 */
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene_object.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/battle/army/control_group_army.h"
#include "game/battle/battle_main_game.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/doors/info_door_data.h"
#include "game/battle/main_game_play.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/world/world_control_stage.h"
#include "game/combat/surfaces/info_surface_area.h"
#include "game/config/config.h"
#include "game/config/info/info_gun.h"
#include "game/config/rows/record_file.h"
#include "game/presentation/debris/info_item_die.h"
#include "game/units/unit_battle_hooks.h"

namespace harrow {
namespace {

constexpr int kTargetFrameRate = 60;

// Sets one bit per layer number: Mask({0, 3}) gives 1 | 8 = 9. A repeated layer changes nothing
// and an empty list gives 0.
int Mask(std::initializer_list<int> layers) {
    int mask = 0;
    for (int layer : layers) mask |= 1 << layer;
    return mask;
}

// The masks of a side leave out that side's own unit layer and barrier. Melee masks add the
// barriers of the other two sides, range masks hold no barrier at all, and the NotArea variants
// are the range masks without the surface layer. A new layer has to be added to each mask that
// should reach it.
void WriteLayerMasks() {
    constexpr int Z = Config::LAYER_MASK_ZOMBIE, E = Config::LAYER_MASK_ENEMY, A = Config::LAYER_MASK_ALLY;
    constexpr int BA = Config::LAYER_MASK_BARRIER_ALLY, BZ = Config::LAYER_MASK_BARRIER_ZOMBIE;
    constexpr int S = Config::LAYER_MASK_SURFACE_AREA, BE = Config::LAYER_MASK_BARRIER_ENEMY;
    BattleMainGame::layerMaskOfDameSoul = Mask({Z, E, A, S});
    BattleMainGame::layerMaskOfDameZombieMelee = Mask({E, A, BA, S, BE});
    BattleMainGame::layerMaskOfDameAllyMelee = Mask({Z, E, BZ, S, BE});
    BattleMainGame::layerMaskOfDameEnemyMelee = Mask({Z, A, BA, BZ, S});
    BattleMainGame::layerMaskDamageAllUnit = Mask({Z, E, A, S});
    BattleMainGame::layerMaskDamageAll = Mask({Z, E, A, BA, BZ, S, BE});
    BattleMainGame::layerMaskOfDameZombieRange = Mask({E, A, S});
    BattleMainGame::layerMaskOfDameAllyRange = Mask({Z, E, S});
    BattleMainGame::layerMaskOfDameEnemyRange = Mask({Z, A, S});
    BattleMainGame::layerMaskOfDameZombieRangeNotArea = Mask({E, A});
    BattleMainGame::layerMaskOfDameAllyRangeNotArea = Mask({Z, E});
    BattleMainGame::layerMaskOfDameEnemyRangeNotArea = Mask({Z, A});
    BattleMainGame::layerMaskOfDameZombieMeleeNotBase = BattleMainGame::layerMaskOfDameZombieMelee;
    BattleMainGame::layerMaskOfDameAllyMeleeNotBase = BattleMainGame::layerMaskOfDameAllyMelee;
    BattleMainGame::layerMaskOfDameEnemyMeleeNotBase = BattleMainGame::layerMaskOfDameEnemyMelee;
    BattleMainGame::layerMaskOfBuffAlly = Mask({A});
    BattleMainGame::layerAreaUnit = Mask({Z, E, A, S});
    BattleMainGame::layerBlockLand = Mask({Config::LAYER_MASK_BLOCK_LAND});
}

}  // namespace

// The masks are static and so outlive a battle; writing them at each creation gives the same
// values whatever ran before.
void BattleMainGame::OnCreate() {
    WriteLayerMasks();
    InitNativeJob();
    Time::SetTargetFrameRate(kTargetFrameRate);
}

void BattleMainGame::InitNativeJob() {
    coreMainGameHelper = std::make_unique<CoreMainGameHelper>();
    resultDirectionMove.clear();
    resultOffsetMove.clear();
    listInfoUnitFindTarget.clear();
    listRaceCountUnitInfoUnitFindTarget.clear();
    listCountUnitInRaceInfoUnitFindTarget.clear();
    listInfoByRaceSort.clear();
    listBaseUnitDataInBattle.clear();
    // Runs last, when the helper exists and the lists it will work on are empty.
    coreMainGameHelper->Init();
}

namespace {

// A table that is missing or unreadable leaves its units without debris.
std::shared_ptr<AllInfoItemDie> LoadDebrisTable(const char* path) {
    Ref<InfoItemDieScriptable> asset = Resources::Load<InfoItemDieScriptable>(path);
    if (!asset) return nullptr;
    // The battle gets an AllInfoItemDie object of its own, held by its shared pointer and not by
    // the local asset reference.
    return std::make_shared<AllInfoItemDie>(asset->allInfoItemDie);
}

void LoadDebrisTables(BattleMainGame& battle) {
    battle.allInfoItemDie = LoadDebrisTable(BattleMainGame::pathDataInfoItemDie);
    battle.allInfoPartDieExplosion = LoadDebrisTable(BattleMainGame::pathDataInfoPartDieExplosion);
}

}  // namespace

// Leaves unitTalkSystem, unitAreaJoinSystem and pathfinding as they are; the battle step tests
// each of them before use.
void BattleMainGame::Init() {
    // Built first because the timer at the end of Init is registered with it.
    countTimeFinishSystem = std::make_unique<CountTimeFinish>();
    countTimeFinishSystem->Init();
    checkMoveCollSystem = std::make_unique<CheckMoveCollSystem>();
    bulletMoveSystem = std::make_unique<BulletMoveSystem>();
    checkBeHitSystem = std::make_unique<CheckBeHitSystem>();
    skillUpdateUnitSystem = std::make_unique<SkillUpdateUnitSystem>();
    motionUpdateSystem = std::make_unique<MotionUpdateSystem>();
    planAiUpdateSystem = std::make_unique<PlanAiUpdateSystem>();
    unitFindTargetSystem = std::make_unique<UnitFindTargetSystem>();
    conditionCheckSystem = std::make_unique<ConditionCheckSystem>();
    controlGroupArmy = std::make_unique<ControlGroupArmy>();
    controlGroupArmy->Init();
    if (isMapPathfinding) infoPathfindingUnits.clear();
    allInfoSurfaceArea = std::make_shared<AllInfoSurfaceArea>();
    allInfoSurfaceArea->arrInfoSurFace = AllInfoSurfaceArea::CreateFromJSON(pathDataInfoSurfaceArea);
    // Built from the array read just above, so these two lines cannot change places.
    allInfoSurfaceAreaData = std::make_shared<AllInfoSurfaceAreaData>(allInfoSurfaceArea->arrInfoSurFace);
    // When the asset does not load, allInfoGuns keeps the value it already had.
    if (Ref<SetInfoGunScriptable> guns = Resources::Load<SetInfoGunScriptable>(strSrcGuns))
        allInfoGuns = guns->allInfoGun;
    LoadDebrisTables(*this);
    managerInfoUnit = GetComponent<ManagerInfoUnit>();
    // Registered keys start at 1, so with -1 no registered unit counts as the player's and the
    // doors react to nobody.
    keyMainDicPlayerControl = -1;
    UnitBattleHooks::InstallWorldAbilities();
    Ref<BattleMainGame> self(this);
    // Fires after timeFirstGianUnit (1.0) and raises isGianUnitDone. The callback keeps a Ref and
    // tests it, so a call that finds the Ref empty does nothing.
    countTimeFinishSystem->SetInfo(
        timeFirstGianUnit,
        [self](int) {
            if (self) self->ActiveTimeGianDone();
        },
        nullptr, false, 0.0f, 0.0f);
}

void BattleMainGame::OnDisable() {
    // The joystick's events outlive the scene: units of this battle must not be called from the next one.
    Joystick::OnSwipeStarted.Clear();
    Joystick::OnSwipeDirection.Clear();
    Joystick::OnSwipeEnded.Clear();
    // Each system is tested because the object can be disabled before Init has created it. The
    // pointers are not reset here: the system objects stay until the battle object is destroyed or
    // Init replaces them.
    if (countTimeFinishSystem) countTimeFinishSystem->Destroy();
    resultDirectionMove.clear();
    resultOffsetMove.clear();
    if (coreMainGameHelper) coreMainGameHelper->Destroy();
    if (bulletMoveSystem) bulletMoveSystem->Dispose();
    if (checkMoveCollSystem) checkMoveCollSystem->OnDisable();
    if (motionUpdateSystem) motionUpdateSystem->OnDestroy();
    if (controlGroupArmy) controlGroupArmy->OnDestroy();
    listInfoUnitFindTarget.clear();
    listRaceCountUnitInfoUnitFindTarget.clear();
    listCountUnitInRaceInfoUnitFindTarget.clear();
    listInfoByRaceSort.clear();
    listBaseUnitDataInBattle.clear();
}

// Only reads, which lets several jobs call it at once. The answer is -1 without a grid, outside
// the grid and for a missing cell.
int BattleMainGame::GetTypeNodeFindingpath(Vector3 position) const {
    const PathfindingGridSetup* setup = pathfindingGridSetup.TryGet();
    const Grid<GridNode>* grid = setup ? setup->pathfindingGrid.get() : nullptr;
    if (!grid) return -1;
    // A grid changed since the kinds were read (or another grid) is read directly.
    if (grid->changeStamp != nodeKindsStamp) {
        GridNode* node = grid->GetGridObject(position);
        return node ? node->typeNode : -1;
    }
    int x = 0;
    int y = 0;
    grid->GetXY(position, x, y);
    // The bounds test has to come before Slot, because the slot is used as an index with no
    // further check.
    if (!grid->Contains(x, y)) return -1;
    return nodeKinds[grid->Slot(x, y)];
}

// Costs one comparison while the grid is unchanged. The battle step calls it before its systems
// run, so nodeKinds is not rewritten while jobs read it.
void BattleMainGame::RefreshNodeKinds() {
    const PathfindingGridSetup* setup = pathfindingGridSetup.TryGet();
    const Grid<GridNode>* grid = setup ? setup->pathfindingGrid.get() : nullptr;
    // Without a grid the old kinds stay in the array, but the lookup then returns -1 before it
    // reaches them.
    if (!grid || grid->changeStamp == nodeKindsStamp) return;
    nodeKinds.resize(grid->gridArray.size());
    for (size_t slot = 0; slot < grid->gridArray.size(); ++slot) {
        const GridNode* node = grid->gridArray[slot].get();
        nodeKinds[slot] = node ? node->typeNode : -1;
    }
    // Written after the slots are filled, so that equal stamps mean the array matches the grid.
    nodeKindsStamp = grid->changeStamp;
}

void BattleMainGame::UnitUseGun(int keyDicUnit, int pId) {
    if (BaseUnit* unit = GetUnitDic(keyDicUnit)) unit->UseGun(pId);
}

namespace BattleSetup {

// The installed grid is taken away first, so each early return below leaves the hooks with none
// instead of the grid of an earlier background. An id of 0 or less means a background without a
// path grid.
void LoadPath(BattleMainGame& battle, int idBg) {
    UnitBattleHooks::InstallGrid(nullptr);
    if (idBg <= 0) return;
    // In test mode the text is only a label for the grid; otherwise it is the resource path that
    // is read. For background 7 that is kPathPrefix followed by "7".
    const std::string file = Config::gpTestStage ? "the desktop path grid " + std::to_string(idBg)
                                                 : PathfindingGridSetup::kPathPrefix + std::to_string(idBg);
    battle.pathfindingInBgData =
        Config::gpTestStage ? Config::LoadPathFinding(idBg) : ReadRecordResource<PathfindingInBgData>(file);
    const std::shared_ptr<PathfindingInBgData>& data = battle.pathfindingInBgData;
    if (!data || !battle.pathfindingGridSetup) {
        // No half-built grid: the battle runs without one.
        Log::Error("No path grid for background " + std::to_string(idBg));
        return;
    }
    std::string message;
    if (!battle.pathfindingGridSetup->BuildFromFile(*data, file, message)) {
        Log::Error(message);
        return;
    }
    // Reached only when the whole grid was built; after a failed build the hooks keep nullptr.
    UnitBattleHooks::InstallGrid(battle.pathfindingGridSetup);
}

// The battle step tests the player's unit against the live doors in this list, in the order they
// were added.
void AddInfoDoor(BattleMainGame& battle, const std::shared_ptr<InfoDoor>& door) {
    auto live = std::make_shared<InfoDoorData>();
    live->SetInfo(door);
    battle.listDoorCompleteStage.push_back(live);
}

void ActiveSaveCompleteMap(BattleMainGame& battle) {
    if (battle.isSaveCompleteMap) return;
    // Raised before the work starts, so a second call, even one made from inside CompleteStage,
    // returns at once and the stage is completed once per battle.
    battle.isSaveCompleteMap = true;
    ControlStage* stage = battle.controlStage.TryGet();
    // Mode 0 stands in when there is no stage or it has no info.
    int mode = stage && stage->infoStage ? stage->infoStage->typeModeGame : 0;
    WorldControlStage::CompleteStage(mode);
    DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
    // Finishing a stage in any mode but rest sets a positive mount id to -1; a rest stage keeps
    // it.
    if (mode != Config::TYPE_MODE_REST && run.idMountUse > 0) run.idMountUse = -1;
    // When the controlled unit is no longer registered, hpPlayer keeps its earlier value.
    if (BaseUnit* unit = battle.GetUnitDic(battle.keyUnitControl)) run.hpPlayer = unit->unitHpData.hp;
}

// Returns nullptr when no battle is running or it has no factory, so callers have to test the
// result. The integer argument picks the factory's slot overload.
BaseUnit* SpawnAtSlot(int idUnit, int slot) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle || !battle->unitFactory) return nullptr;
    return battle->unitFactory->SpawmUnit(idUnit, slot);
}

// Like SpawnAtSlot, but the Vector3 picks the overload that takes a position.
BaseUnit* SpawnAt(int idUnit, Vector3 position) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle || !battle->unitFactory) return nullptr;
    return battle->unitFactory->SpawmUnit(idUnit, position);
}

}  // namespace BattleSetup
}  // namespace harrow
