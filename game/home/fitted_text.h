// One-line texts of the home screens that hold numbers of any length (purses, material counts): the line is
// written at its designed font size and shrunk, never grown, until it fits its rectangle's width. Free functions
// over a text that its caller owns.
#pragma once

#include <string>

#include "engine/ui/text/text.h"

namespace harrow {

// Writes `value` into `text`. `baseSize` keeps the designed size between calls: 0 or less takes the text's size
// at the first call. A text whose rectangle has no width yet keeps the designed size.
void WriteFitted(Text& text, const std::string& value, float& baseSize);

}  // namespace harrow
