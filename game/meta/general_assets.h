// The designer-filled sprite lists that give every currency, equipment, map, offer, chest, talent
// group and perk group its icon, and the rarity colours. A data asset ("GeneralAssets") loaded on first access
// and kept for the process. A missing entry gives the list's default sprite (logged).
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "framework/core/assets_list.h"

namespace harrow {

class GeneralAssets : public Object {
public:
    FIELDS(heroIcons, enemyIcons, currencyIcons, commonIcons, skillIcons, equipmentIcons, mapIcons, rarityWeaponSlots,
           raritySlots, weaponRarityIcons, shopItemIcons, chestIcons, talentIcons, rarityLightColors, rarityDarkColors,
           perkGroupIcons)

    static GeneralAssets& Instance();
    // Forgets the instance, as a new process would.
    static void ResetInstance();

    // By id - 1 unless noted.
    SpritesList heroIcons;
    SpritesList enemyIcons;
    SpritesList currencyIcons;
    SpritesList commonIcons;
    SpritesList skillIcons;
    SpritesList equipmentIcons;
    SpritesList mapIcons;
    SpritesList rarityWeaponSlots;
    SpritesList raritySlots;
    SpritesList weaponRarityIcons;
    SpritesList shopItemIcons;
    SpritesList chestIcons;
    SpritesList talentIcons;
    // Indexed by the rarity itself, so entry 0 is unused.
    std::vector<Color> rarityLightColors;
    std::vector<Color> rarityDarkColors;
    SpritesList perkGroupIcons;
};

}  // namespace harrow
