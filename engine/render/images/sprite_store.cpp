#include "engine/render/images/sprite_store.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/text/json.h"
#include "engine/render/device/render_device.h"
#include "engine/render/device/render_error.h"
#include "engine/render/images/atlas_packer.h"
#include "engine/render/images/svg_rasterizer.h"

namespace harrow {
namespace {

// The side of a page of pieces at raster scale 1; the largest picture a store takes.
constexpr int kPageSize = 2048;
constexpr int kPadding = 2;

// Backdrops and panels go on pages of their own, so that the many small pieces of characters and effects, drawn
// interleaved by depth, share a page and a batch. A page costs its whole size on the renderer however little of it
// is written, so a large picture's page is just its size. Below raster scale 1, where pages of pieces shrink with
// the scale, the kinds are told apart by the size at scale 1, so that a picture is of the same kind as there.
bool IsLarge(int w, int h, float rasterScale) {
    const float scale = rasterScale > 0.0f ? std::min(rasterScale, 1.0f) : 1.0f;
    return static_cast<float>(w) * static_cast<float>(h) >= 160000.0f * scale * scale;
}

// Pieces are drawn at the raster scale, so a page of them is too: it then holds the same pieces, and makes the
// same batches, at every display size. Whole 256 pixel steps, and never smaller than the piece it is opened for.
int PieceSide(float rasterScale, int w, int h) {
    constexpr int kStep = 256;
    const auto scaled = static_cast<int>(std::ceil(static_cast<float>(kPageSize) * std::min(rasterScale, 1.0f)));
    const int side = std::max({scaled, w, h, kStep});
    return std::min(kPageSize, (side + kStep - 1) / kStep * kStep);
}

// A page is not filled when it is made: each picture is written with its clear frame, which is all that drawing
// it may sample beyond its own pixels.
void WriteFramed(Texture& page, int x, int y, const PixelImage& image) {
    const int w = image.Width() + 2 * kPadding;
    const int h = image.Height() + 2 * kPadding;
    page.Update(x + kPadding, y + kPadding, image);
    page.Clear(x, y, w, kPadding);
    page.Clear(x, y + h - kPadding, w, kPadding);
    page.Clear(x, y + kPadding, kPadding, image.Height());
    page.Clear(x + w - kPadding, y + kPadding, kPadding, image.Height());
}

}  // namespace

// One atlas page, filled by the skyline rule, which packs pieces of mixed sizes in any order far tighter than
// shelves do.
struct SpriteStore::Page {
    std::unique_ptr<Texture> texture;
    bool large = false;
    AtlasPacker packer;

    Page(std::unique_ptr<Texture> page, int width, int height, bool isLarge)
        : texture(std::move(page)), large(isLarge), packer(width, height) {}

    bool Place(int w, int h, int& outX, int& outY) {
        std::optional<Vector2Int> at = packer.Insert(w, h);
        if (!at) return false;
        outX = at->x;
        outY = at->y;
        return true;
    }
};

SpriteStore::SpriteStore(RenderDevice& device) : device_(device) {}
SpriteStore::~SpriteStore() = default;

Sprite* SpriteStore::Pack(std::string name, const PixelImage& image, SpriteSettings settings) {
    int w = image.Width() + 2 * kPadding;
    int h = image.Height() + 2 * kPadding;
    int x = 0;
    int y = 0;
    Page* page = nullptr;
    const bool large = IsLarge(w, h, settings.rasterScale);
    for (auto& p : pages_) {
        if (p->large == large && p->Place(w, h, x, y)) {
            page = p.get();
            break;
        }
    }
    if (!page) {
        if (w > kPageSize || h > kPageSize) {
            Log::Error("sprite " + name + " is larger than an atlas page");
            return nullptr;
        }
        const int side = large ? 0 : PieceSide(device_.RasterScale(), w, h);
        const int pageWidth = large ? w : side;
        const int pageHeight = large ? h : side;
        pages_.push_back(std::make_unique<Page>(
            device_.CreateUnwrittenTexture(pageWidth, pageHeight, "sprites" + std::to_string(pages_.size())), pageWidth,
            pageHeight, large));
        page = pages_.back().get();
        page->Place(w, h, x, y);
    }
    WriteFramed(*page->texture, x, y, image);
    Rect rect{static_cast<float>(x + kPadding), static_cast<float>(y + kPadding), static_cast<float>(image.Width()),
              static_cast<float>(image.Height())};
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
    if (!in && !in.eof()) {
        errors.push_back("cannot read " + sidecar.string());
    } else if (!JsonRead(text, settings, &error, sidecar.string())) {
        errors.push_back(error.ToString());
    }
}

// A drawing at the display's scale, to the sidecar's size when it gives one; a bitmap as it is (scale 1).
PixelImage DrawPicture(const std::filesystem::path& file, const SpriteFileSettings& settings, float& scale) {
    if (file.extension() != ".svg") {
        scale = 1.0f;
        return PixelImage::LoadPng(file.string());
    }
    if (settings.width > 0.0f || settings.height > 0.0f) {
        return SvgRasterizer::Rasterize(file.string(), static_cast<int>(std::lround(settings.width * scale)),
                                        static_cast<int>(std::lround(settings.height * scale)));
    }
    return SvgRasterizer::RasterizeAtScale(file.string(), scale);
}

// Many pictures at once on the workers, in the order of their paths.
std::vector<SpriteStore::Raster> RasteriseAll(const std::vector<std::string>& paths, float scale) {
    std::vector<SpriteStore::Raster> rasters(paths.size());
    ParallelTasks(static_cast<int>(paths.size()), [&](int i) {
        rasters[static_cast<size_t>(i)] = SpriteStore::Rasterise(paths[static_cast<size_t>(i)], scale);
    });
    return rasters;
}

}  // namespace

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
        out.errors.push_back(std::string("cannot draw ") + file.string() + ": " + e.what());
        out.image = PixelImage();
        return out;
    }
    out.drawn = true;
    out.settings.pivot = fileSettings.pivot;
    out.settings.pixelsPerUnit = fileSettings.pixelsPerUnit > 0.0f ? fileSettings.pixelsPerUnit : 100.0f;
    out.settings.border = {fileSettings.border.x, fileSettings.border.y, fileSettings.border.z, fileSettings.border.w};
    out.settings.rasterScale = scale;
    return out;
}

