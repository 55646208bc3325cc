/*
 * Turns an image's settings into one sprite entry on the canvas's draw list. Image::Draw picks the
 * area, then the slicing or fill, and hands both to DrawSpriteInRect; RawImage::Draw goes there
 * directly with a default style. That shared function applies the alpha of the groups above and
 * converts canvas units to the sprite's world units.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/layout/rectangle.h"

namespace harrow {

void DrawSpriteInRect(UiDraw& draw, const Affine2& localToCanvas, harrow::Rect local, const Sprite* sprite, Color color,
                      const SpriteDraw& style) {
    if (local.width <= 0.0f || local.height <= 0.0f || color.a * draw.alpha <= 0.0f) return;
    SpriteDraw d = style;
    d.sprite = sprite;
    d.tint = color.WithAlpha(color.a * draw.alpha);
    // Size is divided by ppu and the transform multiplies it back: at 100 pixels per unit, a 200 x
    // 50 area becomes a 2 x 0.5 sprite scaled by 100. Without a sprite, the factor is 1 and the
    // pivot is the centre.
    float ppu = sprite ? sprite->PixelsPerUnit() : 1.0f;
    Vector2 pivot = sprite ? sprite->Pivot() : Vector2{0.5f, 0.5f};
    // Sprite space is world units about the sprite's pivot; one canvas unit is one reference pixel.
    d.size = {local.width / ppu, local.height / ppu};
    // The sprite is placed by its pivot, so the pivot's point within the area becomes the origin.
    Vector2 at{local.x + pivot.x * local.width, local.y + pivot.y * local.height};
    d.transform = localToCanvas * Affine2::Translate(at) * Affine2::Scale({ppu, ppu});
    draw.list.AddSprite(d);
}

void Image::Draw(UiDraw& draw) {
    Rectangle& r = Rect();
    harrow::Rect local = r.LocalRect();
    Sprite* s = sprite.TryGet();
    if (preserveAspect && s && imageType == ImageType::Simple) {
        Vector2 native = s->ReferenceSize();
        if (native.x > 0.0f && native.y > 0.0f) {
            // The smaller ratio fits both axes: a 100 x 50 sprite in a 200 x 200 area gets k = 2,
            // is drawn 200 x 100 and is centred with 50 units free above and below.
            float k = std::min(local.width / native.x, local.height / native.y);
            Vector2 size{native.x * k, native.y * k};
            local = {local.x + (local.width - size.x) * 0.5f, local.y + (local.height - size.y) * 0.5f, size.x, size.y};
        }
    }
    SpriteDraw style;
    style.grey = grey || (material && material->greyscale);
    // A sprite without a border is drawn whole even when the type is Sliced.
    style.sliced = imageType == ImageType::Sliced && s && !s->Border().IsZero();
    if (imageType == ImageType::Filled) {
        static constexpr FillMethod kMethods[] = {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial};
        // The clamp keeps an out-of-range stored number inside the table.
        style.fill = kMethods[std::clamp(static_cast<int>(fillMethod), 0, 2)];
        style.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
        style.fillFromEnd = fillOrigin == ImageFillOrigin::End;
        if (style.fillAmount <= 0.0f) return;
    }
    DrawSpriteInRect(draw, r.LocalToCanvas(), local, s, color, style);
}

Vector2 Image::PreferredSize() {
    Sprite* s = sprite.TryGet();
    return s ? s->ReferenceSize() : Vector2{};
}

void Image::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (Sprite* s = sprite.TryGet()) Rect().SetSize(s->ReferenceSize());
}

void RawImage::Draw(UiDraw& draw) {
    Rectangle& r = Rect();
    DrawSpriteInRect(draw, r.LocalToCanvas(), r.LocalRect(), texture.TryGet(), color, SpriteDraw{});
}

}  // namespace harrow
