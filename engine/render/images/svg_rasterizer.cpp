/*
 * Reads an SVG file whole into memory and has SDL_image draw it into pixels, either at the size
 * the caller gives or at the root tag's own size times a scale. Both ways end in RasterizeText,
 * which bounds the size and turns a failed draw into a RenderError naming the path. Nothing is
 * kept between calls.
 */
#include "engine/render/images/svg_rasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/render/device/render_error.h"
#include "engine/render/images/surface_image.h"

namespace harrow {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RenderError("cannot open SVG " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Larger than any atlas page: a size beyond it is a fault in the file, not art.
constexpr int kMaxSide = 8192;

PixelImage RasterizeText(const std::string& text, const std::string& path, int width, int height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw RenderError("SVG " + path + " asks for " + std::to_string(width) + "x" + std::to_string(height) +
                          " pixels, beyond the " + std::to_string(kMaxSide) + " allowed");
    }
    // SDL reads straight from text without copying it, and IMG_LoadSizedSVG_RW leaves the stream
    // open, so it is closed here while text is still alive. An empty text gives no stream, hence
    // the null checks, and ends in the error below.
    SDL_RWops* src = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    PixelImage out = ImageFromSurface(src ? IMG_LoadSizedSVG_RW(src, width, height) : nullptr);
    if (src) SDL_RWclose(src);
    if (out.Empty()) throw RenderError("cannot rasterise SVG " + path + ": " + SDL_GetError());
    return out;
}

// The number of attribute `name` inside the root tag; 0 when missing or followed by a unit other than px.
float RootAttribute(std::string_view root, std::string_view name) {
    // The leading space keeps a search for width from matching stroke-width.
    std::string key = " " + std::string(name) + "=\"";
    size_t at = root.find(key);
    if (at == std::string_view::npos) return 0.0f;
    const char* first = root.data() + at + key.size();
    const char* last = root.data() + root.size();
    float value = 0.0f;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end == last) return 0.0f;
    if (*end == '"' || std::string_view(end, 3) == "px\"") return value;
    return 0.0f;
}

}  // namespace

Vector2 SvgRasterizer::DocumentSize(const std::string& svgText) {
    size_t start = svgText.find("<svg");
    if (start == std::string::npos) return {};
    size_t end = svgText.find('>', start);
    // Only the text before the tag's closing bracket is searched, so the width of a shape inside
    // the drawing is not taken for the document's.
    std::string_view root(svgText.data() + start, (end == std::string::npos ? svgText.size() : end) - start);
    return {RootAttribute(root, "width"), RootAttribute(root, "height")};
}

PixelImage SvgRasterizer::Rasterize(const std::string& path, int pixelWidth, int pixelHeight) {
    return RasterizeText(ReadFile(path), path, pixelWidth, pixelHeight);
}

PixelImage SvgRasterizer::RasterizeAtScale(const std::string& path, float scale) {
    std::string text = ReadFile(path);
    Vector2 size = DocumentSize(text);
    // Clamped before the conversion, which a huge value in the file would overflow.
    int width = static_cast<int>(std::lround(std::min(size.x * scale, 1e6f)));
    // A side clamped to a million is still far above kMaxSide, so RasterizeText refuses it. A side
    // of 25 at scale 1.5 gives 37.5, which rounds to 38.
    int height = static_cast<int>(std::lround(std::min(size.y * scale, 1e6f)));
    return RasterizeText(text, path, width, height);
}

}  // namespace harrow
