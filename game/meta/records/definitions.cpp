/*
 * Turns rows of the built-in tables into what the game uses: reward lists, mods, icons and display
 * text. Each method is const and derives its result from the row's own fields, with icons, group
 * names and mod descriptions looked up in shared tables. Equipment and perks share one conversion
 * from attributes to mods, and a perk's text lines are built from that same mod list.
 */
#include "game/meta/records/definitions.h"

#include "engine/core/text/text.h"
#include "engine/math/mathf.h"
#include "game/meta/builtin_data.h"
#include "game/meta/meta_ids.h"
#include "game/meta/records/reward_info.h"
#include "game/meta/records/stats.h"
#include "game/meta/services/general_assets.h"

namespace harrow {

namespace {

// Keeps the order of the attributes; a non-empty value list wins over the single value, which is
// then ignored.
std::vector<Mod> ModsOf(const std::vector<AttributeParse>& attributes) {
    std::vector<Mod> mods;
    for (const AttributeParse& a : attributes) {
        mods.push_back(a.values.empty() ? Mod(a.id, a.value) : Mod(a.id, a.values));
    }
    return mods;
}

}  // namespace

RewardList StageRewardDefinition::GetRewards() const {
    RewardList rewards;
    // The type list sets the number of rewards. Shorter id or value lists are filled with 0, so
    // types {1, 2} with values {50} give a second reward of value 0.
    for (size_t i = 0; i < rewardTypes.size(); i++) {
        int id = i < rewardIds.size() ? rewardIds[i] : 0;
        int value = i < rewardValues.size() ? rewardValues[i] : 0;
        rewards.push_back(std::make_shared<RewardInfo>(rewardTypes[i], id, value, 1));
    }
    return rewards;
}

Ref<Sprite> EquipmentDefinition::GetIcon() const {
    // Row ids start at 1 and the icon list at 0, so row 1 shows asset 0.
    return GeneralAssets::Instance().equipmentIcons.GetAsset(id - 1);
}

std::vector<Mod> EquipmentDefinition::GetMods() const {
    return ModsOf(Attributes);
}

int EquipmentUpgradeDefinition::GetValue(int rarity) const {
    switch (rarity) {
        case 1:
            return common;
        case 2:
            return great;
        case 3:
            return rare;
        case 4:
            return epic;
        case 5:
            return legendary;
        case 6:
            return relic;
        default:
            return 0;
    }
}

std::vector<Mod> WeaponPerkDefinition::GetMods() const {
    return ModsOf(Attributes);
}

std::string ModDefinition::Line(const std::vector<float>& values) const {
    std::vector<std::string> texts;
    for (float v : values) {
        int whole = Mathf::RoundToInt(v);
        // The sign is decided after rounding: with addSign, 2.5 becomes "+2", 0.4 becomes "0"
        // without a plus, and -3 keeps the minus of its own text.
        texts.push_back((addSign && whole > 0 ? "+" : "") + IntText(whole));
    }
    std::vector<FormatArg> args(texts.begin(), texts.end());
    return "> " + FormatList(description, args.data(), args.size());
}

std::vector<std::string> WeaponPerkDefinition::GetModsInfo() const {
    std::vector<std::string> lines;
    for (const Mod& mod : GetMods()) {
        // A mod without a description row adds no line, so the result can be shorter than GetMods
        // and its indices need not match.
        if (const ModDefinition* definition = mod.GetDescription()) lines.push_back(definition->Line(mod.values));
    }
    return lines;
}

std::string TalentDefinition::GroupName() const {
    return BuiltinData::Instance().GetTalentGroup(group).name;
}

std::string ShopItemDefinition::CostText() const {
    // Only real money gets the dollar sign; a price of 500 in another currency reads "500".
    return (currency == IDs::CURRENCY_MONEY ? "$" : "") + FloatG7(price);
}

Ref<Sprite> ShopItemDefinition::Icon() const {
    return GeneralAssets::Instance().shopItemIcons.GetAsset(id - 1);
}

Ref<Sprite> ChestDefinition::Icon() const {
    return GeneralAssets::Instance().chestIcons.GetAsset(id - 1);
}

}  // namespace harrow
