// The world editor's rules on the open world: pools renumbered by position, one bonus row per stage of the run
// kept at the end of the list, groups with their stage ids. Free functions on the world's own lists.
#pragma once

#include <memory>
#include <string>

#include "game/config/info/info_world_stage.h"

namespace harrow {

// No run is longer than this; a total above it is refused.
constexpr long long kMaxRunStages = 1000;

// A new world with that id and empty lists, written at once. Refused with a message for an id of 0 or below,
// one listed in `listed`, or one whose file exists.
bool CreateWorld(int id, const std::vector<int>& listed, std::string& message);

// Reads the world file of id for editing; null with a message naming the file when it is missing, unreadable or
// holds no world id above 0 (the save and the trial go by that id). Another world's id opens, with a message.
std::shared_ptr<InfoWorldStage> OpenWorldFile(int id, std::string& message);

// The run's length: the pools' amounts summed in 64 bits.
long long RunLength(const InfoWorldStage& world);
// Trims or extends the bonus rows at the end to the run's length (none for a negative one). A length above
// kMaxRunStages changes nothing and gives a message.
bool FitBonusRows(InfoWorldStage& world, std::string& message);

std::shared_ptr<InfoPoolInWorldStage> AddPool(InfoWorldStage& world);
// Swaps with the neighbour (-1 up, +1 down) and renumbers; false at either end.
bool MovePool(InfoWorldStage& world, const InfoPoolInWorldStage& pool, int step);
bool RemovePool(InfoWorldStage& world, const InfoPoolInWorldStage& pool);
void RenumberPools(InfoWorldStage& world);

std::shared_ptr<InfoGroupStage> AddGroup(InfoWorldStage& world);
bool MoveGroup(InfoWorldStage& world, const InfoGroupStage& group, int step);
bool RemoveGroup(InfoWorldStage& world, const InfoGroupStage& group);
// False when another group of the world has that id.
bool GroupIdIsFree(const InfoWorldStage& world, const InfoGroupStage& group, int id);

}  // namespace harrow
