/*
 * Lays out and draws a component's text, and measures it for preferred sizes and carets. Draw goes
 * through Layout, which hashes the build's inputs into a key and rebuilds only when the key
 * differs; setters therefore just write their field. Measuring builds a temporary layout and
 * leaves the cached one alone.
 */
#include "engine/ui/text/text.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/render/device/graphics.h"
#include "engine/render/text/rich_text.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {
namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 1099511628211ull;
}

// Takes the bit pattern, so 0 and -0 differ; that costs at most a needless rebuild.
uint64_t Bits(float f) {
    uint32_t u;
    static_assert(sizeof(u) == sizeof(f));
    std::memcpy(&u, &f, sizeof(u));
    return u;
}

}  // namespace

TextSettings Text::Settings(float wrapWidth) const {
    static constexpr TextAlign kAlign[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    static constexpr TextVerticalAlign kVertical[] = {TextVerticalAlign::Top, TextVerticalAlign::Middle,
                                                      TextVerticalAlign::Bottom};
    // The enum runs in rows of three: MiddleRight is 5, so 5 % 3 = 2 picks Right and 5 / 3 = 1
    // picks Middle. The clamp keeps a stray value inside both tables.
    int a = std::clamp(static_cast<int>(alignment), 0, 8);
    TextSettings s;
    s.font = font;
    s.size = fontSize;
    s.color = color;
    s.align = kAlign[a % 3];
    s.verticalAlign = kVertical[a / 3];
    s.wrapWidth = wrapWidth;
    s.lineSpacing = lineSpacing;
    s.outline = outline;
    s.shadow = shadow;
    s.richText = richText;
    if (useGradient) s.gradient = TextGradient{gradientTop, gradientTop, gradientBottom, gradientBottom};
    return s;
}

bool Text::Layout() {
    if (!Graphics::Installed()) return false;
    harrow::Rect box = Rect().LocalRect();
    float wrapWidth = wrap ? box.width : 0.0f;
    uint64_t key = std::hash<std::string>{}(text);
    // Whatever the build depends on has to enter the key, or a change to it would leave the old
    // layout on screen.
    for (float f :
         {box.x, box.y, box.width, box.height, fontSize, lineSpacing, color.r, color.g, color.b, color.a, gradientTop.r,
          gradientTop.g, gradientTop.b, gradientBottom.r, gradientBottom.g, gradientBottom.b}) {
        key = Mix(key, Bits(f));
    }
    key = Mix(key, std::hash<std::string>{}(font));
    // Alignment starts at bit 8, above the flags in bits 1 to 5, so they cannot overlap.
    key = Mix(key, (static_cast<uint64_t>(alignment) << 8) | (wrap << 1) | (richText << 2) | (outline << 3) |
                       (shadow << 4) | (useGradient << 5));
    if (laid_ && key == laidKey_) return true;
    layout_.Build(text, Settings(wrapWidth), Graphics::Fonts(), box);
    laidKey_ = key;
    laid_ = true;
    return true;
}

void Text::Draw(UiDraw& draw) {
    if (text.empty() || color.a * draw.alpha <= 0.0f || !Layout()) return;
    // The layout bakes its colours; a faded group fades them as they are drawn, without a rebuild.
    layout_.Draw(draw.list, Rect().LocalToCanvas(), {}, draw.alpha);
}

Vector2 Text::PreferredSize() {
    if (!Graphics::Installed() || text.empty()) return {};
    float wrapWidth = wrap ? Rect().LocalRect().width : 0.0f;
    TextLayout measure;
    measure.Build(text, Settings(wrapWidth), Graphics::Fonts(), {0, 0, wrapWidth, 0});
    return measure.PreferredSize();
}

float Text::PrefixWidth(size_t codepoints) {
    if (!Graphics::Installed() || codepoints == 0) return 0.0f;
    std::u32string all = DecodeUtf8(PlainText());
    TextSettings s = Settings(0.0f);
    // The tags are already gone; parsing again could swallow characters that merely look like one.
    s.richText = false;
    TextLayout measure;
    // Cutting by code point never splits a UTF-8 sequence, and a count past the end measures the
    // whole text.
    measure.Build(EncodeUtf8(all.substr(0, codepoints)), s, Graphics::Fonts(), {});
    return measure.PreferredSize().x;
}

float Text::CaretX(size_t codepoints) {
    harrow::Rect box = Rect().LocalRect();
    float full = PrefixWidth(DecodeUtf8(PlainText()).size());
    // Left, centre and right take none, half or all of the room the line leaves.
    float share = static_cast<float>(std::clamp(static_cast<int>(alignment), 0, 8) % 3) * 0.5f;
    // For a box from x = -100, 200 wide, with a centred text of 80 and a prefix of 30: -100 + 120
    // * 0.5 + 30 = -10.
    return box.x + (box.width - full) * share + PrefixWidth(codepoints);
}

void Text::SetText(std::string value) {
    text = std::move(value);
}

const std::string& Text::PlainText() {
    // The returned reference points at plain_, which the next call overwrites.
    plain_ = richText ? harrow::PlainText(ParseRichText(text, 0)) : text;
    return plain_;
}

}  // namespace harrow
