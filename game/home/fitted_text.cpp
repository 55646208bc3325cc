#include "game/home/fitted_text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout/rectangle.h"

namespace harrow {
namespace {

// The outline and the glyphs' pixel sizes do not shrink in proportion, so one step may leave the line a little
// too wide: measure again, a few times at most.
constexpr int kMaxSteps = 6;

}  // namespace

void WriteFitted(Text& text, const std::string& value, float& baseSize) {
    if (baseSize <= 0.0f) baseSize = text.fontSize;
    text.SetFontSize(baseSize);
    text.SetText(value);
    auto* rect = dynamic_cast<Rectangle*>(&text.GetTransform());
    float room = rect ? rect->Size().x : 0.0f;
    if (room <= 0.0f) return;
    float size = baseSize;
    for (int step = 0; step < kMaxSteps; step++) {
        float needed = text.PreferredSize().x;
        if (needed <= room || size <= 1.0f) return;
        // Whole sizes, at least one smaller each step.
        size = std::max(1.0f, std::floor(size * room / needed));
        text.SetFontSize(size);
    }
}

}  // namespace harrow
