// The campaign the battle core reads: every world file and every stage its groups name, against the map table,
// the path grids, the unit definitions and the spawn tables. What the bot makes of each stage is played by the
// play_stage_* tests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "framework/core/helpers/json_helper.h"
#include "game/config/config.h"
#include "game/config/info/info_stage.h"
#include "game/config/info/info_world_stage.h"
#include "game/config/info/pathfinding_in_bg_data.h"
#include "game/config/rows/record_file.h"
#include "game/config/type_manager.h"
#include "game/meta/records/definitions.h"
#include "game/units/records/info_unit.h"
#include "game/units/unit_types.h"

namespace harrow {
namespace {

using TM = TypeManager;

class Grid {
public:
    explicit Grid(const PathfindingInBgData& data) : data_(data) {
        for (const auto& node : data.listNode) kinds_[{node.x, node.y}] = node.typeNode;
    }
    // The battle's own cell of a point: cell (0, 0) is centred on the grid's origin.
    int KindAt(float x, float y) const {
        float half = data_.cellSize / 2;
        int cx = static_cast<int>(std::floor((x - data_.originPosition.x + half) / data_.cellSize));
        int cy = static_cast<int>(std::floor((y - data_.originPosition.y + half) / data_.cellSize));
        auto it = kinds_.find({cx, cy});
        return it == kinds_.end() ? -1 : it->second;
    }
    // Every cell under the rectangle is ground a walking unit may stand on.
    bool Walkable(Vector3 centre, Vector2 size) const {
        for (float x = centre.x - size.x / 2; x < centre.x + size.x / 2; x += data_.cellSize / 2) {
            for (float y = centre.y - size.y / 2; y < centre.y + size.y / 2; y += data_.cellSize / 2)
                if (KindAt(x, y) != TM::NODE_FINDPATH_GROUND) return false;
        }
        return true;
    }

private:
    const PathfindingInBgData& data_;
    std::map<std::pair<int, int>, int> kinds_;
};

class CampaignContent : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
        RegisterUnitTypes();
        maps_ = JsonHelper::GetJsonList<MapDefinition>(Resources::LoadText("Data/Maps")->Text());
        ASSERT_TRUE(maps_ && maps_->size() == 4);
        auto enemies = JsonHelper::GetJsonList<EnemyDefinition>(Resources::LoadText("Data/Enemies")->Text());
        ASSERT_TRUE(enemies);
        for (const EnemyDefinition& row : *enemies) enemies_[row.id] = row;
    }
    void TearDown() override { Resources::UnloadAll(); }

    std::shared_ptr<InfoWorldStage> World(int id) {
        std::string path = "Datas/WorldMap/world" + std::to_string(id);
        auto world = InfoWorldStage::CreateFromJSON(path);
        if (world) {
            EXPECT_EQ(world->ToJSONText(), Resources::LoadText(path)->Text()) << "the editor's own format";
        }
        return world;
    }

    std::optional<std::vector<MapDefinition>> maps_;
    // The enemy table the battle sets its units up from, by unit id.
    std::map<int, EnemyDefinition> enemies_;
};

std::vector<const InfoWave*> AllWaves(const InfoStage& stage) {
    std::vector<const InfoWave*> waves;
    for (const auto* list : {&stage.waves, &stage.listEventWaves, &stage.listTriggerWaves})
        for (const auto& wave : *list) waves.push_back(wave.get());
    return waves;
}

