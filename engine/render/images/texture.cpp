/*
 * Keeps an image in an SDL texture and derives its grey and inverted looks from it on demand. Slot
 * 0 of native_ holds the normal pixels; Native fills another slot by reading slot 0 back, changing
 * the copy on the CPU and uploading it. Update and Clear write slot 0 and then drop the other
 * slots, so a variant does not outlive the pixels it was made from. A read-back draws on the
 * shared renderer, so it saves and restores the renderer's state around itself.
 */
#include "engine/render/images/texture.h"

#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/device/render_error.h"
#include "engine/render/device/renderer_core.h"

namespace harrow {
namespace {

SDL_Texture* Make(SDL_Renderer* renderer, int width, int height) {
    // Static access takes pixels from SDL_UpdateTexture but cannot be a render target, which is
    // why ReadPixels goes through a scratch texture.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* Upload(SDL_Renderer* renderer, const PixelImage& image) {
    SDL_Texture* t = Make(renderer, image.Width(), image.Height());
    if (t) SDL_UpdateTexture(t, nullptr, image.Data(), image.Width() * 4);
    return t;
}

// What drawing had set on the renderer, put back after a read-back drew elsewhere.
struct RendererState {
    explicit RendererState(SDL_Renderer* r) : renderer(r), target(SDL_GetRenderTarget(r)) {
        SDL_RenderGetViewport(r, &viewport);
        clipped = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
        SDL_RenderGetClipRect(r, &clip);
    }
    ~RendererState() {
        // The target goes back first: SDL changes the viewport and clip along with the target, so
        // values set before the switch would be lost.
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderSetViewport(renderer, &viewport);
        // A null rectangle turns clipping off, which differs from clipping to an empty one.
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    }
    RendererState(const RendererState&) = delete;
    RendererState& operator=(const RendererState&) = delete;

    SDL_Renderer* renderer;
    SDL_Texture* target;
    SDL_Rect viewport{};
    SDL_Rect clip{};
    bool clipped = false;
};

}  // namespace

Texture::Texture(std::shared_ptr<RendererCore> core, PixelImage pixels, std::string name)
    : Texture(UnwrittenTag{}, std::move(core), pixels.Width(), pixels.Height(), std::move(name)) {
    // The delegated constructor only measured pixels and did not move it, so the data is still
    // here to send. An empty image has already thrown there.
    SDL_UpdateTexture(native_[0], nullptr, pixels.Data(), pixels.Width() * 4);
}

Texture::Texture(UnwrittenTag, std::shared_ptr<RendererCore> core, int width, int height, std::string name)
    : core_(std::move(core)), name_(std::move(name)), width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw RenderError("texture " + name_ + " has no pixels");
    native_[0] = core_ && core_->renderer ? Make(core_->renderer, width, height) : nullptr;
    if (!native_[0]) throw RenderError("cannot create texture " + name_ + ": " + SDL_GetError());
}

std::unique_ptr<Texture> Texture::Unwritten(std::shared_ptr<RendererCore> core, int width, int height,
                                            std::string name) {
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<Texture>(new Texture(UnwrittenTag{}, std::move(core), width, height, std::move(name)));
}

Texture::Texture(std::shared_ptr<RendererCore> core, int width, int height, std::string name)
    : core_(std::move(core)), name_(std::move(name)), width_(width), height_(height), target_(true) {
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
    // SDL frees a renderer's textures together with the renderer, so once the core holds none
    // there is nothing left to destroy.
    if (!core_ || !core_->renderer) return;
    for (SDL_Texture* t : native_) {
        if (t) SDL_DestroyTexture(t);
    }
}

void Texture::Update(int x, int y, const PixelImage& region) {
    if (IsTarget() || region.Empty() || !native_[0]) return;
    SDL_Rect rect{x, y, region.Width(), region.Height()};
    SDL_Rect bounds{0, 0, width_, height_};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&rect, &bounds, &clipped)) return;
    // Skips the part of the region cut off at the left and top. A 10x10 region at x = -3, y = 5 is
    // clipped to x = 0, width 7, and the source starts 3 pixels into its first row. The row length
    // passed below stays the full 10 pixels, 40 bytes, because the source rows are still that far
    // apart.
    const Color32* first =
        region.Data() + static_cast<size_t>(clipped.y - y) * static_cast<size_t>(region.Width()) + (clipped.x - x);
    SDL_UpdateTexture(native_[0], &clipped, first, region.Width() * 4);
    DropVariants();
}

void Texture::Clear(int x, int y, int width, int height) {
    if (IsTarget() || !native_[0]) return;
    SDL_Rect rect{x, y, width, height};
    SDL_Rect bounds{0, 0, width_, height_};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&rect, &bounds, &clipped)) return;
    // Sized to the clipped rectangle, so unlike in Update the data needs no offset and its rows
    // are clipped.w long.
    std::vector<Color32> clear(static_cast<size_t>(clipped.w) * static_cast<size_t>(clipped.h), Color32{0, 0, 0, 0});
    SDL_UpdateTexture(native_[0], &clipped, clear.data(), clipped.w * 4);
    DropVariants();
}

PixelImage Texture::ReadPixels() const {
    if (!core_ || !core_->renderer || !native_[0]) return {};
    SDL_Renderer* r = core_->renderer;
    // Its destructor runs after scratch is destroyed below, and puts the caller's target back on
    // failure as well as success.
    RendererState drawing(r);
    SDL_Texture* scratch = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
    PixelImage out(width_, height_);
    bool read = scratch && SDL_SetRenderTarget(r, scratch) == 0;
    if (read) {
        // Copied unblended and unscaled, so every pixel arrives as it was written.
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(native_[0], &blend);
        SDL_SetTextureBlendMode(native_[0], SDL_BLENDMODE_NONE);
        read = SDL_RenderCopy(r, native_[0], nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), width_ * 4) == 0;
        SDL_SetTextureBlendMode(native_[0], blend);
    }
    if (!read) Log::Error("cannot read back texture " + name_ + ": " + SDL_GetError());
    if (scratch) SDL_DestroyTexture(scratch);
    return read ? out : PixelImage();
}

void Texture::DropVariants() {
    // Starts at 1 to keep the normal texture. Slots are emptied so that Native makes them anew; a
    // variant pointer obtained earlier dangles from here on, so callers must ask Native again
    // after Update or Clear.
    for (size_t i = 1; i < native_.size(); ++i) {
        if (native_[i] && core_ && core_->renderer) SDL_DestroyTexture(native_[i]);
        native_[i] = nullptr;
    }
}

SDL_Texture* Texture::MakeVariant(TextureVariant variant) const {
    if (IsTarget() || !core_ || !core_->renderer) return nullptr;
    PixelImage copy = ReadPixels();
    if (copy.Empty()) return nullptr;
    // InvertedGrey passes through both steps, grey first and then inverted.
    if (variant == TextureVariant::Grey || variant == TextureVariant::InvertedGrey) copy = copy.Greyscale();
    if (variant == TextureVariant::Inverted || variant == TextureVariant::InvertedGrey) copy = copy.Inverted();
    return Upload(core_->renderer, copy);
}

SDL_Texture* Texture::Native(TextureVariant variant) const {
    auto i = static_cast<size_t>(variant);
    if (i == 0 || IsTarget()) return native_[0];
    // A variant that could not be made leaves its slot null, so the next call tries again,
    // read-back included.
    if (!native_[i]) native_[i] = MakeVariant(variant);
    // A copy the renderer refused falls back to the normal look rather than to nothing.
    return native_[i] ? native_[i] : native_[0];
}

}  // namespace harrow
