/*
 * Keeps pixels in one row-major array and exchanges them with image files through SDL surfaces.
 * Paste and Crop leave clipping to the bounds checks in Set and At, while Greyscale and Inverted
 * change a copy. LoadPng passes the decoded surface through ImageFromSurface, whose empty result
 * on failure it turns into an exception.
 */
#include "engine/render/images/pixel_image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/device/render_error.h"
#include "engine/render/images/surface_image.h"

namespace harrow {

// Negative sizes become 0, and the array is sized from the clamped members, which relies on them
// being declared before pixels_.
PixelImage::PixelImage(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0}) {}

Color32 PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void PixelImage::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void PixelImage::Paste(const PixelImage& src, int x, int y, int extrude) {
    // An empty source has no edge pixel to repeat, and the clamps below would get an upper bound
    // under 0.
    if (src.Empty()) return;
    for (int sy = -extrude; sy < src.height_ + extrude; ++sy) {
        int clampedY = std::clamp(sy, 0, src.height_ - 1);
        for (int sx = -extrude; sx < src.width_ + extrude; ++sx) {
            // With extrude 1 and a source 4 wide, sx runs from -1 to 4 and reads columns 0, 0, 1,
            // 2, 3, 3.
            int clampedX = std::clamp(sx, 0, src.width_ - 1);
            Set(x + sx, y + sy, src.pixels_[static_cast<size_t>(clampedY) * src.width_ + clampedX]);
        }
    }
}

PixelImage PixelImage::Crop(int x, int y, int width, int height) const {
    PixelImage out(width, height);
    for (int oy = 0; oy < out.height_; ++oy) {
        for (int ox = 0; ox < out.width_; ++ox) out.Set(ox, oy, At(x + ox, y + oy));
    }
    return out;
}

PixelImage PixelImage::Greyscale() const {
    PixelImage out = *this;
    for (Color32& p : out.pixels_) {
        // Rec. 601 weights in 8-bit fixed point (77 + 150 + 29 = 256).
        auto grey = static_cast<uint8_t>((p.r * 77 + p.g * 150 + p.b * 29) >> 8);
        p = {grey, grey, grey, p.a};
    }
    return out;
}

PixelImage PixelImage::Inverted() const {
    PixelImage out = *this;
    for (Color32& p : out.pixels_) {
        p = {static_cast<uint8_t>(255 - p.r), static_cast<uint8_t>(255 - p.g), static_cast<uint8_t>(255 - p.b), p.a};
    }
    return out;
}

// Takes ownership of the surface and frees it even when conversion fails; null gives an empty
// image.
PixelImage ImageFromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    PixelImage out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        // Rows are copied one by one because a surface's pitch may exceed width * 4, while this
        // array has no padding.
        std::memcpy(out.Data() + static_cast<size_t>(y) * rgba->w, row, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

PixelImage PixelImage::LoadPng(const std::string& path) {
    PixelImage out = ImageFromSurface(IMG_Load(path.c_str()));
    if (out.Empty()) throw RenderError("cannot read image " + path + ": " + SDL_GetError());
    return out;
}

bool PixelImage::SavePng(const std::string& path) const {
    // The surface borrows the pixel array instead of copying it, so freeing it leaves the image
    // intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("cannot write image " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace harrow
