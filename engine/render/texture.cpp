/*
 * Holds a picture as pixels in memory plus a small array of SDL textures: slot 0 is the normal
 * look, and the later slots are recoloured copies that Native builds from the pixels on first
 * request. Update changes the pixels and slot 0, then drops the copies so that the next request
 * rebuilds them. A render target has only slot 0. SDL calls that need the renderer are made only
 * while the shared core still holds one.
 */
#include "engine/render/texture.h"

#include <SDL2/SDL.h>

#include "engine/render/render_error.h"
#include "engine/render/renderer_core.h"

namespace harrow {
namespace {

SDL_Texture* Upload(SDL_Renderer* renderer, const PixelImage& image) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (!t) return nullptr;
    // The pitch is in bytes, four per RGBA pixel: an image 10 wide has rows of 40 bytes.
    SDL_UpdateTexture(t, nullptr, image.Data(), image.Width() * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

Texture::Texture(std::shared_ptr<RendererCore> core, PixelImage pixels, std::string name)
    : core_(std::move(core)), name_(std::move(name)), width_(pixels.Width()), height_(pixels.Height()) {
    // Checked before the move below; width_ and height_ were likewise read from `pixels` while it
    // still held the image.
    if (pixels.Empty()) throw RenderError("texture " + name_ + " has no pixels");
    pixels_ = std::move(pixels);
    native_[0] = core_ && core_->renderer ? Upload(core_->renderer, pixels_) : nullptr;
    if (!native_[0]) throw RenderError("cannot create texture " + name_ + ": " + SDL_GetError());
}

Texture::Texture(std::shared_ptr<RendererCore> core, int width, int height, std::string name)
    : core_(std::move(core)), name_(std::move(name)), width_(width), height_(height) {
    if (core_ && core_->renderer) {
        native_[0] =
            SDL_CreateTexture(core_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    if (!native_[0]) throw RenderError("cannot create render target " + name_ + ": " + SDL_GetError());
    SDL_SetTextureScaleMode(native_[0], SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(native_[0], SDL_BLENDMODE_BLEND);
}

Texture::~Texture() {
    MarkDestroyed();
    // SDL frees a renderer's textures together with the renderer, so once it is gone these
    // pointers must not be destroyed again.
    if (!core_ || !core_->renderer) return;
    for (SDL_Texture* t : native_) {
        if (t) SDL_DestroyTexture(t);
    }
}

void Texture::Update(int x, int y, const PixelImage& region) {
    if (IsTarget() || region.Empty()) return;
    pixels_.Paste(region, x, y);
    SDL_Rect rect{x, y, region.Width(), region.Height()};
    SDL_Rect bounds{0, 0, width_, height_};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&rect, &bounds, &clipped)) return;
    // The upload reads from the full picture, already pasted into, so the clipped corner indexes
    // it directly and the pitch is the texture's own row. With width 100, a clipped corner at (3,
    // 2) starts at pixel 203.
    const Color32* first = pixels_.Data() + static_cast<size_t>(clipped.y) * width_ + clipped.x;
    if (native_[0]) SDL_UpdateTexture(native_[0], &clipped, first, width_ * 4);
    DropVariants();
}

void Texture::DropVariants() {
    // Starts at 1 because slot 0 is the live texture, which Update has just written to.
    for (size_t i = 1; i < native_.size(); ++i) {
        if (native_[i] && core_ && core_->renderer) SDL_DestroyTexture(native_[i]);
        native_[i] = nullptr;
    }
}

SDL_Texture* Texture::MakeVariant(TextureVariant variant) const {
    if (IsTarget() || !core_ || !core_->renderer) return nullptr;
    PixelImage copy =
        (variant == TextureVariant::Grey || variant == TextureVariant::InvertedGrey) ? pixels_.Greyscale() : pixels_;
    // Works on the result of the step above, so InvertedGrey goes through both: grey first, then
    // inverted.
    if (variant == TextureVariant::Inverted || variant == TextureVariant::InvertedGrey) copy = copy.Inverted();
    return Upload(core_->renderer, copy);
}

SDL_Texture* Texture::Native(TextureVariant variant) const {
    auto i = static_cast<size_t>(variant);
    if (i == 0 || IsTarget()) return native_[0];
    // A failed attempt leaves the slot null, so the next request tries again.
    if (!native_[i]) native_[i] = MakeVariant(variant);
    // A copy the renderer refused falls back to the normal look rather than to nothing.
    return native_[i] ? native_[i] : native_[0];
}

}  // namespace harrow
