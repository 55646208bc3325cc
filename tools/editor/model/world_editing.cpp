/*
 * Creates and opens world files and edits the pools, groups and bonus rows of a world in memory.
 * The pools' amounts add up to the run's length, and FitBonusRows makes the bonus list match it;
 * the pool functions do not call it, so it has to follow a change of pools or amounts. Pool ids
 * always follow list position after a move or removal, while groups keep the id they have.
 */
#include "tools/editor/model/world_editing.h"

#include <algorithm>

#include "engine/core/text/text.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/shared_list_editing.h"

namespace harrow {
using list_editing::IndexOf;
using list_editing::Remove;
using list_editing::Swap;

bool CreateWorld(int id, const std::vector<int>& listed, std::string& message) {
    message.clear();
    if (id <= 0) {
        message = "World id must be above 0";
        return false;
    }
    if (std::find(listed.begin(), listed.end(), id) != listed.end() || EditorFileExists(EditorFileKind::World, id)) {
        message = "World " + IntText(id) + " exists already";
        return false;
    }
    InfoWorldStage world;
    world.id = id;
    return SaveWorldFile(id, world, message);
}

std::shared_ptr<InfoWorldStage> OpenWorldFile(int id, std::string& message) {
    auto world = LoadWorldFile(id, message);
    if (!world) {
        if (message.empty()) message = "World " + IntText(id) + " has no file";
        return nullptr;
    }
    const std::string path = EditorFilePath(EditorFileKind::World, id);
    if (world->id <= 0) {
        message = path + " holds world id " + IntText(world->id) + ": set its \"id\" to " + IntText(id) + " to open it";
        return nullptr;
    }
    // The world is still returned, so success shows in the pointer and not in an empty message.
    if (world->id != id) message = path + " holds world " + IntText(world->id) + ": saving writes that world's file";
    return world;
}

long long RunLength(const InfoWorldStage& world) {
    long long sum = 0;
    for (const auto& pool : world.listInfoPoolInWorld) {
        // Empty slots count as nothing, and a negative amount lowers the sum: amounts 5 and -2
        // give 3.
        if (pool) sum += pool->amountGet;
    }
    return sum;
}

bool FitBonusRows(InfoWorldStage& world, std::string& message) {
    message.clear();
    const long long length = RunLength(world);
    // Checked before the list is touched, so a mistyped amount can neither create a huge number of
    // rows nor leave the list half changed.
    if (length > kMaxRunStages) {
        message = "A run of " + IntText(length) + " stages is too long (at most " + IntText(kMaxRunStages) + ")";
        return false;
    }
    auto& rows = world.listStatsBonusByStageWin;
    // A negative length becomes 0 before the cast; cast directly, -1 would turn into the largest
    // size_t and the loop below would run on adding rows.
    const size_t wanted = length < 0 ? 0 : static_cast<size_t>(length);
    // Rows go from the end, so those of earlier stages keep their values. With a length of 3, five
    // rows lose the last two, while a single row gains two with index 1 and 2.
    if (rows.size() > wanted) rows.resize(wanted);
    while (rows.size() < wanted) {
        auto row = std::make_shared<InfoBonusByStageWin>();
        row->index = static_cast<int>(rows.size());
        rows.push_back(row);
    }
    return true;
}

std::shared_ptr<InfoPoolInWorldStage> AddPool(InfoWorldStage& world) {
    auto pool = std::make_shared<InfoPoolInWorldStage>();
    // Counted from 1, as in RenumberPools: the first pool gets id 1.
    pool->id = static_cast<int>(world.listInfoPoolInWorld.size()) + 1;
    pool->idGroupGet = 1;
    pool->amountGet = 1;
    world.listInfoPoolInWorld.push_back(pool);
    return pool;
}

void RenumberPools(InfoWorldStage& world) {
    for (size_t i = 0; i < world.listInfoPoolInWorld.size(); ++i) {
        if (world.listInfoPoolInWorld[i]) world.listInfoPoolInWorld[i]->id = static_cast<int>(i) + 1;
    }
}

bool MovePool(InfoWorldStage& world, const InfoPoolInWorldStage& pool, int step) {
    if (!Swap(world.listInfoPoolInWorld, pool, step)) return false;
    RenumberPools(world);
    return true;
}

bool RemovePool(InfoWorldStage& world, const InfoPoolInWorldStage& pool) {
    // The list may have held the last owner of the record, so `pool` is not to be read after this
    // call.
    if (!Remove(world.listInfoPoolInWorld, pool)) return false;
    RenumberPools(world);
    return true;
}

std::shared_ptr<InfoGroupStage> AddGroup(InfoWorldStage& world) {
    auto group = std::make_shared<InfoGroupStage>();
    group->idGroup = static_cast<int>(world.listInfoGroup.size()) + 1;
    world.listInfoGroup.push_back(group);
    return group;
}

bool MoveGroup(InfoWorldStage& world, const InfoGroupStage& group, int step) {
    return Swap(world.listInfoGroup, group, step);
}

bool RemoveGroup(InfoWorldStage& world, const InfoGroupStage& group) {
    return Remove(world.listInfoGroup, group);
}

bool GroupIdIsFree(const InfoWorldStage& world, const InfoGroupStage& group, int id) {
    // The group itself is left out by address, so giving it the id it already has counts as free.
    return std::none_of(world.listInfoGroup.begin(), world.listInfoGroup.end(),
                        [&](const auto& g) { return g && g.get() != &group && g->idGroup == id; });
}

}  // namespace harrow
