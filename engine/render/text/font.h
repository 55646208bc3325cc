// Fonts and their glyph atlases. A FontLibrary (owned by the application beside the RenderDevice, which it must not
// outlive) finds font files in the game's font folder or the system's, and hands out one Font a file and size.
// A Font rasterises each glyph on first use, plain or with an outline, into glyph pages that all fonts of the library
// share, so that text of every face and size draws from one texture and a size used for a few words costs no page of
// its own. Sizes are in
// reference pixels; glyphs are rasterised at size * the device's raster scale, so text is drawn at the size it shows
// at: sharp on a high-density display, and no larger than a small screen can hold.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/images/atlas_packer.h"
#include "engine/render/images/texture.h"

namespace harrow {

class RenderDevice;

// League Spartan: ExtraBold for display type (titles, buttons, damage), Bold for body text.
inline constexpr std::string_view kDisplayFont = "LeagueSpartan-ExtraBold.otf";
inline constexpr std::string_view kBodyFont = "LeagueSpartan-Bold.otf";

// One glyph image, in reference pixels relative to the pen on the baseline (y up).
struct Glyph {
    // Null for a glyph with no ink, such as a space.
    const Texture* page = nullptr;
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    // Left edge right of the pen, top edge above the baseline.
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float advance = 0.0f;
};

// The glyph pages shared by the fonts of a library, filled by the skyline rule, a fresh page when one is full.
class GlyphPages {
public:
    explicit GlyphPages(RenderDevice& device) : device_(device) {}
    struct Place {
        const Texture* page;
        int x;
        int y;
    };
    // Copies the image onto a page, padding around it; returns where its top-left pixel lies.
    Place Add(const PixelImage& ink);
    size_t PageCount() const { return pages_.size(); }

private:
    static constexpr int kPageSize = 1024;
    static constexpr int kPadding = 2;

    RenderDevice& device_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<AtlasPacker> packers_;
};

class Font {
public:
    // `file` holds the font file's bytes, read once for all its sizes; `path` names it in errors. Throws
    // RenderError naming the file when it cannot be opened. The pages must outlive the font.
    Font(GlyphPages& pages, std::shared_ptr<const std::string> file, const std::string& path, float referenceSize,
         float scale);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float Size() const { return size_; }
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineHeight() const { return lineHeight_; }
    // The ink outline of display type: a twelfth of the size, at least 3 reference pixels.
    float DefaultOutline() const;

    bool HasGlyph(char32_t codepoint) const;
    // outline is in reference pixels; 0 is the plain glyph. The reference stays valid while the font lives.
    const Glyph& GetGlyph(char32_t codepoint, float outline = 0.0f);
    float Kerning(char32_t previous, char32_t codepoint) const;

private:
    struct Handles;

    int OutlinePixels(float outline) const;
    Glyph Rasterise(char32_t codepoint, int outlinePixels);
    Glyph Pack(const PixelImage& ink, float left, float top, float advance);

    GlyphPages& pages_;
    std::shared_ptr<const std::string> file_;
    std::string path_;
    float size_;
    float scale_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::unique_ptr<Handles> handles_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

class FontLibrary {
public:
    // Fonts are looked for in these folders in order (the game's own first); see StandardFolders.
    FontLibrary(RenderDevice& device, std::vector<std::string> folders);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // resources/fonts, then the folder of the system's League Spartan package.
    static std::vector<std::string> StandardFolders(const std::string& resourcesDir);
    // The full path of a font file; throws RenderError naming the file and the folders searched.
    std::string FindFile(std::string_view fileName) const;
    // The same Font for the same file and size; sizes are rounded to a quarter pixel.
    Font& Get(std::string_view fileName, float referenceSize);
    float Scale() const { return scale_; }
    // Glyph pages made so far, for tests and statistics.
    size_t PageCount() const { return pages_.PageCount(); }

private:
    std::vector<std::string> folders_;
    float scale_;
    // Font files by full path, shared by every size of a face.
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> files_;
    GlyphPages pages_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>, std::less<>> fonts_;
};

}  // namespace harrow
