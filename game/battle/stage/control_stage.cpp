/*
 * Takes a stage from its record to the last release of its normal waves. SetupInfo comes first,
 * because the unit count and StartSetupStage both read the record it loads. StartSetupStage then
 * places what is there from the start and arms the first wave, and UpdateMe moves things on from
 * there. The wave machine keeps its place in indexWave, indexListEnemy and indexAmountEnemyInList,
 * and its wait in countTime, which runs up to timeActive.
 */
#include "game/battle/stage/control_stage.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/device/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scene.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/battle/setup/battle_setup.h"
#include "game/battle/stage/spawn_wave.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/config/config_gp.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/spawn/unit_factory.h"

namespace harrow {
namespace {

constexpr int kPlayerUnit = Config::ID_CB_UNIT_CILVILIAN;
// Depth grows away from the camera: the background lies at 950, behind everything that stands near
// 500.
const Vector3 kBackgroundPosition{0.0f, 0.0f, 950.0f};
// Depth of anything standing on the ground above its y.
constexpr float kStandingDepth = 500.0f;
constexpr int kWeatherLightning = 1;
// Standing things take depths within this much of the standing depth (y in [-60, 60]).
constexpr float kStandingBand = 60.0f;

// The battle camera sorts along its axis. A background is drawn as one piece behind the field, its pieces in the
// order of their depths; what stands on it (a rock, a cart, a fence at a standing depth) and what lies in front of
// the field (the lower edge's foreground) sorts on its own among the units.
void SortBackground(SceneObject& background) {
    // The group on the root makes its pieces sort as one unit against the rest of the field.
    background.AddComponent<SortingGroup>();
    for (SpriteRenderer* piece : background.GetComponentsInChildren<SpriteRenderer>(true)) {
        SceneObject& object = piece->Owner();
        float depth = object.GetTransform().Position().z;
        // The limit is 560: a rock at depth 520 gets its own group and sorts among the units,
        // while a hill at 700 stays part of the background. The root is left out because it has
        // its group already, and the last test keeps an object from getting a second one.
        if (&object != &background && depth <= kStandingDepth + kStandingBand && !object.GetComponent<SortingGroup>())
            object.AddComponent<SortingGroup>();
    }
}

}  // namespace

ControlStage::ControlStage() = default;
ControlStage::~ControlStage() = default;

void ControlStage::SetupInfo() {
    isUpdate = true;
    LoadStageRecord();
    // This also covers a run whose own stage file did not load.
    if (!infoStage) {
        Log::Error("ControlStage: no stage record; the stage falls back to Datas/Map/stage101");
        infoStage = InfoStage::CreateFromJSON("Datas/Map/stage101");
    }
    // With no record at all the controller stays idle: the later set-up steps test infoStage and
    // return, the wave machine goes to STATE_NONE, and CheckEndNormalWave reports the waves as
    // over.
    if (!infoStage) return;
    SetupInfoStage();
    Config::typeModeInGame = infoStage->typeModeGame;
    SetupMapEffect();
}

void ControlStage::LoadStageRecord() {
    // In a run the stage id comes from the world's current position. Outside one it is either the
    // stage chosen for testing or stage101.
    if (Config::PlaysRun()) {
        int id = WorldControlStage::GetStageInWorldNow();
        infoStage = Config::gpTestStage ? Config::LoadStageLocal(id)
                                        : InfoStage::CreateFromJSON("Datas/Map/stage" + std::to_string(id));
        if (GameplayPanel* panel = GameplayPanel::instance())
            panel->UpdateInfoStage(WorldControlStage::indexStageInWorld,
                                   static_cast<int>(WorldControlStage::listIdStageCreate->size()));
        return;
    }
    if (Config::gpTestStage) {
        infoStage = Config::LoadStageLocal(Config::stageTryTest);
    } else {
        infoStage = InfoStage::CreateFromJSON("Datas/Map/stage101");
    }
    // Outside a run the one stage is the whole of the play.
    if (GameplayPanel* panel = GameplayPanel::instance()) panel->UpdateInfoStage(0, 1);
}

void ControlStage::SetupMapEffect() {
    struct Placement {
        int index;
        Vector3 position;
    };
    static const Placement kEffects[] = {{0, {0, 7, 700}}, {1, {0, 7, 0}}, {2, {-15, 0, 0}}};
    int type = infoStage->typeEffect;
    // Types 1 to 3 select a row by type - 1, so type 3 takes row 2 and places effect 2 at (-15, 0,
    // 0). Any other type means a stage without an effect.
    if (type < 1 || type > 3) return;
    const Placement& effect = kEffects[type - 1];
    // The effects are a designer list that may be short or have empty slots; the stage then goes
    // without its effect.
    if (static_cast<size_t>(effect.index) >= arrEffectMap.size() || !arrEffectMap[static_cast<size_t>(effect.index)])
        return;
    Instantiate(arrEffectMap[static_cast<size_t>(effect.index)]->Owner(), effect.position, Quaternion::Identity());
}

void ControlStage::SetupInfoStage() {
    // The halves are worked out once here because random placement spreads by half the size to
    // each side of a point. StartUnitPosition reads them, so this has to run before the start
    // units are placed.
    for (auto& point : infoStage->arrInfoPosSpawn) {
        if (point) point->sizeRdHalf = point->sizeRd / 2.0f;
    }
    for (auto& entry : infoStage->listEnemysStart) {
        // A custom position of type 0 means that the unit uses its slot, so it needs no half size.
        if (entry && entry->infoPosSpawnCustom && entry->infoPosSpawnCustom->type > 0)
            entry->infoPosSpawnCustom->sizeRdHalf = entry->infoPosSpawnCustom->sizeRd / 2.0f;
    }
    if (GPAssetsCollection* assets = GPAssetsCollection::instance()) {
        if (SceneObject* background = assets->GetTemplateBG(infoStage->idBG))
            SortBackground(Instantiate(*background, kBackgroundPosition, Quaternion::Identity()));
    }
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle) BattleSetup::LoadPath(*battle, infoStage->idBG);
    // Doors are sorted by what will use them: spawn doors for the player's position, stage doors
    // for the controller's own list, and the rest live in the battle. The lists share the record's
    // door objects, so the half size set here is seen through each of them.
    for (auto& door : infoStage->listDoor) {
        if (!door) continue;
        door->sizeHalf = door->size / 2.0f;
        switch (door->type) {
            case TypeManager::TYPE_DOOR_PLAYER_SPAWN:
                listDoorPlayerSpawn.push_back(door);
                break;
            case TypeManager::TYPE_DOOR_MOVE_TO_STAGE:
                listDoorCheck.push_back(door);
                break;
            case TypeManager::TYPE_DOOR_COMPLETE_STAGE:
            case TypeManager::TYPE_DOOR_OPEN_ARMORY:
            case TypeManager::TYPE_DOOR_OPEN_SHOP:
                if (battle) BattleSetup::AddInfoDoor(*battle, door);
                break;
            default:
                // A door of an unknown type is logged and joins none of the lists.
                Log::Message("Fall load stage : type door nay chua co': " + std::to_string(door->type));
        }
    }
}

