/*
 * Settles the rarity a reward is shown with and finds its icon by type. Certain currencies, chest
 * keys and offline gold carry a fixed display rarity, which replaces the one passed in when the
 * reward is built.
 */
#include "game/meta/records/reward_info.h"

#include "game/meta/meta_ids.h"
#include "game/meta/services/general_assets.h"

namespace harrow {

namespace {

// The frame colours that belong to the reward itself; 0 keeps the rarity given.
int DisplayRarity(int type, int id) {
    if (type == IDs::REWARD_CURRENCY) {
        if (id == IDs::CURRENCY_GOLD) return IDs::RARITY_LEGENDARY;
        if (id == IDs::CURRENCY_GEM) return IDs::RARITY_EPIC;
        if (id == IDs::CURRENCY_STAMINA) return IDs::RARITY_GREAT;
    }
    if (type == IDs::REWARD_CHEST_KEY) {
        if (id == IDs::CHEST_NORMAL) return IDs::RARITY_GREAT;
        if (id == IDs::CHEST_PREMIUM || id == IDs::CHEST_PREMIUM_X10) return IDs::RARITY_RELIC;
    }
    // Offline time that pays gold gets the same frame as gold itself.
    if (type == IDs::REWARD_OFFLINE_SECONDS && id == IDs::CURRENCY_GOLD) return IDs::RARITY_LEGENDARY;
    return 0;
}

}  // namespace

RewardInfo::RewardInfo(int type_, int id_, int value_, int rarity_) : type(type_), id(id_), value(value_) {
    // Gold built with rarity 1 ends up legendary, while equipment built with rarity 3 keeps 3.
    int fixed = DisplayRarity(type_, id_);
    rarity = fixed > 0 ? fixed : rarity_;
}

Ref<Sprite> RewardInfo::Icon() const {
    GeneralAssets& assets = GeneralAssets::Instance();
    // Each type has its own icon list, and ids start at 1 in all four.
    switch (type) {
        case IDs::REWARD_CURRENCY:
            return assets.currencyIcons.GetAsset(id - 1);
        case IDs::REWARD_EQUIPMENT:
            return assets.equipmentIcons.GetAsset(id - 1);
        case IDs::REWARD_UNLOCK_MAP:
            return assets.mapIcons.GetAsset(id - 1);
        case IDs::REWARD_CHEST_KEY:
            return assets.chestIcons.GetAsset(id - 1);
        default:
            // Types without a case, offline seconds among them, have no icon, so callers must
            // expect null.
            return nullptr;
    }
}

}  // namespace harrow
