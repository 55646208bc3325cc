// Splits a text with markup into runs of one style. Known tags: <b> <i> (kept, drawn as normal weight),
// <color=#RRGGBB>, <color=#RRGGBBAA>, <color="#RRGGBBAA">, <size=N> (reference pixels, up to 500), their closing tags,
// and <sprite index=N> for the N-th inline sprite the caller gives (count says how many there are). Anything else
// between angle brackets, a malformed tag or a sprite index out of range, is shown as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace harrow {

struct TextRun {
    std::u32string text;
    std::optional<Color> color;
    // Zero keeps the block's size.
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    // An inline sprite instead of text, or -1.
    int sprite = -1;
};

// Invalid UTF-8 bytes become U+FFFD, one for each.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::vector<TextRun> ParseRichText(std::string_view text, int spriteCount);
// The text as a reader sees it: tags removed, sprites gone.
std::string PlainText(const std::vector<TextRun>& runs);

}  // namespace harrow