void ControlStage::SetUpCountUnit(std::vector<std::pair<int, int>>& dicCount, std::vector<int>& listIdUnitMap,
                                  std::vector<int>& listArmyPlayer) {
    // The player is entered directly and not through add, so it lands in the army list without
    // becoming one of the map's unit ids.
    dicCount = {{kPlayerUnit, 1}};
    listArmyPlayer = {kPlayerUnit};
    listIdUnitMap.clear();
    // Repeated ids are summed into their first entry, which keeps the first-seen order. Adding 12
    // three times, 7 twice and then 12 four more times gives (12, 7), (7, 2).
    auto add = [&](int id, int amount) {
        auto found = std::find_if(dicCount.begin(), dicCount.end(), [id](const auto& e) { return e.first == id; });
        if (found == dicCount.end()) {
            dicCount.emplace_back(id, amount);
        } else {
            found->second += amount;
        }
        if (std::find(listIdUnitMap.begin(), listIdUnitMap.end(), id) == listIdUnitMap.end())
            listIdUnitMap.push_back(id);
    };
    // A mount in use is counted even when there is no stage record; an id of 0 or less means no
    // mount.
    if (int mount = WorldControlStage::dataPlayerInWorldSave.idMountUse; mount > 0) add(mount, 1);
    if (!infoStage) return;
    bool bossMarked = false;
    auto markBoss = [&](const InfoEnemyWave& entry) {
        // One boss entry is enough to mark the mission, so later ones are passed over and the
        // battle is told at most once per count.
        if (!entry.isBoss || bossMarked) return;
        bossMarked = true;
        if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->AcativeIsBossMission();
    };
    for (const auto& entry : infoStage->listEnemysStart) {
        if (!entry) continue;
        markBoss(*entry);
        add(entry->id, 1);
    }
    // Event and trigger waves are counted up front with the normal ones, whether or not a trigger
    // fires later. The amounts are summed over all waves, not taken as the largest single wave.
    for (const auto* waves : {&infoStage->waves, &infoStage->listEventWaves, &infoStage->listTriggerWaves}) {
        for (const auto& wave : *waves) {
            if (!wave) continue;
            for (const auto& entry : wave->listEnemys) {
                if (!entry) continue;
                markBoss(*entry);
                add(entry->id, entry->amount);
            }
        }
    }
}

