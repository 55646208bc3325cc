// Builds atlas pages from many rasterised images and makes a Sprite for each. The asset store owns the result.
// Packing is separate from uploading, so that it can run (and be tested) without a renderer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/images/pixel_image.h"
#include "engine/render/images/sprite.h"
#include "engine/render/images/texture.h"

namespace harrow {

class RenderDevice;

struct SpriteSource {
    std::string name;
    PixelImage image;
    SpriteSettings settings;
};

// Pages in memory, and where each source (in the order added) landed.
struct PackedAtlas {
    struct Placement {
        int page = 0;
        Rect pixelRect;
    };
    std::vector<PixelImage> pages;
    std::vector<Placement> placements;
};

struct SpriteAtlas {
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<std::unique_ptr<Sprite>> sprites;
    // Null when no sprite has that name.
    Sprite* Find(std::string_view name) const;
};

class SpriteAtlasBuilder {
public:
    static constexpr int kDefaultPageSize = 2048;
    // Transparent pixels kept between regions, half of them filled by repeating each region's edge.
    static constexpr int kPadding = 2;

    explicit SpriteAtlasBuilder(int pageSize = kDefaultPageSize) : pageSize_(pageSize) {}

    void Add(SpriteSource source) { sources_.push_back(std::move(source)); }
    size_t Count() const { return sources_.size(); }

    // Tallest first, so that each shelf of the skyline fills evenly. Throws RenderError naming a source too
    // large for a page.
    PackedAtlas Pack() const;
    // Packs and uploads; the builder is left empty.
    SpriteAtlas Build(RenderDevice& device, const std::string& atlasName);

private:
    int pageSize_;
    std::vector<SpriteSource> sources_;
};

}  // namespace harrow
