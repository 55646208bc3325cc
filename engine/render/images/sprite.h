// A piece of art: a region of an atlas page with its pivot, scale and nine-slice border. Owned by the atlas or
// asset store that made it; renderers hold a Ref. Sizes come in three units: page pixels (the rasterised region),
// reference pixels (as authored, page pixels / raster scale) and world units (reference pixels / pixels per unit).
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/images/texture.h"

namespace harrow {

// Nine-slice border in reference pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

struct SpriteSettings {
    // From the bottom left, 0..1 on each axis.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;
    // Page pixels per reference pixel: the scale the art was rasterised at.
    float rasterScale = 1.0f;
};

class Sprite : public Object {
public:
    // pixelRect is in page pixels with its origin at the page's top left.
    Sprite(std::string name, Texture* page, Rect pixelRect, SpriteSettings settings);
    ~Sprite() override { MarkDestroyed(); }

    const std::string& Name() const { return name_; }
    const Ref<Texture>& Page() const { return page_; }
    Rect PixelRect() const { return pixelRect_; }
    // Texture coordinates of the region: u0, v0 at the top left, u1, v1 at the bottom right.
    float U0() const { return u0_; }
    float V0() const { return v0_; }
    float U1() const { return u1_; }
    float V1() const { return v1_; }
    Vector2 Pivot() const { return settings_.pivot; }
    float PixelsPerUnit() const { return settings_.pixelsPerUnit; }
    float RasterScale() const { return settings_.rasterScale; }
    const SpriteBorder& Border() const { return settings_.border; }

    Vector2 ReferenceSize() const;
    Vector2 WorldSize() const;

private:
    std::string name_;
    Ref<Texture> page_;
    Rect pixelRect_;
    SpriteSettings settings_;
    float u0_ = 0.0f;
    float v0_ = 0.0f;
    float u1_ = 1.0f;
    float v1_ = 1.0f;
};

}  // namespace harrow