void ControlStage::StartSetupStage() {
    // StartSpawmWave, called last, reads this index to pick the first wave.
    indexWave = 0;
    SetupSurfaceStart();
    SetupWeather();
    SetupStartUnit();
    SetupEventWave();
    StartSpawmWave();
}

void ControlStage::SetupSurfaceStart() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!infoStage || !battle || !battle->controlPoolsGP || !battle->unitFactory) return;
    for (const auto& surface : infoStage->infoArrSurfaceStart) {
        if (!surface) continue;
        float x = battle->unitFactory->GetXSpawm(surface->indexPosition);
        float y = battle->unitFactory->GetYSpawm(surface->indexPosition);
        // The depth follows y, so what stands lower on the field is nearer the camera: y = -20
        // gives 480, y = 20 gives 520.
        battle->controlPoolsGP->CreateSurface(surface->id, {x, y, y + kStandingDepth}, true, surface->level, 0,
                                              surface->timeHideAdd, -1, -1.0f, -1.0f, nullptr);
    }
}

void ControlStage::SetupWeather() {
    if (!infoStage || !infoStage->weatherStage) return;
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    // Only the last lightning entry keeps its timer.
    for (const auto& weather : infoStage->weatherStage->weatherInfo) {
        if (!weather || weather->id != kWeatherLightning) continue;
        // Once its key is overwritten a timer can no longer be stopped through ecd, so the old one
        // is stopped before the new key is stored.
        if (ecd != 0) timers->Stop(ecd);
        // The timer may complete after this controller is gone, so the callback holds a reference
        // that it tests, not a plain this.
        Ref<ControlStage> self(this);
        ecd = timers->SetInfo(
            Random::Range(weather->minTime, weather->maxTime),
            [self](int key) {
                if (ControlStage* p = self.TryGet()) p->ActiveLighting(key);
            },
            nullptr, true, weather->minTime, weather->maxTime);
    }
}

void ControlStage::ActiveLighting(int /*key*/) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!infoStage || !infoStage->weatherStage || !battle || !battle->controlPoolsGP) return;
    std::shared_ptr<WeatherInfo> first = infoStage->weatherStage->GetWeather(kWeatherLightning);
    // The strike point is drawn afresh for each strike, x and y independently, within the field
    // limits of ConfigJob.
    float x = Random::Range(ConfigJob::xOutStart, ConfigJob::xOutEnd);
    float y = Random::Range(ConfigJob::yOutStart, ConfigJob::yOutEnd);
    battle->controlPoolsGP->CreateSurface(TypeManager::ID_AREA_SURFACE_LIGHTING, {x, y, y + kStandingDepth}, true,
                                          first ? first->level : 0, 0, 0.0f, -1, -1.0f, -1.0f, nullptr);
}

