/*
 * Turns picture files and generated pixels into sprites on shared pages. Finding, reading and
 * drawing a file happens in Rasterise, which reports problems as strings in its result, so Prepare
 * can run it on several workers. Load takes a prepared result or makes one on the spot, logs its
 * errors and hands the pixels to Pack, which finds room on a page and creates the sprite. Pages,
 * sprites and prepared_ are touched only by the calling thread, without locks.
 */
#include "engine/render/sprite_store.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/assets/resources.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/render/render_device.h"
#include "engine/render/render_error.h"
#include "engine/render/svg_rasterizer.h"

namespace harrow {
namespace {

constexpr int kPageSize = 2048;
// Kept on each side, so neighbours are at least 4 pixels apart and linear filtering at a sprite's
// edge does not pick up the next sprite.
constexpr int kPadding = 2;

}  // namespace

// One atlas page filled shelf by shelf: a sprite goes on the first shelf tall enough with room left.
struct SpriteStore::Page {
    std::unique_ptr<Texture> texture;
    struct Shelf {
        int y;
        int height;
        int x;
    };
    std::vector<Shelf> shelves;
    int nextY = 0;

    // A shelf's height is fixed by the sprite that opened it. On an empty page a 104x54 cell opens
    // a shelf at y 0; a 64x40 cell then goes beside it at x 104; a 64x60 cell is too tall for it
    // and opens a new shelf at y 54. Success reserves the room at once, while failure changes
    // nothing.
    bool Place(int w, int h, int& outX, int& outY) {
        for (Shelf& s : shelves) {
            if (h <= s.height && s.x + w <= kPageSize) {
                outX = s.x;
                outY = s.y;
                s.x += w;
                return true;
            }
        }
        if (nextY + h > kPageSize || w > kPageSize) return false;
        // The shelf starts with x at w, as its first cell is already taken.
        shelves.push_back({nextY, h, w});
        outX = 0;
        outY = nextY;
        nextY += h;
        return true;
    }
};

SpriteStore::SpriteStore(RenderDevice& device) : device_(device) {}
// Defined here because destroying the pages needs the full Page type, which the header only
// declares.
SpriteStore::~SpriteStore() = default;

Sprite* SpriteStore::Pack(std::string name, const PixelImage& image, SpriteSettings settings) {
    int w = image.Width() + 2 * kPadding;
    int h = image.Height() + 2 * kPadding;
    int x = 0;
    int y = 0;
    Page* page = nullptr;
    for (auto& p : pages_) {
        if (p->Place(w, h, x, y)) {
            page = p.get();
            break;
        }
    }
    if (!page) {
        // Checked before a page is made, so no page is created for a picture that cannot fit and
        // the Place on the new page below must succeed. With padding, the largest side is 2048 - 4
        // = 2044 pixels.
        if (w > kPageSize || h > kPageSize) {
            Log::Error("sprite " + name + " is larger than an atlas page");
            return nullptr;
        }
        auto fresh = std::make_unique<Page>();
        fresh->texture =
            device_.CreateTexture(PixelImage(kPageSize, kPageSize), "sprites" + std::to_string(pages_.size()));
        pages_.push_back(std::move(fresh));
        page = pages_.back().get();
        page->Place(w, h, x, y);
    }
    page->texture->Update(x + kPadding, y + kPadding, image);
    Rect rect{static_cast<float>(x + kPadding), static_cast<float>(y + kPadding), static_cast<float>(image.Width()),
              static_cast<float>(image.Height())};
    // Sprites and pages are held by pointer, so the addresses given out stay valid when the
    // vectors grow.
    sprites_.push_back(std::make_unique<Sprite>(std::move(name), page->texture.get(), rect, settings));
    return sprites_.back().get();
}

Sprite* SpriteStore::Add(std::string name, const PixelImage& image, SpriteSettings settings) {
    return Pack(std::move(name), image, settings);
}

namespace {

// The sidecar settings of a picture, when it has a readable one; a broken sidecar is reported and left default.
void ReadSidecar(std::string_view path, SpriteFileSettings& settings, std::vector<std::string>& errors) {
    auto sidecar = Resources::FindFile(path, {".sprite.json"});
    if (sidecar.empty()) return;
    std::string text;
    JsonError error;
    std::ifstream in(sidecar, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that was found but could not be opened lands here, since its stream has failed
    // without reaching the end.
    if (!in && !in.eof()) {
        errors.push_back("cannot read " + sidecar.string());
    } else if (!JsonRead(text, settings, &error, sidecar.string())) {
        errors.push_back(error.ToString());
    }
}

// A drawing at the display's scale, to the sidecar's size when it gives one; a bitmap as it is (scale 1).
PixelImage DrawPicture(const std::filesystem::path& file, const SpriteFileSettings& settings, float& scale) {
    if (file.extension() != ".svg") {
        // Written back to the caller, which records it as the sprite's rasterScale.
        scale = 1.0f;
        return PixelImage::LoadPng(file.string());
    }
    if (settings.width > 0.0f || settings.height > 0.0f) {
        // A side of zero stays zero and follows the other's aspect: width 64 and height 0 at scale
        // 1.5 ask for 96x0.
        return SvgRasterizer::Rasterize(file.string(), static_cast<int>(std::lround(settings.width * scale)),
                                        static_cast<int>(std::lround(settings.height * scale)));
    }
    return SvgRasterizer::RasterizeAtScale(file.string(), scale);
}

}  // namespace

// Reads and rasterises one picture without touching the store, the log or the device, so that many may run at
// once on worker threads.
SpriteStore::Raster SpriteStore::Rasterise(std::string_view path, float scale) {
    Raster out;
    auto file = Resources::FindFile(path, {".svg", ".png"});
    if (file.empty()) return out;
    out.found = true;
    SpriteFileSettings fileSettings;
    ReadSidecar(path, fileSettings, out.errors);
    try {
        out.image = DrawPicture(file, fileSettings, scale);
    } catch (const RenderError& e) {
        // The exception becomes a string here, so that a bad picture does not throw out of a
        // worker task and Load can log it later.
        out.errors.push_back(std::string("cannot draw ") + file.string() + ": " + e.what());
        out.image = PixelImage();
        return out;
    }
    out.drawn = true;
    out.settings.pivot = fileSettings.pivot;
    // Zero or a negative value from a sidecar falls back to the default of 100.
    out.settings.pixelsPerUnit = fileSettings.pixelsPerUnit > 0.0f ? fileSettings.pixelsPerUnit : 100.0f;
    out.settings.border = {fileSettings.border.x, fileSettings.border.y, fileSettings.border.z, fileSettings.border.w};
    // Read after DrawPicture, which sets scale to 1 for a bitmap.
    out.settings.rasterScale = scale;
    return out;
}

void SpriteStore::Prepare(const std::vector<std::string>& paths) {
    std::vector<std::string> fresh;
    for (const std::string& path : paths) {
        // A path listed twice, or prepared earlier and not yet loaded, is drawn once.
        if (!prepared_.count(path) && std::find(fresh.begin(), fresh.end(), path) == fresh.end()) {
            fresh.push_back(path);
        }
    }
    // Read once on the calling thread, so the workers need not touch the device.
    float scale = device_.RasterScale();
    // Sized beforehand so that each task writes only its own slot and needs no lock.
    std::vector<Raster> rasters(fresh.size());
    ParallelTasks(static_cast<int>(fresh.size()),
                  [&](int i) { rasters[static_cast<size_t>(i)] = Rasterise(fresh[static_cast<size_t>(i)], scale); });
    // Failed pictures are kept as well, so their Load reports the errors without trying the file
    // again.
    for (size_t i = 0; i < fresh.size(); ++i) prepared_.emplace(std::move(fresh[i]), std::move(rasters[i]));
}

Sprite* SpriteStore::Load(std::string_view path) {
    Raster raster;
    if (auto ready = prepared_.find(std::string(path)); ready != prepared_.end()) {
        raster = std::move(ready->second);
        // A prepared picture serves one Load and its pixels are released once packed. A later Load
        // of the same path reads the file again and packs another sprite.
        prepared_.erase(ready);
    } else {
        raster = Rasterise(path, device_.RasterScale());
    }
    for (const std::string& error : raster.errors) Log::Error(error);
    // Errors alone do not stop a load: a picture with a broken sidecar is logged and still gives a
    // sprite.
    if (!raster.drawn) return nullptr;
    return Pack(std::string(path), raster.image, raster.settings);
}

}  // namespace harrow
