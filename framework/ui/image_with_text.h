// An image with a caption, as the message bubble, the toast and reward icons use it: finds its image and label
// below itself on first use and can fit the image to a new sprite. ImageWithBackground adds a background image
// for designers. Owned by its scene object.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"

namespace harrow {

class ImageWithText : public Component {
public:
    FIELDS(mImg, mTxt, mAutoReize, mFixedSize)

    Image* image();
    Text* label();
    Rectangle& rectTransform() const { return dynamic_cast<Rectangle&>(GetTransform()); }
    Sprite* sprite();
    void sprite(Sprite* value);
    void SetSprite(Sprite* value);
    std::string text();
    void text(const std::string& value);

    Ref<Image> mImg;
    Ref<Text> mTxt;
    bool mAutoReize = false;
    Vector2 mFixedSize;
};

class ImageWithBackground : public ImageWithText {
public:
    FIELDS_WITH_BASE(ImageWithText, mImgBackground)

    Ref<Image> mImgBackground;
};

}  // namespace harrow