// byPosition tells the caller which way to spawn: true means the returned position counts, false
// means the entry's slot index does and the returned zero vector is to be ignored.
Vector3 ControlStage::StartUnitPosition(const InfoEnemyWave& entry, bool& byPosition) const {
    const InfoPosSpawn* custom = entry.infoPosSpawnCustom.get();
    byPosition = custom && custom->type != 0;
    if (!byPosition) return {};
    if (custom->type == TypeManager::TYPE_SPAWN_POS_RANDOM) {
        // With pos.x = 10 and a half size of 3, x falls between 7 and 13. The depth is taken from
        // the record unchanged.
        float x = Random::Range(custom->pos.x - custom->sizeRdHalf.x, custom->pos.x + custom->sizeRdHalf.x);
        float y = Random::Range(custom->pos.y - custom->sizeRdHalf.y, custom->pos.y + custom->sizeRdHalf.y);
        return {x, y, custom->pos.z};
    }
    if (custom->type == TypeManager::TYPE_SPAWN_POS_SINGLE) return custom->pos;
    // byPosition is already true here, so after the message a unit of an unknown type is placed at
    // the origin.
    Log::Message("Get pos spawn fall : chua co type pos nay : " + std::to_string(custom->type));
    return {};
}

void ControlStage::SetupStartUnit() {
    if (!infoStage) return;
    for (const auto& entry : infoStage->listEnemysStart) {
        if (!entry) continue;
        for (int n = 0; n < entry->amount; ++n) {
            bool byPosition = false;
            // Asked for once per unit and not once per entry, so the units of a random area spread
            // out instead of stacking on one point.
            Vector3 position = StartUnitPosition(*entry, byPosition);
            BaseUnit* unit = byPosition ? BattleSetup::SpawnAt(entry->id, position)
                                        : BattleSetup::SpawnAtSlot(entry->id, entry->indexPosition);
            if (!unit) continue;
            unit->SetInfoUnit(entry, true, false, false);
            MainGamePlay* battle = MainGamePlay::Instance.TryGet();
            // The tag is read from the unit, not from the entry. The battle is told of an ally
            // only while its own flag says that none has appeared yet.
            if (battle && !battle->isFirstSpawmUnitPlayer && unit->baseUnitData.indexTag == TypeManager::TAG_INDEX_ALLY)
                battle->FirstSpawmUnitPlayer();
        }
    }
}

std::shared_ptr<InfoEnemyWave> ControlStage::CurrentEntry() const {
    // Both indices are range checked, so a caller can step an index first and ask afterwards. Null
    // is how the machine learns that a wave has nothing more to release.
    if (!infoStage || indexWave < 0 || indexWave >= static_cast<int>(infoStage->waves.size())) return nullptr;
    const auto& wave = infoStage->waves[static_cast<size_t>(indexWave)];
    if (!wave || indexListEnemy < 0 || indexListEnemy >= static_cast<int>(wave->listEnemys.size())) return nullptr;
    return wave->listEnemys[static_cast<size_t>(indexListEnemy)];
}

void ControlStage::StartSpawmWave() {
    // countTime is not touched on this path: UpdateMe has zeroed it before a step that leads here,
    // and it starts at zero.
    stateSpawmWave = STATE_DELAY_WAVE;
    indexListEnemy = 0;
    indexAmountEnemyInList = 0;
    if (infoStage && indexWave < static_cast<int>(infoStage->waves.size())) {
        const auto& wave = infoStage->waves[static_cast<size_t>(indexWave)];
        timeActive = wave ? wave->delayWave : 0.0f;
        return;
    }
    // Past the last wave the machine stops. indexWave now equals the number of waves, which is
    // what CheckEndNormalWave looks for.
    stateSpawmWave = STATE_NONE;
    countTime = 0.0f;
    SetTitle("End Spawm");
}

// Runs only from UpdateMe while the machine is active, which implies that a record is loaded and
// indexWave is in range.
void ControlStage::StartSpawmListE() {
    stateSpawmWave = STATE_SPAWN;
    const auto& wave = infoStage->waves[static_cast<size_t>(indexWave)];
    std::shared_ptr<InfoEnemyWave> entry = CurrentEntry();
    // The wave's and the entry's delays add up, before the first unit and before each later one:
    // 1.5 and 0.5 make a wait of 2.
    timeActive = (wave ? wave->delaySpawm : 0.0f) + (entry ? entry->delaySpawm : 0.0f);
}

