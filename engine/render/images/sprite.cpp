#include "engine/render/images/sprite.h"

namespace harrow {
namespace {

float PositiveOr(float value, float fallback) {
    return value > 0.0f ? value : fallback;
}

}  // namespace

Sprite::Sprite(std::string name, Texture* page, Rect pixelRect, SpriteSettings settings)
    : name_(std::move(name)), page_(page), pixelRect_(pixelRect), settings_(settings) {
    // Zero or negative scales from a file would divide by zero further down; treat them as the defaults.
    settings_.pixelsPerUnit = PositiveOr(settings_.pixelsPerUnit, 100.0f);
    settings_.rasterScale = PositiveOr(settings_.rasterScale, 1.0f);
    if (page && page->Width() > 0 && page->Height() > 0) {
        auto w = static_cast<float>(page->Width());
        auto h = static_cast<float>(page->Height());
        u0_ = pixelRect.x / w;
        v0_ = pixelRect.y / h;
        u1_ = pixelRect.XMax() / w;
        v1_ = pixelRect.YMax() / h;
    }
}

Vector2 Sprite::ReferenceSize() const {
    return {pixelRect_.width / settings_.rasterScale, pixelRect_.height / settings_.rasterScale};
}

Vector2 Sprite::WorldSize() const {
    return ReferenceSize() / settings_.pixelsPerUnit;
}

}  // namespace harrow
