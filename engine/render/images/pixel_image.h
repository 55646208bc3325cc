// An RGBA image in memory (8 bits a channel, straight alpha, rows top to bottom). Art is rasterised into it,
// packed into atlas pages and kept beside each texture so that grey and inverted copies can be made later.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace harrow {

class PixelImage {
public:
    PixelImage() = default;
    // Fully transparent.
    PixelImage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    const Color32* Data() const { return pixels_.data(); }
    Color32* Data() { return pixels_.data(); }
    // Out-of-range reads give transparent black, writes are ignored.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 c);

    // Copies src with its top-left at (x, y), clipped to this image; the edge pixels are repeated `extrude`
    // pixels outwards so that filtering at a region's border does not pick up its neighbour.
    void Paste(const PixelImage& src, int x, int y, int extrude = 0);
    // A copy of the region; parts outside this image are transparent.
    PixelImage Crop(int x, int y, int width, int height) const;

    // Luminance-weighted grey, alpha kept: the look of a disabled button.
    PixelImage Greyscale() const;
    // 255 - colour, alpha kept: the second pass of a two-colour tint draws it.
    PixelImage Inverted() const;

    // Throws RenderError naming the file when it cannot be read.
    static PixelImage LoadPng(const std::string& path);
    // False, with an error logged naming the file, when it cannot be written.
    bool SavePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace harrow
