// UI text over the text layout: rich text, nine-way alignment, wrapping at the rectangle's width, the look's ink
// outline (size / 12, at least 3) repeated downwards as a shadow, and a top-to-bottom corner gradient. The layout
// is rebuilt when the text, a setting or the rectangle's size changes. Owned by its scene object.
#pragma once

#include <string>

#include "engine/render/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace harrow {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    FIELDS_WITH_BASE(Graphic, text, font, fontSize, alignment, wrap, richText, outline, shadow, lineSpacing,
                     useGradient, gradientTop, gradientBottom)

    Text() { raycastTarget = false; }

    void Draw(UiDraw& draw) override;
    // The unwrapped text's size, or the wrapped one when wrapping is on and the rectangle has a width.
    Vector2 PreferredSize() override;
    // The width of the first `codepoints` characters of the plain text, canvas units; for carets.
    float PrefixWidth(size_t codepoints);
    // Where a caret after the first `codepoints` characters of a one-line text stands, as x in the text's own
    // local space: the line starts where the alignment puts it.
    float CaretX(size_t codepoints);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // For the named operation, which passes a reference.
    void SetTextCopy(const std::string& value) { SetText(value); }
    void SetFontSize(float value) { fontSize = value; }
    // The text as a reader sees it, without tags.
    const std::string& PlainText();

    std::string text;
    // A file name from the fonts folder; the display face unless set.
    std::string font{kDisplayFont};
    float fontSize = 46.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;
    bool richText = true;
    bool outline = true;
    bool shadow = true;
    float lineSpacing = 1.0f;
    bool useGradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();

private:
    TextSettings Settings(float wrapWidth) const;
    // Rebuilds the layout for the current rectangle when anything changed; false without fonts.
    bool Layout();

    TextLayout layout_;
    uint64_t laidKey_ = 0;
    bool laid_ = false;
    std::string plain_;
};

}  // namespace harrow
