/*
 * Grants rewards by routing each one, by its type, to the group of the player data that holds it,
 * and reports what was granted. Offline time takes a detour: it is first converted to an amount of
 * gold or material and then claimed as a currency. The RewardInfo objects are changed in place and
 * shared with the returned lists, so a caller sees the drawn equipment id or the converted amount
 * in its own object. The player data must be set up before any claim that touches it.
 */
#include "game/meta/services/general_api.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/misc_group.h"
#include "game/meta/groups/shop_items_group.h"
#include "game/meta/groups/talents_group.h"
#include "game/meta/meta_ids.h"
#include "game/meta/records/stats.h"

namespace harrow {

namespace {

constexpr float kCoinPerScrap = 520.0f;

}  // namespace

// The word class is needed because this method's name hides the type GameData inside GeneralAPI.
class GameData& GeneralAPI::GameData() {
    ::harrow::GameData* data = ::harrow::GameData::Instance();
    if (!data) throw std::logic_error("The player data is not set up");
    return *data;
}

RewardList GeneralAPI::ClaimReward(const std::shared_ptr<RewardInfo>& reward) {
    // A null reward or a type outside 1 to 7 grants nothing and gives an empty list, before the
    // player data is asked for.
    if (!reward || reward->type < 1 || reward->type > 7) return {};
    class GameData& data = GameData();
    switch (reward->type) {
        case IDs::REWARD_CURRENCY:
            data.CurrenciesGroup().Add(reward->id, reward->value);
            break;
        case IDs::REWARD_EQUIPMENT: {
            // An id of 0 or less draws a random visible row of any slot.
            const EquipmentDefinition* row = BuiltinData::Instance().GetEquipment(std::max(reward->id, 0), 0, true);
            if (!row) return {};
            data.EquipmentsGroup().CreateNewEquipmentItemAndAddToInventory(row, reward->rarity, 1);
            // Writes the drawn row back, so that a random reward names the item that was really
            // created.
            reward->id = row->id;
            break;
        }
        case IDs::REWARD_EXP:
            data.MiscGroup().AddExp(reward->value);
            break;
        case IDs::REWARD_CHEST_KEY:
            if (std::shared_ptr<ChestData> chest = data.ShopItemsGroup().GetChest(reward->id))
                chest->AddToStock(reward->value);
            break;
        case IDs::REWARD_OFFLINE_SECONDS: {
            ConvertOfflineRewardToReward(reward);
            // The type is now a currency, so the second call ends in the currency case and the
            // recursion goes one level deep. With an id that has no conversion the type is
            // unchanged and nothing is granted.
            if (reward->type == IDs::REWARD_CURRENCY) return ClaimReward(reward);
            return {};
        }
        default:
            break;  // map and feature unlocks are only passed back
    }
    return {reward};
}

// Keeps the order of the input and leaves out rewards that granted nothing, so the result can be
// shorter than the input.
RewardList GeneralAPI::ClaimRewards(const RewardList& rewards) {
    RewardList claimed;
    for (const auto& reward : rewards) {
        for (auto& granted : ClaimReward(reward)) claimed.push_back(std::move(granted));
    }
    return claimed;
}

// The reward must not be null and should be converted once: the type is not checked here, so a
// second call would read the finished amount as seconds again.
std::shared_ptr<RewardInfo> GeneralAPI::ConvertOfflineRewardToReward(const std::shared_ptr<RewardInfo>& reward) {
    TotalStats stats;
    stats.AddMods(GameData().TalentsGroup().GetMods());
    // A coinOffline of exactly 0 counts as not set and falls back to the constant rate.
    float rate = stats.coinOffline == 0.0f ? static_cast<float>(Constants::OFFLINE_COIN_TEMP) : stats.coinOffline;
    // Integer division drops an unfinished step, so time short of one full step earns nothing.
    int minutes = reward->value / Constants::OFFLINE_STEP_SECONDS;
    if (reward->id == IDs::CURRENCY_GOLD) {
        reward->type = IDs::REWARD_CURRENCY;
        reward->value = static_cast<int>(std::nearbyint(rate * static_cast<float>(minutes)));
    } else if (reward->id >= IDs::MATERIAL_ARMOR && reward->id <= IDs::MATERIAL_DRONE) {
        reward->type = IDs::REWARD_CURRENCY;
        // At a rate of 10, 90 steps are worth 900 coins, and 900 / 520 = 1.73 gives 2 materials.
        // In the default rounding mode halves go to the even number: 260 coins are 0.5 and give 0.
        reward->value = static_cast<int>(std::nearbyint(rate * static_cast<float>(minutes) / kCoinPerScrap));
    }
    return reward;
}

}  // namespace harrow