void SpriteStore::Prepare(const std::vector<std::string>& paths) {
    std::vector<std::string> fresh;
    for (const std::string& path : paths) {
        if (IsFresh(path, fresh)) fresh.push_back(path);
    }
    std::vector<Raster> rasters = RasteriseAll(fresh, device_.RasterScale());
    Keep(fresh, rasters);
}

void SpriteStore::Adopt(std::vector<std::string> paths, std::vector<Raster> rasters, float scale) {
    if (scale != device_.RasterScale()) return;
    std::vector<std::string> fresh;
    std::vector<Raster> kept;
    for (size_t i = 0; i < paths.size() && i < rasters.size(); ++i) {
        if (rasters[i].found && IsFresh(paths[i], fresh)) {
            fresh.push_back(std::move(paths[i]));
            kept.push_back(std::move(rasters[i]));
        }
    }
    Keep(fresh, kept);
}

bool SpriteStore::IsFresh(const std::string& path, const std::vector<std::string>& taken) const {
    return !prepared_.count(path) && std::find(taken.begin(), taken.end(), path) == taken.end();
}

void SpriteStore::Keep(std::vector<std::string>& paths, std::vector<Raster>& rasters) {
    std::vector<size_t> order(paths.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rasters[a].image.Height() > rasters[b].image.Height(); });
    for (size_t i : order) {
        Raster& raster = rasters[i];
        Sprite* sprite = raster.drawn ? Pack(paths[i], raster.image, raster.settings) : nullptr;
        if (sprite) raster.image = PixelImage();
        prepared_.emplace(std::move(paths[i]), Prepared{sprite, std::move(raster)});
    }
}

Sprite* SpriteStore::Load(std::string_view path) {
    Raster raster;
    if (auto ready = prepared_.find(std::string(path)); ready != prepared_.end()) {
        Sprite* sprite = ready->second.sprite;
        raster = std::move(ready->second.raster);
        prepared_.erase(ready);
        if (sprite) {
            for (const std::string& error : raster.errors) Log::Error(error);
            return sprite;
        }
    } else {
        raster = Rasterise(path, device_.RasterScale());
    }
    for (const std::string& error : raster.errors) Log::Error(error);
    if (!raster.drawn) return nullptr;
    return Pack(std::string(path), raster.image, raster.settings);
}

PicturesAhead::PicturesAhead(std::function<std::vector<std::string>()> paths, float scale)
    : scale_(scale), work_([this, paths = std::move(paths)] {
          // What fails here is drawn again, and reported, by the loads themselves.
          try {
              paths_ = paths();
              rasters_ = RasteriseAll(paths_, scale_);
          } catch (const std::exception&) {
              paths_.clear();
              rasters_.clear();
          }
      }) {}

PicturesAhead::~PicturesAhead() = default;

void PicturesAhead::HandTo(SpriteStore& store) {
    work_.Wait();
    store.Adopt(std::move(paths_), std::move(rasters_), scale_);
    paths_.clear();
    rasters_.clear();
}

}  // namespace harrow
