/*
 * Turns marked-up UTF-8 into runs of code points that share one style, and turns runs back into
 * plain UTF-8. ParseRichText walks the text from left to right and offers each bracketed piece to
 * ApplyTag, which edits a copy of the current Style; a refused piece stays in the text as literal
 * characters. RunFor then copies the innermost open values into a fresh run. No state outlives a
 * call, so a tag left open lasts to the end of its own text.
 */
#include "engine/render/text/rich_text.h"

#include <charconv>

namespace harrow {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Reference pixels; glyphs larger than this would be rasterised into pages of their own for nothing.
constexpr float kMaxSize = 500.0f;

// The tags open at the current point. Colours and sizes are stacks, so a closing tag brings back
// the enclosing value; bold and italic are depths, so two opening tags need two closing ones.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes six or eight hex digits after a #, with or without double quotes around the whole; eight
// digits just fill the 32-bit value. The length picks the reading, so an alpha of zero is still
// told apart from no alpha.
std::optional<Color> ParseHexColor(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    for (char c : v.substr(1)) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(d);
    }
    return v.size() == 7 ? Color::Hex(value) : Color::HexA(value);
}

std::optional<float> ParseNumber(std::string_view v) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The number must use up the whole text: "12" passes, while "12px" and an empty value are
    // refused.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return value;
}

// Applies a tag's body (between the brackets) to the style; false when it is not a tag this parser knows.
bool ApplyTag(std::string_view tag, Style& style, int spriteCount, int& sprite) {
    // A closing tag with nothing open still counts as known, so it vanishes from the text instead
    // of being shown.
    auto pop = [](auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    };
    if (tag == "b") return ++style.bold, true;
    if (tag == "i") return ++style.italic, true;
    // Held at zero so that a stray closing tag does not cancel the next opening one.
    if (tag == "/b") return style.bold = std::max(0, style.bold - 1), true;
    if (tag == "/i") return style.italic = std::max(0, style.italic - 1), true;
    if (tag == "/color") return pop(style.colors);
    if (tag == "/size") return pop(style.sizes);
    if (tag.starts_with("color=")) {
        std::optional<Color> c = ParseHexColor(tag.substr(6));
        if (c) style.colors.push_back(*c);
        return c.has_value();
    }
    if (tag.starts_with("size=")) {
        std::optional<float> s = ParseNumber(tag.substr(5));
        // Written as a negated comparison so that NaN, which from_chars accepts, is refused too.
        if (!s || !(*s > 0.0f) || *s > kMaxSize) return false;
        style.sizes.push_back(*s);
        return true;
    }
    if (tag.starts_with("sprite index=")) {
        std::optional<float> n = ParseNumber(tag.substr(13));
        // With three sprites, 0, 1 and 2 pass, while 3 and 1.5 leave the tag as text.
        if (!n || *n < 0.0f || *n >= static_cast<float>(spriteCount) ||
            *n != static_cast<float>(static_cast<int>(*n))) {
            return false;
        }
        sprite = static_cast<int>(*n);
        return true;
    }
    return false;
}

TextRun RunFor(const Style& style) {
    TextRun run;
    if (!style.colors.empty()) run.color = style.colors.back();
    if (!style.sizes.empty()) run.size = style.sizes.back();
    run.bold = style.bold > 0;
    run.italic = style.italic > 0;
    return run;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence. 0xC3 0xA9 has one extra byte: 0x03 shifted up by six, joined
        // with 0x29, gives U+00E9.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size() + (extra == 0 ? 1 : 0);
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
        if (ok && extra > 0 && cp < kSmallest[extra]) ok = false;  // an overlong form hides what it encodes
        // Only one byte is skipped after a failure, so a valid character right behind a broken
        // lead byte survives: 0xC3 0x41 gives U+FFFD and then A.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Expects code points up to 0x10FFFF, which is what DecodeUtf8 yields; the range is not checked
// here.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::vector<TextRun> ParseRichText(std::string_view text, int spriteCount) {
    std::vector<TextRun> runs;
    Style style;
    TextRun current;
    // Closes the run in progress, dropping it if empty, and starts the next from the current
    // style. The style must therefore be updated before the call; the finished run already carries
    // its old one.
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(std::move(current));
        current = RunFor(style);
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        if (close != std::string_view::npos) {
            Style next = style;
            int sprite = -1;
            if (ApplyTag(text.substr(i + 1, close - i - 1), next, spriteCount, sprite)) {
                style = std::move(next);
                flush();
                if (sprite >= 0) {
                    TextRun s = RunFor(style);
                    s.sprite = sprite;
                    runs.push_back(std::move(s));
                }
                i = close + 1;
                continue;
            }
        }
        // The search starts one past i, so a refused bracket is consumed as text and the loop
        // always advances. In "<<b>" the first bracket becomes text and the tag after it is still
        // recognised. Cutting at a bracket cannot split a valid UTF-8 character, whose later bytes
        // are all 0x80 or above.
        size_t next = text.find('<', i + 1);
        if (next == std::string_view::npos) next = text.size();
        current.text += DecodeUtf8(text.substr(i, next - i));
        i = next;
    }
    flush();
    return runs;
}

// Sprite runs carry no text and so add nothing.
std::string PlainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) out += EncodeUtf8(run.text);
    return out;
}

}  // namespace harrow