void CheckStage(const InfoStage& stage, const Grid& grid, const std::map<int, EnemyDefinition>& enemies) {
    int mode = stage.typeModeGame;
    EXPECT_TRUE(mode == Config::TYPE_MODE_SOLO_CLEAR_MAP || mode == Config::TYPE_MODE_REST ||
                mode == Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS);
    for (const auto& point : stage.arrInfoPosSpawn)
        EXPECT_TRUE(grid.Walkable(point->pos, point->sizeRd)) << "spawn strip " << point->id;
    int playerDoors = 0;
    bool openExit = false;
    for (const auto& door : stage.listDoor) {
        playerDoors += door->type == TM::TYPE_DOOR_PLAYER_SPAWN ? 1 : 0;
        openExit = openExit || (door->type == TM::TYPE_DOOR_COMPLETE_STAGE && door->isOpen);
        EXPECT_TRUE(grid.Walkable(door->position, door->size)) << "door type " << door->type;
    }
    EXPECT_EQ(playerDoors, 1);
    for (const auto& surface : stage.infoArrSurfaceStart) {
        // Spots 10 to 17 are fixed points on the field; lower ones draw y anywhere in +-60.
        EXPECT_TRUE(surface->indexPosition >= 10 && surface->indexPosition <= 17) << "surface " << surface->id;
        EXPECT_TRUE(surface->id >= TM::ID_AREA_SURFACE_OIL && surface->id <= TM::ID_AREA_SURFACE_MEDKIT);
    }
    for (const InfoWave* wave : AllWaves(stage)) {
        EXPECT_FALSE(wave->listEnemys.empty()) << "wave " << wave->id;
        for (const auto& entry : wave->listEnemys) {
            EXPECT_GE(stage.GetIndexPosSpawn(entry->indexPosition), 0) << "unit " << entry->id;
            EXPECT_TRUE(
                Resources::Load<SetInfoUnitScriptable>("Datas/DataInfoUnit/InfoUnit" + std::to_string(entry->id)))
                << "unit " << entry->id;
            EXPECT_EQ(entry->isTriggerWave, !entry->dkTriggerWave.empty()) << "unit " << entry->id;
            // An entry's additions may lower its kind's numbers in the enemy table, never to nothing: a unit whose
            // health they take to nothing arrives dead, one whose attack they take to nothing does no harm.
            auto kind = enemies.find(entry->id);
            ASSERT_NE(kind, enemies.end()) << "unit " << entry->id << " has no row in the enemy table";
            EXPECT_GT(kind->second.hp + entry->hpAdd, 0) << "unit " << entry->id;
            EXPECT_GT(kind->second.atk + entry->atkAdd, 0) << "unit " << entry->id;
            for (const auto& trigger : entry->dkTriggerWave) {
                EXPECT_TRUE(trigger->type == TM::TYPE_TRIGGERWAVE_DIE || trigger->type == TM::TYPE_TRIGGERWAVE_RATE_HP)
                    << "the only conditions units raise";
                EXPECT_GE(trigger->indexWaveTrigger, 1);
                EXPECT_LE(trigger->indexWaveTrigger, static_cast<int>(stage.listTriggerWaves.size()));
            }
        }
    }
    // Numbered as the stage editor numbers them, so that a wave it adds takes a new id: normal and event waves by
    // their place from 0, trigger waves from 1, the place by which a condition names them.
    for (const auto* list : {&stage.waves, &stage.listEventWaves})
        for (size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*list)[i]->id, static_cast<int>(i)) << "wave " << i;
    for (size_t i = 0; i < stage.listTriggerWaves.size(); ++i)
        EXPECT_EQ(stage.listTriggerWaves[i]->id, static_cast<int>(i) + 1) << "trigger wave " << i;
    if (mode == Config::TYPE_MODE_REST) {
        EXPECT_TRUE(openExit) << "a rest stage is left through an open exit";
        EXPECT_TRUE(stage.waves.empty());
    } else {
        ASSERT_FALSE(stage.waves.empty());
        int tag = stage.waves.back()->listEnemys.back()->typeTag;
        EXPECT_TRUE(tag == TM::TAG_INDEX_ENEMY || tag == TM::TAG_INDEX_ZOMBIE) << "wins are tested at enemy deaths";
    }
}

TEST_F(CampaignContent, EveryStageOfEveryWorldStandsOnItsOwnGridAndNamesWhatExists) {
    std::map<int, std::shared_ptr<PathfindingInBgData>> grids;
    for (const MapDefinition& map : *maps_) {
        auto world = World(map.id);
        ASSERT_TRUE(world) << "world " << map.id;
        for (const auto& group : world->listInfoGroup) {
            for (int id : group->listIdStage) {
                SCOPED_TRACE("stage " + std::to_string(id));
                std::string path = "Datas/Map/stage" + std::to_string(id);
                auto stage = InfoStage::CreateFromJSON(path);
                ASSERT_TRUE(stage);
                EXPECT_EQ(stage->id, id);
                EXPECT_EQ(id / 100, map.id) << "the battle takes the map from the stage id";
                EXPECT_EQ(stage->ToJSONText(), Resources::LoadText(path)->Text()) << "the editor's own format";
                auto& grid = grids[stage->idBG];
                if (!grid)
                    grid = ReadRecordResource<PathfindingInBgData>("Datas/Pathfinding/Pathfinding_" +
                                                                   std::to_string(stage->idBG));
                ASSERT_TRUE(grid) << "background " << stage->idBG;
                CheckStage(*stage, Grid(*grid), enemies_);
            }
        }
    }
}

// From one stage of a run to the next, the enemies' health and attack factors (1 + the world's bonus) rise at
// most this many times, so that no stage of a run is a wall the one before gave no warning of.
constexpr float kMostRiseInARun = 1.35f;

