#include "game/home/popups/item_view.h"

#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "game/home/fitted_text.h"
#include "game/home/rarity_tag.h"
#include "game/meta/meta_ids.h"
#include "game/meta/services/general_assets.h"

namespace harrow {
namespace {

constexpr int kPlainRarity = 1;

}  // namespace

void ItemView::Init(const RewardInfo& reward, int tileId) {
    id = tileId;
    // An equipment reward without a row is a random piece: it shows the equipment list's default picture (what
    // the lookup of such an id falls back to), taken directly so that no bad index is logged.
    bool randomPiece = reward.type == IDs::REWARD_EQUIPMENT && reward.id <= 0;
    Sprite* icon =
        randomPiece ? GeneralAssets::Instance().equipmentIcons.defaultAsset.TryGet() : reward.Icon().TryGet();
    Show(icon, reward.value, reward.rarity);
}

void ItemView::Init(Sprite* icon, int value, int rarity) {
    Show(icon, value, rarity);
    Owner().SetActive(true);
}

void ItemView::Show(Sprite* icon, int value, int rarity) {
    GeneralAssets& assets = GeneralAssets::Instance();
    if (imgBg) imgBg->SetSprite(assets.raritySlots.GetAsset(rarity - 1).TryGet());
    if (imgIcon) {
        imgIcon->SetSprite(icon);
        imgIcon->preserveAspect = true;
        Vector2 frame = imgBg ? dynamic_cast<Rectangle&>(imgBg->GetTransform()).Size() : maxBgSize;
        if (frame.x <= 0.0f || frame.y <= 0.0f) frame = maxBgSize;
        float side = std::min(frame.x, frame.y) * iconFixedRatio;
        dynamic_cast<Rectangle&>(imgIcon->GetTransform()).SetSize({side, side});
    }
    if (iwtValue) ShowTag(value, rarity);
    if (txtValue) WriteFitted(*txtValue, IntText(value), mBaseFontSize);
}

void ItemView::ShowGrey(bool grey) {
    mGrey = grey;
    for (Image* image : {imgBg.TryGet(), imgIcon.TryGet()})
        if (image) image->SetGrey(grey);
    if (iwtValue) ShowRarityColours(*iwtValue, TagRarity());
}

// The tag is a white picture tinted by the rarity, which a grey drawing keeps: a grey tile's tag takes the
// plainest rarity's colours instead.
int ItemView::TagRarity() const {
    return mGrey ? kPlainRarity : mRarity;
}

void ItemView::ShowTag(int value, int rarity) {
    if (Text* label = iwtValue->label()) WriteFitted(*label, IntText(value), mBaseTagFontSize);
    mRarity = rarity;
    ShowRarityColours(*iwtValue, TagRarity());
}

}  // namespace harrow
