/*
 * Grants a chest's contents: fixed default rewards first, then a number of weighted random
 * equipment draws. ClaimRewards picks the chest whose tables and counters apply, calls Draw on it
 * once per draw, and raises its onClaimed with the whole list. Draw keeps the count towards the
 * guarantee in a stored node, so it carries over between claims, while ResetSession counts
 * sessions and adds free stock.
 */
#include "framework/core/numbers/math_helper.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/shop_items_group.h"
#include "game/meta/meta_ids.h"
#include "game/meta/records/shop_item_data.h"
#include "game/meta/services/general_api.h"

namespace harrow {

namespace {

// The weight that stands for the guarantee: large, though not a certainty.
constexpr int kGuaranteeWeight = 10000;

}  // namespace

ChestData::ChestData(int id) : ShopItemData(id) {
    m_GuaranteedCount = AddData(std::make_shared<IntegerData>(10, 0));
    m_SessionCount = AddData(std::make_shared<IntegerData>(11, 0));
}

const ShopItemDefinition& ChestData::Definition() const {
    return ChestDefinitionRow();
}

const ChestDefinition& ChestData::ChestDefinitionRow() const {
    return BuiltinData::Instance().GetChest(Id());
}

void ChestData::ResetSession() {
    ShopItemData::ResetSession();
    m_SessionCount->Value(SessionCount() + 1);
    // The first session stocks the normal chest with one; the row's free keys start with the
    // second session, so one call never makes both grants.
    if (SessionCount() == 1 && Id() == IDs::CHEST_NORMAL) AddToStock(1);
    int freeKeys = ChestDefinitionRow().freeKeyAtStartOfSession;
    if (SessionCount() >= 2 && freeKeys > 0) AddToStock(freeKeys);
}

// The ten-pack draws on the premium chest's tables, pity counter, sold count and fixed rewards; only the number
// of draws and the first-time test are its own.
RewardList ChestData::ClaimRewards() {
    int n = ChestDefinitionRow().draw;
    ChestData* source = this;
    if (Id() == IDs::CHEST_PREMIUM_X10) {
        GameData* data = GameData::Instance();
        std::shared_ptr<ChestData> premium = data ? data->ShopItemsGroup().GetChest(IDs::CHEST_PREMIUM) : nullptr;
        if (!premium) throw std::logic_error("The ten-pack needs the premium chest");
        source = premium.get();
    }
    RewardList result = GeneralAPI::ClaimRewards(source->GetDefaultRewards(UsageNumber() == 1));
    // Taken once before the loop, so each draw of this claim gets the same answer: a normal chest
    // not yet sold yields weapons.
    bool neverBought = source->Id() == IDs::CHEST_NORMAL && source->SoldCount() == 0;
    for (int i = 0; i < n; i++) {
        for (const auto& reward : source->Draw(neverBought)) result.push_back(reward);
    }
    source->onClaimed.Raise(result);
    return result;
}

RewardList ChestData::Draw(bool neverBought) {
    const ChestDefinition& row = ChestDefinitionRow();
    if (row.equipmentRewards.empty()) return {};
    // The count holds the draws since the last guaranteed entry: with guaranteeNumber 10 it is 9
    // after nine misses, and the tenth draw is boosted.
    bool guarantee = row.guaranteeNumber > 0 && GuaranteedCount() >= row.guaranteeNumber - 1;
    std::vector<int> weights;
    bool boosted = false;
    for (const ChestReward& entry : row.equipmentRewards) {
        // One entry at most is boosted, the first guaranteed one: chances 70, 25, 5 with the last
        // guaranteed become 70, 25, 10000, about 99 % for it.
        bool boost = guarantee && !boosted && entry.guaranteed;
        boosted = boosted || boost;
        weights.push_back(boost ? kGuaranteeWeight : entry.chance);
    }
    const ChestReward& entry =
        row.equipmentRewards.at(static_cast<size_t>(Randomize::GetRandomIndexOfChances(weights)));
    int slot = neverBought ? IDs::EQ_SLOT_WEAPON : 1 + Randomize::GetRandomIndexOfChances(entry.equipmentRatios);
    const EquipmentDefinition* equipment = BuiltinData::Instance().GetEquipment(0, slot, true);
    RewardList claimed;
    // A slot without a visible row draws nothing; the content test keeps such slots at weight 0.
    if (equipment) {
        claimed = GeneralAPI::ClaimReward(
            std::make_shared<RewardInfo>(IDs::REWARD_EQUIPMENT, equipment->id, 1, entry.rarity));
    }
    // A guaranteed entry clears the count even when it came up by plain chance, and a draw that
    // yielded no equipment still counts.
    m_GuaranteedCount->Value(entry.guaranteed ? 0 : GuaranteedCount() + 1);
    return claimed;
}

}  // namespace harrow
