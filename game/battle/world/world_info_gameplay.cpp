/*
 * Loads two JSON tables into vectors and answers lookups by id against them. Init reads both;
 * neither read depends on the other, and each replaces its whole list. The lookups scan those
 * lists and hand out pointers into them, so a pointer must not be kept across another read of the
 * same table.
 */
#include "game/battle/world/world_info_gameplay.h"

#include "engine/core/log.h"
#include "framework/core/helpers/json_helper.h"
#include "game/config/logic_api.h"
#include "game/meta/game_data.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

int WorldInfoGameplayDefinition::GetIndexOfAbilititySkill(int idAbilitySkill) const {
    // Runs from the back, so with ids {5, 7, 5} a search for 5 gives 2. The test comes before the
    // decremented index is used, so an empty list ends without reading an element.
    for (size_t i = SkillAbilitiesId.size(); i-- > 0;) {
        if (SkillAbilitiesId[i] == idAbilitySkill) return static_cast<int>(i);
    }
    return -1;
}

bool WorldInfoGameplayDefinition::GetRewardOpenBox(RewardInfo& reward) const {
    int index = CoreGameBase::LogicAPI::CalcRandomWithChances(randomRatioBox);
    if (index < 0) index = 0;
    size_t i = static_cast<size_t>(index);
    // The three reward arrays may differ in length, so the drawn index has to fit all of them. On
    // false the caller's reward is left untouched.
    if (i >= rewardTypesBox.size() || i >= rewardIdsBox.size() || i >= rewardValuesBox.size()) return false;
    reward = RewardInfo(rewardTypesBox[i], rewardIdsBox[i], rewardValuesBox[i], 1);
    return true;
}

void WorldInfoGameplay::Init() {
    InitAbilitiesSkill();
    InitWorldInfoGameplay();
}

void WorldInfoGameplay::InitAbilitiesSkill() {
    ReadAbilitiesSkill(GameData::LoadFile(pathAbilitiesSkill, false));
}

void WorldInfoGameplay::InitWorldInfoGameplay() {
    ReadWorldInfoGameplay(GameData::LoadFile(pathWorldInfoGameplay, false));
}

void WorldInfoGameplay::ReadAbilitiesSkill(const std::string& text) {
    auto list = JsonHelper::GetJsonList<AbilitiesSkillDefinition>(text);
    if (!list) Log::Error(std::string(pathAbilitiesSkill) + ": not an ability table");
    // A failed parse becomes an empty list here, so rows from an earlier read do not survive it.
    listAbilitiesSkillDefinition = list.value_or(std::vector<AbilitiesSkillDefinition>{});
}

void WorldInfoGameplay::ReadWorldInfoGameplay(const std::string& text) {
    auto list = JsonHelper::GetJsonList<WorldInfoGameplayDefinition>(text);
    if (!list) Log::Error(std::string(pathWorldInfoGameplay) + ": not a world table");
    listWorldInfoGameplayDefinition = list.value_or(std::vector<WorldInfoGameplayDefinition>{});
}

const WorldInfoGameplayDefinition* WorldInfoGameplay::GetWorldInfoGameplay(int idWorld) const {
    for (const auto& row : listWorldInfoGameplayDefinition) {
        if (row.id == idWorld) return &row;
    }
    return nullptr;
}

const AbilitiesSkillDefinition* WorldInfoGameplay::GetAbilitySkill(int idAbilitySkill) const {
    for (const auto& definition : listAbilitiesSkillDefinition) {
        if (definition.id == idAbilitySkill) return &definition;
    }
    return nullptr;
}

}  // namespace harrow
