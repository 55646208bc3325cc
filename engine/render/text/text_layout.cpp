/*
 * Turns a text block into coloured, textured quads once, then replays them on each draw. Build
 * runs the stages in order: MakeAtoms resolves fonts, colours and advances, BreakLines cuts the
 * atoms into index ranges, Build measures those ranges, and Place positions them and emits quads
 * through AddGlyphQuads. Atoms and lines live only during Build; the quads, bounds and plain text
 * stay in the object until the next one. The quads hold bare texture pointers, so the glyph pages
 * and sprite pages must outlive them.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/images/color_bytes.h"
#include "engine/render/images/sprite.h"
#include "engine/render/text/rich_text.h"

namespace harrow {

// One character or one inline sprite, the unit that wrapping and placing work on. When sprite is
// set, the codepoint is 0 and has no meaning.
struct TextLayout::Atom {
    char32_t codepoint = 0;
    Font* font = nullptr;
    Color color;
    const Sprite* sprite = nullptr;
    // Kerning against the atom before, then the advance, reference pixels.
    float kern = 0.0f;
    float advance = 0.0f;
    // Width of the outline (and shadow) glyphs; zero for none.
    float outline = 0.0f;
};

// A half-open range of atoms, begin to end. BreakLines fills in only the range; Build adds the
// measurements, which Place relies on.
struct TextLayout::Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float height = 0.0f;
};

namespace {

// The shadow is drawn with the outlined glyph, so it needs a width even when the outline itself is
// off.
float OutlineOf(const TextSettings& s, const Font& font) {
    if (!s.outline && !s.shadow) return 0.0f;
    return s.outlineWidth > 0.0f ? s.outlineWidth : font.DefaultOutline();
}

// fx runs from left to right and fy from bottom to top, so fy = 1 gives the top edge's colour.
Color Bilinear(const TextGradient& g, float fx, float fy) {
    Color top = Color::Lerp(g.topLeft, g.topRight, fx);
    Color bottom = Color::Lerp(g.bottomLeft, g.bottomRight, fx);
    return Color::Lerp(bottom, top, fy);
}

}  // namespace

std::vector<TextLayout::Atom> TextLayout::MakeAtoms(std::string_view text, const TextSettings& s, FontLibrary& fonts,
                                                    std::span<const Sprite* const> sprites) {
    std::vector<TextRun> runs;
    if (s.richText) {
        // The count passed here bounds the sprite indices in the runs, which is why sprites can be
        // indexed below without a check.
        runs = ParseRichText(text, static_cast<int>(sprites.size()));
    } else {
        runs.push_back(TextRun{DecodeUtf8(text)});
    }
    // Qualified because the member function of the same name hides the free one.
    plain_ = harrow::PlainText(runs);
    Font& base = fonts.Get(s.font, s.size);
    std::vector<Atom> atoms;
    for (const TextRun& run : runs) {
        Font& font = run.size > 0.0f ? fonts.Get(s.font, run.size) : base;
        Color color = run.color.value_or(s.color);
        float outline = OutlineOf(s, font);
        if (run.sprite >= 0) {
            const Sprite* sprite = sprites[static_cast<size_t>(run.sprite)];
            Vector2 size = sprite ? sprite->ReferenceSize() : Vector2{};
            // Scales the sprite to the font's ascent and keeps its proportions: at an ascent of
            // 40, a 64 by 32 sprite becomes 80 wide. A height of zero gives no width instead of a
            // division by zero.
            float width = size.y > 0.0f ? font.Ascent() * size.x / size.y : 0.0f;
            atoms.push_back({0, &font, Color::White(), sprite, 0.0f, width, 0.0f});
            continue;
        }
        for (char32_t cp : run.text) {
            float kern = 0.0f;
            // A kerning pair needs both characters from the same font and size, so a size change
            // or a sprite between them leaves the gap unadjusted.
            if (!atoms.empty() && atoms.back().font == &font && !atoms.back().sprite) {
                kern = font.Kerning(atoms.back().codepoint, cp);
            }
            float advance = cp == '\n' ? 0.0f : font.GetGlyph(cp).advance;
            atoms.push_back({cp, &font, color, nullptr, kern, advance, outline});
        }
    }
    return atoms;
}

// Greedy wrapping: atoms are added until one would pass the wrap width, then the line is cut at
// its last space or, with none, right before that atom. Line breaks and the space at a cut belong
// to no line. Empty text still gives one line, and a trailing line break adds an empty one.
std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<Atom>& atoms, const TextSettings& s) const {
    std::vector<Line> lines;
    Line current;
    float x = 0.0f;
    size_t lastSpace = atoms.size();
    auto finish = [&](size_t end, size_t nextBegin) {
        current.end = end;
        lines.push_back(current);
        current = Line{nextBegin, nextBegin};
        x = 0.0f;
        lastSpace = atoms.size();
    };
    for (size_t i = 0; i < atoms.size(); ++i) {
        const Atom& a = atoms[i];
        if (a.codepoint == '\n' && !a.sprite) {
            finish(i, i + 1);
            continue;
        }
        float w = (i > current.begin ? a.kern : 0.0f) + a.advance;
        // Spaces may hang over the edge, so they never start a wrap themselves. Requiring an atom
        // already on the line keeps a glyph wider than the wrap width from producing empty lines
        // forever.
        if (s.wrapWidth > 0.0f && x + w > s.wrapWidth && i > current.begin && a.codepoint != ' ') {
            size_t resume = lastSpace < atoms.size() ? lastSpace + 1 : i;
            finish(lastSpace < atoms.size() ? lastSpace : i, resume);
            // The atoms after the cut have moved to the new line, so its width is summed again.
            // With a wrap width of 100, letters of 20 and a space of 10, "aaa bbb" overflows at
            // the second b (90 + 20); the line ends at the space and x restarts at 20 for the
            // first b. The kerning of the current atom is then decided anew, as it may now come
            // first.
            for (size_t k = resume; k < i; ++k) x += (k > resume ? atoms[k].kern : 0.0f) + atoms[k].advance;
            w = (i > current.begin ? a.kern : 0.0f) + a.advance;
        }
        if (a.codepoint == ' ' && !a.sprite) lastSpace = i;
        x += w;
    }
    current.end = atoms.size();
    lines.push_back(current);
    return lines;
}

void TextLayout::Build(std::string_view text, const TextSettings& settings, FontLibrary& fonts, const Rect& box,
                       std::span<const Sprite* const> sprites) {
    shadows_.clear();
    outlines_.clear();
    fills_.clear();
    std::vector<Atom> atoms = MakeAtoms(text, settings, fonts, sprites);
    std::vector<Line> lines = BreakLines(atoms, settings);
    Font& base = fonts.Get(settings.font, settings.size);
    for (Line& line : lines) {
        // Trailing spaces do not count towards the width, so centred and right-aligned lines align
        // by their visible end.
        size_t end = line.end;
        while (end > line.begin && atoms[end - 1].codepoint == ' ' && !atoms[end - 1].sprite) --end;
        float natural = base.LineHeight();
        // Starting from the base font gives an empty line its normal height; larger runs can only
        // raise it.
        line.ascent = base.Ascent();
        line.descent = base.Descent();
        for (size_t i = line.begin; i < line.end; ++i) {
            line.ascent = std::max(line.ascent, atoms[i].font->Ascent());
            line.descent = std::max(line.descent, atoms[i].font->Descent());
            natural = std::max(natural, atoms[i].font->LineHeight());
            if (i < end) line.width += (i > line.begin ? atoms[i].kern : 0.0f) + atoms[i].advance;
        }
        line.height = natural * settings.lineSpacing;
    }
    lineCount_ = static_cast<int>(lines.size());
    Place(atoms, lines, settings, box);
}

void TextLayout::Place(const std::vector<Atom>& atoms, const std::vector<Line>& lines, const TextSettings& s,
                       const Rect& box) {
    float total = 0.0f;
    float widest = 0.0f;
    for (const Line& line : lines) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    preferred_ = {widest, total};
    float top = s.verticalAlign == TextVerticalAlign::Top      ? box.YMax()
                : s.verticalAlign == TextVerticalAlign::Middle ? box.Center().y + total * 0.5f
                                                               : box.y + total;
    float left = s.align == TextAlign::Left     ? box.x
                 : s.align == TextAlign::Center ? box.Center().x - widest * 0.5f
                                                : box.XMax() - widest;
    // Set before any quad is made, because MakeQuad measures gradient positions against these
    // bounds.
    bounds_ = {left, top - total, widest, total};
    for (const Line& line : lines) {
        float x = s.align == TextAlign::Left     ? box.x
                  : s.align == TextAlign::Center ? box.Center().x - line.width * 0.5f
                                                 : box.XMax() - line.width;
        // Spare line height is split evenly above and below. With height 60, ascent 40 and descent
        // 12, 4 lie above, so the baseline is 44 below the top.
        float baseline = top - (line.height - line.ascent - line.descent) * 0.5f - line.ascent;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) x += atoms[i].kern;
            if (atoms[i].codepoint != '\n' || atoms[i].sprite) AddGlyphQuads(atoms[i], {x, baseline}, s);
            x += atoms[i].advance;
        }
        top -= line.height;
    }
}

TextLayout::Quad TextLayout::MakeQuad(const Texture* texture, Rect rect, const float (&uv)[4], Color color,
                                      const std::optional<TextGradient>& gradient) const {
    Quad q{texture, rect, uv[0], uv[1], uv[2], uv[3], {}};
    const Vector2 corners[4] = {rect.Min(), {rect.XMax(), rect.y}, rect.Max(), {rect.x, rect.YMax()}};
    for (size_t k = 0; k < 4; ++k) {
        Color c = color;
        if (gradient) {
            float fx = bounds_.width > 0.0f ? (corners[k].x - bounds_.x) / bounds_.width : 0.0f;
            float fy = bounds_.height > 0.0f ? (corners[k].y - bounds_.y) / bounds_.height : 0.0f;
            // Clamped because a glyph's ink can reach outside the block's bounds.
            c = c * Bilinear(*gradient, std::clamp(fx, 0.0f, 1.0f), std::clamp(fy, 0.0f, 1.0f));
        }
        q.colors[k] = PackColor(c);
    }
    return q;
}

void TextLayout::AddGlyphQuads(const Atom& atom, Vector2 pen, const TextSettings& s) {
    if (atom.sprite) {
        const Texture* page = atom.sprite->Page().TryGet();
        const float uv[4] = {atom.sprite->U0(), atom.sprite->V0(), atom.sprite->U1(), atom.sprite->V1()};
        // The sprite stands on the baseline and is as tall as the ascent; the run's colour and the
        // gradient do not tint it.
        Rect rect{pen.x, pen.y, atom.advance, atom.font->Ascent()};
        if (page) fills_.push_back(MakeQuad(page, rect, uv, Color::White(), std::nullopt));
        return;
    }
    const Glyph& g = atom.font->GetGlyph(atom.codepoint);
    if (!g.page) return;
    const float uv[4] = {g.u0, g.v0, g.u1, g.v1};
    fills_.push_back(
        MakeQuad(g.page, {pen.x + g.left, pen.y + g.top - g.height, g.width, g.height}, uv, atom.color, s.gradient));
    if (atom.outline <= 0.0f) return;
    const Glyph& o = atom.font->GetGlyph(atom.codepoint, atom.outline);
    if (!o.page) return;
    const float ringUv[4] = {o.u0, o.v0, o.u1, o.v1};
    Rect ring{pen.x + o.left, pen.y + o.top - o.height, o.width, o.height};
    // The ink fades with the letter it belongs to.
    Color ink = s.outlineColor.WithAlpha(s.outlineColor.a * atom.color.a);
    if (s.outline) outlines_.push_back(MakeQuad(o.page, ring, ringUv, ink, std::nullopt));
    if (s.shadow) {
        // The ring's own width is the default drop, so a shadow without an offset still shows
        // below the letter.
        float drop = s.shadowOffset > 0.0f ? s.shadowOffset : atom.outline;
        Rect shadow{ring.x, ring.y - drop, ring.width, ring.height};
        Color shade = s.shadowColor.WithAlpha(s.shadowColor.a * atom.color.a);
        shadows_.push_back(MakeQuad(o.page, shadow, ringUv, shade, std::nullopt));
    }
}

void TextLayout::Draw(DrawList& list, const Affine2& layoutToView, DrawOrder order, float alpha) const {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Whole layers go out in turn, so the outline or shadow of one letter never covers the fill of
    // its neighbour.
    for (const std::vector<Quad>* layer : {&shadows_, &outlines_, &fills_}) {
        for (const Quad& q : *layer) {
            const Vector2 corners[4] = {
                q.rect.Min(), {q.rect.XMax(), q.rect.y}, q.rect.Max(), {q.rect.x, q.rect.YMax()}};
            // Corners run from bottom left anticlockwise with y up, while v0 is the top of the
            // image, so the lower corners take v1.
            const Vector2 uvs[4] = {{q.u0, q.v1}, {q.u1, q.v1}, {q.u1, q.v0}, {q.u0, q.v0}};
            Color32 colors[4] = {q.colors[0], q.colors[1], q.colors[2], q.colors[3]};
            if (alpha < 1.0f) {
                // Works on a copy, so the baked colours stay intact and each frame can fade them
                // afresh: an alpha of 200 at 0.5 is drawn as 100.
                for (Color32& c : colors) c.a = static_cast<uint8_t>(std::lround(static_cast<float>(c.a) * alpha));
            }
            list.AddQuad(q.texture, layoutToView, corners, uvs, colors, BlendMode::Normal, order);
        }
    }
}

}  // namespace harrow
