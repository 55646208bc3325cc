/*
 * Computes a canvas's scale from the screen size, falling back to 1 when a size is not positive.
 */
#include "engine/ui/layout/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace harrow {

float CanvasScaler::ScaleFor(int width, int height) const {
    if (width <= 0 || height <= 0 || referenceWidth <= 0.0f || referenceHeight <= 0.0f) return 1.0f;
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    float m = match;
    if (autoMatch) m = w / h <= referenceWidth / referenceHeight ? 0.0f : 1.0f;
    m = std::clamp(m, 0.0f, 1.0f);
    // With match 0.5, 3840 x 1080 against 1920 x 1080 blends logs 1 and 0 to 0.5, a scale of about
    // 1.41.
    float byWidth = std::log2(w / referenceWidth);
    float byHeight = std::log2(h / referenceHeight);
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

}  // namespace harrow
