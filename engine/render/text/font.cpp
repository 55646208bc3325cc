/*
 * Opens fonts through SDL_ttf, draws glyphs on first use and packs them into texture pages.
 * FontLibrary finds a file, shares its bytes among sizes and hands out one Font for each file and
 * rounded size; all its fonts draw into the same GlyphPages. A Font renders at device pixels but
 * reports metrics and glyph boxes divided by the scale, in reference units. GetGlyph looks in the
 * font's cache first, and on a miss goes through Rasterise and Pack.
 */
#include "engine/render/text/font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/device/render_device.h"
#include "engine/render/device/render_error.h"
#include "engine/render/images/surface_image.h"

namespace harrow {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int RoundToInt(float v) {
    return static_cast<int>(std::lround(v));
}

// The smallest rectangle holding every pixel with ink; empty when there is none.
SDL_Rect InkBounds(const PixelImage& image) {
    // Starts inside out, so the first inked pixel sets all four edges; x1 is still -1 when there
    // was none. Ink in columns 2 to 5 gives x 2 and width 5 - 2 + 1 = 4.
    int x0 = image.Width(), y0 = image.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Data()[static_cast<size_t>(y) * image.Width() + x].a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A face at a size, read from the bytes of its file; null when they hold no font.
TTF_Font* OpenFont(const std::string& file, int pixels) {
    // The bytes are not copied and SDL_ttf goes on reading them while the font is open, so file
    // must outlive the handle. The 1 below passes the stream to the font, which closes it.
    SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    return bytes ? TTF_OpenFontRW(bytes, 1, pixels) : nullptr;
}

}  // namespace

struct Font::Handles {
    TTF_Font* plain = nullptr;
    // One handle an outline width in pixels, as the outline is a state of the handle.
    std::map<int, TTF_Font*> outlined;
    ~Handles() {
        if (plain) TTF_CloseFont(plain);
        for (auto& [width, font] : outlined) TTF_CloseFont(font);
    }
};

GlyphPages::Place GlyphPages::Add(const PixelImage& ink) {
    int w = ink.Width() + 2 * kPadding;
    int h = ink.Height() + 2 * kPadding;
    std::optional<Vector2Int> at;
    // Only the newest page is tried; room left on earlier ones is not used again.
    if (!packers_.empty()) at = packers_.back().Insert(w, h);
    if (!at) {
        // A glyph too large for a normal page gets a page of its own size, so the insert below has
        // room.
        int side = std::max({kPageSize, w, h});
        pages_.push_back(device_.CreateTexture(PixelImage(side, side), "glyphs #" + std::to_string(pages_.size())));
        packers_.emplace_back(side, side);
        at = packers_.back().Insert(w, h);
    }
    Place place{pages_.back().get(), at->x + kPadding, at->y + kPadding};
    pages_.back()->Update(place.x, place.y, ink);
    return place;
}

Font::Font(GlyphPages& pages, std::shared_ptr<const std::string> file, const std::string& path, float referenceSize,
           float scale)
    : pages_(pages),
      file_(std::move(file)),
      path_(path),
      size_(referenceSize),
      scale_(scale),
      handles_(std::make_unique<Handles>()) {
    // Rounded to whole pixels and never below 1: size 18 at scale 1.5 opens at 27 pixels.
    int pixels = std::max(1, RoundToInt(referenceSize * scale));
    handles_->plain = file_ ? OpenFont(*file_, pixels) : nullptr;
    if (!handles_->plain) throw RenderError("cannot open font " + path + ": " + TTF_GetError());
    ascent_ = static_cast<float>(TTF_FontAscent(handles_->plain)) / scale;
    // SDL_ttf gives the descent as a negative number below the baseline; it is kept here as a
    // positive distance.
    descent_ = static_cast<float>(-TTF_FontDescent(handles_->plain)) / scale;
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(handles_->plain)) / scale;
}

Font::~Font() = default;

float Font::DefaultOutline() const {
    // Sizes up to 36 get 3, and size 60 gets 5.
    return std::max(3.0f, size_ / 12.0f);
}

int Font::OutlinePixels(float outline) const {
    // Any positive outline is at least one pixel wide, so a thin one does not vanish: 0.2 at scale
    // 1.5 is 0.3 and becomes 1. Zero stands for no outline.
    return outline > 0.0f ? std::max(1, RoundToInt(outline * scale_)) : 0;
}

bool Font::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(handles_->plain, codepoint) != 0;
}

float Font::Kerning(char32_t previous, char32_t codepoint) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(handles_->plain, previous, codepoint)) / scale_;
}

const Glyph& Font::GetGlyph(char32_t codepoint, float outline) {
    // A space is exempt, so a font without one does not show a replacement mark between words. The
    // swap comes before the key is built, so all missing characters share one cached glyph.
    if (!HasGlyph(codepoint) && codepoint != ' ') codepoint = HasGlyph(kReplacement) ? kReplacement : U'?';
    int outlinePixels = OutlinePixels(outline);
    // The codepoint sits above 16 bits of outline width: A (0x41) with a 3 pixel outline gives
    // 0x410003.
    uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(outlinePixels & 0xffff);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    return glyphs_.emplace(key, Rasterise(codepoint, outlinePixels)).first->second;
}

