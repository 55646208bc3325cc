// The editing of a one-line text field, apart from any drawing: a text of code points and a caret, with typing
// filtered by the field's content type, Backspace, Delete, the arrows, Home and End. A plain value.
#pragma once

#include <string>
#include <string_view>

namespace harrow {

enum class ContentType { Standard = 0, Integer = 1, Decimal = 2 };

struct TextEditing {
    std::u32string text;
    size_t caret = 0;
    ContentType type = ContentType::Standard;
    // Code points; 0 has no limit.
    int limit = 0;

    void SetText(std::string_view utf8);
    std::string Utf8() const;
    // Types each character that the content type allows here; "\b" erases backwards. True when the text changed.
    bool Type(std::string_view utf8);
    bool Backspace();
    bool Delete();
    void Left() { caret = caret > 0 ? caret - 1 : 0; }
    void Right() { caret = std::min(text.size(), caret + 1); }
    void Home() { caret = 0; }
    void End() { caret = text.size(); }

private:
    bool Allows(char32_t c) const;
};

}  // namespace harrow
