// Lays out a (rich) text block into glyph quads and draws them into a DrawList: alignment, wrapping, line
// spacing, an ink outline and a drop shadow (the outline repeated downwards), colour tags, inline sprites and a
// four-corner gradient over the block. Owned by the text component that shows it; rebuilt when its text or
// settings change, drawn every frame.
//
// Layout space is in reference pixels with y up; the transform given to Draw places it in the list's view.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/device/draw_list.h"
#include "engine/render/text/font.h"

namespace harrow {

class Sprite;

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom };

struct TextGradient {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;
};

struct TextSettings {
    std::string font{kDisplayFont};
    // Reference pixels.
    float size = 46.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    // Wraps at spaces (or inside a word too long for a line); zero does not wrap.
    float wrapWidth = 0.0f;
    // Times the font's own line height.
    float lineSpacing = 1.0f;
    bool outline = false;
    Color outlineColor = Color::Hex(0x24142b);
    // Reference pixels; zero takes the font's own (size / 12, at least 3).
    float outlineWidth = 0.0f;
    bool shadow = false;
    Color shadowColor = Color::Hex(0x24142b);
    // How far down the shadow lies, reference pixels; zero takes the outline width.
    float shadowOffset = 0.0f;
    std::optional<TextGradient> gradient;
    bool richText = true;
};

class TextLayout {
public:
    // Lays the text out inside box (layout space, y up); sprites are those <sprite index=N> refers to.
    // Throws RenderError when the font cannot be found.
    void Build(std::string_view text, const TextSettings& settings, FontLibrary& fonts, const Rect& box,
               std::span<const Sprite* const> sprites = {});

    // Width of the longest line and height of all lines, in reference pixels.
    Vector2 PreferredSize() const { return preferred_; }
    // The laid-out lines' bounds in layout space.
    Rect Bounds() const { return bounds_; }
    int LineCount() const { return lineCount_; }
    // The text without its tags, as a reader (or playtest's expect) sees it.
    const std::string& PlainText() const { return plain_; }

    // Shadow, then outline, then fill, all at one draw order; `alpha` fades the baked colours (a canvas group).
    void Draw(DrawList& list, const Affine2& layoutToView, DrawOrder order, float alpha = 1.0f) const;

private:
    struct Quad {
        const Texture* texture;
        Rect rect;
        float u0, v0, u1, v1;
        Color32 colors[4];  // bottom-left, bottom-right, top-right, top-left
    };
    struct Atom;
    struct Line;

    std::vector<Atom> MakeAtoms(std::string_view text, const TextSettings& s, FontLibrary& fonts,
                                std::span<const Sprite* const> sprites);
    std::vector<Line> BreakLines(const std::vector<Atom>& atoms, const TextSettings& s) const;
    void Place(const std::vector<Atom>& atoms, const std::vector<Line>& lines, const TextSettings& s, const Rect& box);
    void AddGlyphQuads(const Atom& atom, Vector2 pen, const TextSettings& s);
    // uv is u0, v0 (top left), u1, v1 (bottom right); the gradient spans the block's bounds.
    Quad MakeQuad(const Texture* texture, Rect rect, const float (&uv)[4], Color color,
                  const std::optional<TextGradient>& gradient) const;

    std::vector<Quad> shadows_;
    std::vector<Quad> outlines_;
    std::vector<Quad> fills_;
    Vector2 preferred_;
    Rect bounds_;
    int lineCount_ = 0;
    std::string plain_;
};

}  // namespace harrow
