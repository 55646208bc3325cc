// Conversion of a decoded surface into a PixelImage, shared by the PNG, SVG and glyph loaders of this folder.
// Only the drawing layer's own .cpp files use it.
#pragma once

#include "engine/render/images/pixel_image.h"

struct SDL_Surface;

namespace harrow {

// Takes ownership of the surface and frees it; a null surface gives an empty image.
PixelImage ImageFromSurface(SDL_Surface* surface);

}  // namespace harrow
