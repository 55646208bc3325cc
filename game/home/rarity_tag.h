// The small tags of the home screens' cards and tiles (a level, an amount) wear their item's rarity: the rarity's
// light colour on the tag, its dark colour on the text. A free function over a tag its caller owns.
#pragma once

#include "framework/ui/image_with_text.h"

namespace harrow {

// A rarity the colour lists lack leaves the tag as it is.
void ShowRarityColours(ImageWithText& tag, int rarity);

}  // namespace harrow
