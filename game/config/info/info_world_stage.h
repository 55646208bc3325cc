// The record tree of one world: groups of candidate stages, the pools that draw a run from them, and the enemy
// bonuses by position in the run. Stored as a world file in the same format as the stage files; read by the
// battle's world run, written by the world editor. Lists hold shared records, as in InfoStage.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace harrow {

struct InfoGroupStage {
    FIELDS(idGroup, listIdStage)

    int idGroup = 0;
    std::vector<int> listIdStage;
};

// Draws amountGet stages of group idGroupGet, without repetition, into the run.
struct InfoPoolInWorldStage {
    FIELDS(id, idGroupGet, amountGet)

    int id = 0;
    int idGroupGet = 0;
    int amountGet = 0;
};

// Added fractions: 0.2 gives the enemies of that stage 20 % more.
struct InfoBonusByStageWin {
    FIELDS(index, statsBonusAtkEnemy, statsBonusHpEnemy)

    // 0-based position of the stage in the run.
    int index = 0;
    float statsBonusAtkEnemy = 0.0f;
    float statsBonusHpEnemy = 0.0f;
};

struct InfoWorldStage {
    FIELDS(id, listInfoGroup, listInfoPoolInWorld, listStatsBonusByStageWin)

    // The world file at a resource path ("Datas/WorldMap/world1"); null, logged, when missing or malformed.
    static std::shared_ptr<InfoWorldStage> CreateFromJSON(std::string_view path);
    static std::shared_ptr<InfoWorldStage> FromJSONText(std::string_view text, std::string_view sourceName);
    // One line of compact JSON and a line break.
    std::string ToJSONText() const;

    // The first bonus entry of that run position; null when none.
    std::shared_ptr<InfoBonusByStageWin> GetListStatsBonusByStageWin(int index) const;

    int id = 0;
    std::vector<std::shared_ptr<InfoGroupStage>> listInfoGroup;
    std::vector<std::shared_ptr<InfoPoolInWorldStage>> listInfoPoolInWorld;
    std::vector<std::shared_ptr<InfoBonusByStageWin>> listStatsBonusByStageWin;
};

}  // namespace harrow
