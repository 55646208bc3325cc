/*
 * Builds a world run and answers where the player stands in it. CreateNewMapWorld loads the world
 * file, draws the stage list from its pools, opens the first ability offer and splits gold, parts
 * and equipment over the stages by their mode. The position lives in static fields and is copied
 * into dataPlayerInWorldSave, which shares the stage list by pointer, so the list is changed in
 * place rather than replaced. CompleteStage moves the position on, and the enemy bonus getters
 * then read the world's row for it.
 */
#include "game/battle/world/world_control_stage.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"
#include "engine/storage/files.h"
#include "game/config/config.h"
#include "game/config/config_gp.h"
#include "game/config/config_method.h"
#include "game/config/info/info_stage.h"
#include "game/config/rows/record_file.h"
#include "game/units/stats/set_info_into_unit.h"

namespace harrow {
// Begins with no picks, mount or carried health. The armory stage returns to -1, which matches no
// stage index; a 0 left from an earlier run would make the armory count as taken at the first
// stage.
void DataPlayerInWorldSave::SetStart(int pIdWorld, std::shared_ptr<std::vector<int>> pListIdStageCreate,
                                     int pIndexStageInWorld, int pIndexBonusEnemy) {
    idWorld = pIdWorld;
    listIdStageCreate = std::move(pListIdStageCreate);
    indexStageInWorld = pIndexStageInWorld;
    indexBonusEnemy = pIndexBonusEnemy;
    idMountUse = -1;
    hpPlayer = -1;
    stageVuaNhanSkillArmory = -1;
    listIdAbilitiesSkillPick.clear();
    listIdAbilitiesRdPick.clear();
    isActivePickAbilitiesSkill = false;
    isActivePickAbilitiesSkillArmory = false;
}

void DataPlayerInWorldSave::SetupListGoldInWorldMap(std::vector<int> gold, std::vector<int> parts,
                                                    std::vector<int> equipment) {
    listGoldInStage = std::move(gold);
    listPartInStage = std::move(parts);
    listEquipmentInStage = std::move(equipment);
}

void WorldControlStage::CreateNewMapWorld(int idWorld) {
    if (!inited) Init();
    infoWorldStage = LoadInfoWorldStage(idWorld);
    // Emptied before the null check, so a world that fails to load leaves no stages of the
    // previous run behind and HasStageLeft answers false.
    listIdStageCreate->clear();
    // A run is never started from a missing world: the battle falls back to its default stage.
    if (!infoWorldStage) return;
    CreateListStage();
    indexStageInWorld = 0;
    indexBonusEnemy = 0;
    // Must come before InitAbilitySkillWorldCurrent, which opens the first offer: a later SetStart
    // would wipe that offer, and picks of the previous run would still count toward the ability
    // caps.
    dataPlayerInWorldSave.SetStart(idWorld, listIdStageCreate, indexStageInWorld, indexBonusEnemy);
    InitAbilitySkillWorldCurrent(idWorld);
    int totalGold = SetInfoIntoUnit::GetGoldAfterBonus(SetInfoIntoUnit::GetTotalGoldInWorld(idWorld));
    float f = Random::Range(0.9f, 1.1f);
    float totalParts = SetInfoIntoUnit::GetTotalPartInWorld(idWorld);
    int p = Random::Range(-2, 2);
    float totalEquipment = SetInfoIntoUnit::GetTotalEquipCommonInWorld(idWorld);
    // One factor scales the gold of the whole run before the split: 1000 at 1.0625 becomes 1062.
    std::vector<int> gold = CalculatorGoldInStage(Mathf::TruncateToInt(f * static_cast<float>(totalGold)));
    // The shift can take a small total below zero (1 with -2 gives -1), hence the floor of 0.
    // Parts arrive as a whole number, while equipment keeps its fraction and so its chance of one
    // more item.
    std::vector<int> parts = CalculatorItemInStage(
        static_cast<float>(std::max(0, Mathf::TruncateToInt(totalParts + static_cast<float>(p)))));
    std::vector<int> equipment = CalculatorItemInStage(totalEquipment);
    dataPlayerInWorldSave.SetupListGoldInWorldMap(std::move(gold), std::move(parts), std::move(equipment));
}

std::shared_ptr<InfoWorldStage> WorldControlStage::LoadInfoWorldStage(int idWorld) {
    std::shared_ptr<InfoWorldStage> world = Config::gpTestWorld ? LoadWorldLocal(idWorld) : LoadWorld(idWorld);
    if (!world) Log::Error("ko thay file world map nay : world" + std::to_string(idWorld));
    return world;
}

std::shared_ptr<InfoWorldStage> WorldControlStage::LoadWorld(int id) {
    return InfoWorldStage::CreateFromJSON("Datas/WorldMap/world" + std::to_string(id));
}

std::shared_ptr<InfoWorldStage> WorldControlStage::LoadWorldLocal(int id) {
    if (id <= 0) return nullptr;
    std::string error;
    std::string path = DesktopPath("\\" + std::string(ConfigGP::NAME_PROEJCT) + "\\" + ConfigGP::pathDirWorld + "\\" +
                                       ConfigGP::nameFileWorld + std::to_string(id) + ".json",
                                   &error);
    if (path.empty() || !FileExists(path)) return nullptr;
    std::string text;
    if (!ReadTextFile(path, text, error)) {
        Log::Error(error);
        return nullptr;
    }
    Log::Message("Load world : " + text);
    return ReadRecordText<InfoWorldStage>(text, path);
}

void WorldControlStage::CreateListStage() {
    listIdStageCreate->clear();
    // Working copies: drawn stages are erased from these, and the lists in infoWorldStage stay
    // complete.
    std::vector<std::pair<int, std::vector<int>>> groups;
    for (const auto& group : infoWorldStage->listInfoGroup) {
        if (group) groups.emplace_back(group->idGroup, group->listIdStage);
    }
    for (const auto& pool : infoWorldStage->listInfoPoolInWorld) {
        if (!pool) continue;
        // Pools that name the same group draw from the same shrinking list, so one entry is not
        // drawn twice.
        std::vector<int>* stages = nullptr;
        for (auto& [id, list] : groups) {
            if (id == pool->idGroupGet) {
                stages = &list;
                break;
            }
        }
        for (int n = 0; n < pool->amountGet; ++n) {
            // Each draw that cannot be filled logs once and adds nothing: asking 3 stages of a
            // group of 2 gives a run shorter by one.
            if (!stages || stages->empty()) {
                Log::Error("stage trong group ko du : " + std::to_string(pool->idGroupGet));
                continue;
            }
            int position = Random::Range(0, static_cast<int>(stages->size()));
            listIdStageCreate->push_back((*stages)[static_cast<size_t>(position)]);
            stages->erase(stages->begin() + position);
        }
    }
    for (size_t i = 0; i < listIdStageCreate->size(); ++i) {
        Log::Message(std::to_string(i) + "  ---   " + std::to_string((*listIdStageCreate)[i]));
    }
}

// A stage that fails to load still gets an entry, -1, so positions stay aligned with the run; that
// mode matches neither pool and earns nothing.
std::vector<int> WorldControlStage::StageModes() {
    std::vector<int> modes;
    for (int id : *listIdStageCreate) {
        std::shared_ptr<InfoStage> stage = Config::LoadInfoStage(id);
        modes.push_back(stage ? stage->typeModeGame : -1);
    }
    return modes;
}

std::vector<int> WorldControlStage::CalculatorGoldInStage(int totalGold) {
    return SplitGold(totalGold, StageModes());
}

std::vector<int> WorldControlStage::CalculatorItemInStage(float totalItem) {
    return SplitItems(totalItem, StageModes());
}

// Splits gold into a boss pool and a normal pool, each spread over its own stages. With 1000 gold
// and modes normal, normal, boss, the boss gets 670 and the normal pool 330, so base is 165 and
// spread 16; a draw of 7 pays 158 and then 172.
std::vector<int> WorldControlStage::SplitGold(int totalGold, const std::vector<int>& modes) {
    int countNormal = 0;
    int countBoss = 0;
    for (int mode : modes) {
        countNormal += mode == Config::TYPE_MODE_SOLO_CLEAR_MAP ? 1 : 0;
        countBoss += mode == Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS ? 1 : 0;
    }
    struct Pool {
        int rest = 0, base = 0, spread = 0, count = 0, seen = 0, lastDraw = 0;
    };
    Pool boss;
    boss.rest = Mathf::TruncateToInt(static_cast<float>(totalGold) * kBossShare);
    Pool normal;
    normal.rest = totalGold - boss.rest;
    boss.count = countBoss;
    normal.count = countNormal;
    for (Pool* pool : {&normal, &boss}) {
        // The count test avoids a division by zero when the run has no stage of that mode.
        pool->base = pool->count > 0 ? pool->rest / pool->count : 0;
        pool->spread = Mathf::TruncateToInt(static_cast<float>(pool->base) * 0.1f);
    }
    std::vector<int> result;
    for (int mode : modes) {
        Pool* pool = mode == Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS ? &boss
                     : mode == Config::TYPE_MODE_SOLO_CLEAR_MAP    ? &normal
                                                                   : nullptr;
        if (!pool) {
            result.push_back(0);
            continue;
        }
        int amount = 0;
        // The last stage of a pool takes whatever is left, so rounding and an unpaired draw lose
        // no gold.
        if (pool->seen == pool->count - 1) {
            amount = pool->rest;
        } else if (pool->seen % 2 == 0) {
            // Stages go in pairs: the first gives up the drawn amount and the next gets it back,
            // which keeps the running total near base times stages.
            pool->lastDraw = Random::Range(0, pool->spread);
            amount = pool->base - pool->lastDraw;
        } else {
            amount = pool->base + pool->lastDraw;
        }
        pool->rest -= amount;
        pool->seen += 1;
        result.push_back(amount);
    }
    return result;
}

std::vector<int> WorldControlStage::SplitItems(float totalItem, const std::vector<int>& modes) {
    int a = Mathf::FloorToInt(totalItem);
    float q = totalItem - static_cast<float>(a);
    // The fraction is the chance of one more item: 7.25 gives 8 in 25 of 100 draws, otherwise 7.
    if (q > 0.0f && Random::Range(0, 100) < Mathf::FloorToInt(q * 100.0f)) a += 1;
    int bossShare = Mathf::RoundToInt(static_cast<float>(a) * kBossShare);
    int normalShare = a - bossShare;
    std::vector<int> normalStages;
    std::vector<int> bossStages;
    for (size_t i = 0; i < modes.size(); ++i) {
        if (modes[i] == Config::TYPE_MODE_SOLO_CLEAR_MAP) normalStages.push_back(static_cast<int>(i));
        if (modes[i] == Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS) bossStages.push_back(static_cast<int>(i));
    }
    // Writes through the stage positions, so result stays in run order. 5 items over 2 stages give
    // a base of 2 and one stage drawn for the extra item; 3 items over 4 stages give a base of 0
    // and three stages with 1.
    auto share = [](int amount, const std::vector<int>& stages, std::vector<int>& result) {
        int count = static_cast<int>(stages.size());
        if (count == 0) return;
        int base = amount >= count ? amount / count : 0;
        std::vector<int> extra;
        if (int rest = amount % count; rest > 0) extra = ConfigMethod::GetListRd(count, rest).value_or(extra);
        for (int k = 0; k < count; ++k) {
            bool chosen = std::find(extra.begin(), extra.end(), k) != extra.end();
            result[static_cast<size_t>(stages[static_cast<size_t>(k)])] = base + (chosen ? 1 : 0);
        }
    };
    // Starts at zero so that stages of other modes have an entry too.
    std::vector<int> result(modes.size(), 0);
    share(normalShare, normalStages, result);
    share(bossShare, bossStages, result);
    return result;
}

int WorldControlStage::GetStageInWorldNow() {
    if (indexStageInWorld < 0 || indexStageInWorld >= static_cast<int>(listIdStageCreate->size())) return 0;
    return (*listIdStageCreate)[static_cast<size_t>(indexStageInWorld)];
}

// True on the last stage itself, while it is still being played: index 4 of 5 stages. The cast to
// int comes before the subtraction, so an empty list compares with -1 and also counts as finished.
bool WorldControlStage::IsFinishWorld() {
    return indexStageInWorld >= static_cast<int>(listIdStageCreate->size()) - 1;
}

// Differs from IsFinishWorld on the last stage, where both are true; this turns false once
// CompleteStage has passed the end.
bool WorldControlStage::HasStageLeft() {
    return !listIdStageCreate->empty() && indexStageInWorld < static_cast<int>(listIdStageCreate->size());
}

// Both indices advance together and must be copied into the run state, which holds its own values.
void WorldControlStage::CompleteStage(int /*typeStage*/) {
    indexStageInWorld += 1;
    indexBonusEnemy += 1;
    dataPlayerInWorldSave.SetIndexStageInWorld(indexStageInWorld);
    dataPlayerInWorldSave.SetIndexBonusEnemy(indexBonusEnemy);
}

// Without a world or a row for this index the enemy gets no bonus, and the miss is logged.
float WorldControlStage::GetStatsBonusAtkEnemy() {
    auto row = infoWorldStage ? infoWorldStage->GetListStatsBonusByStageWin(indexBonusEnemy) : nullptr;
    if (!row) {
        Log::Error("ERROR ko co du index bonus ATK enemy ??? : " + std::to_string(indexBonusEnemy));
        return 0.0f;
    }
    return row->statsBonusAtkEnemy;
}

float WorldControlStage::GetStatsBonusHpEnemy() {
    auto row = infoWorldStage ? infoWorldStage->GetListStatsBonusByStageWin(indexBonusEnemy) : nullptr;
    if (!row) {
        Log::Error("ERROR ko co du index bonus HP enemy ??? : " + std::to_string(indexBonusEnemy));
        return 0.0f;
    }
    return row->statsBonusHpEnemy;
}

}  // namespace harrow
