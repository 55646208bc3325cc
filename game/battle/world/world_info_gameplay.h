// The two world-run tables, read once per process: the abilities a run can offer ("DataInGame/AbilitiesSkill")
// and, per world, which of them it offers with their caps, exclusion groups and weights, and its boss-box
// rewards ("DataInGame/WorldInfoGameplay"). Held by WorldControlStage; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/data/attributes/attribute_parse.h"

namespace harrow {

struct RewardInfo;

struct AbilitiesSkillDefinition {
    FIELDS(Attributes, id, type, name, description)

    const std::string& GetNameAbilitySkill() const { return name; }
    const std::string& GetDescriptionAbilitySkill() const { return description; }

    // The first attribute's summed value caps a value-capped ability.
    std::vector<AttributeParse> Attributes;
    int id = 0;
    int type = 0;
    std::string name;
    std::string description;
};

struct WorldInfoGameplayDefinition {
    FIELDS(id, SkillAbilitiesId, SkillAbilitiesMaxAmount, SkillAbilitiesMaxValue, randomRatio, indexGroupAbilities,
           randomRatioGroup, randomRatioArmoryLeft, randomRatioArmoryRight, rewardTypesBox, rewardIdsBox,
           rewardValuesBox, randomRatioBox)

    // The last position of the id; -1 when absent.
    int GetIndexOfAbilititySkill(int idAbilitySkill) const;
    // One boss-box reward drawn by randomRatioBox, rarity 1; false when the box has nothing to draw.
    bool GetRewardOpenBox(RewardInfo& reward) const;
    bool operator==(const WorldInfoGameplayDefinition& other) const { return id == other.id; }

    int id = 0;
    // The eight arrays after it are parallel to it.
    std::vector<int> SkillAbilitiesId;
    // 0: no count limit.
    std::vector<int> SkillAbilitiesMaxAmount;
    // With no count limit: the cap on the first attribute's summed value; 0 or below none.
    std::vector<float> SkillAbilitiesMaxValue;
    std::vector<int> randomRatio;
    // Abilities of one group above 0 are never offered together.
    std::vector<int> indexGroupAbilities;
    std::vector<int> randomRatioGroup;
    std::vector<int> randomRatioArmoryLeft;
    std::vector<int> randomRatioArmoryRight;
    std::vector<int> rewardTypesBox;
    std::vector<int> rewardIdsBox;
    std::vector<int> rewardValuesBox;
    std::vector<float> randomRatioBox;
};

class WorldInfoGameplay {
public:
    static constexpr const char* pathAbilitiesSkill = "DataInGame/AbilitiesSkill";
    static constexpr const char* pathWorldInfoGameplay = "DataInGame/WorldInfoGameplay";

    void Init();
    void InitAbilitiesSkill();
    void InitWorldInfoGameplay();
    // Parse the table texts; a text that does not parse leaves the list empty (logged).
    void ReadAbilitiesSkill(const std::string& text);
    void ReadWorldInfoGameplay(const std::string& text);
    // The first row or definition with the id; null when none.
    const WorldInfoGameplayDefinition* GetWorldInfoGameplay(int idWorld) const;
    const AbilitiesSkillDefinition* GetAbilitySkill(int idAbilitySkill) const;

    std::vector<AbilitiesSkillDefinition> listAbilitiesSkillDefinition;
    std::vector<WorldInfoGameplayDefinition> listWorldInfoGameplayDefinition;
};

}  // namespace harrow
