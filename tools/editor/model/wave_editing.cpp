/*
 * Edits the wave, unit entry and condition lists of a stage in place. Records are found by
 * address, not by id, so the caller passes the very record that the list holds, and two records
 * with equal contents stay distinct. Moving or removing a wave does not touch ids: RenumberWaves
 * is a separate call, needed for lists whose ids follow position and wrong for trigger waves,
 * which keep a typed id.
 */
#include "tools/editor/model/wave_editing.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "tools/editor/model/shared_list_editing.h"

namespace harrow {
using list_editing::IndexOf;
using list_editing::Remove;
using list_editing::Swap;

namespace {

constexpr int kDelayWave = 1;
constexpr int kClearWave = 2;
constexpr int kDieCondition = 1;
constexpr int kStartCondition = 3;

}  // namespace

int WaveKindIndex(int typeWave) {
    if (typeWave == kDelayWave) return 0;
    return typeWave == kClearWave ? 1 : -1;
}

void TakeWaveKind(int index, int& kind) {
    // Leaves `kind` as it was. Indexes 0 and 1 become kinds 1 and 2, the reverse of WaveKindIndex.
    if (index < 0 || index > 1) return Log::Message("chua co : " + IntText(index));
    kind = index + 1;
}

int64_t WaveTitleNumber(const InfoWave& wave, bool trigger) {
    // Widened before the addition: an id of 2147483647 gives 2147483648, where an int would
    // overflow.
    return trigger ? wave.id : static_cast<int64_t>(wave.id) + 1;
}

std::shared_ptr<InfoWave> AddNumberedWave(WaveList& waves) {
    auto wave = std::make_shared<InfoWave>();
    wave->typeWave = kDelayWave;
    // Read before the append, so it equals the new wave's index: the fourth wave gets id 3.
    wave->id = static_cast<int>(waves.size());
    waves.push_back(wave);
    return wave;
}

std::shared_ptr<InfoWave> AddTriggerWave(WaveList& waves, int id, int typeWave, std::string& message) {
    message.clear();
    // Empty slots in the list are skipped, so they neither block an id nor get dereferenced.
    const bool used = std::any_of(waves.begin(), waves.end(), [id](const auto& w) { return w && w->id == id; });
    if (id <= 0 || used) {
        message = id <= 0 ? "Trigger wave id must be above 0" : "Trigger wave " + IntText(id) + " exists already";
        return nullptr;
    }
    auto wave = std::make_shared<InfoWave>();
    wave->id = id;
    wave->typeWave = typeWave;
    waves.push_back(wave);
    return wave;
}

void RenumberWaves(WaveList& waves) {
    for (size_t i = 0; i < waves.size(); ++i) {
        if (waves[i]) waves[i]->id = static_cast<int>(i);
    }
}

bool MoveWave(WaveList& waves, const InfoWave& wave, int step) {
    return Swap(waves, wave, step);
}

bool RemoveWave(WaveList& waves, const InfoWave& wave) {
    return Remove(waves, wave);
}

std::shared_ptr<InfoEnemyWave> AddWaveEntry(InfoWave& wave) {
    auto entry = std::make_shared<InfoEnemyWave>();
    entry->level = 1;
    entry->id = 2;
    entry->amount = 1;
    entry->typeTag = 2;
    entry->indexPosition = 1;
    wave.listEnemys.push_back(entry);
    return entry;
}

bool MoveEntry(std::vector<std::shared_ptr<InfoEnemyWave>>& entries, const InfoEnemyWave& entry, int step) {
    return Swap(entries, entry, step);
}

bool RemoveEntry(std::vector<std::shared_ptr<InfoEnemyWave>>& entries, const InfoEnemyWave& entry) {
    return Remove(entries, entry);
}

std::vector<std::pair<int, long long>> SummariseUnits(const InfoWave& wave) {
    std::vector<std::pair<int, long long>> totals;
    for (const auto& entry : wave.listEnemys) {
        if (!entry) continue;
        // A linear search over a vector keeps the order of first appearance, which a sorted map
        // would lose. Entries of (unit, amount) (5, 3), (2, 1), (5, 4) give (5, 7), (2, 1).
        auto found = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == entry->id; });
        if (found == totals.end()) {
            totals.emplace_back(entry->id, entry->amount);
        } else {
            found->second += entry->amount;
        }
    }
    return totals;
}

std::shared_ptr<DKTriggerWave> AddEntryCondition(InfoEnemyWave& entry, bool help) {
    auto condition = std::make_shared<DKTriggerWave>();
    condition->type = help ? kStartCondition : kDieCondition;
    auto& list = help ? entry.dkTriggerHelp : entry.dkTriggerWave;
    list.push_back(condition);
    // Both flags are worked out from the lists, not just the one that grew, so a flag that
    // disagreed with its list is put right here too.
    entry.isTriggerWave = !entry.dkTriggerWave.empty();
    entry.isTriggerHelp = !entry.dkTriggerHelp.empty();
    return condition;
}

void RemoveEntryCondition(InfoEnemyWave& entry, const DKTriggerWave& condition) {
    // The wave list is tried first and the help list only if the condition was not there. Only the
    // flag of the list that lost it is recomputed, and a condition in neither list changes
    // nothing.
    if (!Remove(entry.dkTriggerWave, condition)) {
        if (!Remove(entry.dkTriggerHelp, condition)) return;
        entry.isTriggerHelp = !entry.dkTriggerHelp.empty();
        return;
    }
    entry.isTriggerWave = !entry.dkTriggerWave.empty();
}

}  // namespace harrow
