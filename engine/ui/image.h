// A sprite drawn over a UI rectangle: whole (optionally keeping the sprite's aspect), nine-sliced by the sprite's
// border, or filled part-way for bars and cooldowns. A null sprite draws a flat rectangle in the colour.
// RawImage shows a texture's sprite, such as a render target, stretched over the rectangle. Owned by its object.
#pragma once

#include "engine/render/images/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_material.h"

namespace harrow {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class ImageFillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };
// Start fills from the left, the bottom or clockwise from the top; End reverses it.
enum class ImageFillOrigin { Start = 0, End = 1 };

class Image : public Graphic {
public:
    FIELDS_WITH_BASE(Graphic, sprite, imageType, fillMethod, fillOrigin, fillAmount, preserveAspect, grey, material)

    void Draw(UiDraw& draw) override;
    // The sprite's size in reference pixels.
    Vector2 PreferredSize() override;

    Sprite* GetSprite() const { return sprite.TryGet(); }
    void SetSprite(Sprite* value) { sprite = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    void SetGrey(bool value) { grey = value; }
    // None draws with the default look.
    UiMaterial* GetMaterial() const { return material.TryGet(); }
    void SetMaterial(UiMaterial* value) { material = value; }
    // Sizes the rectangle to the sprite's reference size.
    void SetNativeSize();

    Ref<Sprite> sprite;
    ImageType imageType = ImageType::Simple;
    ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
    ImageFillOrigin fillOrigin = ImageFillOrigin::Start;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    bool grey = false;
    Ref<UiMaterial> material;
};

class RawImage : public Graphic {
public:
    FIELDS_WITH_BASE(Graphic, texture)

    void Draw(UiDraw& draw) override;
    void SetTexture(const Sprite* value) { texture = const_cast<Sprite*>(value); }

    Ref<Sprite> texture;
};

// Draws a sprite (or a flat colour) over a canvas-space rectangle given in a rectangle's local space.
void DrawSpriteInRect(UiDraw& draw, const Affine2& localToCanvas, harrow::Rect local, const Sprite* sprite, Color color,
                      const SpriteDraw& style);

}  // namespace harrow
