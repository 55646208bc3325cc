// One reward of any source (stage, battle, chest, shop offer, level-up, offline time), applied in one
// place by GeneralAPI::ClaimReward. A reward is shared: claiming may rewrite its type, id and value, and the
// callers that hold it see the reward as it was granted.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace harrow {

class Sprite;

struct RewardInfo {
    RewardInfo() = default;
    // The display rarity of coin, gem, stamina, chest keys and offline coin is fixed; others keep the one given.
    RewardInfo(int type, int id, int value, int rarity);

    // The icon of currency, equipment, map and chest-key rewards; none for the other types.
    Ref<Sprite> Icon() const;

    // IDs reward types: 1 currency ... 7 offline seconds.
    int type = 0;
    // Currency id, equipment row id (0 or less: a random row), chest id, or for offline seconds the currency
    // they turn into.
    int id = 0;
    // The amount; seconds for offline time, 1 for equipment.
    int value = 0;
    // The item's rarity for equipment; the frame colour for the rest.
    int rarity = 0;
};

using RewardList = std::vector<std::shared_ptr<RewardInfo>>;

}  // namespace harrow
