// The reward sink. Every reward of the game goes through ClaimReward, which changes the saved groups
// (currencies, inventory, experience, chest keys) and answers the rewards as granted, for the reward popups.
// Static only; it reaches the groups through GameData.
#pragma once

#include <memory>

#include "game/meta/reward_info.h"

namespace harrow {

class GameData;

class GeneralAPI {
public:
    GeneralAPI() = delete;

    static class GameData& GameData();
    // A new list holding the reward as granted; empty for a type outside 1 to 7 or unconvertible offline time.
    static RewardList ClaimReward(const std::shared_ptr<RewardInfo>& reward);
    static RewardList ClaimRewards(const RewardList& rewards);
    // Turns offline seconds into coin or scraps, in place; an id that does not convert is left as it is.
    static std::shared_ptr<RewardInfo> ConvertOfflineRewardToReward(const std::shared_ptr<RewardInfo>& reward);
};

}  // namespace harrow
