/*
 * Both readers follow the same steps: clear the message, store 0 for blank text, else try to
 * parse.
 */
#include "tools/editor/model/field_parsing.h"

#include "engine/core/text/text.h"

namespace harrow {
namespace {

bool Blank(std::string_view text) {
    // Empty text counts as blank, as do spaces and tabs.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

bool ReadIntField(std::string_view field, std::string_view text, int& out, std::string& message) {
    message.clear();
    if (Blank(text)) {
        out = 0;
        return true;
    }
    // The parser writes straight into `out`, so keeping the old value on bad text relies on it
    // writing only on success.
    if (ParseInt(text, out)) return true;
    message = std::string(field) + ": \"" + std::string(text) + "\" is not a whole number";
    return false;
}

bool ReadFloatField(std::string_view field, std::string_view text, float& out, std::string& message) {
    message.clear();
    if (Blank(text)) {
        out = 0.0f;
        return true;
    }
    if (ParseFloat(text, out)) return true;
    message = std::string(field) + ": \"" + std::string(text) + "\" is not a number";
    return false;
}

}  // namespace harrow
