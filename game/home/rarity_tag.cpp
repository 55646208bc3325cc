/*
 * Colours a tag and its text from the shared asset lists, with the rarity as a zero-based index.
 */
#include "game/home/rarity_tag.h"

#include "game/meta/services/general_assets.h"

namespace harrow {

void ShowRarityColours(ImageWithText& tag, int rarity) {
    const GeneralAssets& assets = GeneralAssets::Instance();
    auto index = static_cast<size_t>(rarity);
    // Both lists must hold the index, so one shorter list leaves tag and text alike untouched.
    if (rarity < 0 || index >= assets.rarityDarkColors.size() || index >= assets.rarityLightColors.size()) return;
    if (Text* label = tag.label()) label->SetColor(assets.rarityDarkColors[index]);
    if (Image* picture = tag.image()) picture->SetColor(assets.rarityLightColors[index]);
}

}  // namespace harrow
