// How a canvas turns screen pixels into canvas units. With the reference 1920 x 1080 and `autoMatch`, a screen
// up to 16:9 matches the reference width and a wider one matches its height, so the reference area always fits.
// Otherwise `match` blends width (0) and height (1) on a log scale. Owned by the canvas's object.
#pragma once

#include "engine/scene/component.h"

namespace harrow {

class CanvasScaler : public Component {
public:
    FIELDS(referenceWidth, referenceHeight, autoMatch, match)

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFor(int width, int height) const;
    void SetMatch(float value) {
        autoMatch = false;
        match = value;
    }

    float referenceWidth = 1920.0f;
    float referenceHeight = 1080.0f;
    bool autoMatch = true;
    float match = 0.0f;
};

}  // namespace harrow
