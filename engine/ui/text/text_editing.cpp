/*
 * Edits a code-point string at a caret that stays within 0 to text.size(). Type decodes its input,
 * sends each backspace to Backspace and inserts the other characters that Allows accepts for the
 * current text and caret.
 */
#include "engine/ui/text/text_editing.h"

#include "engine/render/text/rich_text.h"

namespace harrow {

void TextEditing::SetText(std::string_view utf8) {
    // Unlike Type, this applies neither the content type nor the limit. A caret at 5 moves to 3
    // when the new text has three code points.
    text = DecodeUtf8(utf8);
    caret = std::min(caret, text.size());
}

std::string TextEditing::Utf8() const {
    return EncodeUtf8(text);
}

bool TextEditing::Allows(char32_t c) const {
    if (c < 0x20 || c == 0x7f) return false;
    if (limit > 0 && text.size() >= static_cast<size_t>(limit)) return false;
    if (type == ContentType::Standard) return true;
    bool digit = c >= U'0' && c <= U'9';
    // A sign only in front, and never twice.
    if (c == U'-') return caret == 0 && (text.empty() || text[0] != U'-');
    // No digit may go before a minus: with "-5" and the caret at 0, typing 7 would give "7-5".
    if (digit) return caret > 0 || text.empty() || text[0] != U'-';
    if (type == ContentType::Decimal && c == U'.') return text.find(U'.') == std::u32string::npos;
    return false;
}

bool TextEditing::Type(std::string_view utf8) {
    bool changed = false;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\b') {
            // Backspace comes first in the expression, since `changed || Backspace()` would skip
            // the erase once something had changed.
            changed = Backspace() || changed;
        } else if (Allows(c)) {
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(caret), c);
            caret++;
            changed = true;
        }
    }
    return changed;
}

bool TextEditing::Backspace() {
    if (caret == 0) return false;
    text.erase(caret - 1, 1);
    caret--;
    return true;
}

bool TextEditing::Delete() {
    if (caret >= text.size()) return false;
    text.erase(caret, 1);
    return true;
}

}  // namespace harrow