Glyph Font::Rasterise(char32_t codepoint, int outlinePixels) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(handles_->plain, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    SDL_Color white{255, 255, 255, 255};
    PixelImage plain = ImageFromSurface(TTF_RenderGlyph32_Blended(handles_->plain, codepoint, white));
    SDL_Rect ink = InkBounds(plain);
    // The glyph image's top row lies at the ascent, or higher for a mark stacked above it (Vietnamese ế).
    float surfaceTop = static_cast<float>(std::max(TTF_FontAscent(handles_->plain), maxY));
    // The image begins at the pen, or left of it when the glyph reaches back. With minX -2 and ink
    // in column 0, left is -2 pixels; with minX 3 the ink itself starts in column 3 and left is 3.
    float surfaceLeft = static_cast<float>(std::min(0, minX));
    float left = (surfaceLeft + static_cast<float>(ink.x)) / scale_;
    float top = (surfaceTop - static_cast<float>(ink.y)) / scale_;
    float adv = static_cast<float>(advance) / scale_;
    // A glyph without ink, such as a space, takes no page room but still moves the pen by its
    // advance.
    if (ink.w == 0) return Glyph{nullptr, 0, 0, 0, 0, 0, 0, 0, 0, adv};
    if (outlinePixels == 0) return Pack(plain.Crop(ink.x, ink.y, ink.w, ink.h), left, top, adv);

    // A reference into the map, so the handle opened below is stored for the next glyph of this
    // width. If opening fails the entry stays null and is tried again.
    TTF_Font*& outlined = handles_->outlined[outlinePixels];
    if (!outlined) {
        outlined = OpenFont(*file_, std::max(1, RoundToInt(size_ * scale_)));
        if (!outlined) throw RenderError("cannot open font " + path_ + ": " + TTF_GetError());
        TTF_SetFontOutline(outlined, outlinePixels);
    }
    PixelImage ring = ImageFromSurface(TTF_RenderGlyph32_Blended(outlined, codepoint, white));
    SDL_Rect ringInk = InkBounds(ring);
    // Centred on the plain glyph's ink: the outline grows the same on every side.
    float dx = static_cast<float>(ringInk.w - ink.w) * 0.5f / scale_;
    // Ink 20 pixels wide with a ring 26 wide at scale 2 gives dx = 6 * 0.5 / 2 = 1.5. The box
    // moves left by dx and up by dy, as top is measured upwards. The advance stays the plain
    // glyph's, so an outline does not change the spacing.
    float dy = static_cast<float>(ringInk.h - ink.h) * 0.5f / scale_;
    return Pack(ring.Crop(ringInk.x, ringInk.y, ringInk.w, ringInk.h), left - dx, top + dy, adv);
}

Glyph Font::Pack(const PixelImage& ink, float left, float top, float advance) {
    GlyphPages::Place at = pages_.Add(ink);
    // Texture coordinates are fractions of this very page, since pages can differ in size: ink 32
    // wide at x 64 on a page 512 wide runs from 0.125 to 0.1875.
    auto pw = static_cast<float>(at.page->Width());
    auto ph = static_cast<float>(at.page->Height());
    return Glyph{at.page,
                 at.x / pw,
                 at.y / ph,
                 (at.x + ink.Width()) / pw,
                 (at.y + ink.Height()) / ph,
                 left,
                 top,
                 static_cast<float>(ink.Width()) / scale_,
                 static_cast<float>(ink.Height()) / scale_,
                 advance};
}

FontLibrary::FontLibrary(RenderDevice& device, std::vector<std::string> folders)
    : folders_(std::move(folders)), scale_(device.RasterScale()), pages_(device) {
    if (TTF_Init() != 0) throw RenderError(std::string("cannot start the font renderer: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Closes the font handles while SDL_ttf is still running; left to the members' own
    // destruction, that would come after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

std::vector<std::string> FontLibrary::StandardFolders(const std::string& resourcesDir) {
    return {resourcesDir + "/fonts", "/usr/share/fonts/opentype/league-spartan",
            "/usr/share/fonts/truetype/league-spartan"};
}

std::string FontLibrary::FindFile(std::string_view fileName) const {
    std::string searched;
    for (const std::string& folder : folders_) {
        std::filesystem::path candidate = std::filesystem::path(folder) / std::string(fileName);
        // With an error code, a folder that cannot be examined counts as not holding the file
        // instead of throwing. The first folder that has it wins.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
        searched += (searched.empty() ? "" : ", ") + folder;
    }
    throw RenderError("font " + std::string(fileName) + " not found in " + (searched.empty() ? "no folder" : searched));
}

Font& FontLibrary::Get(std::string_view fileName, float referenceSize) {
    // Sizes are rounded to quarters so that nearly equal ones share a font: 13.3 * 4 = 53.2
    // becomes 53, and the font is opened at 13.25.
    int quarters = std::max(1, RoundToInt(referenceSize * 4.0f));
    auto key = std::make_pair(std::string(fileName), quarters);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return *found->second;
    std::string path = FindFile(fileName);
    // A reference to the map's slot, new and null for a path not seen before. If reading throws,
    // it stays null and the next Get reads the file again.
    std::shared_ptr<const std::string>& file = files_[path];
    if (!file) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in) throw RenderError("cannot read font " + path);
        file = std::make_shared<const std::string>(bytes.str());
    }
    auto font = std::make_unique<Font>(pages_, file, path, static_cast<float>(quarters) / 4.0f, scale_);
    return *fonts_.emplace(std::move(key), std::move(font)).first->second;
}

}  // namespace harrow
