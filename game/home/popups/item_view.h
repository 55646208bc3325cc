// The small reward tile of the home screens: a frame coloured by rarity, an icon fitted inside it and the
// amount, shrunk to fit the tile when long. Used by the shop, the reward popups and the stage-reward rows.
// Owned by its scene object.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/ui/image_with_text.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

class ItemView : public Component {
public:
    FIELDS(id, imgBg, imgIcon, iwtValue, txtValue, maxBgSize, iconFixedRatio)

    void Init(const RewardInfo& reward, int tileId);
    void Init(Sprite* icon, int value, int rarity);
    // Frame, icon and amount tag in grey, for a reward that cannot be had yet; a later Init keeps it.
    void ShowGrey(bool grey);

    int id = 0;
    Ref<Image> imgBg;
    Ref<Image> imgIcon;
    // The amount on a tag in the rarity's colours (light tag, dark text); either this or txtValue may be absent.
    Ref<ImageWithText> iwtValue;
    Ref<Text> txtValue;
    Vector2 maxBgSize{150, 150};
    float iconFixedRatio = 0.7f;

private:
    void Show(Sprite* icon, int value, int rarity);

    void ShowTag(int value, int rarity);
    int TagRarity() const;

    // The amounts' designed sizes, before a long number shrinks them.
    float mBaseFontSize = 0.0f;
    float mBaseTagFontSize = 0.0f;
    int mRarity = 1;
    bool mGrey = false;
};

}  // namespace harrow