void ControlStage::SpawmEnemy() {
    std::shared_ptr<InfoEnemyWave> entry = CurrentEntry();
    if (!entry) {
        // A wave without units has nothing to release: the machine moves on to the next wave.
        indexWave += 1;
        StartSpawmWave();
        return;
    }
    // A unit that the pools cannot supply still counts as released below; otherwise the wave would
    // stay on this entry and never end.
    if (BaseUnit* unit = BattleSetup::SpawnAtSlot(entry->id, entry->indexPosition))
        unit->SetInfoUnit(entry, false, false, false);
    indexAmountEnemyInList += 1;
    AdvanceAfterRelease(entry->amount);
}

void ControlStage::AdvanceAfterRelease(int amount) {
    const auto& wave = infoStage->waves[static_cast<size_t>(indexWave)];
    // With an amount of 3 the count is 1 and 2 after the first two releases, which re-arm the same
    // entry. The third brings it to 3 and the machine moves on.
    if (indexAmountEnemyInList < amount) {
        // The wave is not null here, since an entry was just released from it.
        timeActive = wave->delaySpawm + CurrentEntry()->delaySpawm;
        return;
    }
    indexListEnemy += 1;
    indexAmountEnemyInList = 0;
    // The list index has already been stepped, so this asks for the following entry; null ends the
    // wave.
    if (std::shared_ptr<InfoEnemyWave> next = CurrentEntry()) {
        timeActive = wave->delaySpawm + next->delaySpawm;
        return;
    }
    indexWave += 1;
    StartSpawmWave();
}

void ControlStage::UpdateMe(float deltaTime) {
    // At the finish and in a ceasefire both the normal waves and the event clock stand still, and
    // they resume from the same values if the stage goes on.
    if (!isUpdate || Config::stageGamePlay == Config::STAGE_GAMEPLAY_FINISH ||
        Config::stageGamePlay == Config::STAGE_GAMEPLAY_CEASEFIRE)
        return;
    if (stateSpawmWave != STATE_NONE) {
        bool advance = true;
        // The clock is tested before this step's time is added, so a delay of 0 acts at once. With
        // steps of 0.25, a delay of 1 set by a release is over on the fourth call after it.
        if (countTime >= timeActive) {
            const auto& wave = infoStage->waves[static_cast<size_t>(indexWave)];
            MainGamePlay* battle = MainGamePlay::Instance.TryGet();
            bool enemiesLeft = battle && !battle->isClearAllEnemyUnit();
            // Only the start of a wave waits for a clear field; once its units are being released,
            // living enemies do not hold it up. Without a battle the field counts as clear.
            if (stateSpawmWave == STATE_DELAY_WAVE && wave && wave->typeWave == TypeManager::TYPE_SPAWN_WAVE_CLEAR &&
                enemiesLeft) {
                // The clock is held at the end of the delay, so the wave starts on the first step
                // that finds no enemies, without waiting the delay again.
                countTime = timeActive;
                advance = false;
            } else {
                // Zeroed before the transition, because the methods below set only timeActive and
                // rely on the count starting afresh.
                countTime = 0.0f;
                if (stateSpawmWave == STATE_DELAY_WAVE) {
                    SetTitle("Delay Wave");
                    StartSpawmListE();
                } else {
                    SetTitle("Delay List Zombies");
                    SpawmEnemy();
                }
            }
        }
        if (advance) countTime += deltaTime;
    }
    // Runs after the normal waves are done as well, so event and trigger waves can outlast them.
    UpdateEventWave(deltaTime);
}

bool ControlStage::CheckEndNormalWave() const {
    // True once the last release is made; the units of that wave may still be alive.
    return !infoStage || indexWave >= static_cast<int>(infoStage->waves.size());
}

Vector3 ControlStage::GetPositionSpawnPlayer() const {
    return listDoorPlayerSpawn.empty() ? Vector3{} : listDoorPlayerSpawn.front()->position;
}

void ControlStage::SetTitle(const char* text) {
    if (isDebug && txtTitle) txtTitle->SetText(text);
}

}  // namespace harrow
