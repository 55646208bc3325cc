// Reading the designer's typed numbers. Empty text is 0, as the editors always stored; text that is not a
// number leaves the value as it was and gives a message naming the field, so a slip of the keyboard loses
// nothing. Used by every numeric input of the editors.
#pragma once

#include <string>
#include <string_view>

namespace harrow {

// True when `out` was set (0 for empty text); false with `message` naming `field` otherwise.
bool ReadIntField(std::string_view field, std::string_view text, int& out, std::string& message);
bool ReadFloatField(std::string_view field, std::string_view text, float& out, std::string& message);

}  // namespace harrow