void ExpectRunClimbsWithoutAStep(const InfoWorldStage& world) {
    const auto& rows = world.listStatsBonusByStageWin;
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_LE(1.0f + rows[i]->statsBonusHpEnemy, kMostRiseInARun * (1.0f + rows[i - 1]->statsBonusHpEnemy))
            << "health, stage " << i + 1;
        EXPECT_LE(1.0f + rows[i]->statsBonusAtkEnemy, kMostRiseInARun * (1.0f + rows[i - 1]->statsBonusAtkEnemy))
            << "attack, stage " << i + 1;
    }
}

// A run draws its stages group by group: each group must hold what its draws take, some group more, so that two
// runs differ, and the run ends on the rest stage and then the boss.
TEST_F(CampaignContent, EveryWorldDrawsItsMapsStagesFromLargerGroupsAndEndsOnRestThenBoss) {
    for (const MapDefinition& map : *maps_) {
        SCOPED_TRACE("world " + std::to_string(map.id));
        auto world = World(map.id);
        ASSERT_TRUE(world);
        std::map<int, size_t> sizes;
        std::map<int, int> draws;
        for (const auto& group : world->listInfoGroup) sizes[group->idGroup] = group->listIdStage.size();
        int total = 0;
        for (const auto& pool : world->listInfoPoolInWorld) {
            total += pool->amountGet;
            draws[pool->idGroupGet] += pool->amountGet;
        }
        EXPECT_EQ(total, map.totalStages);
        EXPECT_TRUE(total >= 6 && total <= 12);
        bool differs = false;
        for (const auto& [group, taken] : draws) {
            EXPECT_LE(taken, static_cast<int>(sizes[group])) << "group " << group;
            differs = differs || taken < static_cast<int>(sizes[group]);
        }
        EXPECT_TRUE(differs || map.id == 1) << "two runs draw different stages";
        ASSERT_EQ(world->listStatsBonusByStageWin.size(), static_cast<size_t>(total));
        for (size_t i = 0; i < world->listStatsBonusByStageWin.size(); ++i)
            EXPECT_EQ(world->listStatsBonusByStageWin[i]->index, static_cast<int>(i));
        ExpectRunClimbsWithoutAStep(*world);
        auto modesOf = [&](int idGroup) {
            std::set<int> modes;
            for (const auto& group : world->listInfoGroup) {
                if (group->idGroup != idGroup) continue;
                for (int id : group->listIdStage)
                    modes.insert(InfoStage::CreateFromJSON("Datas/Map/stage" + std::to_string(id))->typeModeGame);
            }
            return modes;
        };
        const auto& pools = world->listInfoPoolInWorld;
        ASSERT_GE(pools.size(), 2u);
        EXPECT_EQ(modesOf(pools[pools.size() - 2]->idGroupGet), std::set<int>{Config::TYPE_MODE_REST});
        EXPECT_EQ(modesOf(pools.back()->idGroupGet), std::set<int>{Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS});
        EXPECT_EQ(pools.back()->amountGet, 1);
    }
}

// Across the campaign every enemy kind and each world's boss fights somewhere, and the stages use every way of bringing
// them and every hazard the battle has: event and trigger waves, surfaces at the start and the lightning weather.
TEST_F(CampaignContent, TheCampaignFieldsEveryEnemyKindEveryKindOfWaveAndTheHazards) {
    std::set<int> kinds;
    std::set<int> surfaces;
    int events = 0, triggers = 0, storms = 0;
    for (const MapDefinition& map : *maps_) {
        auto world = World(map.id);
        ASSERT_TRUE(world);
        for (const auto& group : world->listInfoGroup) {
            for (int id : group->listIdStage) {
                auto stage = InfoStage::CreateFromJSON("Datas/Map/stage" + std::to_string(id));
                ASSERT_TRUE(stage);
                for (const InfoWave* wave : AllWaves(*stage))
                    for (const auto& entry : wave->listEnemys) kinds.insert(entry->id);
                for (const auto& surface : stage->infoArrSurfaceStart) surfaces.insert(surface->id);
                events += stage->listEventWaves.empty() ? 0 : 1;
                triggers += stage->listTriggerWaves.empty() ? 0 : 1;
                storms += stage->weatherStage && stage->weatherStage->GetWeather(TM::ID_WEATHER_LIGHTING) ? 1 : 0;
            }
        }
    }
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 23, 24, 25, 26}) EXPECT_TRUE(kinds.count(kind)) << "enemy " << kind;
    for (int surface :
         {TM::ID_AREA_SURFACE_OIL, TM::ID_AREA_SURFACE_FIRE, TM::ID_AREA_SURFACE_SMALL_FIRE, TM::ID_AREA_SURFACE_WATER})
        EXPECT_TRUE(surfaces.count(surface)) << "surface " << surface;
    EXPECT_GT(events, 0);
    EXPECT_GT(triggers, 0);
    EXPECT_GT(storms, 0);
}

}  // namespace
}  // namespace harrow
