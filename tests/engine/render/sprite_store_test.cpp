#include "engine/render/images/sprite_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/device/render_device.h"
#include "engine/render/images/sprite.h"

namespace harrow {
namespace {

namespace fs = std::filesystem;

struct Placed {
    const Texture* page;
    Rect rect;
};

enum class Ahead { None, Prepared, DrawnBefore, DrawnBeforeAtAnotherScale };

// Loads the paths in order, after preparing them all at once, or drawing them before the store is made, or not.
std::vector<Placed> LoadAll(RenderDevice& device, const std::vector<std::string>& paths, Ahead ahead) {
    std::optional<PicturesAhead> before;
    auto which = [&paths] { return paths; };
    if (ahead == Ahead::DrawnBefore) before.emplace(which, device.RasterScale());
    if (ahead == Ahead::DrawnBeforeAtAnotherScale) before.emplace(which, device.RasterScale() * 2.0f);
    SpriteStore store(device);
    if (before) before->HandTo(store);
    if (ahead == Ahead::Prepared) store.Prepare(paths);
    std::vector<Placed> out;
    for (const std::string& path : paths) {
        Sprite* sprite = store.Load(path);
        out.push_back({sprite ? sprite->Page().TryGet() : nullptr, sprite ? sprite->PixelRect() : Rect{}});
    }
    return out;
}

TEST(SpriteStore, PicturesPreparedTogetherLoadAsTheyWouldOneByOneAndFailTheSameWay) {
    fs::path root = fs::temp_directory_path() / ("harrow-sprites-" + std::to_string(::getpid()));
    fs::create_directories(root / "Art");
    fs::copy_file(HARROWLINE_SOURCE_DIR "/tests/engine/render/zombie_head.svg", root / "Art/head.svg");
    std::ofstream(root / "Art/bar.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="20">)"
                                        << R"(<rect width="300" height="20" fill="#f00"/></svg>)";
    std::ofstream(root / "Art/broken.svg") << R"(<svg width="99999" height="5"></svg>)";
    std::ofstream(root / "Art/bar.sprite.json") << "{not json";
    fs::path before = Resources::Root();
    Resources::SetRoot(root);
    auto device = RenderDevice::OpenHeadless(16, 16);

    const std::vector<std::string> paths{"Art/head", "Art/bar", "Art/broken", "Art/missing", "Art/head"};
    Log::ResetCounts();
    std::vector<Placed> alone = LoadAll(*device, paths, Ahead::None);
    int errorsAlone = Log::Count(LogType::Error);
    EXPECT_EQ(errorsAlone, 2);
    for (Ahead ahead : {Ahead::Prepared, Ahead::DrawnBefore, Ahead::DrawnBeforeAtAnotherScale}) {
        SCOPED_TRACE(static_cast<int>(ahead));
        Log::ResetCounts();
        std::vector<Placed> together = LoadAll(*device, paths, ahead);
        EXPECT_EQ(Log::Count(LogType::Error), errorsAlone) << "a bad sidecar and a bad picture are each reported";
        ASSERT_EQ(alone.size(), together.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            EXPECT_EQ(alone[i].page != nullptr, together[i].page != nullptr) << paths[i];
            EXPECT_EQ(alone[i].rect.width, together[i].rect.width) << paths[i];
            EXPECT_EQ(alone[i].rect.height, together[i].rect.height) << paths[i];
        }
        EXPECT_TRUE(together[0].page && together[1].page && together[4].page);
        EXPECT_FALSE(together[2].page || together[3].page);
    }
    Resources::SetRoot(before);
    fs::remove_all(root);
}

// Pieces of mixed sizes, in no particular order, as a battle loads them: they must not overlap, must stay on
// their page, and must fill pages densely enough that a crowd's pieces share one page and one batch.
TEST(SpriteStore, PiecesOfMixedSizesPackTightlyWithoutOverlapping) {
    auto device = RenderDevice::OpenHeadless(16, 16);
    SpriteStore store(*device);
    std::vector<Sprite*> sprites;
    long long area = 0;
    unsigned seed = 7;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        int w = 16 + static_cast<int>((seed >> 8) % 300);
        int h = 16 + static_cast<int>((seed >> 20) % 300);
        area += static_cast<long long>(w + 4) * (h + 4);
        Sprite* sprite = store.Add("piece" + std::to_string(i), PixelImage(w, h), SpriteSettings{});
        ASSERT_NE(sprite, nullptr);
        sprites.push_back(sprite);
    }
    const Texture* first = sprites[0]->Page().TryGet();
    ASSERT_NE(first, nullptr);
    const double pageArea = static_cast<double>(first->Width()) * first->Height();
    EXPECT_LE(static_cast<double>(store.PageCount()), std::ceil(static_cast<double>(area) / (0.85 * pageArea)))
        << "pages are filled to at least 85%";
    for (size_t i = 0; i < sprites.size(); ++i) {
        Rect a = sprites[i]->PixelRect();
        const Texture* page = sprites[i]->Page().TryGet();
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= page->Width() && a.y + a.height <= page->Height()) << i;
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            if (sprites[j]->Page().TryGet() != page) continue;
            Rect b = sprites[j]->PixelRect();
            bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j << " overlap";
        }
    }
}

// A page costs its whole size on the renderer, so each one is sized to what it holds: pieces share a page drawn at
// the raster scale, which holds the same pieces at every display size, and a large picture, told apart by its size
// in reference pixels, has a page of its own size.
TEST(SpriteStore, PagesAreSizedToThePicturesTheyHold) {
    struct Case {
        float deviceScale;
        float pictureScale;  // what the picture was drawn at
        int width;
        int height;
        int pageWidth;
        int pageHeight;
        bool shared;  // whether a second such picture goes on the same page
    };
    const Case cases[] = {
        {1.0f, 1.0f, 100, 100, 2048, 2048, true},      // pieces at full scale
        {2.0f, 2.0f, 100, 100, 2048, 2048, true},      // a sharper display keeps the largest page
        {2.0f, 2.0f, 500, 500, 504, 504, false},       // and tells the kinds apart by the pixels drawn
        {0.667f, 0.667f, 100, 100, 1536, 1536, true},  // 1366 rounded up to whole steps
        {0.5f, 0.5f, 100, 100, 1024, 1024, true},
        {0.5f, 1.0f, 1300, 100, 1536, 1536, true},  // made by code at scale 1, wider than the scaled page
        {1.0f, 1.0f, 700, 500, 704, 504, false},    // a large picture, with its clear frame
        {0.5f, 0.5f, 300, 300, 304, 304, false},    // 600 x 600 reference pixels: large at any scale
        {0.5f, 0.5f, 1900, 1000, 1904, 1004, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.deviceScale) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        auto device = RenderDevice::OpenHeadless(16, 16, c.deviceScale);
        SpriteStore store(*device);
        SpriteSettings settings;
        settings.rasterScale = c.pictureScale;
        Sprite* first = store.Add("first", PixelImage(c.width, c.height), settings);
        ASSERT_NE(first, nullptr);
        const Texture* page = first->Page().TryGet();
        EXPECT_EQ(page->Width(), c.pageWidth);
        EXPECT_EQ(page->Height(), c.pageHeight);
        Sprite* second = store.Add("second", PixelImage(c.width, c.height), settings);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->Page().TryGet() == page, c.shared);
    }
}

}  // namespace
}  // namespace harrow
