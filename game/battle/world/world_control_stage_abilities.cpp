/*
 * Draws the ability offers of a run and records what the player picks. An offer first recounts the
 * picks kept in dataPlayerInWorldSave, then drops capped abilities, thins each group to one member
 * and draws by weight from the rest. The result waits in the run state behind an active flag until
 * a pick clears it. The armory follows the same path with two draws, pauses the battle while its
 * offer is open and marks the stage at which it was taken.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "game/battle/main_game_play.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/logic_api.h"
#include "game/units/base_unit.h"

namespace harrow {
namespace {

constexpr const char* kNoAbilityRow = "Ko the index == -1 dc , loi~ chua co data abilities data";
constexpr int kTypeRatioAfterStage = 1;
constexpr int kTypeRatioArmoryLeft = 2;
constexpr int kMedkitAttribute = 9;

const WorldInfoGameplayDefinition* Row() {
    return WorldControlStage::worldInfoGameplayCurrent.get();
}

// Reads 0 for a missing entry, so a table column shorter than the id list means weight 0, no group
// or no cap instead of a read past the end.
template <class T>
T At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : T{};
}

// The instant heal works at the pick itself: it is never kept among the run's abilities.
void HealAtPick(int id) {
    if (id != DataPlayerInWorldSave::kInstantHealAbility || !WorldControlStage::worldInfoGameplay) return;
    const AbilitiesSkillDefinition* definition = WorldControlStage::worldInfoGameplay->GetAbilitySkill(id);
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // Without a running battle or a controlled unit the heal is skipped, yet the pick itself still
    // goes through.
    BaseUnit* unit = battle ? battle->GetUnitDic(battle->keyUnitControl) : nullptr;
    if (!definition || !unit) return;
    float share = 0.0f;
    for (const AttributeParse& attribute : definition->Attributes) {
        if (attribute.id == kMedkitAttribute) {
            share = attribute.value;
            break;
        }
    }
    // The unit's own healing bonus is added to the share, not multiplied; without a matching
    // attribute the share stays 0 and the bonus alone heals.
    unit->RegenhpMyself(share + unit->infoUnit.healingEffency);
}

}  // namespace

void WorldControlStage::Init() {
    worldInfoGameplay = std::make_unique<WorldInfoGameplay>();
    worldInfoGameplay->InitAbilitiesSkill();
    worldInfoGameplay->InitWorldInfoGameplay();
    inited = true;
}

// Needs Init first, since the row comes from worldInfoGameplay. The row is copied, so the run
// keeps its own values. Ends by opening the offer that precedes the first stage.
void WorldControlStage::InitAbilitySkillWorldCurrent(int idWorld) {
    const WorldInfoGameplayDefinition* row =
        worldInfoGameplay ? worldInfoGameplay->GetWorldInfoGameplay(idWorld) : nullptr;
    if (!row) Log::Error("No ability row for world " + std::to_string(idWorld));
    worldInfoGameplayCurrent = row ? std::make_shared<WorldInfoGameplayDefinition>(*row) : nullptr;
    listIdAbilitySkillInWorld.clear();
    listChanceAbilitySkillInWorld.clear();
    listIdAbilitySkillWorldChoice.clear();
    listAmountAbilitySkillWorldChoice.clear();
    dicValueTypeAbilitySkillWorldChoice.clear();
    ActivePickAbilitySkill();
}

void WorldControlStage::ActivePickAbilitySkill() {
    // The recount must precede the draw, which reads these totals to find capped abilities;
    // without it the latest pick would not count.
    SetInfoDicValueTypeAbilitiesSkill();
    dataPlayerInWorldSave.ActivePickAbilitiesSkill(RandomAbilitySkillWorld(3, kTypeRatioAfterStage));
}

void WorldControlStage::PickedAbilitySkill(int id) {
    HealAtPick(id);
    dataPlayerInWorldSave.PickAbilitiesSkill(id);
}

void WorldControlStage::ActivePickAbilitySkillArmory() {
    SetInfoDicValueTypeAbilitiesSkill();
    // Two separate draws with different weights, left first. Neither knows of the other, so the
    // same id can come up in both.
    std::vector<int> ids = RandomAbilitySkillWorld(1, kTypeRatioArmoryLeft);
    for (int id : RandomAbilitySkillWorld(1, 3)) ids.push_back(id);
    dataPlayerInWorldSave.ActivePickAbilitiesSkillArmory(std::move(ids));
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->PauseGame();
}

bool WorldControlStage::ArmoryTakenThisStage() {
    return dataPlayerInWorldSave.stageVuaNhanSkillArmory == indexStageInWorld;
}

void WorldControlStage::PickedAbilitySkillArmory(const std::vector<int>& ids) {
    for (int id : ids) HealAtPick(id);
    dataPlayerInWorldSave.PickAbilitiesSkillArmory(ids);
    // Pairs with the pause made when the armory offer opened.
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->ResumeGame();
}

// Rebuilds the totals from the pick list rather than adding to them, so it can be called
// repeatedly. Picks 3, 5, 3 give ids 3, 5 with amounts 2, 1; the two lists are parallel and must
// change together.
void WorldControlStage::SetInfoDicValueTypeAbilitiesSkill() {
    listIdAbilitySkillWorldChoice.clear();
    listAmountAbilitySkillWorldChoice.clear();
    dicValueTypeAbilitySkillWorldChoice.clear();
    const WorldInfoGameplayDefinition* row = Row();
    for (int id : dataPlayerInWorldSave.listIdAbilitiesSkillPick) {
        auto found = std::find(listIdAbilitySkillWorldChoice.begin(), listIdAbilitySkillWorldChoice.end(), id);
        if (found == listIdAbilitySkillWorldChoice.end()) {
            listIdAbilitySkillWorldChoice.push_back(id);
            listAmountAbilitySkillWorldChoice.push_back(1);
        } else {
            listAmountAbilitySkillWorldChoice[static_cast<size_t>(found - listIdAbilitySkillWorldChoice.begin())] += 1;
        }
        int index = row ? row->GetIndexOfAbilititySkill(id) : -1;
        if (index < 0) {
            Log::Error(kNoAbilityRow);
            continue;
        }
        // Values are summed just for abilities capped by value, those with no amount cap and a
        // positive value cap. The loop runs once per pick, so a repeated pick adds its attributes
        // again.
        if (At(row->SkillAbilitiesMaxAmount, index) != 0 || At(row->SkillAbilitiesMaxValue, index) <= 0.0f) continue;
        const AbilitiesSkillDefinition* definition =
            worldInfoGameplay ? worldInfoGameplay->GetAbilitySkill(id) : nullptr;
        if (!definition) continue;
        for (const AttributeParse& attribute : definition->Attributes) {
            dicValueTypeAbilitySkillWorldChoice[attribute.id] += attribute.value;
        }
    }
}

// An amount cap takes precedence: with a cap of 3, the third pick closes the ability. Otherwise
// the summed value decides, and with neither cap it stays open. An id missing from the row is
// logged and treated as open.
bool WorldControlStage::isMaxValueAbilitySkill(int id, int amount) {
    const WorldInfoGameplayDefinition* row = Row();
    int index = row ? row->GetIndexOfAbilititySkill(id) : -1;
    if (index < 0) {
        Log::Error(kNoAbilityRow);
        return false;
    }
    int maxAmount = At(row->SkillAbilitiesMaxAmount, index);
    if (maxAmount != 0) return amount >= maxAmount;
    float maxValue = At(row->SkillAbilitiesMaxValue, index);
    if (maxValue <= 0.0f) return false;
    const AbilitiesSkillDefinition* definition = worldInfoGameplay ? worldInfoGameplay->GetAbilitySkill(id) : nullptr;
    // A value-capped ability without attributes has nothing to sum; it is not capped.
    if (!definition || definition->Attributes.empty()) return false;
    // Only the first attribute is compared. Sums are kept per attribute id, so two value-capped
    // abilities sharing an attribute fill each other's cap: 0.25 from each reaches a cap of 0.5.
    auto sum = dicValueTypeAbilitySkillWorldChoice.find(definition->Attributes.front().id);
    float total = sum == dicValueTypeAbilitySkillWorldChoice.end() ? 0.0f : sum->second;
    return total >= maxValue;
}

std::vector<int> WorldControlStage::RandomAbilitySkillWorld(int amountSkill, int typeRatio) {
    const WorldInfoGameplayDefinition* row = Row();
    if (!row) return {};
    // A copy, because entries are erased below and the row must stay whole for later offers. The
    // weights, groups and group weights built next are parallel to it.
    std::vector<int> ids = row->SkillAbilitiesId;
    const std::vector<int>& sourceWeights = typeRatio == kTypeRatioAfterStage   ? row->randomRatio
                                            : typeRatio == kTypeRatioArmoryLeft ? row->randomRatioArmoryLeft
                                                                                : row->randomRatioArmoryRight;
    std::vector<int> weights(ids.size()), groups(ids.size()), groupWeights(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        weights[i] = At(sourceWeights, static_cast<int>(i));
        groups[i] = At(row->indexGroupAbilities, static_cast<int>(i));
        groupWeights[i] = At(row->randomRatioGroup, static_cast<int>(i));
    }
    // Capped abilities leave every list at their current position, found by id.
    for (size_t k = listIdAbilitySkillWorldChoice.size(); k-- > 0;) {
        int id = listIdAbilitySkillWorldChoice[k];
        // Only picked abilities are tested. The instant heal is never stored as a pick, so no cap
        // removes it from the offers.
        if (!isMaxValueAbilitySkill(id, listAmountAbilitySkillWorldChoice[k])) continue;
        auto found = std::find(ids.begin(), ids.end(), id);
        if (found == ids.end()) continue;
        auto at = found - ids.begin();
        ids.erase(found);
        weights.erase(weights.begin() + at);
        groups.erase(groups.begin() + at);
        groupWeights.erase(groupWeights.begin() + at);
    }
    // One member of every group survives, drawn by the group weights.
    std::vector<std::pair<int, std::vector<int>>> members;
    // Runs after capped abilities are gone, so a capped member cannot win its group's place. Group
    // 0 or below means ungrouped, and such abilities all stay.
    for (size_t i = 0; i < ids.size(); ++i) {
        if (groups[i] <= 0) continue;
        auto group = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == groups[i]; });
        if (group == members.end()) {
            members.push_back({groups[i], {static_cast<int>(i)}});
        } else {
            group->second.push_back(static_cast<int>(i));
        }
    }
    std::vector<int> excluded;
    for (const auto& [group, positions] : members) {
        if (positions.size() < 2) continue;
        std::vector<int> chances;
        for (int p : positions) chances.push_back(groupWeights[static_cast<size_t>(p)]);
        // Weights that sum to 0 cannot be drawn by weight: the group keeps its first member rather than none.
        int kept = std::max(CoreGameBase::LogicAPI::CalcRandomWithChances(chances), 0);
        for (size_t m = 0; m < positions.size(); ++m) {
            // Losers are gathered by id and erased later, since members holds positions that an
            // erase here would shift.
            if (static_cast<int>(m) != kept) excluded.push_back(ids[static_cast<size_t>(positions[m])]);
        }
    }
    for (int id : excluded) {
        auto found = std::find(ids.begin(), ids.end(), id);
        if (found == ids.end()) continue;
        // Weights go first, while found still gives the position. Groups and group weights are no
        // longer read, so they are left as they are.
        weights.erase(weights.begin() + (found - ids.begin()));
        ids.erase(found);
    }
    std::vector<int> result;
    auto positions = CoreGameBase::LogicAPI::CalcRandomWithChancesNotDuplicate(weights, amountSkill);
    if (!positions) return result;
    // The drawn positions index ids, which holds only while ids and weights have been shortened in
    // step.
    for (int p : *positions) result.push_back(ids[static_cast<size_t>(p)]);
    return result;
}

void DataPlayerInWorldSave::ActivePickAbilitiesSkill(std::vector<int> ids) {
    listIdAbilitiesRdPick = std::move(ids);
    isActivePickAbilitiesSkill = true;
}

// Closes the offer and keeps the pick; an id picked again is stored again, and those repeats are
// what the amount cap counts.
void DataPlayerInWorldSave::PickAbilitiesSkill(int id) {
    isActivePickAbilitiesSkill = false;
    AddIdAbiliteSkillIntoList(id);
    listIdAbilitiesRdPick.clear();
}

void DataPlayerInWorldSave::AddIdAbiliteSkillIntoList(int id) {
    if (id != kInstantHealAbility) listIdAbilitiesSkillPick.push_back(id);
}

void DataPlayerInWorldSave::ActivePickAbilitiesSkillArmory(std::vector<int> ids) {
    listIdAbilitiesRdPickArmory = std::move(ids);
    isActivePickAbilitiesSkillArmory = true;
}

void DataPlayerInWorldSave::PickAbilitiesSkillArmory(const std::vector<int>& ids) {
    isActivePickAbilitiesSkillArmory = false;
    // Stamped even when ids is empty, so closing the armory without a pick also counts as taken
    // for this stage.
    stageVuaNhanSkillArmory = WorldControlStage::indexStageInWorld;
    for (int id : ids) AddIdAbiliteSkillIntoList(id);
    // Cleared after the loop, because ids is a reference and may be this very list.
    listIdAbilitiesRdPickArmory.clear();
}

}  // namespace harrow
