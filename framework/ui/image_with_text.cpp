/*
 * Gives access to an image and its caption, looking each up below the object when first needed and
 * again as long as none is found; without them, setters do nothing and getters return null or an
 * empty string.
 */
#include "framework/ui/image_with_text.h"

#include "engine/scene/scene_object.h"
#include "framework/core/helpers/component_extension.h"

namespace harrow {

Image* ImageWithText::image() {
    if (!mImg) mImg = Owner().GetComponentInChildren<Image>(true);
    return mImg.TryGet();
}

Text* ImageWithText::label() {
    if (!mTxt) mTxt = Owner().GetComponentInChildren<Text>(true);
    return mTxt.TryGet();
}

Sprite* ImageWithText::sprite() {
    Image* img = image();
    return img ? img->GetSprite() : nullptr;
}

void ImageWithText::sprite(Sprite* value) {
    Image* img = image();
    // An unchanged sprite is left alone, so the image is not fitted again; SetSprite has no such
    // test.
    if (img && img->GetSprite() != value) SetSprite(value);
}

void ImageWithText::SetSprite(Sprite* value) {
    Image* img = image();
    if (!img) return;
    img->SetSprite(value);
    // Without a fixed width or height the layout keeps the size it gave the image.
    if (!mAutoReize || !value) return;
    const Vector2 native = ComponentExtension::NativeSize(*value);
    if (mFixedSize.x > 0.0f && mFixedSize.y > 0.0f) {
        ComponentExtension::SetNativeSize(*img, mFixedSize);
    } else if (mFixedSize.x > 0.0f && native.x > 0.0f) {
        ComponentExtension::SketchByWidth(*img, mFixedSize.x, false);
    } else if (mFixedSize.y > 0.0f && native.y > 0.0f) {
        // The width follows the sprite's proportions: a 200 by 100 sprite with a fixed height of
        // 50 becomes 100 wide.
        img->Rect().SetSizeDelta({native.x * mFixedSize.y / native.y, mFixedSize.y});
    }
}

std::string ImageWithText::text() {
    Text* t = label();
    return t ? t->GetText() : std::string();
}

void ImageWithText::text(const std::string& value) {
    if (Text* t = label()) t->SetText(value);
}

}  // namespace harrow
