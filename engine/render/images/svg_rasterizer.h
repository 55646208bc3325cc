// Rasterises SVG art into PixelImages. Art is authored in reference pixels and rasterised at a scale (pixels per
// reference pixel), so a 128-unit piece at scale 2 becomes 256 pixels.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/render/images/pixel_image.h"

namespace harrow {

class SvgRasterizer {
public:
    // Exact size in pixels; a zero side follows the other one's aspect. Throws RenderError naming the file.
    static PixelImage Rasterize(const std::string& path, int pixelWidth, int pixelHeight);
    // The document's own width and height attributes (reference pixels) times scale.
    static PixelImage RasterizeAtScale(const std::string& path, float scale);
    // The width and height attributes of the root element; zero when absent or not plain numbers.
    static Vector2 DocumentSize(const std::string& svgText);
};

}  // namespace harrow
