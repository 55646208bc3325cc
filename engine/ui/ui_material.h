// How a UI graphic is drawn beyond its colour: a designer data asset ("<path>.asset.json") that an image points
// at. Only the greyscale look is known; an image without a material draws normally. Loaded by path through
// Resources and kept for the process.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace harrow {

class UiMaterial : public Object {
public:
    FIELDS(greyscale)

    // Luminance-weighted grey with the alpha kept, as a disabled button shows.
    bool greyscale = false;
};

void RegisterUiMaterials();

}  // namespace harrow
