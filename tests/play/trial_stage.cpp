/*
 * Prepares a battle trial in two steps. Each ArmTrial function first reads and checks its records,
 * then sets the Config switches and leaves a callback in BattleSetup::trialInit; the stage, world
 * and path grid files are written when that callback runs, not while arming. A function that
 * returns false has changed neither the switches nor the callback. Arming again replaces the
 * earlier callback, so the last successful call decides the trial.
 */
#include "tests/play/trial_stage.h"

#include <charconv>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "game/battle/setup/battle_setup.h"
#include "game/config/config.h"
#include "game/config/info/info_stage.h"
#include "game/config/info/info_world_stage.h"
#include "game/config/info/pathfinding_in_bg_data.h"
#include "game/config/rows/record_file.h"
#include "tools/editor/files/editor_files.h"

namespace harrow {
namespace {

std::shared_ptr<InfoStage> ShippedStage(int id) {
    return ReadRecordResource<InfoStage>("Datas/Map/stage" + std::to_string(id));
}

// The trial reads its files from the desktop folder, which the application sets only at start; they go where
// the level editor saves them.
void WriteTrialFiles(const InfoStage& stage) {
    std::string error;
    if (!SaveStageFile(stage.id, stage, error)) {
        Log::Error("trial stage: " + error);
        // A stage that could not be saved gets no path grid either. The callback has no way to
        // return a failure, so it is logged.
        return;
    }
    if (stage.idBG <= 0) return;
    auto grid = ReadRecordResource<PathfindingInBgData>("Datas/Pathfinding/Pathfinding_" + std::to_string(stage.idBG));
    // A background without a shipped grid is passed over without a message.
    if (grid && !SavePathGridFile(stage.idBG, *grid, error)) Log::Error("trial stage: " + error);
}

void WriteTrialWorld(const InfoWorldStage& world, const std::vector<std::shared_ptr<InfoStage>>& stages) {
    std::string error;
    // A failed world save is logged and the stages are still written.
    if (!SaveWorldFile(world.id, world, error)) Log::Error("trial world: " + error);
    for (const auto& stage : stages) WriteTrialFiles(*stage);
}

// The shipped stages a world's groups name, each once; false naming the first that is not shipped.
bool StagesOf(const InfoWorldStage& world, std::vector<std::shared_ptr<InfoStage>>& stages, std::string& error) {
    std::set<int> seen;
    for (const auto& group : world.listInfoGroup) {
        for (int id : group->listIdStage) {
            // Groups may share stages: {203, 213} and {213, 220} give 203, 213, 220. On failure
            // `stages` keeps those found so far.
            if (!seen.insert(id).second) continue;
            auto stage = ShippedStage(id);
            if (!stage) {
                error = "world " + std::to_string(world.id) + " names stage " + std::to_string(id) +
                        ", which is not shipped";
                return false;
            }
            stages.push_back(stage);
        }
    }
    return true;
}

void Arm(const std::shared_ptr<InfoWorldStage>& world, std::vector<std::shared_ptr<InfoStage>> stages) {
    // A world trial needs both flags on here, while ArmTrialStage turns gpTestWorld off, so arming
    // one kind after the other leaves no mixed state.
    Config::gpTestWorld = true;
    Config::gpTestStage = true;
    Config::worldTryTest = world->id;
    // The callback holds its own shared pointers, which keep the records alive after the arming
    // function has returned.
    BattleSetup::trialInit = [world, stages] { WriteTrialWorld(*world, stages); };
}

// Accepts positive ids with single commas between them and nothing else. Blanks, a number too
// large for int and a trailing comma all fail, and so does empty text, so success means `ids` has
// at least one entry.
bool ParseIds(const std::string& text, std::vector<int>& ids) {
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        int id = 0;
        auto [next, fault] = std::from_chars(at, end, id);
        if (fault != std::errc() || id <= 0) return false;
        ids.push_back(id);
        if (next == end) return true;
        if (*next != ',') return false;
        at = next + 1;
    }
    return false;
}

}  // namespace

bool ArmTrialStage(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text, error)) return false;
    std::shared_ptr<InfoStage> stage = ReadRecordText<InfoStage>(text, path);
    if (!stage || stage->id <= 0) {
        error = "--trial-stage: " + path + " holds no stage with an id above 0";
        return false;
    }
    Config::gpTestWorld = false;
    Config::gpTestStage = true;
    Config::stageTryTest = stage->id;
    BattleSetup::trialInit = [stage] { WriteTrialFiles(*stage); };
    return true;
}

bool ArmTrialWorld(int idWorld, std::string& error) {
    auto world = ReadRecordResource<InfoWorldStage>("Datas/WorldMap/world" + std::to_string(idWorld));
    if (!world) {
        error = "--trial-world: world " + std::to_string(idWorld) + " is not shipped";
        return false;
    }
    std::vector<std::shared_ptr<InfoStage>> stages;
    if (!StagesOf(*world, stages, error)) {
        error = "--trial-world: " + error;
        return false;
    }
    Arm(world, std::move(stages));
    return true;
}

bool ArmTrialRun(const std::string& list, int firstRow, std::string& error) {
    std::vector<int> ids;
    if (!ParseIds(list, ids)) {
        error = "--trial-run: \"" + list + "\" is not a list of stage ids such as 203,213";
        return false;
    }
    // The world number is the first stage's id without its last two digits: 203 / 100 gives world
    // 2. If that world is not shipped, the run is still armed, but without bonus rows.
    auto shipped = ReadRecordResource<InfoWorldStage>("Datas/WorldMap/world" + std::to_string(ids.front() / 100));
    auto world = std::make_shared<InfoWorldStage>();
    world->id = ids.front() / 100;
    std::vector<std::shared_ptr<InfoStage>> stages;
    for (size_t i = 0; i < ids.size(); ++i) {
        auto stage = ShippedStage(ids[i]);
        if (!stage) {
            error = "--trial-run: stage " + std::to_string(ids[i]) + " is not shipped";
            return false;
        }
        stages.push_back(stage);
        // One group and one draw per position keeps the run in the order given.
        auto group = std::make_shared<InfoGroupStage>();
        // Group and pool share a number counted from 1. For "203,213" the second pass makes group
        // 2 holding just 213 and pool 2 drawing one stage from group 2. An id given twice gets a
        // group for each position.
        group->idGroup = static_cast<int>(i) + 1;
        group->listIdStage = {ids[i]};
        world->listInfoGroup.push_back(group);
        auto pool = std::make_shared<InfoPoolInWorldStage>();
        pool->id = group->idGroup;
        pool->idGroupGet = group->idGroup;
        pool->amountGet = 1;
        world->listInfoPoolInWorld.push_back(pool);
    }
    if (shipped) {
        for (const auto& row : shipped->listStatsBonusByStageWin) {
            // Rows before firstRow are dropped and the rest move down to start at 0: with firstRow
            // 3, row 3 becomes 0 and row 5 becomes 2. The shift is made on a copy, so the rows of
            // the shipped record keep their index.
            if (row->index < firstRow) continue;
            auto moved = std::make_shared<InfoBonusByStageWin>(*row);
            moved->index -= firstRow;
            world->listStatsBonusByStageWin.push_back(moved);
        }
    }
    Arm(world, std::move(stages));
    return true;
}

}  // namespace harrow
