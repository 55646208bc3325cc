// The wave rules of the stage editor: normal and event waves numbered by position, trigger waves under a typed
// id, moves, deletions, new unit entries and the per-unit summary of a wave. Free functions on the open stage's
// own lists; the wave popups call them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/config/info/info_stage.h"

namespace harrow {

using WaveList = std::vector<std::shared_ptr<InfoWave>>;

// The kind dropdowns' order: index 0 a delay wave (kind 1), 1 a wave that waits for the field to clear (kind 2).
// Any other kind has no index (-1): a dropdown then keeps what it showed.
int WaveKindIndex(int typeWave);
// Sets the kind of a dropdown index; another index is logged and keeps the kind.
void TakeWaveKind(int index, int& kind);

// The number a wave's title shows: a trigger wave's typed id, any other wave's position counted from 1. In 64
// bits, so that no id a file holds can overflow it.
int64_t WaveTitleNumber(const InfoWave& wave, bool trigger);

// Appends a delay wave numbered by its position.
std::shared_ptr<InfoWave> AddNumberedWave(WaveList& waves);
// Appends a trigger wave; null with a message for an id of 0 or below or one the list has.
std::shared_ptr<InfoWave> AddTriggerWave(WaveList& waves, int id, int typeWave, std::string& message);
// Every wave takes its position as id.
void RenumberWaves(WaveList& waves);
// Swaps the wave with its neighbour (-1 before, +1 after); false at either end or when absent.
bool MoveWave(WaveList& waves, const InfoWave& wave, int step);
bool RemoveWave(WaveList& waves, const InfoWave& wave);

// A new wave entry: unit 2, level 1, amount 1, enemy side, at spawn point 1.
std::shared_ptr<InfoEnemyWave> AddWaveEntry(InfoWave& wave);
// Swaps an entry with its neighbour within a list; false at either end or when absent.
bool MoveEntry(std::vector<std::shared_ptr<InfoEnemyWave>>& entries, const InfoEnemyWave& entry, int step);
bool RemoveEntry(std::vector<std::shared_ptr<InfoEnemyWave>>& entries, const InfoEnemyWave& entry);

// (unit id, total amount) in the order of each id's first entry, summed in 64 bits.
std::vector<std::pair<int, long long>> SummariseUnits(const InfoWave& wave);

// Adds a condition to a unit entry's wave list (type 1) or help list (type 3) and sets the entry's flag.
std::shared_ptr<DKTriggerWave> AddEntryCondition(InfoEnemyWave& entry, bool help);
// Removes the condition from whichever list holds it and refreshes both flags.
void RemoveEntryCondition(InfoEnemyWave& entry, const DKTriggerWave& condition);

}  // namespace harrow
