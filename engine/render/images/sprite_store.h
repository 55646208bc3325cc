// Sprites loaded by resource path ("@Art/Units/walker" in scene files). An SVG (or PNG) is rasterised at the
// device's raster scale and packed into shared atlas pages, so that sprites of one page draw in one batch. A sidecar
// "<path>.sprite.json" may set the pivot, the nine-slice border, pixels per unit and the drawn size in
// reference pixels. Owned by Graphics; sprites live until the store is dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/parallel.h"
#include "engine/render/images/sprite.h"
#include "engine/render/images/texture.h"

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
    // Rasterises these pictures at once on the workers and packs them tallest first, which fills a page far
    // better than packing in load order; each one's Load then hands out its sprite and its errors.
    void Prepare(const std::vector<std::string>& paths);
    // A sprite from pixels made by code (tests, generated art).
    Sprite* Add(std::string name, const PixelImage& image, SpriteSettings settings);
    size_t PageCount() const { return pages_.size(); }

    // One picture read and drawn, not yet packed.
    struct Raster {
        bool found = false;
        bool drawn = false;
        PixelImage image;
        SpriteSettings settings;
        std::vector<std::string> errors;
    };
    // Reads and rasterises one picture without touching a store, the log or the device: safe on any thread.
    static Raster Rasterise(std::string_view path, float scale);
    // Takes pictures rasterised elsewhere as if Prepare had made them, when they were drawn at this store's scale;
    // pictures at another scale, and paths that are no picture, are dropped.
    void Adopt(std::vector<std::string> paths, std::vector<Raster> rasters, float scale);

private:
    struct Page;
    Sprite* Pack(std::string name, const PixelImage& image, SpriteSettings settings);
    // Neither prepared nor among those already taken for preparing.
    bool IsFresh(const std::string& path, const std::vector<std::string>& taken) const;
    // Packs fresh pictures tallest first and keeps them for their loads.
    void Keep(std::vector<std::string>& paths, std::vector<Raster>& rasters);

    RenderDevice& device_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
    // Prepared pictures not loaded yet: packed ones with their errors, and the ones that could not be drawn.
    struct Prepared {
        Sprite* sprite = nullptr;
        Raster raster;
    };
    std::unordered_map<std::string, Prepared> prepared_;
};

// Pictures rasterised on the workers while the caller does something else (opens the display) before there is a
// store to hold them. Which pictures may itself take a while to find out, so that is asked in the same work.
class PicturesAhead {
public:
    PicturesAhead(std::function<std::vector<std::string>()> paths, float scale);
    // Waits for the work.
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Waits for the work and gives its pictures to the store (see SpriteStore::Adopt).
    void HandTo(SpriteStore& store);

private:
    std::vector<std::string> paths_;
    float scale_;
    std::vector<SpriteStore::Raster> rasters_;
    BackgroundWork work_;
};

}  // namespace harrow
