// Sprites loaded by resource path ("@Art/Units/walker" in scene files). An SVG (or PNG) is rasterised at the
// display's scale and packed into shared atlas pages, so that sprites of one page draw in one batch. A sidecar
// "<path>.sprite.json" may set the pivot, the nine-slice border, pixels per unit and the drawn size in
// reference pixels. Owned by Graphics; sprites live until the store is dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace harrow {

class RenderDevice;

struct SpriteFileSettings {
    FIELDS(pivot, border, pixelsPerUnit, width, height)
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;  // left, bottom, right, top in reference pixels
    float pixelsPerUnit = 100.0f;
    // Reference pixels; zero takes the file's own size.
    float width = 0.0f;
    float height = 0.0f;
};

class SpriteStore {
public:
    explicit SpriteStore(RenderDevice& device);
    ~SpriteStore();

    // The sprite of a resource path; nullptr, logged, when the file is missing or unreadable.
    Sprite* Load(std::string_view path);
    // A sprite from pixels made by code (tests, generated art).
    Sprite* Add(std::string name, const PixelImage& image, SpriteSettings settings);
    size_t PageCount() const { return pages_.size(); }

private:
    struct Page;
    Sprite* Pack(std::string name, const PixelImage& image, SpriteSettings settings);

    RenderDevice& device_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace harrow
